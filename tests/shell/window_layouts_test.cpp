#include "shell/window_layouts.h"

#include <gtest/gtest.h>

#include <set>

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

TEST(ShellWindows, SettingsGroupsHoldTheirRadiosAndStackFourteenApart) {
    const int counts[settings_group_count] = {6, 4, 2, 3, 3, 3, 6};
    const ControlLayout* previous_box[2] = {nullptr, nullptr};  // by column
    for (int g = 0; g < settings_group_count; ++g) {
        const auto group = static_cast<SettingsGroup>(g);
        ASSERT_EQ(settings_option_count(group), counts[g]);
        const ControlLayout* box = nullptr;
        for (const ControlLayout& c : control_layouts())
            if (c.id == settings_group_first_id + g) box = &c;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, ControlKind::group_box);
        EXPECT_EQ(box->width, 455);
        EXPECT_EQ(box->height, 26 * counts[g] + 32);
        for (int i = 0; i < counts[g]; ++i) {
            const int32_t id = settings_radio_id(group, i);
            const ControlLayout* radio = nullptr;
            for (const ControlLayout& c : control_layouts())
                if (c.id == id) radio = &c;
            ASSERT_NE(radio, nullptr) << id;
            EXPECT_EQ(radio->kind, ControlKind::radio);
            EXPECT_EQ(radio->starts_group, i == 0) << id;
            EXPECT_EQ(radio->x, box->x + 10);
            EXPECT_EQ(radio->y, box->y + 24 + 26 * i);
        }
        const int column = box->x == 15 ? 0 : 1;
        // The check box sits between the new-versions and the pets groups.
        if (previous_box[column] && g != 6) {
            EXPECT_EQ(box->y, previous_box[column]->y + previous_box[column]->height + 14) << g;
        }
        previous_box[column] = box;
    }
}

TEST(ShellWindows, SettingsAreBuiltInTheirOrderWithTheCheckBoxBeforeThePetLimit) {
    std::vector<int32_t> settings_ids;
    for (const ControlLayout& c : control_layouts())
        if (c.window == WindowId::settings && c.kind != ControlKind::radio)
            settings_ids.push_back(c.id);
    EXPECT_EQ(settings_ids,
              (std::vector<int32_t>{400, 401, 402, 403, 404, 405, past_pets_box_id, 406,
                                    settings_ok_button_id, settings_cancel_button_id}));
}

}  // namespace
}  // namespace tw
