/*
 * Checks the readers for supply lists and the filters that trim them to catalogue rows. A list is
 * entries split by ';', each entry numbers split by ':'. The read_*_list functions drop entries
 * they can't parse, the keep_* functions then drop ids outside their own catalogue, and
 * read_supplies applies both to the food, treats, cans and toys lines of a whole supplies text.
 */
#include "save/supplies_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/list_codecs.h"

namespace tw {
namespace {

TEST(SuppliesText, SupplyElementLists) {
    // The unreadable "x" is skipped, and the entries on either side still come through in their
    // written order.
    std::vector<FoodBag> food = read_food_list("2:1.5;x;15:0.25");
    ASSERT_EQ(food.size(), 2u);
    EXPECT_EQ(food[0].item, ItemKind::lamb_dog_food);
    EXPECT_EQ(food[0].meals, 1.5);
    EXPECT_EQ(food[1].item, ItemKind::chicken_cat_food);
    EXPECT_EQ(food[1].meals, 0.25);
    // Spaces around the numbers are tolerated, but an entry with a third field is refused whole.
    EXPECT_EQ(read_food_list(" 2 : 1.5 ").size(), 1u);
    EXPECT_TRUE(read_food_list("2:1.5:9").empty());
    EXPECT_TRUE(read_food_list(";;;").empty());
    EXPECT_TRUE(read_food_list("").empty());
    // Both entries fail, an infinite amount and one as large as 1e39, so the list comes out empty.
    EXPECT_TRUE(read_food_list("2:inf;3:1e39").empty());

    std::vector<TreatStock> treats = read_treat_list("4:0;4:4294967296;5:3;6:-1;19:2;30:1");
    ASSERT_EQ(treats.size(), 4u);  // the count that doesn't fit 32 bits and -1 are refused
    // The filter drops the zero count under treat id 4 and id 30, which is no treat row, and keeps
    // the rest in order.
    keep_treat_items(treats);
    ASSERT_EQ(treats.size(), 2u);
    EXPECT_EQ(treats[0].item, ItemKind::sweet_potato_chews);
    EXPECT_EQ(treats[0].count, 3u);
    EXPECT_EQ(treats[1].item, ItemKind::chicken_cat_treats);

    food = read_food_list("0:1;3:1;4:1;14:1;15:1;18:1;19:1;38:1;18446744073709551615:1");
    // Only the food rows 0, 3, 15 and 18 survive, in the order written.
    keep_food_items(food);
    std::vector<uint64_t> kept;
    for (const FoodBag& bag : food)
        kept.push_back(static_cast<uint64_t>(bag.item));
    EXPECT_EQ(kept, (std::vector<uint64_t>{0, 3, 15, 18}));

    std::vector<Can> cans = read_can_list("21:259200;2:100;22:-5;23:1");
    keep_can_items(cans);
    ASSERT_EQ(cans.size(), 2u);
    // A negative time to spoil is kept as it is; only ids 2 and 23 fall outside the can rows.
    EXPECT_EQ(cans[1].spoils_in, -5);

    // Past the last toy kind, whatever that is now.
    const std::string unknown = std::to_string(toy_kind_count);
    const std::string far_off = std::to_string(toy_kind_count + 2);
    std::vector<Toy> toys = read_toy_list("0:100;9:12.5;" + unknown + ":50;" + far_off + ":1");
    keep_toy_kinds(toys);
    ASSERT_EQ(toys.size(), 2u);
    EXPECT_EQ(toys[1].kind, ToyKind::crinkle_ball);
    EXPECT_EQ(toys[1].condition, 12.5);
}

TEST(SuppliesText, SupplyFiltersKeepOnlyTheirCatalogueRows) {
    std::vector<uint64_t> foods, treats, cans;
    // Each id is read alone through read_supplies, so the ids that come back show which rows each
    // filter lets through; 45 runs past every row listed.
    for (uint64_t id = 0; id < 45; ++id) {
        const std::string entry = std::to_string(id) + ":1\n";
        const Supplies read = read_supplies("food=" + entry + "treats=" + entry + "cans=" + entry);
        if (!read.food.empty()) foods.push_back(id);
        if (!read.treats.empty()) treats.push_back(id);
        if (!read.cans.empty()) cans.push_back(id);
    }
    EXPECT_EQ(foods, (std::vector<uint64_t>{0, 1, 2, 3, 15, 16, 17, 18}));
    EXPECT_EQ(treats, (std::vector<uint64_t>{4, 5, 6, 7, 8, 19, 20}));
    EXPECT_EQ(cans, (std::vector<uint64_t>{21, 22}));
}

// The game takes every toy it holds to be of a kind it knows; the reader is
// where any other goes.
TEST(SuppliesText, ToysOfNoKnownKindAreDroppedOnReading) {
    const Supplies supplies = read_supplies("toys=99:50;2:40;" + std::to_string(toy_kind_count) +
                                            ":1;18446744073709551615:3;9:7\n");
    ASSERT_EQ(supplies.toys.size(), 2u);
    EXPECT_EQ(supplies.toys[0].kind, ToyKind::rope_toy);
    EXPECT_EQ(supplies.toys[1].kind, ToyKind::crinkle_ball);
}

}  // namespace
}  // namespace tw
