/*
 * Checks the command table from two sides: each pet command's own action is run on Rex the way
 * "All of them" runs it, and every row of the table is checked against the shape rules that the
 * shell's dispatch relies on.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"
#include "pet/home/with_pet.h"

namespace tw {
namespace {

using test::is_empty;


// The command's own action on Rex, as "All of them" runs it.
Lines run(Household& h, Command code) {
    // Pet index 0 in test::rex_and_tom() is Rex, and the row's action is passed straight to
    // with_pet. So a null action, such as Play's, must never reach this helper.
    return with_pet(h, 0, command_row(code).action);
}

// Every case starts from a fresh household, so one case's changes to needs or activity can't leak
// into the next.
TEST(CommandTable, ThePetActionsOfAllOfThem) {
    struct Case {
        Command code;
        const char* text;
    };
    const Case cases[] = {
        {Command::let_out, "Rex is busy eating. Let him finish first."},
        {Command::nap, "Rex is busy eating. Let him finish first."},
        {Command::pet, "Rex is busy eating. Let him finish first."},
        {Command::clean_up, "There's nothing to clean up."},
        {Command::call, "Rex is busy eating. Let him finish first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        Household h = test::rex_and_tom();
        // An Eating activity makes Rex busy, so each gated action refuses with the same line.
        // Clean up instead says there is nothing to clean, because no accident was set.
        h.pets[0].activity = Eating{3};
        const Lines lines = run(h, c.code);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
    }

    Household h = test::rex_and_tom();
    // Attention starts at 10 so the belly rub's gain can be seen: it rises from 10 to 50.
    h.pets[0].needs[static_cast<size_t>(Need::attention)] = 10;
    const std::string belly = "Rex rolls over for a belly rub. His back leg kicks happily.";
    EXPECT_EQ(run(h, Command::belly_rub)[0].text, belly);
    EXPECT_EQ(h.pets[0].needs[static_cast<size_t>(Need::attention)], 50);
    // Rex is set idle and sitting first, so Cuddle is not refused as the earlier Eating cases
    // were.
    h.pets[0].activity = Idle{PetPose::sitting};
    EXPECT_EQ(run(h, Command::cuddle)[0].text, "Rex snuggles up against you and sighs happily.");
    EXPECT_FALSE(run(h, Command::feed).empty());  // feeding
    EXPECT_FALSE(run(h, Command::water).empty());  // water

    // Play has a chooser rather than an action of its own.
    EXPECT_EQ(command_row(Command::play).action, nullptr);
    // Pet supplies stay empty after all these actions, so none of them leaves anything on the pet.
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

// For each code, the row at that index must carry that code. Text must be empty exactly when a
// label function is present. Exactly one of action, command or household handler must be set. A
// household handler must go with Takers::household, and an all_of_them row never takes the
// household.
TEST(CommandTable, EveryRowStandsAtItsCodeAndActsOneWay) {
    for (int code = 0; code < command_count; ++code) {
        const CommandRow& row = command_row(static_cast<Command>(code));
        SCOPED_TRACE(code);
        EXPECT_EQ(static_cast<int>(row.code), code);
        EXPECT_NE(row.text.empty(), row.label == nullptr);
        const int ways =
            (row.action != nullptr) + (row.command != nullptr) + (row.household != nullptr);
        EXPECT_EQ(ways, 1);
        EXPECT_EQ(row.household != nullptr, row.takers == Takers::household);
        if (row.all_of_them) {
            EXPECT_NE(row.takers, Takers::household);
        }
    }
}

}  // namespace
}  // namespace tw
