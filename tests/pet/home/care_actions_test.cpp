#include "pet/home/care_actions.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

// Rex (a dog) and Tom (a cat); the household owns a squeaky toy, a rope toy
// Rex likes better, and a crinkle ball.
Household dog_and_cat() {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.sex = Sex::boy;
    rex.toy_likes[2] = 0.5;
    rex.supplies = test::starter_block();
    rex.supplies.toys.push_back({9, 30});
    rex.supplies.toys.push_back({2, 50});
    Household h = new_household(rex);
    Pet tom = make_pet(Species::cat, "Tom", 2);
    tom.sex = Sex::boy;
    add_pet(h, tom);
    return h;
}

void expect_supplies_back(const Household& h) {
    EXPECT_EQ(h.supplies.money, 210);
    EXPECT_EQ(h.supplies.toys.size(), 3u);
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(CareActions, EachRunsOnOnePetAndGivesTheSuppliesBack) {
    Household h = dog_and_cat();
    using Instance = Lines (*)(Household&, size_t);
    const Instance instances[] = {
        with_pet_play,
        with_pet_let_in,
        with_pet_nap,
        with_pet_pet,
        with_pet_belly_rub,
        with_pet_scratch_ears,
        with_pet_cuddle,
        with_pet_clean_up,
        with_pet_do_trick,
        with_pet_brush,
        with_pet_trim_nails,
        with_pet_bath,
        with_pet_move_to_living_room,
        with_pet_crate,
        with_pet_crate_door,
        with_pet_call,
    };
    for (const Instance instance : instances) {
        // Index 7 is past the end: the last pet, exactly as index 1.
        Household last = h;
        Household past = h;
        const Lines a = instance(last, 1);
        const Lines b = instance(past, 7);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(last.pets[1].activity.index(), past.pets[1].activity.index());
        EXPECT_EQ(last.pets[1].seed, past.pets[1].seed);
        EXPECT_EQ(past.pets[0].seed, h.pets[0].seed);  // the dog untouched
        expect_supplies_back(last);
        expect_supplies_back(past);
        Household first = h;
        instance(first, 0);
        EXPECT_EQ(first.pets[1].seed, h.pets[1].seed);
        expect_supplies_back(first);
    }
}

TEST(CareActions, PlayUsesTheHouseholdsToysInFavouriteOrder) {
    Household h = dog_and_cat();
    const PlayMenu menu = with_pet_play_menu(h, 0);
    EXPECT_EQ(menu.toys, (std::vector<size_t>{2, 0}));
    EXPECT_EQ(menu.rows, (std::vector<std::string>{"Rope toy (used)", "Squeaky toy (like new)"}));
    EXPECT_FALSE(menu.blocked);

    // Key P without choosing: the favourite, the rope toy.
    const Lines lines = with_pet_play(h, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You toss the rope toy. He pounces on it, tail going like crazy. It's "
              "his favorite!");
    EXPECT_EQ(std::get<Playing>(h.pets[0].activity).toy, 2u);
    expect_supplies_back(h);

    // The cat's chooser: its own toy and the free box.
    const std::vector<ToyChoice> rows = with_pet_toy_choices(h, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].toy, 1u);
    EXPECT_EQ(rows[0].text, "Crinkle ball (worn out)");
    EXPECT_EQ(rows[1].text, "An empty cardboard box (free)");
    EXPECT_EQ(with_pet_box_choice(h, 1, std::nullopt)[0].text,
              "You set an empty cardboard box on the floor. Tom hops right in, peeks over the "
              "edge, and won't come out. Best toy ever!");
}

TEST(CareActions, PlayIsBlockedWhileBusyOrDying) {
    Household h = dog_and_cat();
    h.pets[0].activity = Eating{5};
    EXPECT_TRUE(with_pet_play_menu(h, 0).blocked);
    h.pets[0].activity = Playing{0, 0, 5, 1};  // another game isn't refused as busy
    EXPECT_FALSE(with_pet_play_menu(h, 0).blocked);
    h.pets[1].dying = 100;
    EXPECT_TRUE(with_pet_play_menu(h, 1).blocked);
}

TEST(CareActions, TrickDoorAndMoveArguments) {
    Household h = dog_and_cat();
    Lines lines = with_pet_do_trick(h, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Rex doesn't know \"sit\" yet. Press R to train.");
    h.pets[0].skills[static_cast<size_t>(Trick::speak)] = 80;
    h.pets[0].skills[static_cast<size_t>(Trick::stay)] = 61;
    h.pets[0].x = 0.8;
    lines = with_pet_do_trick(h, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You call Rex over and say \"Stay!\"");
    EXPECT_EQ(with_pet_do_trick_choice(h, 1, Trick::fetch)[0].text,
              "That isn't a trick a cat can learn.");

    // The door row turns the door the other way each time.
    EXPECT_EQ(with_pet_crate_door(h, 0)[0].text,
              "You shut the door of Rex's basic crate. He only goes in when you put him in.");
    EXPECT_EQ(h.pets[0].crate_door_open, 0);
    with_pet_crate_door(h, 0);
    EXPECT_EQ(h.pets[0].crate_door_open, 1);

    EXPECT_EQ(with_pet_move_to_living_room(h, 1)[0].text, "Tom is already in the living room.");
    h.pets[1].activity = Eating{3};
    EXPECT_EQ(with_pet_move_choice(h, 1, Room::kitchen)[0].text,
              "Tom is busy eating. Let him finish first.");
}

TEST(CareActions, CommandCodesForAllOfThem) {
    struct Case {
        uint8_t code;
        const char* text;
    };
    const Case cases[] = {
        {4, "Rex is busy eating. Let him finish first."},
        {5, "Rex is busy eating. Let him finish first."},
        {6, "Rex is busy eating. Let him finish first."},
        {10, "There's nothing to clean up."},
        {36, "Rex is busy eating. Let him finish first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Household h = dog_and_cat();
        h.pets[0].activity = Eating{3};
        const Lines lines = with_pet_command(h, 0, c.code);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
    }

    Household h = dog_and_cat();
    h.pets[0].needs[static_cast<size_t>(Need::attention)] = 10;
    const std::string belly = "Rex rolls over for a belly rub. His back leg kicks happily.";
    EXPECT_EQ(with_pet_command(h, 0, 7)[0].text, belly);
    EXPECT_EQ(h.pets[0].needs[static_cast<size_t>(Need::attention)], 50);
    h.pets[0].activity = Idle{3};
    EXPECT_EQ(with_pet_command(h, 0, 9)[0].text, "Rex snuggles up against you and sighs happily.");
    EXPECT_FALSE(with_pet_command(h, 0, 0).empty());  // feeding
    EXPECT_FALSE(with_pet_command(h, 0, 1).empty());  // water

    // Play isn't a command for all of them: nothing runs.
    Household quiet = dog_and_cat();
    const uint64_t seed = quiet.pets[0].seed;
    EXPECT_TRUE(with_pet_command(quiet, 0, 2).empty());
    EXPECT_TRUE(std::holds_alternative<Idle>(quiet.pets[0].activity));
    EXPECT_EQ(quiet.pets[0].seed, seed);
    expect_supplies_back(quiet);
}

}  // namespace
}  // namespace tw
