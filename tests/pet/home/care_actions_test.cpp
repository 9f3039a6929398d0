/*
 * Tests that care actions, run through with_pet on one pet of a two-pet household, leave the
 * household's shared money and toys where they were. A fixture builds a dog and a cat whose toys
 * end up in the household. Each test hands an action to with_pet, which gives it the Pet& chosen
 * by index; an index past the end picks the last pet. The play menu and the cat's chooser read the
 * same shared toys, so their expected indices depend on the order in which the fixture adds them.
 * The checks compare narration text, the activity variant and the pet's seed.
 */
#include "pet/care_play.h"
#include "pet/crate.h"
#include "pet/home/pet_menus.h"
#include "pet/home/with_pet.h"
#include "pet/moving.h"
#include "pet/tricks.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

// Rex (a dog) and Tom (a cat); the household owns a squeaky toy, a rope toy
// Rex likes better, and a crinkle ball.
Household dog_and_cat() {
    // Rex's supplies get the starter block and two more toys before new_household, and these set
    // the totals expect_supplies_back looks for. Later tests rely on the toy order: index 0 is the
    // squeaky toy from the starter block, 1 the crinkle ball and 2 the rope toy, which the raised
    // like makes Rex's favourite.
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.sex = Sex::boy;
    rex.toy_likes[2] = 0.5;
    rex.supplies = test::starter_block();
    rex.supplies.toys.push_back({ToyKind::crinkle_ball, 30});
    rex.supplies.toys.push_back({ToyKind::rope_toy, 50});
    Household h = new_household(rex);
    Pet tom = make_pet(Species::cat, "Tom", 2);
    tom.sex = Sex::boy;
    add_pet(h, tom);
    return h;
}

// Sets out the state every action must leave: the household still holds 210 in money and all three
// toys, and no pet keeps any supplies once with_pet returns.
void expect_supplies_back(const Household& h) {
    EXPECT_EQ(h.supplies.money, 210);
    EXPECT_EQ(h.supplies.toys.size(), 3u);
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(CareActions, EachRunsOnOnePetAndGivesTheSuppliesBack) {
    Household h = dog_and_cat();
    using Instance = Lines (*)(Pet&);
    // Lambdas without captures convert to the plain function pointer Instance, so one array covers
    // every action. Each entry takes any argument it needs from the pet itself, such as its first
    // listed toy or the opposite of its crate door.
    const Instance instances[] = {
        [](Pet& p) { return play_with_pet(p, toy_list(p).front()); },
        [](Pet& p) { return let_in(p); },
        [](Pet& p) { return go_to_sleep(p); },
        [](Pet& p) { return comfort_pet(p, ComfortKind::pet); },
        [](Pet& p) { return comfort_pet(p, ComfortKind::belly_rub); },
        [](Pet& p) { return comfort_pet(p, ComfortKind::scratch_ears); },
        [](Pet& p) { return comfort_pet(p, ComfortKind::cuddle); },
        [](Pet& p) { return clean_up_mess(p); },
        [](Pet& p) { return do_trick(p, Trick::sit); },
        [](Pet& p) { return groom(p, GroomKind::brush); },
        [](Pet& p) { return groom(p, GroomKind::nails); },
        [](Pet& p) { return groom(p, GroomKind::bath); },
        [](Pet& p) { return move_to_room(p, Room::living_room); },
        [](Pet& p) { return crate_command(p); },
        [](Pet& p) { return set_crate_door(p, !p.crate_door_open); },
        [](Pet& p) { return call_pet(p); },
    };
    // Each action runs on fresh copies of h, so no action's changes feed into the next and all
    // runs start from the same seeds.
    for (const Instance instance : instances) {
        // Index 7 is past the end: the last pet, exactly as index 1.
        Household last = h;
        Household past = h;
        const Lines a = with_pet(last, 1, instance);
        const Lines b = with_pet(past, 7, instance);
        // The narration must match line for line, so a past-the-end index has to behave exactly
        // like the last pet's index, not just give the same number of lines.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i].text, b[i].text);
        // index() compares only which alternative of the activity variant each run left, not what
        // it holds.
        EXPECT_EQ(last.pets[1].activity.index(), past.pets[1].activity.index());
        // Matching seeds show that both runs changed the cat's random state in the same way.
        EXPECT_EQ(last.pets[1].seed, past.pets[1].seed);
        EXPECT_EQ(past.pets[0].seed, h.pets[0].seed);  // the dog untouched
        expect_supplies_back(last);
        expect_supplies_back(past);
        Household first = h;
        // Acting on the dog at index 0 must leave the cat's seed as it was in h.
        with_pet(first, 0, instance);
        EXPECT_EQ(first.pets[1].seed, h.pets[1].seed);
        expect_supplies_back(first);
    }
}

TEST(CareActions, PlayUsesTheHouseholdsToysInFavouriteOrder) {
    Household h = dog_and_cat();
    // The dog's menu lists household toy indices with the favourite first and leaves out the
    // crinkle ball at index 1, which only the cat's chooser offers.
    const PlayMenu menu = with_pet_play_menu(h, 0);
    EXPECT_EQ(menu.toys, (std::vector<size_t>{2, 0}));
    EXPECT_EQ(menu.rows, (std::vector<std::string>{"Rope toy (used)", "Squeaky toy (like new)"}));
    EXPECT_FALSE(menu.blocked);

    // Key P without choosing: the favourite, the rope toy.
    const Lines lines = with_pet(h, 0, [](Pet& p) {
        const std::vector<size_t> toys = toy_list(p);
        // An empty toy list becomes nullopt instead of calling front() on nothing;
        // std::optional(...) deduces optional<size_t> from the index.
        return play_with_pet(p, toys.empty() ? std::nullopt : std::optional(toys.front()));
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You toss the rope toy. He pounces on it, tail going like crazy. It's "
              "his favorite!");
    // Playing records the household index of the toy in use, here 2 for the rope toy.
    EXPECT_EQ(std::get<Playing>(h.pets[0].activity).toy, 2u);
    expect_supplies_back(h);

    // The cat's chooser: its own toy and the free box.
    const std::vector<ToyChoice> rows = with_pet(h, 1, [](Pet& p) { return toy_choices(p); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].toy, 1u);
    EXPECT_EQ(rows[0].text, "Crinkle ball (worn out)");
    EXPECT_EQ(rows[1].text, "An empty cardboard box (free)");
    EXPECT_EQ(with_pet(h, 1, [&](Pet& p) { return play_with_box(p, std::nullopt); })[0].text,
              "You set an empty cardboard box on the floor. Tom hops right in, peeks over the "
              "edge, and won't come out. Best toy ever!");
}

TEST(CareActions, PlayIsBlockedWhileBusyOrDying) {
    Household h = dog_and_cat();
    // Eating blocks the play menu but Playing does not, so a new toy can replace a game in
    // progress. A dying value of 100 blocks the cat even though its activity is unchanged.
    h.pets[0].activity = Eating{5};
    EXPECT_TRUE(with_pet_play_menu(h, 0).blocked);
    h.pets[0].activity = Playing{0, 0, 5, 1};  // another game isn't refused as busy
    EXPECT_FALSE(with_pet_play_menu(h, 0).blocked);
    h.pets[1].dying = 100;
    EXPECT_TRUE(with_pet_play_menu(h, 1).blocked);
}

TEST(CareActions, TrickDoorAndMoveArguments) {
    Household h = dog_and_cat();
    Lines lines = with_pet(h, 0, [](Pet& p) {
        // A new dog knows no tricks, so this falls back to sit and gets the not-yet-known line.
        return do_trick(p, known_tricks(p).empty() ? Trick::sit : known_tricks(p).front());
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Rex doesn't know \"sit\" yet. Press R to train.");
    // With speak at 80 and stay at 61, the first trick that known_tricks returns is expected to be
    // stay.
    h.pets[0].skills[static_cast<size_t>(Trick::speak)] = 80;
    h.pets[0].skills[static_cast<size_t>(Trick::stay)] = 61;
    h.pets[0].x = 0.8;
    lines = with_pet(h, 0, [](Pet& p) {
        return do_trick(p, known_tricks(p).empty() ? Trick::sit : known_tricks(p).front());
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You call Rex over and say \"Stay!\"");
    EXPECT_EQ(with_pet(h, 1, [&](Pet& p) { return do_trick(p, Trick::fetch); })[0].text,
              "That isn't a trick a cat can learn.");

    // The door row turns the door the other way each time.
    EXPECT_EQ(with_pet(h, 0, [](Pet& p) { return set_crate_door(p, !p.crate_door_open); })[0].text,
              "You shut the door of Rex's basic crate. He only goes in when you put him in.");
    // The door starts open at 1, so the first toggle shuts it and the second opens it again.
    EXPECT_EQ(h.pets[0].crate_door_open, 0);
    with_pet(h, 0, [](Pet& p) { return set_crate_door(p, !p.crate_door_open); });
    EXPECT_EQ(h.pets[0].crate_door_open, 1);

    EXPECT_EQ(with_pet(h, 1, [](Pet& p) { return move_to_room(p, Room::living_room); })[0].text,
              "Tom is already in the living room.");
    // While the cat is eating, a move to another room is refused with a line asking to let him
    // finish.
    h.pets[1].activity = Eating{3};
    EXPECT_EQ(with_pet(h, 1, [&](Pet& p) { return move_to_room(p, Room::kitchen); })[0].text,
              "Tom is busy eating. Let him finish first.");
}

}  // namespace
}  // namespace tw
