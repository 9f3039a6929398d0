/*
 * Checks household set-up and upkeep: new_household and add_pet (seed, supplies, first meetings,
 * crate rooms), remove_pet, choose_crate_room, pet_name_in_use and add_supplies. It also checks
 * lending, where prepare_pet_for_action moves the whole shared supplies block onto one pet and
 * fills in its house facts, and return_supplies moves the block back and hands in litter uses.
 * Every test that lends calls return_supplies afterwards, so each lend is paired with a return.
 * Pets come from make_pet, which sets only the fields these functions read.
 */
#include "pet/home/household.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "base/random.h"
#include "breeds/breeds.h"
#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

// new_household takes over the first pet's supplies and pay state, empties the pet's block and
// marks its house facts fresh. Both doors start open, the litter box starts in the laundry room
// and there are no relationships yet.
TEST(NewHousehold, TakesOverSeedPayAndSupplies) {
    Pet rex = make_pet(Species::dog, "Rex", 0x1234567);
    rex.supplies = test::starter_block();
    rex.earned = 3.5;
    rex.pay_part = 0.25;
    rex.payday_in = 5000;

    const Household h = new_household(rex);

    // The seed is the id with its low bit cleared, xored with a fixed constant.
    EXPECT_EQ(h.seed, (0x1234567ULL & ~1ULL) ^ 0x2545F4914F6CDD1DULL);
    EXPECT_EQ(h.supplies.money, 210);
    ASSERT_EQ(h.supplies.food.size(), 1u);
    EXPECT_EQ(h.supplies.litter, 15);
    EXPECT_EQ(h.earned, 3.5);
    EXPECT_EQ(h.pay_part, 0.25);
    EXPECT_EQ(h.payday_in, 5000);
    ASSERT_EQ(h.pets.size(), 1u);
    EXPECT_TRUE(is_empty(h.pets[0].supplies));
    EXPECT_EQ(h.pets[0].house.fresh, 1);
    EXPECT_TRUE(h.rels.empty());
    EXPECT_EQ(h.door_open, 1);
    EXPECT_EQ(h.bath_door, 1);
    EXPECT_EQ(h.box_room, Room::laundry_room);
}

// The litter box and scratching post flags are set only when the first pet is a cat.
TEST(NewHousehold, OnlyACatBringsALitterBoxAndAPost) {
    const Household dogs = new_household(make_pet(Species::dog, "Rex", 5));
    EXPECT_EQ(dogs.litter_box, 0);
    EXPECT_EQ(dogs.post, 0);
    const Household cats = new_household(make_pet(Species::cat, "Tom", 5));
    EXPECT_EQ(cats.litter_box, 1);
    EXPECT_EQ(cats.post, 1);
}

// Ids 0 and 1 both clear to 0, so the seed is the constant alone, which is not zero.
TEST(NewHousehold, SeedIsNeverZero) {
    for (uint64_t id : {0ULL, 1ULL}) {
        EXPECT_EQ(new_household(make_pet(Species::dog, "Rex", id)).seed, 0x2545F4914F6CDD1DULL);
    }
}

// Each new pet meets every earlier pet in household order, so ids 10, 20, 30 give (20,10),
// (30,10), (30,20). The new pet's supplies are emptied into the household, and every meeting
// starts within 5 to 95 with next_moment at 120.
TEST(AddPet, EmptiesTheNewPetsSuppliesAndMeetsEveryPet) {
    Household h = new_household(make_pet(Species::dog, "Rex", 10));
    add_pet(h, make_pet(Species::dog, "Lady", 20));
    Pet scout = make_pet(Species::dog, "Scout", 30);
    scout.supplies = test::starter_block();
    add_pet(h, scout);

    ASSERT_EQ(h.pets.size(), 3u);
    EXPECT_TRUE(is_empty(h.pets[2].supplies));
    EXPECT_EQ(h.pets[2].house.fresh, 1);
    ASSERT_EQ(h.rels.size(), 3u);
    // The new pet is always pet_a.
    EXPECT_EQ(h.rels[0].pet_a, 20u);
    EXPECT_EQ(h.rels[0].pet_b, 10u);
    EXPECT_EQ(h.rels[1].pet_a, 30u);
    EXPECT_EQ(h.rels[1].pet_b, 10u);
    EXPECT_EQ(h.rels[2].pet_a, 30u);
    EXPECT_EQ(h.rels[2].pet_b, 20u);
    for (const Relationship& rel : h.rels) {
        EXPECT_GE(rel.score, 5);
        EXPECT_LE(rel.score, 95);
        EXPECT_EQ(rel.next_moment, 120);
    }
}

// A relationship for the pair is kept even when stored the other way round, (10,20) rather than
// (20,10). No first meeting is scored, so the seed is not advanced.
TEST(AddPet, KeepsARelationshipThatAlreadyExists) {
    Household h = new_household(make_pet(Species::dog, "Rex", 10));
    h.rels.push_back({10, 20, 77, 5});  // read from the household file
    const uint64_t seed = h.seed;
    add_pet(h, make_pet(Species::dog, "Lady", 20));
    ASSERT_EQ(h.rels.size(), 1u);
    EXPECT_EQ(h.rels[0].score, 77);
    EXPECT_EQ(h.seed, seed);  // no meeting, no draw
}

// A cat whose carrier room already holds a dog's crate has the carrier moved to the bedroom.
// Because the cat was in its crate, it moves with the carrier to the bedroom's crate spot.
TEST(AddPet, MovesACrateThatClashesWithTheOtherSpecies) {
    Pet rex = make_pet(Species::dog, "Rex", 10);
    rex.crate_room = Room::kitchen;
    Household h = new_household(rex);

    Pet tom = make_pet(Species::cat, "Tom", 20);
    tom.crate_room = Room::kitchen;
    tom.activity = InCrate{12};
    tom.room = Room::kitchen;
    add_pet(h, tom);

    const Pet& added = h.pets[1];
    EXPECT_EQ(added.crate_room, Room::bedroom);
    EXPECT_EQ(added.room, Room::bedroom);
    EXPECT_FLOAT_EQ(static_cast<float>(added.x), 0.10f);  // the bedroom's crate spot

    // A pet outside its crate only has the crate moved.
    Pet lulu = make_pet(Species::cat, "Lulu", 30);
    lulu.crate_room = Room::kitchen;
    lulu.room = Room::kitchen;
    lulu.x = 0.3;
    add_pet(h, lulu);
    EXPECT_EQ(h.pets[2].crate_room, Room::bedroom);
    EXPECT_EQ(h.pets[2].room, Room::kitchen);
    EXPECT_DOUBLE_EQ(h.pets[2].x, 0.3);
}

// Only a crate of the other species forces a move.
TEST(AddPet, SameSpeciesMayShareACrateRoom) {
    Pet rex = make_pet(Species::dog, "Rex", 10);
    rex.crate_room = Room::kitchen;
    Household h = new_household(rex);
    Pet lady = make_pet(Species::dog, "Lady", 20);
    lady.crate_room = Room::kitchen;
    add_pet(h, lady);
    EXPECT_EQ(h.pets[1].crate_room, Room::kitchen);
}

// The first-meeting score written out from its rule, so a test can check a
// case with numbers that are easy to follow.
double expected_meeting(uint64_t seed, const Pet& a, const Pet& b) {
    // Friendliness is read from the breed traits, taking a second breed into account when one is
    // set.
    const auto friendliness = [](const Pet& p) {
        return static_cast<double>(
            breed_traits(p.species, p.breed, p.breed2.has_value(), p.breed2.value_or(0))
                .friendliness);
    };
    // Exactly one draw from the seed, which gives a jitter of u * 40 - 20, between -20 and +20.
    const double u = random_fraction(seed);
    double severity = 0;
    // Only the larger "others" severity of the two pets counts, taken from the first such issue on
    // each pet.
    for (const Pet* p : {&a, &b}) {
        for (const Issue& i : p->issues) {
            if (i.kind == IssueKind::others) {
                severity = std::max(severity, i.severity);
                break;
            }
        }
    }
    // Nature and friendliness are averaged over the pair and weighted 0.3 and 0.55, then scaled to
    // 100. A cross-species pair loses 10, and a severity of 0.5 costs 15.
    const double score = (0.3 * (a.easygoing + b.easygoing) * 0.5 +
                          0.55 * (friendliness(a) + friendliness(b)) * 0.5) *
                             100 +
                         (u * 40 - 20) - (a.species != b.species ? 10 : 0) - 30 * severity;
    return std::clamp(score, 5.0, 95.0);
}

// Each case pins the seed so the expected score uses the same draw, then checks that the seed
// moved exactly one xorshift step.
TEST(FirstMeeting, ScoresByNatureBreedSpeciesAndTheOthersIssue) {
    struct Case {
        const char* what;
        Species other;
        double severity_a;
        double severity_b;
    };
    const Case cases[] = {
        {"two dogs", Species::dog, 0, 0},
        {"a dog and a cat", Species::cat, 0, 0},
        {"the others issue of the new pet", Species::dog, 0.5, 0},
        {"the larger of the two issues", Species::dog, 0.2, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet a = make_pet(Species::dog, "A", 1);
        Pet b = make_pet(c.other, "B", 2);
        if (c.severity_a > 0) a.issues.push_back({c.severity_a, 0, IssueKind::others, 0});
        if (c.severity_b > 0) b.issues.push_back({c.severity_b, 0, IssueKind::others, 0});
        Household h = new_household(make_pet(Species::dog, "Host", 99));
        h.seed = 0x9E3779B97F4A7C15ULL;
        const double expected = expected_meeting(h.seed, a, b);
        EXPECT_NEAR(first_meeting_score(h, a, b), expected, 1e-9);
        uint64_t once = 0x9E3779B97F4A7C15ULL;
        xorshift_step(once);
        EXPECT_EQ(h.seed, once);
    }
}

// Same seed, same draw: the only difference is the issue at 0.5, which costs 30 * 0.5 = 15,
// floored at 5.
TEST(FirstMeeting, LowerSpeciesAndIssueScoresThanTwoCalmDogs) {
    Household h = new_household(make_pet(Species::dog, "Host", 99));
    const Pet a = make_pet(Species::dog, "A", 1);
    h.seed = 12345;
    const double dogs = first_meeting_score(h, a, make_pet(Species::dog, "B", 2));
    Pet grumpy = make_pet(Species::dog, "B", 2);
    grumpy.issues.push_back({0.5, 0, IssueKind::others, 0});
    h.seed = 12345;
    EXPECT_NEAR(first_meeting_score(h, a, grumpy), std::max(dogs - 15, 5.0), 1e-9);
}

// The seed moves on every call, so 200 calls try 200 draws. The wary pair stays at the floor of 5
// whatever the jitter.
TEST(FirstMeeting, StaysWithinFiveAndNinetyFive) {
    Household h = new_household(make_pet(Species::dog, "Host", 99));
    Pet wary = make_pet(Species::dog, "A", 1);
    wary.easygoing = 0;
    wary.breed = 3;  // Siberian Husky, among the least friendly
    wary.issues.push_back({1.0, 0, IssueKind::others, 1});
    Pet cat = make_pet(Species::cat, "B", 2);
    cat.easygoing = 0;
    cat.breed = 9;  // Russian Blue
    Pet sunny = make_pet(Species::dog, "C", 3);
    sunny.easygoing = 1;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(first_meeting_score(h, wary, cat), 5);
        const double best = first_meeting_score(h, sunny, sunny);
        EXPECT_LE(best, 95);
        EXPECT_GE(best, 5);
    }
}

// The remaining pets and relationships keep their order, and every relationship naming id 2, as
// either pet_a or pet_b, is dropped.
TEST(RemovePet, TakesThePetAndBothDirectionsOfItsRelationships) {
    Household h = new_household(make_pet(Species::dog, "Rex", 1));
    add_pet(h, make_pet(Species::dog, "Lady", 2));
    add_pet(h, make_pet(Species::cat, "Tom", 3));
    add_pet(h, make_pet(Species::cat, "Lulu", 4));
    // rels: (2,1) (3,1) (3,2) (4,1) (4,2) (4,3)
    const std::optional<Pet> gone = remove_pet(h, 2);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->name, "Lady");
    ASSERT_EQ(h.pets.size(), 3u);
    EXPECT_EQ(h.pets[0].name, "Rex");
    EXPECT_EQ(h.pets[1].name, "Tom");
    EXPECT_EQ(h.pets[2].name, "Lulu");
    ASSERT_EQ(h.rels.size(), 3u);
    EXPECT_EQ(h.rels[0].pet_a, 3u);
    EXPECT_EQ(h.rels[0].pet_b, 1u);
    EXPECT_EQ(h.rels[1].pet_a, 4u);
    EXPECT_EQ(h.rels[1].pet_b, 1u);
    EXPECT_EQ(h.rels[2].pet_a, 4u);
    EXPECT_EQ(h.rels[2].pet_b, 3u);
}

// An unknown id returns no pet and leaves pets and relationships untouched.
TEST(RemovePet, UnknownIdChangesNothing) {
    Household h = new_household(make_pet(Species::dog, "Rex", 1));
    add_pet(h, make_pet(Species::dog, "Lady", 2));
    EXPECT_FALSE(remove_pet(h, 77));
    EXPECT_EQ(h.pets.size(), 2u);
    EXPECT_EQ(h.rels.size(), 1u);
}

// Cases show a dog defaults to the living room and a cat to the bedroom. A cat follows the first
// cat's carrier room unless a dog's crate is there, and a room holding the other species' crate is
// passed over for the next free one. When all five rooms are taken, the species' default room is
// used.
TEST(ChooseCrateRoom, KeepsDogCratesAndCatCarriersApart) {
    const auto pet_with_crate = [](Species species, Room room) {
        Pet p = make_pet(species, "P", 1);
        p.crate_room = room;
        return p;
    };
    using S = Species;
    using R = Room;
    struct Case {
        const char* what;
        std::vector<Pet> pets;
        S species;
        R expected;
    };
    const Case cases[] = {
        {"empty house, dog", {}, S::dog, R::living_room},
        {"empty house, cat", {}, S::cat, R::bedroom},
        {"dog crate in the bedroom, first cat",
         {pet_with_crate(S::dog, R::bedroom)},
         S::cat,
         R::bathroom},
        {"follows the first cat's room",
         {pet_with_crate(S::cat, R::kitchen), pet_with_crate(S::cat, R::laundry_room)},
         S::cat,
         R::kitchen},
        {"first cat's room taken by a dog",
         {pet_with_crate(S::cat, R::kitchen), pet_with_crate(S::dog, R::kitchen)},
         S::cat,
         R::bedroom},
        {"all five taken",
         {pet_with_crate(S::cat, R::bedroom), pet_with_crate(S::cat, R::bathroom),
          pet_with_crate(S::cat, R::living_room), pet_with_crate(S::cat, R::kitchen),
          pet_with_crate(S::cat, R::laundry_room)},
         S::dog,
         R::living_room},
        {"living room and bedroom taken, dog",
         {pet_with_crate(S::cat, R::living_room), pet_with_crate(S::cat, R::bedroom)},
         S::dog,
         R::bathroom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choose_crate_room(c.pets, c.species), c.expected);
    }
}

// Blanks at either end are trimmed, including a no-break space, and case is folded for letters
// such as É. A blank inside the name still counts, and an empty name is never in use.
TEST(PetNameInUse, IgnoresBlanksAndCase) {
    Household h = new_household(make_pet(Species::dog, "Rex", 1));
    add_pet(h, make_pet(Species::cat, "Élodie", 2));
    EXPECT_TRUE(pet_name_in_use(h, "  rex "));
    EXPECT_TRUE(pet_name_in_use(h, "REX"));
    EXPECT_TRUE(pet_name_in_use(h,
                                "\xC2\xA0"
                                "ÉLODIE\t"));  // a no-break space counts as a blank
    EXPECT_FALSE(pet_name_in_use(h, "Rexy"));
    EXPECT_FALSE(pet_name_in_use(h, "Re x"));
    EXPECT_FALSE(pet_name_in_use(h, ""));
}

TEST(PetNameInUse, NamesThatWouldShareAPetFile) {
    Household h = new_household(make_pet(Species::dog, "Max", 1));
    add_pet(h, make_pet(Species::cat, "???", 2));  // its file is "My dog.pet"
    Pet renamed = make_pet(Species::dog, "Biscuit", 3);
    renamed.file_name = "Rex.pet";  // loaded from a file that isn't named after it
    add_pet(h, renamed);
    const struct {
        std::string_view name;
        bool in_use;
    } cases[] = {
        {"Max.", true},   {"Max?", true},    {"M/a:x", true}, {"MAX", true},     {"My dog", true},
        {"***", true},    {"my DOG.", true}, {"rex", true},   {"Rex.", true},    {"Maxi", false},
        {"Rex 2", false}, {"Biscuit", true}, {"Ma x", false}, {"My cat", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pet_name_in_use(h, c.name), c.in_use) << c.name;
}

// Money and litter add up, food, toys and cans are appended, and treats merge by item kind, with a
// new kind appended. The added block's debt is ignored.
TEST(AddSupplies, AddsEveryListMergesTreatsAndLeavesTheDebtBehind) {
    Supplies target;
    target.money = 10;
    target.debt = 4;
    target.treats = {{ItemKind::tuna_cat_treats, 3}};
    target.food = {{ItemKind::chicken_dog_food, 2}};
    target.litter = 1;
    Supplies kept;
    kept.money = 50;
    kept.debt = 90;
    kept.food = {{ItemKind::beef_dog_food, 14}};
    kept.treats = {{ItemKind::tuna_can, 1}, {ItemKind::tuna_cat_treats, 5}};
    kept.toys = {{ToyKind::chew_bone, 40}};
    kept.cans = {{ItemKind::pet_gate, 100}};
    kept.litter = 7;

    add_supplies(target, kept);

    EXPECT_EQ(target.money, 60);
    EXPECT_EQ(target.debt, 4);
    ASSERT_EQ(target.food.size(), 2u);
    EXPECT_EQ(target.food[1].item, ItemKind::beef_dog_food);
    ASSERT_EQ(target.treats.size(), 2u);
    EXPECT_EQ(target.treats[0].count, 8u);
    EXPECT_EQ(target.treats[1].item, ItemKind::tuna_can);
    ASSERT_EQ(target.toys.size(), 1u);
    ASSERT_EQ(target.cans.size(), 1u);
    EXPECT_EQ(target.litter, 8);
}

// Money stops at the int64_t maximum and treat counts at UINT32_MAX instead of wrapping.
TEST(AddSupplies, MoneyAndTreatCountsSaturate) {
    Supplies target;
    target.money = std::numeric_limits<int64_t>::max() - 5;
    target.treats = {{ItemKind::tuna_cat_treats, UINT32_MAX - 1}};
    Supplies added;
    added.money = 100;
    added.treats = {{ItemKind::tuna_cat_treats, 9}};
    add_supplies(target, added);
    EXPECT_EQ(target.money, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(target.treats[0].count, UINT32_MAX);
}

// While lent, the household block is empty and the pet holds all of it. On return, spending, new
// toys and debt run up during the action all come back, including the debt that add_supplies
// leaves behind.
TEST(Lending, MovesTheWholeBlockInAndBack) {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.supplies = test::starter_block();
    Household h = new_household(rex);
    add_pet(h, make_pet(Species::dog, "Lady", 2));

    prepare_pet_for_action(h, 1);
    EXPECT_TRUE(is_empty(h.supplies));
    EXPECT_EQ(h.pets[1].supplies.money, 210);
    h.pets[1].supplies.money -= 30;
    h.pets[1].supplies.debt = 7;
    h.pets[1].supplies.toys.push_back({ToyKind::plush_duck, 100});
    return_supplies(h, 1);

    EXPECT_TRUE(is_empty(h.pets[1].supplies));
    EXPECT_EQ(h.supplies.money, 180);
    EXPECT_EQ(h.supplies.debt, 7);
    EXPECT_EQ(h.supplies.toys.size(), 2u);
}

// Three uses against 2 units of litter leave the litter at 0, not below, while box_dirt grows by
// the full 3, from 1 to 4.
TEST(Lending, LitterUsesDirtyTheBoxAndUseUpLitter) {
    Household h = new_household(make_pet(Species::cat, "Tom", 1));
    h.supplies.litter = 2;
    h.box_dirt = 1;
    prepare_pet_for_action(h, 0);
    h.pets[0].litter_uses = 3;
    return_supplies(h, 0);
    EXPECT_EQ(h.supplies.litter, 0);
    EXPECT_EQ(h.box_dirt, 4);
    EXPECT_EQ(h.pets[0].litter_uses, 0u);
}

TEST(HouseFacts, DoorsGateLitterBoxAndPost) {
    struct Case {
        uint8_t gate_up;
        GateKind kind;
        Species species;
        uint8_t can_pass;
    };
    // No gate up, or a gate kind of none, lets any pet pass. A pet gate stops only dogs, and a
    // tall gate stops cats.
    const Case gates[] = {
        {0, GateKind::tall_gate, Species::dog, 1}, {1, GateKind::none, Species::dog, 1},
        {1, GateKind::pet_gate, Species::dog, 0},  {1, GateKind::pet_gate, Species::cat, 1},
        {1, GateKind::tall_gate, Species::cat, 0},
    };
    for (const Case& c : gates) {
        Household h = new_household(make_pet(c.species, "P", 1));
        h.gate_up = c.gate_up;
        h.gate_kind = c.kind;
        prepare_pet_for_action(h, 0);
        EXPECT_EQ(h.pets[0].house.can_pass_gate, c.can_pass)
            << int(c.gate_up) << " " << int(c.kind) << " " << int(c.species);
        return_supplies(h, 0);
    }

    Household h = new_household(make_pet(Species::cat, "Tom", 1));
    h.door_open = 0;
    h.bath_door = 0;
    h.box_room = Room::bathroom;
    h.supplies.litter = 3;
    h.box_dirt = 5;
    prepare_pet_for_action(h, 0);
    const Pet& tom = h.pets[0];
    EXPECT_EQ(tom.house.bedroom_door_open, 0);
    EXPECT_EQ(tom.house.bathroom_door_open, 0);
    EXPECT_EQ(tom.house.litter_box_room, Room::bathroom);
    // In the bathroom the litter box sits at x 0.15.
    EXPECT_FLOAT_EQ(static_cast<float>(tom.house.litter_box_x), 0.15f);
    EXPECT_EQ(tom.house.litter_box_usable, 1);
    EXPECT_EQ(tom.house.box_needs_scooping, 1);
    EXPECT_EQ(tom.house.has_scratching_post, 1);
    EXPECT_EQ(tom.house.fresh, 1);
    return_supplies(h, 0);
}

TEST(HouseFacts, LitterBoxUsableNeedsABoxLitterAndLessThanEightUses) {
    struct Case {
        uint8_t box;
        double litter;
        double dirt;
        uint8_t usable;
    };
    // Usable needs a box, at least 1 unit of litter and dirt below 8: 7.9 passes, 8 fails, and 0.5
    // litter fails. Scooping is flagged from dirt 4 on.
    const Case cases[] = {{1, 1, 7.9, 1}, {0, 10, 0, 0}, {1, 0.5, 0, 0}, {1, 10, 8, 0}};
    for (const Case& c : cases) {
        Household h = new_household(make_pet(Species::cat, "Tom", 1));
        h.litter_box = c.box;
        h.supplies.litter = c.litter;
        h.box_dirt = c.dirt;
        prepare_pet_for_action(h, 0);
        EXPECT_EQ(h.pets[0].house.litter_box_usable, c.usable) << c.litter << " " << c.dirt;
        EXPECT_EQ(h.pets[0].house.box_needs_scooping, c.dirt >= 4 ? 1 : 0);
        return_supplies(h, 0);
    }
}

TEST(HouseFacts, CompanionIsAFriendlyDogInTheSameRoom) {
    // Relationships are cleared and every pet starts in the kitchen, so each lambda changes one
    // thing. The companion is set to "stale" first to show that prepare_pet_for_action overwrites
    // it.
    const auto companion_of_tom = [](const std::function<void(Household&)>& arrange) {
        Household h = new_household(make_pet(Species::cat, "Tom", 1));
        add_pet(h, make_pet(Species::dog, "Rex", 2));
        add_pet(h, make_pet(Species::dog, "Lady", 3));
        h.rels.clear();
        for (Pet& p : h.pets)
            p.room = Room::kitchen;
        h.pets[0].house.companion = "stale";
        arrange(h);
        prepare_pet_for_action(h, 0);
        const std::optional<std::string> companion = h.pets[0].house.companion;
        return_supplies(h, 0);
        return companion;
    };
    using Name = std::optional<std::string>;
    // Cases show a dog counts only with a score of at least 50 or no relationship, in either
    // stored direction. It also must be in Tom's room, not on a walk and not dead. When no dog
    // qualifies the companion is cleared, and with every pet in the back yard there is none.
    EXPECT_EQ(companion_of_tom([](Household&) {}), Name("Rex"));  // no relationship yet
    EXPECT_EQ(companion_of_tom([](Household& h) {
                  h.rels.push_back({1, 2, 49.9, 120});
              }),
              Name("Lady"));
    EXPECT_EQ(companion_of_tom([](Household& h) {
                  h.rels.push_back({2, 1, 50, 120});
              }),
              Name("Rex"));
    EXPECT_EQ(companion_of_tom([](Household& h) { h.pets[1].activity = OnWalk{}; }), Name("Lady"));
    EXPECT_EQ(companion_of_tom([](Household& h) {
                  h.pets[1].death = Death{"", ""};
              }),
              Name("Lady"));
    EXPECT_EQ(companion_of_tom([](Household& h) { h.pets[1].room = Room::bedroom; }), Name("Lady"));
    EXPECT_EQ(companion_of_tom([](Household& h) {
                  for (Pet& p : h.pets)
                      p.room = Room::back_yard;
              }),
              std::nullopt);
    EXPECT_EQ(companion_of_tom([](Household& h) {
                  h.pets[1].species = Species::cat;
                  h.pets[2].activity = Away{};
              }),
              std::nullopt);  // only dogs are companions
}

// A lone dog gets no companion from itself; a second dog at 80 becomes one.
TEST(HouseFacts, ADogCanHaveADogCompanionButNotItself) {
    Household h = new_household(make_pet(Species::dog, "Rex", 1));
    prepare_pet_for_action(h, 0);
    EXPECT_FALSE(h.pets[0].house.companion);
    return_supplies(h, 0);
    add_pet(h, make_pet(Species::dog, "Lady", 2));
    h.rels[0].score = 80;
    prepare_pet_for_action(h, 0);
    EXPECT_EQ(h.pets[0].house.companion, std::optional<std::string>("Lady"));
    return_supplies(h, 0);
}

}  // namespace
}  // namespace tw
