#include "shell/tray.h"

#include <gtest/gtest.h>

#include "pet/home/household.h"
#include "pet/home/household_reports.h"
#include "pet/pet.h"
#include "shell/game_state.h"

namespace tw {
namespace {

GameState game_with(std::initializer_list<std::pair<const char*, Sex>> pets) {
    GameState game;
    for (const auto& [name, sex] : pets) {
        Pet pet = new_pet(Species::dog, name, sex, 0, false, 0, "black", 1, 7);
        if (!game.household) {
            game.household = new_household(std::move(pet));
        } else {
            game.household->pets.push_back(std::move(pet));
        }
    }
    return game;
}

TEST(TrayHiding, TellsWhoWillCall) {
    const auto one = tray_hiding(game_with({{"Bella", Sex::girl}}));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->notice,
              "Tailwick is in the system tray. Bella will let you know if she needs anything.");
    EXPECT_EQ(one->tip, tray_tip(*game_with({{"Bella", Sex::girl}}).household));
    const auto two = tray_hiding(game_with({{"Rex", Sex::boy}, {"Bella", Sex::girl}}));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->notice,
              "Tailwick is in the system tray. Your pets will let you know if they need "
              "anything.");
}

// Escape can still reach the hidden window's list: hiding again must not
// try the icon a second time, which fails and would be told as a failure.
TEST(TrayHiding, NothingWhenAlreadyHiddenOrWithoutAPet) {
    GameState hidden = game_with({{"Rex", Sex::boy}});
    hidden.tray.in_tray = true;
    EXPECT_FALSE(tray_hiding(hidden));
    const GameState no_pet = game_with({});
    EXPECT_FALSE(tray_hiding(no_pet));
}

}  // namespace
}  // namespace tw
