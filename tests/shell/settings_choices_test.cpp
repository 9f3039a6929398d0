/*
 * These tests cover how Settings maps to a flat vector of check states, one per entry of
 * setting_buttons() and in the same order. checked_buttons turns settings into that vector,
 * take_checked_buttons writes a vector back into settings, and settings_focus_id picks the button
 * to focus from it. Each radio group's button for a value is found by setting_radio_id(key,
 * value).
 */
#include "shell/settings_choices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/window_layouts.h"

namespace tw {
namespace {

// The check state of every button, set where `pick` says so.
template <typename Pick>
std::vector<bool> checked_where(Pick pick) {
    // The vector is built in setting_buttons() order, so it can be compared element by element
    // with what checked_buttons returns.
    std::vector<bool> checked;
    for (const SettingButton& button : setting_buttons())
        checked.push_back(pick(button));
    return checked;
}

TEST(SettingsChoices, GroupsRoundTripToTheSettings) {
    Settings settings;
    settings.growth = 5;
    settings.speed = 2;
    settings.day_night = 1;
    settings.events = 0;
    settings.volume = 2;
    settings.updates = 1;
    settings.pet_cap = 4;
    // Every check box empty, so that only the groups' buttons are checked.
    for (const SettingRow& row : setting_rows())
        if (row.kind == SettingKind::flag && row.place != SettingPlace::hidden)
            settings.*row.field = 0;
    // With every shown check box cleared, only the one button of each radio group matching its
    // field's value can be checked.
    const std::vector<bool> checked = checked_buttons(settings);
    // One button per group (growth's sixth to pet_cap's fifth).
    using K = SettingKey;
    // The values chosen differ from group to group, so a button checked in the wrong group or at
    // the wrong value fails the comparison below.
    const std::vector<int32_t> ids = {
        setting_radio_id(K::growth, 5),    setting_radio_id(K::speed, 2),
        setting_radio_id(K::day_night, 1), setting_radio_id(K::events, 0),
        setting_radio_id(K::volume, 2),    setting_radio_id(K::updates, 1),
        setting_radio_id(K::pet_cap, 4)};
    EXPECT_EQ(checked, checked_where([&](const SettingButton& b) {
                  return std::find(ids.begin(), ids.end(), b.id) != ids.end();
              }));
    // back starts from defaults, so each field checked below can only match if
    // take_checked_buttons read it from the vector.
    Settings back;
    take_checked_buttons(back, checked);
    EXPECT_EQ(back.growth, 5u);
    EXPECT_EQ(back.speed, 2u);
    EXPECT_EQ(back.day_night, 1u);
    EXPECT_EQ(back.events, 0u);
    EXPECT_EQ(back.volume, 2u);
    EXPECT_EQ(back.updates, 1u);
    EXPECT_EQ(back.pet_cap, 4u);
    // past_pets reads back as 0 because the shown check boxes were all cleared above.
    EXPECT_EQ(back.past_pets, 0u);
    // Comparing the settings text covers any fields not checked one by one.
    EXPECT_EQ(settings_text(back), settings_text(settings));
}

TEST(SettingsChoices, AGroupWithNothingCheckedKeepsItsValue) {
    Settings settings;
    settings.volume = 0;
    std::vector<bool> checked = checked_buttons(settings);
    const std::vector<SettingButton>& buttons = setting_buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Every volume button is unchecked, leaving that group with no choice.
        if (buttons[i].key == SettingKey::volume) checked[i] = false;
        // Exactly one growth button is checked, the one with value 3, so growth must change while
        // volume keeps its 0.
        if (buttons[i].key == SettingKey::growth) checked[i] = buttons[i].value == 3;
    }
    take_checked_buttons(settings, checked);
    EXPECT_EQ(settings.volume, 0u);
    EXPECT_EQ(settings.growth, 3u);
}

TEST(SettingsChoices, TheCheckBoxTurnsThePastPetsOnAndOff) {
    // Both values are tried, and other starts from the opposite one, so the result can only come
    // from the check box's state.
    for (const uint64_t past_pets : {0u, 1u}) {
        Settings settings;
        settings.past_pets = past_pets;
        const std::vector<bool> checked = checked_buttons(settings);
        Settings other;
        other.past_pets = 1 - past_pets;
        take_checked_buttons(other, checked);
        EXPECT_EQ(other.past_pets, past_pets);
    }
}

// speed's button is checked too, but the focus goes to the checked growth button.
TEST(SettingsChoices, TheFocusGoesToTheCheckedGrowingUpSpeed) {
    Settings settings;
    settings.growth = 2;
    settings.speed = 3;
    EXPECT_EQ(settings_focus_id(checked_buttons(settings)),
              setting_radio_id(SettingKey::growth, 2));
    // Nothing checked: the first growing-up speed.
    EXPECT_EQ(settings_focus_id(std::vector<bool>(setting_buttons().size(), false)),
              setting_radio_id(SettingKey::growth, 0));
}

}  // namespace
}  // namespace tw
