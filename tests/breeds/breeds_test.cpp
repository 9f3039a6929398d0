/*
 * Checks the dog and cat breed tables and the two functions that read them. breed_traits gives one
 * row, or with the mix flag set a blend of two rows. breed_colors gives a row's colours, merged
 * with a second row's when mixed. The tests pin the table sizes and end rows, rules every row
 * keeps, sample values, the clamping of row numbers past the end to the last row, and how each
 * mixed trait is chosen.
 */
#include "breeds/breeds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using ::testing::ElementsAre;

TEST(BreedTables, SizesAndEnds) {
    ASSERT_EQ(dog_breeds().size(), 11u);
    ASSERT_EQ(cat_breeds().size(), 10u);
    EXPECT_EQ(dog_breeds().front().name, "Labrador Retriever");
    EXPECT_EQ(dog_breeds().back().name, "Chihuahua");
    EXPECT_EQ(cat_breeds().front().name, "Domestic Shorthair");
    EXPECT_EQ(cat_breeds().back().name, "Russian Blue");
    // breed_table hands back the same storage as the per-species accessors, not a copy, so
    // comparing data pointers is enough.
    EXPECT_EQ(breed_table(Species::dog).data(), dog_breeds().data());
    EXPECT_EQ(breed_table(Species::cat).data(), cat_breeds().data());
}

TEST(BreedTables, EveryDogFetchesAndNoDogIsHairless) {
    for (const BreedTraits& row : dog_breeds()) {
        EXPECT_EQ(row.can_fetch, 1) << row.name;
        EXPECT_EQ(row.hairless, 0) << row.name;
        EXPECT_LE(row.min_weight, row.max_weight) << row.name;
    }
    for (const BreedTraits& row : cat_breeds()) {
        EXPECT_LE(row.min_weight, row.max_weight) << row.name;
        EXPECT_FALSE(row.colors.empty()) << row.name;
    }
}

TEST(BreedTables, SampleRows) {
    // Index 5 of the dog table is the Bulldog; these checks fail if rows are reordered.
    const BreedTraits& bulldog = dog_breeds()[5];
    EXPECT_EQ(bulldog.name, "Bulldog");
    EXPECT_THAT(bulldog.colors, ElementsAre("white", "fawn", "brindle", "red", "fawn and white"));
    EXPECT_EQ(bulldog.min_weight, 40.0f);
    EXPECT_EQ(bulldog.max_weight, 50.0f);
    EXPECT_EQ(bulldog.sleepiness, 1.5f);
    EXPECT_EQ(bulldog.lifespan_years, 9.0f);
    EXPECT_EQ(bulldog.size_class, 2);

    const BreedTraits& ragdoll = cat_breeds()[5];
    EXPECT_EQ(ragdoll.name, "Ragdoll");
    EXPECT_EQ(ragdoll.cooperation, 0.97f);
    EXPECT_EQ(ragdoll.long_coat, 1);
    ASSERT_EQ(ragdoll.colors.size(), 12u);
    EXPECT_EQ(ragdoll.colors[10], "tuxedo (black and white)");
    EXPECT_EQ(ragdoll.colors[11], "Siamese-style points");

    EXPECT_EQ(cat_breeds()[2].talkativeness, 1.0f);  // Siamese
    EXPECT_EQ(cat_breeds()[7].hairless, 1);          // Sphynx
}

TEST(BreedTraits, RowsPastTheEndNameTheLastRow) {
    // The dog table has 11 rows, so index 11 is the first past the end; UINT64_MAX shows that even
    // the largest index lands on the last row.
    EXPECT_EQ(breed_traits(Species::dog, 11, false, 0).name, "Chihuahua");
    EXPECT_EQ(breed_traits(Species::dog, UINT64_MAX, false, 0).name, "Chihuahua");
    EXPECT_EQ(breed_traits(Species::cat, 10, false, 0).name, "Russian Blue");
    EXPECT_EQ(breed_traits(Species::cat, 1000, false, 0).lifespan_years, 16.0f);

    // A second row past the end mixes in the last row too.
    const BreedTraits mix = breed_traits(Species::cat, 0, true, 999);
    // Row 0 (lifespan 15) mixed with row 999, clamped to the Russian Blue (16), averages to 15.5.
    EXPECT_EQ(mix.lifespan_years, (15.0f + 16.0f) * 0.5f);
    EXPECT_THAT(breed_colors(Species::dog, 50, false, 0),
                ElementsAre("fawn", "black", "chocolate", "cream", "white", "black and tan"));
    EXPECT_THAT(breed_colors(Species::cat, 50, false, 0), ElementsAre("gray"));
}

TEST(BreedTraits, MixAveragesTraitsAndKeepsTheFirstName) {
    // Maine Coon with Siamese.
    const BreedTraits mix = breed_traits(Species::cat, 3, true, 2);
    EXPECT_EQ(mix.name, "Maine Coon");
    // breed_traits keeps only the first row's colour list; the merged list comes from breed_colors
    // instead.
    EXPECT_EQ(mix.colors.size(), 12u);
    EXPECT_EQ(mix.min_weight, 9.0f);
    EXPECT_EQ(mix.max_weight, 16.0f);
    EXPECT_EQ(mix.lifespan_years, 14.0f);
    // Numeric traits are the plain mean: talkativeness 0.5 and 1.0 give 0.75, and calmness 0.8 and
    // 0.4 give 0.6.
    EXPECT_EQ(mix.talkativeness, (0.5f + 1.0f) * 0.5f);
    EXPECT_EQ(mix.calmness, (0.8f + 0.4f) * 0.5f);
    EXPECT_EQ(mix.size_class, 2);  // the larger
    EXPECT_EQ(mix.long_coat, 1);   // from the Maine Coon
    EXPECT_EQ(mix.can_fetch, 1);

    // The other way round: the same traits, the Siamese name and colours.
    const BreedTraits reverse = breed_traits(Species::cat, 2, true, 3);
    EXPECT_EQ(reverse.name, "Siamese");
    EXPECT_THAT(reverse.colors, ElementsAre("Siamese-style points"));
    EXPECT_EQ(reverse.size_class, 2);
    EXPECT_EQ(reverse.long_coat, 1);
    // Swapping the rows changes only the name and colours; the averaged and combined traits
    // checked here match the first mix.
    EXPECT_EQ(reverse.min_weight, mix.min_weight);
}

TEST(BreedTraits, MixFlags) {
    struct Case {
        uint64_t first, second;
        uint8_t size_class, long_coat, can_fetch, hairless;
    };
    // Cat row 7 is the Sphynx, 0 Domestic Shorthair, 1 Domestic Longhair, 6 Bengal, 8 British
    // Shorthair, 5 Ragdoll. Hairless needs both rows hairless, while long coat and fetch need only
    // one, and size takes the larger in either order.
    const Case cases[] = {
        {7, 7, 1, 0, 0, 1},                      // Sphynx with Sphynx stays hairless
        {7, 0, 1, 0, 0, 0},                      // Sphynx with Domestic Shorthair has a coat
        {0, 7, 1, 0, 0, 0}, {7, 1, 1, 1, 0, 0},  // long coat from the Domestic Longhair
        {0, 6, 1, 0, 1, 0},                      // fetch from the Bengal
        {8, 5, 2, 1, 0, 0},                      // British Shorthair with Ragdoll: the larger size
    };
    for (const Case& c : cases) {
        const BreedTraits mix = breed_traits(Species::cat, c.first, true, c.second);
        EXPECT_EQ(mix.size_class, c.size_class) << c.first << "+" << c.second;
        EXPECT_EQ(mix.long_coat, c.long_coat) << c.first << "+" << c.second;
        EXPECT_EQ(mix.can_fetch, c.can_fetch) << c.first << "+" << c.second;
        EXPECT_EQ(mix.hairless, c.hairless) << c.first << "+" << c.second;
    }
    // Yorkshire Terrier (size 0) with Labrador (size 3).
    EXPECT_EQ(breed_traits(Species::dog, 9, true, 0).size_class, 3);
}

TEST(BreedTraits, SecondRowIgnoredWithoutTheFlag) {
    // With the flag off the second row is ignored, so the pure Sphynx keeps its hairless flag and
    // its own 6.0 minimum weight.
    const BreedTraits pure = breed_traits(Species::cat, 7, false, 0);
    EXPECT_EQ(pure.hairless, 1);
    EXPECT_EQ(pure.min_weight, 6.0f);
}

TEST(BreedColors, MixAddsTheSecondRowsNewColours) {
    // The first row's colours come first in their own order, then the second row's colours that
    // are not already listed.
    EXPECT_THAT(breed_colors(Species::cat, 2, true, 9),
                ElementsAre("Siamese-style points", "gray"));
    EXPECT_THAT(breed_colors(Species::cat, 9, true, 2),
                ElementsAre("gray", "Siamese-style points"));
    // Every Siamese colour is already in the common list.
    EXPECT_EQ(breed_colors(Species::cat, 0, true, 2).size(), 12u);
    // Labrador with Chihuahua: black and chocolate only once.
    EXPECT_THAT(
        breed_colors(Species::dog, 0, true, 10),
        ElementsAre("black", "yellow", "chocolate", "fawn", "cream", "white", "black and tan"));
}

}  // namespace
}  // namespace tw
