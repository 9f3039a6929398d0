/*
 * Pins the store catalogue and the helpers that read it. It checks each row's price, species,
 * category, flavour, treat kind, fixture and grade, some sample names, the toy look table, the
 * amounts one purchase adds, and the ordering and filtering helpers over a pet's supplies. The
 * table checks index store_items by position, so row order is part of the contract: inserting a
 * row shifts every id the later expectations name. The preference checks sort with
 * compare_item_preference through std::stable_sort, so equally ranked items keep the caller's
 * order, and the expected sequences depend on that.
 */
#include "pet/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "pet/pet.h"

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Walks every row id from 0 to store_item_count − 1 against two parallel expectation tables; the
// streamed id names the failing row in the gtest message.
TEST(StoreItems, PricesAndSpeciesOfEveryRow) {
    // Prices in row order. The array bound is store_item_count, so an extra value fails to
    // compile, and a missing one becomes 0 and fails the check for that row.
    const uint64_t prices[store_item_count] = {20, 20, 30, 30, 8,  8,  6,  6,  6,  5,  3,  6, 8,
                                               7,  6,  15, 15, 24, 24, 6,  5,  3,  3,  12, 8, 6,
                                               5,  3,  15, 20, 25, 40, 30, 45, 90, 25, 35, 60};
    // One letter per row, read as dog for 'D' and cat for anything else: ids 0–14 and 30–34 are
    // dog rows, ids 15–29 and 35–37 cat rows.
    const char* species = "DDDDDDDDDDDDDDDCCCCCCCCCCCCCCCDDDDDCCC";
    for (size_t id = 0; id < store_item_count; ++id) {
        EXPECT_EQ(store_items[id].price, prices[id]) << id;
        EXPECT_EQ(store_items[id].species, species[id] == 'D' ? Species::dog : Species::cat) << id;
    }
}

TEST(StoreItems, CategoriesFollowTheIdGroups) {
    // Each group is an inclusive id range sharing one category. Together the nine ranges cover ids
    // 0 to 37 with no gap or overlap, so every row is checked exactly once.
    const struct {
        size_t first, last;
        ItemCategory category;
    } groups[] = {
        {0, 3, ItemCategory::food},         {4, 8, ItemCategory::treat},
        {9, 14, ItemCategory::toy},         {15, 18, ItemCategory::food},
        {19, 20, ItemCategory::treat},      {21, 22, ItemCategory::wet_food},
        {23, 23, ItemCategory::litter},     {24, 27, ItemCategory::toy},
        {28, 37, ItemCategory::house_item},
    };
    for (const auto& group : groups) {
        for (size_t id = group.first; id <= group.last; ++id) {
            const StoreItem& item = store_items[id];
            EXPECT_EQ(item.category, group.category) << id;
            // Only the three eating categories carry a flavour. has_value() is compared against
            // this flag, so a flavour on any other row fails, and so does a missing one on an
            // eating row.
            const bool flavored = item.category == ItemCategory::food ||
                                  item.category == ItemCategory::treat ||
                                  item.category == ItemCategory::wet_food;
            EXPECT_EQ(item.flavor.has_value(), flavored) << id;
            // Toy rows are checked by ToyLooks below; every other row keeps squeaky_toy in its toy
            // field.
            if (item.category != ItemCategory::toy) {
                EXPECT_EQ(item.toy, ToyKind::squeaky_toy) << id;
            }
        }
    }
}

TEST(StoreItems, SampleTexts) {
    EXPECT_EQ(store_items[0].name, "Cheap dog food, chicken flavor");
    EXPECT_EQ(store_items[0].short_name, "cheap chicken dog food");
    EXPECT_EQ(store_items[6].name, "Bacon strips (tasty, not so healthy)");
    EXPECT_EQ(store_items[6].short_name, "bacon strip");
    EXPECT_EQ(store_items[21].name,
              "Wet cat food, a can of tuna (a special treat; goes bad in 3 days)");
    EXPECT_EQ(store_items[22].short_name, "can of chicken wet food");
    EXPECT_EQ(store_items[23].name, "Cat litter, big bag (about 30 uses)");
    EXPECT_EQ(store_items[26].short_name, "pouch of catnip");
    EXPECT_EQ(store_items[30].name,
              "Pet gate, for the open spot between the kitchen and the living room (dogs can't "
              "get past; a cat can hop over it)");
    EXPECT_EQ(store_items[34].name,
              "Wooden furniture crate that doubles as an end table, with a big bed and lots of "
              "room");
    EXPECT_EQ(store_items[37].short_name, "backpack carrier");
}

TEST(StoreItems, KindsFlavoursAndGrades) {
    // Healthy and tasty treats.
    for (size_t id : {4, 5, 19})
        EXPECT_EQ(store_items[id].treat, TreatKind::healthy) << id;
    for (size_t id : {6, 7, 8, 20})
        EXPECT_EQ(store_items[id].treat, TreatKind::tasty) << id;
    EXPECT_EQ(store_items[5].flavor, Flavor::sweet_potato);
    EXPECT_EQ(store_items[16].flavor, Flavor::tuna);
    EXPECT_EQ(store_items[18].flavor, Flavor::turkey);
    // flavor_names is indexed by the Flavor value cast to size_t, so its order must follow the
    // enum. Both a cast lookup and the raw index 9 are pinned.
    EXPECT_EQ(flavor_names[static_cast<size_t>(Flavor::peanut_butter)], "peanut butter");
    EXPECT_EQ(flavor_names[9], "turkey");

    // Fixtures: which one, and the gate or crate kind it sets up.
    const struct {
        size_t id;
        FixtureKind fixture;
        // 0 for the litter box and scratching post, and 1 to 3 for the gate, crate and carrier
        // tiers.
        uint8_t grade;
    } fixtures[] = {{28, FixtureKind::litter_box, 0},  {29, FixtureKind::scratching_post, 0},
                    {30, FixtureKind::pet_gate, 1},    {31, FixtureKind::pet_gate, 2},
                    {32, FixtureKind::dog_crate, 1},   {33, FixtureKind::dog_crate, 2},
                    {34, FixtureKind::dog_crate, 3},   {35, FixtureKind::cat_carrier, 1},
                    {36, FixtureKind::cat_carrier, 2}, {37, FixtureKind::cat_carrier, 3}};
    for (const auto& f : fixtures) {
        EXPECT_EQ(store_items[f.id].fixture, f.fixture) << f.id;
        EXPECT_EQ(store_items[f.id].grade, f.grade) << f.id;
    }
    // Rows 0 to 27 come before the fixtures and must all keep grade 0.
    for (size_t id = 0; id < 28; ++id)
        EXPECT_EQ(store_items[id].grade, 0) << id;
}

TEST(ToyLooks, EveryToyRowNamesItsKind) {
    // Each toy row's look is fetched through toy_look(item.toy), so every ToyKind sold needs a
    // look entry.
    for (size_t id = 0; id < store_item_count; ++id) {
        const StoreItem& item = store_items[id];
        if (item.category != ItemCategory::toy) continue;
        const ToyLook& look = toy_look(item.toy);
        // cat_toy is stored as 0 or 1 and must agree with the species of the row that sells that
        // toy.
        EXPECT_EQ(look.cat_toy, item.species == Species::cat ? 1 : 0) << id;
        // Catnip is sold as "pouch of catnip" while its look is named "catnip", so it skips the
        // name match and is checked at index 8 below.
        if (item.toy != ToyKind::catnip) {
            EXPECT_EQ(look.name, item.short_name) << id;
        }
    }
    EXPECT_EQ(toy_looks[8].name, "catnip");
    // These wear values are exactly representable floats, so EXPECT_EQ on them holds.
    EXPECT_EQ(toy_looks[3].wear, 2.5f);
    EXPECT_EQ(toy_looks[6].wear, 0.5f);
    EXPECT_EQ(toy_looks[4].wear, 12.0f);
    // Exactly kinds 0 and 4 have squeaks set to 1; every other kind has 0.
    for (size_t kind = 0; kind < toy_kind_count; ++kind) {
        EXPECT_EQ(toy_looks[kind].squeaks, kind == 0 || kind == 4 ? 1 : 0) << kind;
    }
}

TEST(PurchaseAmounts, WhatOneBuyAdds) {
    // A bag feeds 14 meals, a pack holds 20 treats, and a litter bag gives 30 uses. A can keeps
    // for 3 × 86400 = 259200 s, the spoils_in value that BuyItem expects.
    EXPECT_EQ(meals_per_bag, 14);
    EXPECT_EQ(treats_per_pack, 20u);
    EXPECT_EQ(litter_uses_per_bag, 30);
    EXPECT_EQ(can_keeps_seconds, 3 * 86400);
}

// Sorts the given treat kinds the way the pet ranks them.
std::vector<ItemKind> ranked(const Pet& pet, std::vector<ItemKind> kinds) {
    // compare_item_preference(pet, a, b) acts as the sort's less-than: it is true when the pet
    // ranks a before b. std::stable_sort keeps equally ranked kinds in the caller's order, which
    // the expected sequences below rely on.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&](ItemKind a, ItemKind b) { return compare_item_preference(pet, a, b); });
    return kinds;
}

TEST(ItemPreference, HealthyTreatsFirstThenTheCallersOrder) {
    Pet pet;  // every like 0
    // With every like at zero, chicken bites and sweet potato chews move ahead. The other three
    // keep their given order: bacon, peanut butter, cheese.
    EXPECT_THAT(
        ranked(pet,
               {ItemKind::bacon_strips, ItemKind::chicken_bites, ItemKind::peanut_butter_cookies,
                ItemKind::sweet_potato_chews, ItemKind::cheese_bites}),
        ElementsAre(ItemKind::chicken_bites, ItemKind::sweet_potato_chews, ItemKind::bacon_strips,
                    ItemKind::peanut_butter_cookies, ItemKind::cheese_bites));
    // The same split holds for cat treats: chicken cat treats move ahead of tuna ones.
    EXPECT_THAT(ranked(pet, {ItemKind::tuna_cat_treats, ItemKind::chicken_cat_treats}),
                ElementsAre(ItemKind::chicken_cat_treats, ItemKind::tuna_cat_treats));
    // Equal likes in one group compare false both ways, so the two are equivalent and stable_sort
    // leaves them as given.
    EXPECT_FALSE(compare_item_preference(pet, ItemKind::bacon_strips, ItemKind::cheese_bites));
    EXPECT_FALSE(compare_item_preference(pet, ItemKind::cheese_bites, ItemKind::bacon_strips));
    // Toys and fixtures have no flavour and count as chicken.
    pet.flavor_likes[0] = 0.5;
    // Index 0 is chicken's like here, per the comment above. At 0.5 the flavourless toy outranks
    // beef food at 0, but it only ties chicken dog food, so that comparison is false.
    EXPECT_TRUE(compare_item_preference(pet, ItemKind::squeaky_toy, ItemKind::beef_dog_food));
    EXPECT_FALSE(compare_item_preference(pet, ItemKind::squeaky_toy, ItemKind::chicken_dog_food));
}

TEST(ItemPreference, LikesDecideWithinEachGroup) {
    Pet pet;
    pet.flavor_likes[static_cast<size_t>(Flavor::chicken)] = 0.1;
    pet.flavor_likes[static_cast<size_t>(Flavor::bacon)] = 0.9;  // under a point more
    pet.flavor_likes[static_cast<size_t>(Flavor::cheese)] = -0.2;
    pet.flavor_likes[static_cast<size_t>(Flavor::sweet_potato)] = 0.6;
    // Chicken bites at 0.1 still beat bacon at 0.9: a gap of 0.8 is within the margin a healthy
    // treat keeps over a tasty one.
    EXPECT_TRUE(compare_item_preference(pet, ItemKind::chicken_bites, ItemKind::bacon_strips));
    // The healthy treats come first, by like: sweet potato 0.6, then chicken 0.1. The tasty ones
    // follow, by like: bacon 0.9, then cheese −0.2.
    EXPECT_THAT(ranked(pet, {ItemKind::cheese_bites, ItemKind::bacon_strips,
                             ItemKind::chicken_bites, ItemKind::sweet_potato_chews}),
                ElementsAre(ItemKind::sweet_potato_chews, ItemKind::chicken_bites,
                            ItemKind::bacon_strips, ItemKind::cheese_bites));

    // A whole point of difference is no longer enough for the healthy treat.
    pet.flavor_likes[static_cast<size_t>(Flavor::chicken)] = -1.0;
    pet.flavor_likes[static_cast<size_t>(Flavor::bacon)] = 0.99;
    // Bacon at 0.99 against chicken at −1.0 is a gap of 1.99, past the margin, so bacon now comes
    // first.
    EXPECT_TRUE(compare_item_preference(pet, ItemKind::bacon_strips, ItemKind::chicken_bites));

    // Food bags rank by flavour alone.
    Pet cat;
    cat.species = Species::cat;
    cat.flavor_likes[static_cast<size_t>(Flavor::turkey)] = 0.7;
    cat.flavor_likes[static_cast<size_t>(Flavor::tuna)] = 0.2;
    // Food bags have no healthy group: turkey 0.7, tuna 0.2, then chicken and salmon tied at 0 in
    // their given order.
    EXPECT_THAT(ranked(cat, {ItemKind::chicken_cat_food, ItemKind::tuna_cat_food,
                             ItemKind::salmon_cat_food, ItemKind::turkey_cat_food}),
                ElementsAre(ItemKind::turkey_cat_food, ItemKind::tuna_cat_food,
                            ItemKind::chicken_cat_food, ItemKind::salmon_cat_food));
}

TEST(ItemsOfKindClass, ToysForThePetsSpecies) {
    Pet dog;
    dog.supplies.toys = {{ToyKind::laser_pointer, 100},   {ToyKind::squeaky_toy, 50},
                         {ToyKind::crinkle_ball, 10},     {ToyKind::flying_disc, 80},
                         {ToyKind::crinkle_ball, 100},    {ToyKind::chew_bone, 0}};
    // Returns positions in supplies.toys, in list order, of the toys for the pet's species: for
    // the dog, the squeaky toy, flying disc and chew bone. Duplicates count separately and
    // condition does not filter, so the chew bone at 0 is still listed.
    EXPECT_THAT(items_of_kind_class(dog), ElementsAre(1, 3, 5));
    Pet cat = dog;
    cat.species = Species::cat;
    // The cat gets the other positions: the laser pointer and both crinkle balls.
    EXPECT_THAT(items_of_kind_class(cat), ElementsAre(0, 2, 4));

    dog.supplies.toys = {
        {ToyKind::feather_wand, 100}, {ToyKind::catnip, 100}, {ToyKind::crinkle_ball, 100}};
    // All three of these are cat toys, so the dog gets none; an empty toy list also gives none.
    EXPECT_THAT(items_of_kind_class(dog), IsEmpty());
    dog.supplies.toys.clear();
    EXPECT_THAT(items_of_kind_class(dog), IsEmpty());
}

TEST(FoodBagsForSpecies, PositionsInTheFullList) {
    Pet dog;
    dog.supplies.food = {{ItemKind::chicken_cat_food, 14},
                         {ItemKind::lamb_dog_food, 3},
                         {ItemKind::turkey_cat_food, 1},
                         {ItemKind::chicken_dog_food, 14}};
    // Positions in supplies.food of the bags for the pet's species. The meal count does not
    // filter, so the turkey bag with one meal left is listed for the cat.
    EXPECT_THAT(food_bags_for_species(dog), ElementsAre(1, 3));
    Pet cat = dog;
    cat.species = Species::cat;
    EXPECT_THAT(food_bags_for_species(cat), ElementsAre(0, 2));
    cat.supplies.food = {{ItemKind::beef_dog_food, 14}};
    // A dog bag alone gives the cat an empty list.
    EXPECT_THAT(food_bags_for_species(cat), IsEmpty());
}

}  // namespace
}  // namespace tw
