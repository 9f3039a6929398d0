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

TEST(ShellWindows, SettingsGroupsHoldTheirRadiosAndStackFourteenApart) {
    struct Group {
        SettingKey key;
        int count;
        int32_t x, y;
    };
    const Group groups[] = {
        {SettingKey::growth, 6, 15, 10},     {SettingKey::speed, 4, 15, 212},
        {SettingKey::day_night, 2, 15, 362}, {SettingKey::events, 3, 490, 10},
        {SettingKey::volume, 3, 490, 134},   {SettingKey::updates, 3, 490, 258},
        {SettingKey::pet_cap, 6, 490, 418},
    };
    const ControlLayout* previous_box[2] = {nullptr, nullptr};  // by column
    for (int g = 0; g < static_cast<int>(std::size(groups)); ++g) {
        const Group& group = groups[g];
        const ControlLayout* box = control_with_id(setting_box_id(group.key));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, ControlKind::group_box);
        EXPECT_EQ(box->text, setting_row(group.key).caption);
        EXPECT_EQ(box->x, group.x);
        EXPECT_EQ(box->y, group.y);
        EXPECT_EQ(box->width, 455);
        EXPECT_EQ(box->height, 26 * group.count + 32);
        std::vector<uint64_t> values;
        for (const SettingButton& button : setting_buttons()) {
            if (button.key != group.key) continue;
            const int i = static_cast<int>(values.size());
            values.push_back(button.value);
            EXPECT_EQ(button.id, setting_radio_id(group.key, static_cast<size_t>(i)));
            const ControlLayout* radio = control_with_id(button.id);
            ASSERT_NE(radio, nullptr) << button.id;
            EXPECT_EQ(radio->kind, ControlKind::radio);
            EXPECT_EQ(radio->starts_group, i == 0) << button.id;
            EXPECT_EQ(radio->x, box->x + 10);
            EXPECT_EQ(radio->y, box->y + 24 + 26 * i);
        }
        // The radio at position i stands for the value i.
        std::vector<uint64_t> positions(static_cast<size_t>(group.count));
        std::iota(positions.begin(), positions.end(), uint64_t{0});
        EXPECT_EQ(values, positions) << g;
        const int column = box->x == 15 ? 0 : 1;
        // The check box sits between the new-versions and the pets groups.
        if (previous_box[column] && group.key != SettingKey::pet_cap) {
            EXPECT_EQ(box->y, previous_box[column]->y + previous_box[column]->height + 14) << g;
        }
        previous_box[column] = box;
    }
    const ControlLayout* check_box = control_with_id(setting_box_id(SettingKey::past_pets));
    ASSERT_NE(check_box, nullptr);
    EXPECT_EQ(check_box->kind, ControlKind::check_box);
    EXPECT_EQ(check_box->text, "Keep a list of past pets");
    EXPECT_EQ(std::tie(check_box->x, check_box->y, check_box->width, check_box->height),
              std::make_tuple(490, 382, 450, 26));
}

// The first question about new versions offers the settings' own choices.
TEST(ShellWindows, ThePolicyQuestionListsTheNewVersionsChoices) {
    const char* texts[] = {"Put new versions in by themselves", "Ask me first",
                           "Don't check for new versions"};
    for (int32_t i = 0; i < 3; ++i) {
        const ControlLayout* radio = control_with_id(policy_radio_first_id + i);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->window, WindowId::update_policy);
        EXPECT_EQ(radio->text, texts[i]);
        EXPECT_EQ(std::tie(radio->x, radio->y, radio->width, radio->height),
                  std::make_tuple(25, 66 + 28 * i, 430, 26));
        EXPECT_EQ(radio->starts_group, i == 0);
    }
    const auto radios = std::count_if(
        control_layouts().begin(), control_layouts().end(), [](const ControlLayout& c) {
            return c.window == WindowId::update_policy && c.kind == ControlKind::radio;
        });
    EXPECT_EQ(radios, 3);
}

TEST(ShellWindows, SettingsAreBuiltInTheirOrderWithTheCheckBoxBeforeThePetLimit) {
    std::vector<int32_t> settings_ids;
    for (const ControlLayout& c : control_layouts())
        if (c.window == WindowId::settings && c.kind != ControlKind::radio)
            settings_ids.push_back(c.id);
    using K = SettingKey;
    const auto box = [](SettingKey key) { return setting_box_id(key); };
    EXPECT_EQ(settings_ids, (std::vector<int32_t>{
                                box(K::growth), box(K::speed), box(K::day_night), box(K::events),
                                box(K::volume), box(K::updates), box(K::past_pets), box(K::pet_cap),
                                settings_ok_button_id, settings_cancel_button_id}));
}

}  // namespace
}  // namespace tw
