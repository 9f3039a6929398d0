#include "shell/settings_choices.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(SettingsChoices, GroupsRoundTripToTheSettings) {
    Settings settings;
    settings.growth = 5;
    settings.speed = 2;
    settings.day_night = 1;
    settings.events = 0;
    settings.volume = 2;
    settings.updates = 1;
    settings.pet_cap = 4;
    settings.past_pets = 0;
    const SettingsChoices choices = settings_choices(settings);
    EXPECT_EQ(choices.checked[0], 5);
    EXPECT_EQ(choices.checked[6], 4);
    EXPECT_FALSE(choices.past_pets);
    Settings back;
    take_settings_choices(back, choices);
    EXPECT_EQ(back.growth, 5u);
    EXPECT_EQ(back.speed, 2u);
    EXPECT_EQ(back.day_night, 1u);
    EXPECT_EQ(back.events, 0u);
    EXPECT_EQ(back.volume, 2u);
    EXPECT_EQ(back.updates, 1u);
    EXPECT_EQ(back.pet_cap, 4u);
    EXPECT_EQ(back.past_pets, 0u);
}

TEST(SettingsChoices, AGroupWithNothingCheckedKeepsItsValue) {
    Settings settings;
    settings.volume = 0;
    SettingsChoices choices = settings_choices(settings);
    choices.checked[static_cast<int>(SettingsGroup::volume)] = std::nullopt;
    choices.checked[static_cast<int>(SettingsGroup::growth)] = 3;
    take_settings_choices(settings, choices);
    EXPECT_EQ(settings.volume, 0u);
    EXPECT_EQ(settings.growth, 3u);
}

}  // namespace
}  // namespace tw
