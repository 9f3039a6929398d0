/*
 * Checks the coat helpers. coat_colors reads a coat description into a main colour and, for
 * two-tone coats, a second one, and shade scales a colour. figure_scale, pet_draw_size and
 * size_factor give how large a pet is drawn from its species, its breed or two breeds, and its
 * age. Expected values are exact, so each case is a worked example.
 */
#include "picture/coat.h"

#include <gtest/gtest.h>

#include <limits>

#include "picture/canvas.h"

namespace tw {
namespace {

TEST(CoatColors, ByTextTable) {
    struct Case {
        const char* text;
        uint32_t main;
        bool two_tone;
        uint32_t second;
    };
    // Text matches table entries exactly and case-sensitively, and anything unmatched, the empty
    // text included, falls back to rgb(180, 140, 100). A text holding " and " is split at its
    // first occurrence and each side is looked up alone, so an unknown side takes the fallback
    // colour in its place.
    const Case cases[] = {
        {"brown tabby", rgb(140, 100, 65), false, 0},  // one colour, not "brown"
        {"brown", rgb(110, 70, 40), false, 0},
        {"calico", rgb(245, 245, 240), true, rgb(220, 140, 60)},
        {"tuxedo (black and white)", rgb(40, 38, 38), true, rgb(245, 245, 240)},
        {"Siamese-style points", rgb(240, 228, 205), true, rgb(95, 65, 50)},
        {"tricolor", rgb(190, 130, 70), true, rgb(245, 245, 240)},  // whole coat
        {"tricolor and white", rgb(190, 130, 70), true, rgb(245, 245, 240)},  // word
        {"black and tan", rgb(40, 38, 38), true, rgb(190, 130, 70)},
        {"blue and gold", rgb(90, 100, 115), true, rgb(210, 165, 80)},
        {"dark golden", rgb(185, 120, 45), false, 0},
        // Split at the first " and " only: the rest is no colour word.
        {"black and white and tan", rgb(40, 38, 38), true, rgb(180, 140, 100)},
        {"plaid and tan", rgb(180, 140, 100), true, rgb(190, 130, 70)},
        {"Black", rgb(180, 140, 100), false, 0},  // case counts
        {"", rgb(180, 140, 100), false, 0},
        {"black and", rgb(180, 140, 100), false, 0},  // no blank after "and"
    };
    for (const Case& c : cases) {
        const CoatColors got = coat_colors(c.text);
        EXPECT_EQ(got.main, c.main) << c.text;
        EXPECT_EQ(got.two_tone, c.two_tone) << c.text;
        // For one-tone coats the second colour is left unchecked; the 0 in the table is never
        // compared.
        if (c.two_tone) {
            EXPECT_EQ(got.second, c.second) << c.text;
        }
    }
}

TEST(CoatShade, ScalesClampsAndTruncates) {
    EXPECT_EQ(shade(rgb(245, 245, 240), 1.15f), rgb(255, 255, 255));
    EXPECT_EQ(shade(rgb(190, 130, 70), 0.75f), rgb(142, 97, 52));  // 142.5, 97.5, 52.5
    EXPECT_EQ(shade(rgb(40, 38, 38), 1.15f), rgb(46, 43, 43));    // 46, 43.7, 43.7
    // A negative factor clamps every channel to zero.
    EXPECT_EQ(shade(rgb(1, 2, 3), -2.0f), 0u);
}

Pet pet_of(Species species, uint64_t breed, double age_days) {
    Pet pet;
    pet.species = species;
    pet.breed = breed;
    pet.age_days = age_days;
    return pet;
}

TEST(PetDrawSize, ByBreedAndAge) {
    struct Case {
        const char* what;
        Pet pet;
        float scale;
        float size;
    };
    Pet labrador_mix = pet_of(Species::dog, 10, 400);  // Chihuahua, class 0
    labrador_mix.breed2 = 0;                          // with a Labrador: class 3
    Pet dachshund_mix = pet_of(Species::dog, 8, 400);
    dachshund_mix.breed2 = 9;  // Yorkshire Terrier, class 0: the Dachshund's 1 wins
    // Growth runs from 0.55 at birth to 1 when grown, so at 182.5 days a Labrador is halfway: 0.55
    // + 0.45 * 0.5 = 0.775. A NaN age or a breed past the table gives 0.55, and an age past float
    // counts as grown. Size is the breed's base times the scale: 46 for a Labrador, 62 for a
    // Dachshund, 34 for a Maine Coon.
    const Case cases[] = {
        {"adult Labrador", pet_of(Species::dog, 0, 1095.75), 1.0f, 46.0f},
        {"newborn Labrador", pet_of(Species::dog, 0, 0), 0.55f, 46.0f * 0.55f},
        {"half-year Labrador", pet_of(Species::dog, 0, 182.5), 0.775f, 46.0f * 0.775f},
        // The breed row gives the Dachshund size class 1.
        {"adult Dachshund", pet_of(Species::dog, 8, 2000), 0.72f, 62.0f * 0.72f},
        {"Dachshund mix", dachshund_mix, 0.72f, 62.0f * 0.72f},
        {"Chihuahua and Labrador mix", labrador_mix, 1.0f, 46.0f},
        {"adult Maine Coon", pet_of(Species::cat, 3, 400), 0.968f, 34.0f * 0.968f},
        {"newborn Maine Coon", pet_of(Species::cat, 3, 0), 0.968f * 0.55f,
         34.0f * 0.968f * 0.55f},
        {"breed past the table", pet_of(Species::dog, 99, 400), 0.55f, 46.0f * 0.55f},
        {"age not a number", pet_of(Species::dog, 0, std::numeric_limits<double>::quiet_NaN()),
         0.55f, 46.0f * 0.55f},
        {"age past float", pet_of(Species::dog, 0, 1e300), 1.0f, 46.0f},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ on floats demands the exact product, so expected sizes are written as the same
        // float multiplications; the FLOAT_EQ checks below tie two of them to plain decimals, such
        // as 62 * 0.72 = 44.64.
        EXPECT_EQ(figure_scale(c.pet), c.scale) << c.what;
        EXPECT_EQ(pet_draw_size(c.pet), c.size) << c.what;
    }
    EXPECT_FLOAT_EQ(pet_draw_size(pet_of(Species::dog, 8, 2000)), 44.64f);
    EXPECT_FLOAT_EQ(pet_draw_size(pet_of(Species::cat, 3, 400)), 32.912f);
}

TEST(PetDrawSize, CatFactorsAreTheTablesOwnNumbers) {
    EXPECT_EQ(size_factor(Species::cat, 1), 0.792f);
    EXPECT_EQ(size_factor(Species::cat, 3), 1.1f);
    EXPECT_EQ(size_factor(Species::cat, 200), 1.1f);
    EXPECT_EQ(size_factor(Species::dog, 200), 1.0f);
}

}  // namespace
}  // namespace tw
