#include "shell/window_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>

namespace tw {
namespace {

TEST(ShellWindows, EveryControlLiesInsideItsWindowsClientArea) {
    // The main window's lists end at y 636: the sizes are client sizes, so
    // nothing is cut off by the frame.
    for (const ControlLayout& c : control_layouts()) {
        const WindowLayout& w = window_layout(c.window);
        EXPECT_GE(c.x, 0) << c.id;
        EXPECT_GE(c.y, 0) << c.id;
        EXPECT_LE(c.x + c.width, w.width) << c.id << " in " << w.class_name;
        EXPECT_LE(c.y + c.height, w.height) << c.id << " in " << w.class_name;
    }
}

TEST(ShellWindows, IdsAndClassesAreUniqueAndNoControlTakesEnterOrEscape) {
    std::set<int32_t> ids;
    for (const ControlLayout& c : control_layouts()) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        EXPECT_GT(c.id, 2);
    }
    std::set<std::string> classes;
    for (const WindowLayout& w : window_layouts())
        EXPECT_TRUE(classes.insert(w.class_name).second) << w.class_name;
    EXPECT_EQ(window_layouts().size(), size_t{window_count});
}

const ControlLayout* control_with_id(int32_t id) {
    for (const ControlLayout& c : control_layouts())
        if (c.id == id) return &c;
    return nullptr;
}

bool overlap(const ControlLayout& a, const ControlLayout& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A setting's group box frames its own radios, and only those.
bool frames(const ControlLayout& box, const ControlLayout& inner) {
    return box.kind == ControlKind::group_box && inner.kind == ControlKind::radio &&
           inner.id > box.id && inner.id < box.id + setting_id_block && inner.x >= box.x &&
           inner.y >= box.y && inner.x + inner.width <= box.x + box.width &&
           inner.y + inner.height <= box.y + box.height;
}

// The adopt window's last page shows the name where the other pages show the list.
bool take_turns(const ControlLayout& a, const ControlLayout& b) {
    const auto on_name_page = [](int32_t id) { return id == name_label_id || id == name_box_id; };
    return (a.id == adopt_list_id && on_name_page(b.id)) ||
           (b.id == adopt_list_id && on_name_page(a.id));
}

TEST(ShellWindows, NoTwoControlsOfAWindowOverlap) {
    const std::vector<ControlLayout>& controls = control_layouts();
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const ControlLayout& a = controls[i];
            const ControlLayout& b = controls[j];
            if (a.window != b.window || !overlap(a, b)) continue;
            EXPECT_TRUE(frames(a, b) || frames(b, a) || take_turns(a, b))
                << a.id << " and " << b.id << " in " << window_layout(a.window).class_name;
        }
    }
}

// Whatever rows come, OK and Cancel stay below every setting, and each
// setting goes below the last one before it in its column.
TEST(ShellWindows, SettingsStackDownTheirColumnsAboveTheButtons) {
    const ControlLayout* ok = control_with_id(settings_ok_button_id);
    const ControlLayout* cancel = control_with_id(settings_cancel_button_id);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    int32_t column_bottom[2] = {0, 0};  // left, right
    for (const SettingRow& row : setting_rows()) {
        if (row.place == SettingPlace::hidden) continue;
        const ControlLayout* box = control_with_id(setting_box_id(row.code));
        ASSERT_NE(box, nullptr) << row.key;
        EXPECT_EQ(box->kind,
                  row.kind == SettingKind::flag ? ControlKind::check_box : ControlKind::group_box)
            << row.key;
        EXPECT_EQ(box->x, row.place == SettingPlace::left_column ? 15 : 490) << row.key;
        int32_t& bottom = column_bottom[row.place == SettingPlace::left_column ? 0 : 1];
        EXPECT_GT(box->y, bottom) << row.key;
        bottom = box->y + box->height;
        EXPECT_LT(bottom, ok->y) << row.key;
        EXPECT_LT(bottom, cancel->y) << row.key;
    }
}

// Each group holds one radio per option of its row, value i at place i;
// the columns start at the top and each control sits below the one before
// it in its column: a group 14 below, a check box's 26 tall and 10 above the next.
TEST(ShellWindows, SettingsGroupsHoldTheirRadiosAndStackDownTheirColumns) {
    const ControlLayout* previous[2] = {nullptr, nullptr};  // by column
    for (const SettingRow& row : setting_rows()) {
        if (row.place == SettingPlace::hidden) continue;
        const int column = row.place == SettingPlace::left_column ? 0 : 1;
        const ControlLayout* box = control_with_id(setting_box_id(row.code));
        ASSERT_NE(box, nullptr) << row.key;
        EXPECT_EQ(box->text, row.caption);
        EXPECT_EQ(box->x, column == 0 ? 15 : 490) << row.key;
        const ControlLayout* above = previous[column];
        const int32_t gap = above && above->kind == ControlKind::check_box ? 10 : 14;
        EXPECT_EQ(box->y, above ? above->y + above->height + gap : 10) << row.key;
        previous[column] = box;
        if (row.kind == SettingKind::flag) {
            EXPECT_EQ(box->kind, ControlKind::check_box);
            EXPECT_EQ(std::tie(box->width, box->height), std::make_tuple(450, 26)) << row.key;
            continue;
        }
        const auto count = static_cast<int32_t>(row.options.size());
        EXPECT_EQ(box->kind, ControlKind::group_box);
        EXPECT_EQ(std::tie(box->width, box->height), std::make_tuple(455, 26 * count + 32));
        std::vector<uint64_t> values;
        for (const SettingButton& button : setting_buttons()) {
            if (button.key != row.code) continue;
            const int i = static_cast<int>(values.size());
            values.push_back(button.value);
            EXPECT_EQ(button.id, setting_radio_id(row.code, static_cast<size_t>(i)));
            const ControlLayout* radio = control_with_id(button.id);
            ASSERT_NE(radio, nullptr) << button.id;
            EXPECT_EQ(radio->kind, ControlKind::radio);
            EXPECT_EQ(radio->starts_group, i == 0) << button.id;
            EXPECT_EQ(radio->x, box->x + 10);
            EXPECT_EQ(radio->y, box->y + 24 + 26 * i);
        }
        std::vector<uint64_t> positions(row.options.size());
        std::iota(positions.begin(), positions.end(), uint64_t{0});
        EXPECT_EQ(values, positions) << row.key;
    }
}

// The first question about new versions offers the settings' own choices,
// one radio per policy by its code, with OK below them.
TEST(ShellWindows, ThePolicyQuestionListsTheNewVersionsChoices) {
    const std::span<const SettingOption> options = setting_row(SettingKey::updates).options;
    ASSERT_EQ(options.size(), static_cast<size_t>(UpdatePolicy::count));
    const ControlLayout* ok = control_with_id(policy_ok_button_id);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->window, WindowId::update_policy);
    for (int32_t i = 0; i < static_cast<int32_t>(options.size()); ++i) {
        const ControlLayout* radio = control_with_id(policy_radio_id(static_cast<UpdatePolicy>(i)));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->window, WindowId::update_policy);
        EXPECT_EQ(radio->text, options[static_cast<size_t>(i)].label);
        EXPECT_EQ(std::tie(radio->x, radio->y, radio->width, radio->height),
                  std::make_tuple(25, 66 + 28 * i, 430, 26));
        EXPECT_EQ(radio->starts_group, i == 0);
        EXPECT_LT(radio->y + radio->height, ok->y);
    }
    const auto radios = std::count_if(
        control_layouts().begin(), control_layouts().end(), [](const ControlLayout& c) {
            return c.window == WindowId::update_policy && c.kind == ControlKind::radio;
        });
    EXPECT_EQ(radios, static_cast<std::ptrdiff_t>(options.size()));
    // The end-to-end test finds the first two by number.
    EXPECT_EQ(policy_radio_id(UpdatePolicy::by_themselves), 701);
    EXPECT_EQ(policy_radio_id(UpdatePolicy::ask_first), 702);
}

// The Tab order: every shown setting in the settings' order (so the check
// box comes before the pet limit), then OK and Cancel.
TEST(ShellWindows, SettingsAreBuiltInTheirOrderWithTheButtonsLast) {
    std::vector<int32_t> settings_ids;
    for (const ControlLayout& c : control_layouts())
        if (c.window == WindowId::settings && c.kind != ControlKind::radio)
            settings_ids.push_back(c.id);
    std::vector<int32_t> expected;
    for (const SettingRow& row : setting_rows())
        if (row.place != SettingPlace::hidden) expected.push_back(setting_box_id(row.code));
    expected.push_back(settings_ok_button_id);
    expected.push_back(settings_cancel_button_id);
    EXPECT_EQ(settings_ids, expected);
}

}  // namespace
}  // namespace tw
