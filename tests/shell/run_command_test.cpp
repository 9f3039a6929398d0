/*
 * Tests the command runner. run_command, chooser_ok, chooser_cancel and walk_go each take a
 * CommandScope over a game's household, shown pet index, settings and past pets. Each returns a
 * ShellStep telling the shell what to do: log lines, spoken text, a chooser to open, a window, and
 * refresh, save or close flags. Game holds that state and builds a fresh scope for each call. The
 * tests then read game.shown and the household to see the changes the call made. A chooser step
 * carries a PendingChoice, which is later passed back to chooser_ok with the row picked.
 */
#include "shell/run_command.h"

#include <gtest/gtest.h>

#include "shell/shell_pets.h"

#include "pet/home/with_pet.h"
#include "shell/command_table.h"

#include "pet/home/adoption.h"
#include "pet/home/household_reports.h"
#include "pet/home/pet_actions_reports.h"
#include "pet/rooms.h"

namespace tw {
namespace {

using shell_test::cat;
using shell_test::dog;

// A game as the shell holds it: the household, the shown pet, the settings.
struct Game {
    // Empty until a household exists; scope() then passes a null household.
    std::optional<Household> household;
    size_t shown = 0;
    Settings settings;
    std::vector<PastPet> past;
    // Rebuilt for each call, so the household pointer always points into the current optional.
    CommandScope scope() { return {household ? &*household : nullptr, shown, settings, past}; }

    ShellStep run(Command code) {
        CommandScope s = scope();
        return run_command(s, code);
    }
    ShellStep ok(const PendingChoice& choice, size_t row) {
        CommandScope s = scope();
        return chooser_ok(s, choice, row);
    }
};

// The first pet starts the household and each later pet is adopted into it, so pet indices follow
// the order given.
Game game_of(std::vector<Pet> pets) {
    Game game;
    game.household = new_household(std::move(pets.front()));
    for (size_t i = 1; i < pets.size(); ++i)
        adopt_pet(*game.household, std::move(pets[i]), 0);
    return game;
}

// Every command code from 0 up to command_count is tried with no household, and each must give an
// empty step.
TEST(RunCommand, NothingAtAllWithoutAHousehold) {
    Game game;
    for (int code = 0; code < command_count; ++code) {
        const ShellStep step = game.run(static_cast<Command>(code));
        EXPECT_FALSE(step.chooser || step.refresh || step.close_chooser) << code;
        EXPECT_EQ(step.window, ShellWindow::none) << code;
        EXPECT_TRUE(step.lines.empty() && step.spoken.empty()) << code;
    }
}

// Of a cat and a dog only Rex can walk, so there is no chooser. The walk window opens for Rex's id
// and Rex, at index 1, becomes the shown pet.
TEST(RunCommand, OneAblePetActsAtOnceAndIsShown) {
    Game game = game_of({cat("Misty", 7), dog("Rex", 5)});
    const ShellStep step = game.run(Command::walk);  // only Rex can walk: the walk window
    EXPECT_EQ(step.window, ShellWindow::walk);
    EXPECT_EQ(step.walk_pet, game.household->pets[1].id);
    EXPECT_TRUE(step.lines.empty());
    EXPECT_EQ(game.shown, 1u);
}

// A long walk at speed 10 is over in 18 seconds, and its row says so.
TEST(RunCommand, TheWalkWindowsRowsFollowTheGameSpeed) {
    // Speed setting 3 runs the game ten times as fast. The long walk takes 18 seconds and is
    // rounded to "about 20". At setting 0 the same walk takes 180 seconds, so its row reads "about
    // 3 minutes".
    Game game = game_of({dog("Rex", 5)});
    game.settings.speed = 3;  // 10 times
    ShellStep step = game.run(Command::walk);
    ASSERT_EQ(step.window, ShellWindow::walk);
    EXPECT_EQ(step.walk_rows,
              (std::vector<std::string>{"Short walk (about 5 seconds)",
                                        "Regular walk (about 10 seconds)",
                                        "Long walk (about 20 seconds)"}));
    game.settings.speed = 0;
    step = game.run(Command::walk);
    EXPECT_EQ(step.walk_rows.back(), "Long walk (about 3 minutes)");
}

// Walk lists only the two dogs. Feed suits all three pets and adds "All of them", whose pending
// entry is nullopt. While a chooser is open nothing refreshes and the shown pet stays.
TEST(RunCommand, SeveralAblePetsOpenThePetChooser) {
    Game game = game_of({dog("Rex", 5), dog("Lady", 6), cat("Misty", 7)});
    ShellStep step = game.run(Command::walk);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Which pet?");
    EXPECT_EQ(step.chooser->prompt, "Which pet? (Take for a walk (T))");
    EXPECT_EQ(step.chooser->rows, (std::vector<std::string>{"Rex", "Lady"}));
    EXPECT_EQ(step.chooser->ok, "OK");
    EXPECT_EQ(step.chooser->cancel, "Cancel");
    EXPECT_EQ(step.chooser->pending.kind, ChoiceKind::pet_for_command);
    EXPECT_EQ(step.chooser->pending.command, Command::walk);

    step = game.run(Command::feed);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->prompt, "Which pet? (Feed (F))");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{"Rex", "Lady", "Misty", "All of them"}));
    EXPECT_EQ(step.chooser->pending.pets.back(), std::nullopt);
    EXPECT_FALSE(step.refresh);
    EXPECT_EQ(game.shown, 0u);
}

// With no pet able to act, the command only speaks its refusal: no lines, no chooser, no refresh.
TEST(RunCommand, NoAblePetIsRefusedAloud) {
    Game game = game_of({cat("Misty", 7)});
    const std::vector<std::pair<Command, std::string>> refusals{
        {Command::walk, "None of your pets is a dog. Cats don't go for walks."},
        {Command::clean_up, "There's nothing to clean up."},
    };
    for (const auto& [code, text] : refusals) {
        const ShellStep step = game.run(code);
        EXPECT_EQ(step.spoken, text);
        EXPECT_TRUE(step.lines.empty());
        EXPECT_FALSE(step.refresh || step.chooser);
    }
    Game dogs = game_of({dog("Rex", 5)});
    EXPECT_EQ(dogs.run(Command::cat_fun).spoken, "You don't have a cat.");
    EXPECT_EQ(dogs.run(Command::indoor_outdoor).spoken, "You don't have a cat.");
}

// A dying pet takes the vet command at once with no chooser: the visit runs on Lady and she
// becomes the shown pet.
TEST(RunCommand, TheVetGoesStraightToTheDyingPet) {
    Game game = game_of({dog("Rex", 5), dog("Lady", 6), cat("Misty", 7)});
    game.household->pets[1].dying = 600.0;
    const ShellStep step = game.run(Command::vet);
    EXPECT_FALSE(step.chooser);
    EXPECT_TRUE(step.refresh);
    EXPECT_FALSE(step.lines.empty());
    EXPECT_EQ(game.shown, 1u);
}

// A dog that is eating answers the walk command through the log instead of opening the walk
// window. The step also asks for a refresh and an interrupt.
TEST(RunCommand, AnEatingDogIsAnsweredByItsWalk) {
    Game game = game_of({dog("Rex", 5)});
    game.household->pets[0].activity = Eating{10};
    const ShellStep step = game.run(Command::walk);
    EXPECT_EQ(step.window, ShellWindow::none);
    EXPECT_FALSE(step.lines.empty());
    EXPECT_TRUE(step.refresh);
    EXPECT_TRUE(step.interrupt);
}

// Row 1 of the feed chooser feeds Lady, closes the chooser and shows her.
TEST(RunCommand, ThePetChoosersOkLooksThePetUpAgain) {
    Game game = game_of({dog("Rex", 5), dog("Lady", 6)});
    const PendingChoice choice = game.run(Command::feed).chooser->pending;

    ShellStep step = game.ok(choice, 1);
    EXPECT_TRUE(step.close_chooser);
    EXPECT_FALSE(step.lines.empty());
    EXPECT_EQ(game.shown, 1u);

    // Lady leaves while the chooser is open: her row now acts on nobody.
    Game later = game_of({dog("Rex", 5), dog("Lady", 6)});
    // The pending choice is taken while both dogs are present. After Lady is removed, row 1 must
    // not act on Rex: his food need is unchanged and nothing is logged.
    const PendingChoice open = later.run(Command::feed).chooser->pending;
    remove_pet(*later.household, later.household->pets[1].id);
    const double rex_food = need(later.household->pets[0], Need::food);
    step = later.ok(open, 1);
    EXPECT_TRUE(step.close_chooser);
    EXPECT_TRUE(step.lines.empty());
    EXPECT_FALSE(step.refresh);
    EXPECT_EQ(later.shown, 0u);
    EXPECT_EQ(need(later.household->pets[0], Need::food), rex_food);
}

// Row 2 is "All of them". The expected lines come from running the feed action on a copy of the
// household for pet 0 and then pet 1, and only the text is compared. The shown pet stays 0.
TEST(RunCommand, AllOfThemRunsEachAblePetInOrder) {
    Game game = game_of({dog("Rex", 5), cat("Misty", 7)});
    Household copy = *game.household;
    const PendingChoice choice = game.run(Command::feed).chooser->pending;
    const ShellStep step = game.ok(choice, 2);
    Lines expected = with_pet(copy, 0, command_row(Command::feed).action);
    const Lines second = with_pet(copy, 1, command_row(Command::feed).action);
    expected.insert(expected.end(), second.begin(), second.end());
    ASSERT_EQ(step.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(step.lines[i].text, expected[i].text);
    EXPECT_TRUE(step.refresh);
    EXPECT_TRUE(step.close_chooser);
    EXPECT_EQ(game.shown, 0u);
}

// Status reports go to spoken text only. One pet's report is followed directly by the
// relationships text. For all of them the reports are joined by one space before it.
TEST(RunCommand, ReportsAreSpokenNotListed) {
    Game game = game_of({dog("Rex", 5), cat("Misty", 7)});
    Household copy = *game.household;
    const PendingChoice choice = game.run(Command::status).chooser->pending;
    ShellStep step = game.ok(choice, 0);
    EXPECT_TRUE(step.lines.empty());
    EXPECT_FALSE(step.refresh);
    const std::string together = describe_relationships(copy);
    ASSERT_FALSE(together.empty());
    EXPECT_EQ(step.spoken, with_pet_report(copy, 0, PetReport::status) + together);

    step = game.ok(choice, 2);  // all of them: every status, then how they get along
    EXPECT_EQ(step.spoken, with_pet_report(copy, 0, PetReport::status) + " " +
                               with_pet_report(copy, 1, PetReport::status) + together);

    // With one dog there is no chooser, so money and where speak their reports at once.
    Game one = game_of({dog("Rex", 5)});
    EXPECT_EQ(one.run(Command::money).spoken, money_and_supplies_report(*one.household));
    EXPECT_EQ(one.run(Command::where).spoken, with_pet_report(*one.household, 0, PetReport::where));
}

// With no event going on, both answer commands log one silent line and still refresh; help_down
// logs "Nobody's stuck."
TEST(RunCommand, EventAnswersAndHelpDownWhenItIsOver) {
    Game game = game_of({dog("Rex", 5)});
    for (Command code : {Command::answer_first, Command::answer_second}) {
        const ShellStep step = game.run(code);
        ASSERT_EQ(step.lines.size(), 1u);
        EXPECT_EQ(step.lines[0].text, "That's all over now.");
        EXPECT_EQ(step.lines[0].sound, SoundId::none);
        EXPECT_TRUE(step.refresh);
    }
    const ShellStep step = game.run(Command::help_down);
    ASSERT_EQ(step.lines.size(), 1u);
    EXPECT_EQ(step.lines[0].text, "Nobody's stuck.");
}

// Each of these commands only names the window for the shell to open.
TEST(RunCommand, ProgramCommandsOpenTheirWindows) {
    Game game = game_of({dog("Rex", 5)});
    const std::vector<std::pair<Command, ShellWindow>> windows{
        {Command::hide, ShellWindow::tray},
        {Command::settings, ShellWindow::settings},
        {Command::check_version, ShellWindow::update_check},
        {Command::exit, ShellWindow::quit},
        {Command::adopt, ShellWindow::adopt},
    };
    for (const auto& [code, window] : windows)
        EXPECT_EQ(game.run(code).window, window);
}

// With pet_cap 0 and one pet, both adopt and shelter are refused aloud with a limit of 1. No
// window opens and nothing refreshes.
TEST(RunCommand, AdoptionLimitsAreSpoken) {
    Game game = game_of({dog("Rex", 5)});
    game.settings.pet_cap = 0;
    for (Command code : {Command::adopt, Command::shelter}) {
        const ShellStep step = game.run(code);
        EXPECT_EQ(step.spoken,
                  "You have 1 pet, the most allowed by Settings (1). You can change that in "
                  "Settings.");
        EXPECT_EQ(step.window, ShellWindow::none);
        EXPECT_FALSE(step.chooser || step.refresh);
    }
}

// The shelter chooser lists four animals and gives the fee and the player's money. Taking row 1
// adopts that animal, shows it at index 1 and asks for a save.
TEST(RunCommand, TheShelterSavesOnlyWhenTheHouseholdGrew) {
    Game game = game_of({dog("Rex", 5)});
    const ShellStep opened = game.run(Command::shelter);
    ASSERT_TRUE(opened.chooser);
    EXPECT_EQ(opened.chooser->title, "The animal shelter");
    EXPECT_EQ(opened.chooser->prompt,
              "The animal shelter. These animals are waiting for a home. The adoption fee here "
              "is $15; you have $210. Pick one to take home, or Leave.");
    EXPECT_EQ(opened.chooser->rows.size(), 4u);
    EXPECT_EQ(opened.chooser->ok, "Take home");
    EXPECT_EQ(opened.chooser->cancel, "Leave");

    ShellStep step = game.ok(opened.chooser->pending, 1);
    EXPECT_EQ(game.household->pets.size(), 2u);
    EXPECT_EQ(game.shown, 1u);
    EXPECT_TRUE(step.save_game);
    EXPECT_TRUE(step.close_chooser);

    // At the limit the pick is refused: nothing is saved, the shown pet stays.
    Game full = game_of({dog("Rex", 5), dog("Lady", 6)});
    const PendingChoice choice = full.run(Command::shelter).chooser->pending;
    full.settings.pet_cap = 1;
    full.shown = 0;
    step = full.ok(choice, 0);
    EXPECT_EQ(full.household->pets.size(), 2u);
    EXPECT_FALSE(step.save_game);
    EXPECT_EQ(full.shown, 0u);
}

// From the bedroom the rows are the other indoor rooms; the back yard and the current room are
// left out. From the back yard five rooms are offered, and the pending rooms match the rows in
// order.
TEST(RunCommand, TheMoveChooserOffersTheOtherIndoorRooms) {
    Game game = game_of({dog("Rex", 5)});
    game.household->pets[0].room = Room::bedroom;
    const ShellStep step = game.run(Command::move);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Move a pet");
    EXPECT_EQ(step.chooser->prompt, "Move Rex to which room? He is in the bedroom now.");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{"Bathroom", "Living room", "Kitchen", "Laundry room"}));
    EXPECT_EQ(step.chooser->pending.rooms, (std::vector<Room>{Room::bathroom, Room::living_room,
                                                              Room::kitchen, Room::laundry_room}));
    EXPECT_EQ(rooms_to_move_to(Room::back_yard).size(), 5u);
}

// The crate rows depend on the pet's state. An open door with the dog outside offers putting him
// in and shutting the door. A shut door with him inside offers letting him out and leaving the
// door open.
TEST(RunCommand, TheCrateChooserForADog) {
    Game game = game_of({dog("Rex", 5)});
    Pet& rex = game.household->pets[0];
    rex.crate_room = Room::bedroom;
    rex.crate_door_open = 1;
    const ShellStep step = game.run(Command::crate);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Crate");
    EXPECT_EQ(step.chooser->prompt, "Rex's " + std::string(crate_name(rex)) + ", in the bedroom.");
    EXPECT_EQ(step.chooser->rows,
              (std::vector<std::string>{
                  "Put Rex in his crate",
                  "Shut the crate door (the door is open now). Then Rex stays in when he's "
                  "inside, and asks to come out after a while"}));
    EXPECT_EQ(step.chooser->ok, "Do it");
    rex.crate_door_open = 0;
    rex.activity = InCrate{};
    EXPECT_EQ(crate_door_choices(rex),
              (std::vector<std::string>{
                  "Let Rex out of his crate",
                  "Leave the crate door open (the door is shut now). Then Rex goes in and out "
                  "by himself, to nap or settle down"}));
}

// Tricks with a skill are listed in trick order. The pending tricks line up with the rows, as do
// the vet kinds with the vet rows.
TEST(RunCommand, TricksTrainingAndTheVetChooser) {
    Game game = game_of({dog("Rex", 5)});
    EXPECT_EQ(game.run(Command::trick).spoken,
              "Rex doesn't know any tricks yet. Press R to train one.");

    Pet& rex = game.household->pets[0];
    rex.skills[static_cast<size_t>(Trick::sit)] = 80;
    rex.skills[static_cast<size_t>(Trick::roll_over)] = 70;
    ShellStep step = game.run(Command::trick);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->prompt, "Which trick should Rex show off?");
    EXPECT_EQ(step.chooser->rows, (std::vector<std::string>{"Sit", "Roll over"}));
    EXPECT_EQ(step.chooser->pending.tricks, (std::vector<Trick>{Trick::sit, Trick::roll_over}));

    step = game.run(Command::train);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Train a trick");
    EXPECT_EQ(step.chooser->prompt, "Which trick do you want to practice with Rex?");
    EXPECT_EQ(step.chooser->rows.size(), step.chooser->pending.tricks.size());
    EXPECT_EQ(step.chooser->ok, "Practice");

    step = game.run(Command::vet);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->prompt, "The vet. What should the vet do for Rex? You have $210.");
    EXPECT_EQ(step.chooser->rows.size(), step.chooser->pending.vet_kinds.size());
    EXPECT_FALSE(step.chooser->rows.empty());

    // The trophies list is read only: its OK just closes the chooser.
    step = game.run(Command::trophies);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->prompt, "&Trophies and ribbons won by Rex:");
    EXPECT_EQ(step.chooser->cancel, "Close");
    EXPECT_TRUE(game.ok(step.chooser->pending, 0).close_chooser);

    // The trick lists are where a trick enters the game: a row past the list
    // practises the first trick, never one past the trick tables.
    const ShellStep past_the_list = game.ok(game.run(Command::train).chooser->pending, 99);
    ASSERT_FALSE(past_the_list.lines.empty());
    EXPECT_EQ(past_the_list.lines[0].text,
              "Training time! You call Rex over to practice \"sit\".");
}

// Row 1 of the pet chooser opens Lady's trick chooser, which holds her pet_id. After she is
// removed, picking a trick closes the chooser, logs nothing and leaves the shown pet at 0.
TEST(RunCommand, ChoicesForAPetThatLeftComeToNothing) {
    Game game = game_of({dog("Rex", 5), dog("Lady", 6)});
    game.household->pets[1].skills[0] = 80;
    game.household->pets[1].skills[2] = 80;
    PendingChoice choice = game.run(Command::trick).chooser->pending;  // the pet chooser
    const PendingChoice tricks = game.ok(choice, 1).chooser->pending;
    EXPECT_EQ(tricks.kind, ChoiceKind::trick_to_show);
    remove_pet(*game.household, tricks.pet_id);
    game.shown = 0;
    const ShellStep step = game.ok(tricks, 0);
    EXPECT_TRUE(step.close_chooser);
    EXPECT_TRUE(step.lines.empty());
    EXPECT_EQ(game.shown, 0u);
}

// The past pets list is read only, and OK closes it without a refresh. chooser_prompt_text leaves
// a prompt that starts with & as it is and adds a leading & to one that does not.
TEST(RunCommand, PastPetsAndTheReadOnlyLists) {
    Game game = game_of({dog("Rex", 5)});
    game.past.push_back(PastPet{3, "Old Bo", "Beagle", 4000, "old age", ""});
    const ShellStep step = game.run(Command::past_pets);
    ASSERT_TRUE(step.chooser);
    EXPECT_EQ(step.chooser->title, "Past pets");
    EXPECT_EQ(step.chooser->prompt, "&Past pets, remembered:");
    EXPECT_EQ(step.chooser->rows.size(), 1u);
    EXPECT_EQ(step.chooser->cancel, "Close");
    const ShellStep ok = game.ok(step.chooser->pending, 0);
    EXPECT_TRUE(ok.close_chooser);
    EXPECT_FALSE(ok.refresh);
    EXPECT_EQ(chooser_prompt_text("&Past pets, remembered:"), "&Past pets, remembered:");
    EXPECT_EQ(chooser_prompt_text("Which pet? (Feed (F))"), "&Which pet? (Feed (F))");
}

// Rows 0, 1 and 2 pick the short, normal and long walk, and no row gives a normal walk.
TEST(WalkGo, RowsGiveTheWalkAndAGonePetGetsNone) {
    const std::vector<std::pair<std::optional<size_t>, WalkKind>> rows{
        {0, WalkKind::short_walk},
        {1, WalkKind::normal},
        {2, WalkKind::long_walk},
        {std::nullopt, WalkKind::normal}};
    for (const auto& [row, kind] : rows) {
        Game game = game_of({dog("Rex", 5)});
        CommandScope scope = game.scope();
        const ShellStep step = walk_go(scope, game.household->pets[0].id, row);
        EXPECT_FALSE(step.lines.empty());
        const OnWalk* walk = std::get_if<OnWalk>(&game.household->pets[0].activity);
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->walk, kind);
    }
    // An unknown pet id or no pet id starts no walk and logs nothing.
    Game game = game_of({dog("Rex", 5)});
    CommandScope scope = game.scope();
    EXPECT_TRUE(walk_go(scope, 999, 1).lines.empty());
    EXPECT_TRUE(walk_go(scope, std::nullopt, 1).lines.empty());
}

// Cancelling the room chooser only closes it: nothing is logged and nothing refreshes.
TEST(ChooserCancel, OnlyClosesOutsideTheStore) {
    Game game = game_of({dog("Rex", 5)});
    CommandScope scope = game.scope();
    PendingChoice choice;
    choice.kind = ChoiceKind::room_for_pet;
    choice.pet_id = game.household->pets[0].id;
    const ShellStep step = chooser_cancel(scope, choice);
    EXPECT_TRUE(step.close_chooser);
    EXPECT_TRUE(step.lines.empty());
    EXPECT_FALSE(step.refresh);
}

}  // namespace
}  // namespace tw
