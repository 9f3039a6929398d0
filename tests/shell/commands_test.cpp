/*
 * Tests the key map and the "things to do" list: which rows appear, how they are labeled, and in
 * what order. The households vary by species, pet count, rooms, events, dying pets, litter box,
 * accidents and the past-pets flag. It also covers which commands each pet can take, which
 * commands act on the household, the refusal lines, and how a list refresh keeps the highlight on
 * its command.
 */
#include "shell/commands.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::make_pet;

// rex and misty fix the sex so labels can say "him" or "her". Their last make_pet arguments differ
// so that each pet is distinct.
Pet rex() {
    Pet pet = make_pet(Species::dog, "Rex", 1);
    pet.sex = Sex::boy;
    return pet;
}

Pet misty() {
    Pet pet = make_pet(Species::cat, "Misty", 2);
    pet.sex = Sex::girl;
    return pet;
}

// Only the pets are set; every other household field keeps its default. That is why there is no
// litter box or accident unless a test sets one.
Household household_of(std::vector<Pet> pets) {
    Household household;
    household.pets = std::move(pets);
    return household;
}

TEST(KeyToCommand, EveryMappedKeyAndTheOthers) {
    // Keys are paired with the numeric Command codes. Only uppercase letters and Space map, and
    // the lowercase 'f' below is expected to give none.
    const std::vector<std::pair<char, int>> mapped{
        {' ', 6},  {'A', 26}, {'B', 5},  {'C', 36}, {'E', 21}, {'F', 0}, {'G', 11},
        {'H', 39}, {'J', 22}, {'K', 13}, {'L', 37}, {'M', 16}, {'O', 4}, {'P', 2},
        {'R', 12}, {'S', 38}, {'T', 3},  {'U', 14}, {'V', 15}, {'W', 1}, {'X', 27}};
    for (const auto& [key, code] : mapped) {
        EXPECT_EQ(static_cast<int>(key_to_command(static_cast<uint32_t>(key))), code) << key;
    }
    for (uint32_t key : {'D', 'I', 'N', 'Q', 'Y', 'Z', '0', '9', ',', '.', '!', 'f'}) {
        EXPECT_EQ(key_to_command(key), Command::none) << key;
    }
    // Enter, Escape, the arrows, F1 and numbers far out of the table.
    for (uint32_t key : {0x0Du, 0x1Bu, 0x25u, 0x28u, 0x70u, 0x1Fu, 0u, 0xFFFFFFFFu}) {
        EXPECT_EQ(key_to_command(key), Command::none) << key;
    }
}

// With Rex alone in the back yard, the let-out row reads "Let Rex back in". Rows that name a pet
// use his name. No litter box and no cat means no scoop, cat fun or indoor/outdoor rows.
TEST(ThingsToDo, OneDogInTheBackYardRowByRow) {
    Pet dog = rex();
    dog.room = Room::back_yard;
    const ThingsToDo things = things_to_do(household_of({dog}), false);
    const std::vector<std::string> expected{
        "Feed (F)",
        "Water (W)",
        "Play (P)",
        "Take for a walk (T)",
        "Let Rex back in (O)",
        "Bedtime or nap (B)",
        "Give a treat (G)",
        "Pet (Space)",
        "Belly rub",
        "Scratch behind the ears",
        "Cuddle",
        "Brush Rex's coat",
        "Trim Rex's nails",
        "Give Rex a bath",
        "Move a pet to another room (A)",
        "Crate: put Rex in or let him out, and the crate door",
        "Doors and gates",
        "Where things go: the litter box, crates and carriers",
        "Train a trick (R)",
        "Do a trick to show off (K)",
        "Go to the pet store (U)",
        "Go to the vet (V)",
        "Enter a dog show or trick contest (E)",
        "Odd jobs (J)",
        "Money and supplies (M)",
        "Trophies and ribbons",
        "Adopt a pet (fee $30)",
        "Visit the animal shelter (fee $15)",
        "Call Rex (C)",
        "Where is Rex? (L)",
        "Status: what does it need? (S)",
        "Health (H)",
        "Hide in the system tray (Escape)",
        "Settings",
        "Check for a new version (you have alpha 8)",
        "Exit (Alt+F4)",
    };
    EXPECT_EQ(things.texts, expected);
    // codes is kept parallel to texts, one code per row, so a row index picks its command
    // directly.
    ASSERT_EQ(things.codes.size(), expected.size());
    EXPECT_EQ(things.codes.front(), Command::feed);
    EXPECT_EQ(things.codes.back(), Command::exit);
}

// With one cat, the labels name Misty and say "her". The cat rows are listed, and the dog-only
// walk row is left out.
TEST(ThingsToDo, OneCatNamesHerAndListsTheCatRows) {
    Household household = household_of({misty()});
    const std::vector<Pet>& pets = household.pets;
    EXPECT_EQ(command_label(Command::let_out, pets), "Let outside into the back yard (O)");
    EXPECT_EQ(command_label(Command::crate, pets), "Carrier: put Misty in, or let her out");
    EXPECT_EQ(command_label(Command::show, pets), "Enter a cat show (E)");
    const std::vector<Command> codes = things_to_do_codes(household, false);
    for (Command listed : {Command::scoop, Command::cat_fun, Command::indoor_outdoor}) {
        EXPECT_NE(std::find(codes.begin(), codes.end(), listed), codes.end()) << int(listed);
    }
    EXPECT_EQ(std::find(codes.begin(), codes.end(), Command::walk), codes.end());
}

// With more than one pet, labels stop naming a pet. With Rex out and Misty in, the let-out label
// offers both ways. The crate label mentions crate doors only when a dog is present: two cats give
// the shorter wording checked below.
TEST(ThingsToDo, SeveralPetsTurnTheNamingRowsGeneral) {
    Household household = household_of({rex(), misty()});
    household.pets[0].room = Room::back_yard;
    const std::vector<Pet>& pets = household.pets;
    EXPECT_EQ(command_label(Command::let_out, pets), "Let outside, or back in (O)");
    EXPECT_EQ(command_label(Command::brush, pets), "Brush a pet's coat");
    EXPECT_EQ(command_label(Command::nails, pets), "Trim a pet's nails");
    EXPECT_EQ(command_label(Command::bath, pets), "Give a pet a bath");
    EXPECT_EQ(command_label(Command::call, pets), "Call a pet (C)");
    EXPECT_EQ(command_label(Command::where, pets), "Where are your pets? (L)");
    EXPECT_EQ(command_label(Command::show, pets), "Enter a dog show, trick contest or cat show (E)");
    EXPECT_EQ(command_label(Command::crate, pets),
              "Crate or carrier: put a pet in or let it out, and crate doors");
    const std::vector<Command> codes = things_to_do_codes(household, false);
    for (Command listed : {Command::walk, Command::scoop, Command::cat_fun, Command::indoor_outdoor}) {
        EXPECT_NE(std::find(codes.begin(), codes.end(), listed), codes.end()) << int(listed);
    }
    Household cats = household_of({misty(), make_pet(Species::cat, "Tom", 3)});
    EXPECT_EQ(command_label(Command::crate, cats.pets),
              "Crate or carrier: put a pet in, or let it out");
}

// A dying value of 300.0 moves the vet row to the top as "Rush Misty to the vet!". It replaces the
// normal vet row instead of adding a second one.
TEST(ThingsToDo, ADyingPetPutsTheVetFirstAndOnlyOnce) {
    Household household = household_of({rex(), misty()});
    household.pets[1].dying = 300.0;
    const ThingsToDo things = things_to_do(household, false);
    EXPECT_EQ(things.texts.front(), "Rush Misty to the vet! (V)");
    EXPECT_EQ(std::count(things.codes.begin(), things.codes.end(), Command::vet), 1);
    EXPECT_EQ(std::find(things.texts.begin(), things.texts.end(), "Go to the vet (V)"),
              things.texts.end());
}

// Lady's sock event gives two answer rows, and stuck Misty gives a help-down row. All three come
// ahead of feed, which lands at index 3. The labels name the pet whose event it is.
TEST(ThingsToDo, EventAnswersAndHelpDownNameTheirPet) {
    Household household = household_of({rex(), make_pet(Species::dog, "Lady", 3), misty()});
    household.pets[1].event.kind = EventKind::sock;
    household.pets[2].event.kind = EventKind::stuck_up_high;
    const ThingsToDo things = things_to_do(household, false);
    ASSERT_GE(things.codes.size(), 4u);
    EXPECT_EQ(things.codes[0], Command::answer_first);
    EXPECT_EQ(things.texts[0], "Take the sock back");
    EXPECT_EQ(things.texts[1], "Chase Lady for the sock");
    EXPECT_EQ(things.texts[2], "Help Misty down");
    EXPECT_EQ(things.codes[3], Command::feed);

    // The answer labels change with Lady's event kind. Shoe, trash can and digging share the same
    // pair of answers.
    const std::vector<std::pair<EventKind, std::pair<std::string, std::string>>> answers{
        {EventKind::begging, {"Tell Lady no", "Sneak Lady a bite"}},
        {EventKind::shoe, {"Scold Lady", "Give Lady a toy instead"}},
        {EventKind::trash_can, {"Scold Lady", "Give Lady a toy instead"}},
        {EventKind::digging, {"Scold Lady", "Give Lady a toy instead"}},
    };
    for (const auto& [kind, labels] : answers) {
        household.pets[1].event.kind = kind;
        EXPECT_EQ(command_label(Command::answer_first, household.pets), labels.first);
        EXPECT_EQ(command_label(Command::answer_second, household.pets), labels.second);
    }
    // Events that wait for no answer list no answer rows.
    household.pets[1].event.kind = EventKind::squirrel;
    household.pets[2].event.kind = EventKind::none;
    const std::vector<Command> codes = things_to_do_codes(household, false);
    EXPECT_EQ(codes.front(), Command::feed);
    EXPECT_EQ(command_label(Command::help_down, household.pets), "Help down");
}

TEST(ThingsToDo, ConditionalRows) {
    Household household = household_of({rex()});
    // listed recomputes the codes on each call, so each change to the household below shows up at
    // once.
    auto listed = [&household](Command code, bool past) {
        const std::vector<Command> codes = things_to_do_codes(household, past);
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    EXPECT_FALSE(listed(Command::scoop, false));
    // Any non-zero litter_box turns on the scoop row, even in a dog-only household.
    household.litter_box = 1;
    EXPECT_TRUE(listed(Command::scoop, false));
    EXPECT_FALSE(listed(Command::clean_up, false));
    // A pet with a mess_room set turns on clean up. Past pets appears only when the caller passes
    // true.
    household.pets[0].mess_room = static_cast<uint8_t>(Room::kitchen);
    EXPECT_TRUE(listed(Command::clean_up, false));
    EXPECT_FALSE(listed(Command::past_pets, false));
    EXPECT_TRUE(listed(Command::past_pets, true));
}

// The whole list for households that each turn some rows on or off, so a
// row that moves, goes missing or shows twice is caught wherever it is.
TEST(ThingsToDo, WholeListInOrder) {
    using C = Command;
    // In the urgent household one pet is dying and both pets have events. The expected order puts
    // vet first, then the two answer rows, then help down, then feed.
    Household dying = household_of({rex(), misty()});
    dying.pets[1].dying = 300.0;
    Household box = household_of({rex()});
    box.litter_box = 1;
    Household messy = household_of({rex()});
    messy.pets[0].mess_room = static_cast<uint8_t>(Room::kitchen);
    Household urgent = household_of({rex(), misty()});
    urgent.pets[0].event.kind = EventKind::sock;
    urgent.pets[1].event.kind = EventKind::stuck_up_high;
    urgent.pets[1].dying = 300.0;
    struct Case {
        const char* name;
        Household household;
        bool past_pets;
        std::vector<Command> expected;
    };
    // Each expected list fixes where the optional rows go. Clean up comes after bath, and scoop
    // and cat fun come after move. Indoor/outdoor comes after where things go, and past pets comes
    // after health. When a pet is dying, vet is moved to the top and not also listed after store.
    const std::vector<Case> cases{
        {"dog only", household_of({rex()}), false,
         {C::feed, C::water, C::play, C::walk, C::let_out, C::nap, C::treat, C::pet,
          C::belly_rub, C::scratch_ears, C::cuddle, C::brush, C::nails, C::bath, C::move,
          C::crate, C::doors, C::where_things_go, C::train, C::trick, C::store, C::vet, C::show,
          C::odd_jobs, C::money, C::trophies, C::adopt, C::shelter, C::call, C::where,
          C::status, C::health, C::hide, C::settings, C::check_version, C::exit}},
        {"cat only", household_of({misty()}), false,
         {C::feed, C::water, C::play, C::let_out, C::nap, C::treat, C::pet, C::belly_rub,
          C::scratch_ears, C::cuddle, C::brush, C::nails, C::bath, C::move, C::scoop,
          C::cat_fun, C::crate, C::doors, C::where_things_go, C::indoor_outdoor, C::train,
          C::trick, C::store, C::vet, C::show, C::odd_jobs, C::money, C::trophies, C::adopt,
          C::shelter, C::call, C::where, C::status, C::health, C::hide, C::settings,
          C::check_version, C::exit}},
        {"litter box without a cat", box, false,
         {C::feed, C::water, C::play, C::walk, C::let_out, C::nap, C::treat, C::pet,
          C::belly_rub, C::scratch_ears, C::cuddle, C::brush, C::nails, C::bath, C::move,
          C::scoop, C::crate, C::doors, C::where_things_go, C::train, C::trick, C::store, C::vet,
          C::show, C::odd_jobs, C::money, C::trophies, C::adopt, C::shelter, C::call, C::where,
          C::status, C::health, C::hide, C::settings, C::check_version, C::exit}},
        {"a dying pet", dying, false,
         {C::vet, C::feed, C::water, C::play, C::walk, C::let_out, C::nap, C::treat, C::pet,
          C::belly_rub, C::scratch_ears, C::cuddle, C::brush, C::nails, C::bath, C::move,
          C::scoop, C::cat_fun, C::crate, C::doors, C::where_things_go, C::indoor_outdoor,
          C::train, C::trick, C::store, C::show, C::odd_jobs, C::money, C::trophies, C::adopt,
          C::shelter, C::call, C::where, C::status, C::health, C::hide, C::settings,
          C::check_version, C::exit}},
        {"an accident and past pets shown", messy, true,
         {C::feed, C::water, C::play, C::walk, C::let_out, C::nap, C::treat, C::pet,
          C::belly_rub, C::scratch_ears, C::cuddle, C::brush, C::nails, C::bath, C::clean_up,
          C::move, C::crate, C::doors, C::where_things_go, C::train, C::trick, C::store, C::vet,
          C::show, C::odd_jobs, C::money, C::trophies, C::adopt, C::shelter, C::call, C::where,
          C::status, C::health, C::past_pets, C::hide, C::settings, C::check_version, C::exit}},
        {"dying, an answer waiting and a pet stuck", urgent, false,
         {C::vet, C::answer_first, C::answer_second, C::help_down, C::feed, C::water, C::play,
          C::walk, C::let_out, C::nap, C::treat, C::pet, C::belly_rub, C::scratch_ears,
          C::cuddle, C::brush, C::nails, C::bath, C::move, C::scoop, C::cat_fun, C::crate,
          C::doors, C::where_things_go, C::indoor_outdoor, C::train, C::trick, C::store,
          C::show, C::odd_jobs, C::money, C::trophies, C::adopt, C::shelter, C::call, C::where,
          C::status, C::health, C::hide, C::settings, C::check_version, C::exit}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(things_to_do_codes(c.household, c.past_pets), c.expected) << c.name;
    }
}

// Across all codes: walk is for dogs only, and indoor/outdoor and cat fun are for cats only. Clean
// up needs a pet with a mess_room set. The cat with breed 7 also cannot be brushed. Every other
// command is open to every pet.
TEST(PetCanDo, EveryCommand) {
    Pet dog = rex();
    Pet cat = misty();
    Pet sphynx = misty();
    sphynx.breed = 7;
    Pet messy = rex();
    messy.mess_room = static_cast<uint8_t>(Room::bedroom);
    for (int code = 0; code < command_count; ++code) {
        const auto c = static_cast<Command>(code);
        const bool dogs_only = c == Command::walk;
        const bool cats_only = c == Command::indoor_outdoor || c == Command::cat_fun;
        const bool accident = c == Command::clean_up;
        EXPECT_EQ(pet_can_do(c, dog), !cats_only && !accident) << code;
        EXPECT_EQ(pet_can_do(c, cat), !dogs_only && !accident) << code;
        EXPECT_EQ(pet_can_do(c, sphynx), !dogs_only && !accident && c != Command::brush) << code;
        EXPECT_EQ(pet_can_do(c, messy), !cats_only) << code;
    }
}

TEST(Commands, HouseholdCommandsAndRefusals) {
    // These numeric codes, and only these, count as household commands. The loop checks every
    // other code comes back false.
    const std::vector<int> household_codes{16, 17, 24, 25, 27, 28, 30,
                                           33, 34, 35, 40, 41, 42, 43};
    for (int code = 0; code < command_count; ++code) {
        const bool expected = std::find(household_codes.begin(), household_codes.end(), code) !=
                              household_codes.end();
        EXPECT_EQ(is_household_command(static_cast<Command>(code)), expected) << code;
    }
    // Each refusal names the reason no pet could take the command. Commands with no specific
    // reason get the general "right now" line.
    EXPECT_EQ(no_pet_refusal(Command::walk), "None of your pets is a dog. Cats don't go for walks.");
    EXPECT_EQ(no_pet_refusal(Command::clean_up), "There's nothing to clean up.");
    EXPECT_EQ(no_pet_refusal(Command::indoor_outdoor), "You don't have a cat.");
    EXPECT_EQ(no_pet_refusal(Command::cat_fun), "You don't have a cat.");
    EXPECT_EQ(no_pet_refusal(Command::feed), "None of your pets can do that right now.");
}

// When the texts are unchanged, the plan leaves the list as it is, whatever row is highlighted.
TEST(ThingsRefresh, SameTextsChangeNothing) {
    const ThingsToDo things = things_to_do(household_of({rex()}), false);
    const ThingsRefresh plan = plan_things_refresh(things.texts, 5, things.codes, things);
    EXPECT_FALSE(plan.replace);
}

// Adding an accident and a dying pet changes the list. The rush-to-vet row goes on top, and a
// clean-up row appears.
TEST(ThingsRefresh, HighlightFollowsItsCommandOrGoesToTheTop) {
    Household household = household_of({rex()});
    const ThingsToDo before = things_to_do(household, false);
    household.pets[0].mess_room = static_cast<uint8_t>(Room::kitchen);
    household.pets[0].dying = 100.0;
    const ThingsToDo after = things_to_do(household, false);

    // "Feed (F)" gained a row above it and stays highlighted.
    ThingsRefresh plan = plan_things_refresh(before.texts, 0, before.codes, after);
    EXPECT_TRUE(plan.replace);
    EXPECT_EQ(after.codes[plan.highlight], Command::feed);
    EXPECT_EQ(plan.highlight, 1u);

    // A highlighted "Clean up the accident" that goes away leaves row 0.
    const auto clean = static_cast<size_t>(
        std::find(after.codes.begin(), after.codes.end(), Command::clean_up) - after.codes.begin());
    // Going back the other way, clean up has no row in the new list, so the highlight drops to row
    // 0.
    plan = plan_things_refresh(after.texts, clean, after.codes, before);
    EXPECT_TRUE(plan.replace);
    EXPECT_EQ(plan.highlight, 0u);

    // Nothing highlighted, or a row the codes don't know.
    EXPECT_EQ(plan_things_refresh(before.texts, std::nullopt, before.codes, after).highlight, 0u);
    EXPECT_EQ(plan_things_refresh(before.texts, 999, before.codes, after).highlight, 0u);
}

}  // namespace
}  // namespace tw
