/*
 * Tests new_pet and the helpers it builds on: starting needs and supplies, breed lookup, the
 * seeded random values, lifespan rolls, name trimming and growth weight. The expected random
 * values are recomputed from a local copy of the xorshift step, so a change in the order the pet
 * draws its numbers shows up as a mismatch. Three streams appear: one from the caller's seed with
 * its low bit set, a second started from the first stream's state, and a third from the caller's
 * seed mixed with another constant. Ranges are checked over several seeds, including zero and all
 * ones.
 */
#include "pet/pet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// The xorshift step and its fraction, written out here so the expected values
// do not lean on the code under test.
uint64_t step(uint64_t x) {
    // A zero input stays zero under these shifts, so the first stream is started from seed_in | 1
    // below.
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
}
float fraction(uint64_t x) {
    // Keeps the top 24 bits and divides by 2^24, so the result lies in [0, 1) and fits a float
    // exactly; for example, x >> 40 equal to 8388608 gives 0.5.
    return static_cast<float>(x >> 40) / 16777216.0f;
}

constexpr std::array<double, 7> dog_needs = {85, 85, 80, 80, 80, 90, 80};
// The only difference from dogs is the fourth need, which starts full for cats.
constexpr std::array<double, 7> cat_needs = {85, 85, 80, 100, 80, 90, 80};

struct NewPetCase {
    Species species;
    uint64_t breed;
    bool has_breed2;
    uint64_t breed2;
    uint8_t age_class;
    const char* breed_name;
    double min_weight, max_weight;       // adult weight range
    double lifespan_low, lifespan_high;  // before the two-years-left floor
};

TEST(NewPet, StartingValuesForDogsCatsAndMixes) {
    const NewPetCase cases[] = {
        {Species::dog, 0, false, 0, 1, "Labrador Retriever", 55, 80, 10.5, 13.5},
        {Species::cat, 2, false, 0, 0, "Siamese", 6, 10, 13.5, 16.5},
        {Species::dog, 4, true, 6, 2, "Beagle and Poodle mix", 30, 50, 11.75, 14.75},
        {Species::cat, 3, true, 4, 1, "Maine Coon and Persian mix", 9.5, 17, 12, 15},
    };
    // The age class indexes this table: 1095.75 is 3 × 365.25 and 3287.25 is 9 × 365.25 days.
    const double ages[] = {70, 1095.75, 3287.25};
    for (const NewPetCase& c : cases) {
        for (uint64_t seed_in : {0ULL, 7ULL, 0x123456789ABCDEFULL, ~0ULL}) {
            SCOPED_TRACE(std::string(c.breed_name) + " seed " + std::to_string(seed_in));
            const Pet pet = new_pet(c.species, "Pip", Sex::boy, c.breed, c.has_breed2, c.breed2,
                                    "cream", c.age_class, seed_in);
            const bool dog = c.species == Species::dog;
            EXPECT_EQ(pet.species, c.species);
            EXPECT_EQ(pet.sex, Sex::boy);
            EXPECT_EQ(pet.name, "Pip");
            EXPECT_EQ(pet.color, "cream");
            EXPECT_EQ(breed_name(pet), c.breed_name);
            EXPECT_EQ(pet.age_days, ages[c.age_class]);
            EXPECT_EQ(pet.needs, dog ? dog_needs : cat_needs);
            EXPECT_EQ(pet.health, 100);
            EXPECT_EQ(pet.room, Room::living_room);
            EXPECT_EQ(pet.x, dog ? 0.42 : 0.58);
            ASSERT_TRUE(std::holds_alternative<Idle>(pet.activity));
            EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::sitting);
            EXPECT_EQ(pet.crate_room, dog ? Room::living_room : Room::bedroom);
            EXPECT_EQ(pet.crate_door_open, 1);
            EXPECT_EQ(pet.last_vet, "never");
            EXPECT_EQ(pet.checkup_in, 2592000);
            EXPECT_EQ(pet.clock, -1);

            // Supplies: one bag of the cheap food it likes better, one toy.
            ASSERT_EQ(pet.supplies.food.size(), 1u);
            EXPECT_EQ(pet.supplies.food[0].meals, 14);
            if (dog) {
                EXPECT_THAT(pet.supplies.food[0].item,
                            ::testing::AnyOf(ItemKind::chicken_dog_food, ItemKind::beef_dog_food));
            } else {
                EXPECT_THAT(pet.supplies.food[0].item,
                            ::testing::AnyOf(ItemKind::chicken_cat_food, ItemKind::tuna_cat_food));
            }
            ASSERT_EQ(pet.supplies.toys.size(), 1u);
            EXPECT_EQ(pet.supplies.toys[0].kind,
                      dog ? ToyKind::squeaky_toy : ToyKind::crinkle_ball);
            EXPECT_EQ(pet.supplies.toys[0].condition, 100);
            EXPECT_TRUE(pet.supplies.treats.empty());
            EXPECT_TRUE(pet.supplies.cans.empty());
            EXPECT_EQ(pet.supplies.money, 210);
            EXPECT_EQ(pet.supplies.debt, 0);
            EXPECT_EQ(pet.supplies.litter, dog ? 0 : 15);

            if (dog) {
                EXPECT_EQ(pet.bond, 70);
            } else {
                // Cat bond is 30 × easygoing + 25 with easygoing in [0, 1), which gives [25, 55);
                // dogs always start at 70.
                EXPECT_GE(pet.bond, 25);
                EXPECT_LT(pet.bond, 55);
            }
            EXPECT_GE(pet.easygoing, 0);
            EXPECT_LT(pet.easygoing, 1);
            EXPECT_GE(pet.adult_weight, c.min_weight);
            EXPECT_LE(pet.adult_weight, c.max_weight);
            // Lifespan is at least two years (730.5 days) past the starting age; the upper bound
            // takes the max because for an older pet that floor can exceed the breed's highest
            // roll.
            const double floor = pet.age_days + 730.5;
            EXPECT_GE(pet.lifespan, floor);
            EXPECT_GE(pet.lifespan, c.lifespan_low * 365.25);
            EXPECT_LT(pet.lifespan, std::max(floor, c.lifespan_high * 365.25));
            EXPECT_GE(pet.chew_in, 1800);
            EXPECT_LT(pet.chew_in, 5400);
            EXPECT_GE(pet.outing_in, 3600);
            EXPECT_LT(pet.outing_in, 7200);
            for (double like : pet.flavor_likes) {
                EXPECT_GE(like, -1);
                EXPECT_LE(like, 1);
            }
            for (double like : pet.toy_likes) {
                // Toy likes come from 1.8u − 0.8 with u in [0, 1), hence [−0.8, 1); flavor likes
                // come from 2u − 1, and for cats the tuna slot gets an extra 0.4 capped at 1.
                EXPECT_GE(like, -0.8);
                EXPECT_LT(like, 1);
            }
            EXPECT_NE(pet.seed, 0u);
        }
    }
}

TEST(NewPet, ExactValuesFromTheSeed) {
    const uint64_t seed_in = 0xDEADBEEFCAFE1234ULL;
    const Pet pet = new_pet(Species::cat, "Tansy", Sex::girl, 3, false, 0, "calico", 0, seed_in);

    // The first draw sets the adult weight (12 + 10u for this row) and the second becomes the id.
    const uint64_t a1 = step(seed_in | 1);
    const uint64_t a2 = step(a1);
    EXPECT_EQ(pet.id, a2);
    EXPECT_EQ(pet.adult_weight, static_cast<double>(12.0f + fraction(a1) * 10.0f));

    uint64_t s = a2;
    float u[15];
    // The array is indexed from 1, so u[i] is the i-th draw after the id; draws 1 to 8 become
    // flavor likes and 9 to 14 toy likes.
    for (int i = 1; i <= 14; ++i)
        u[i] = fraction(s = step(s));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pet.flavor_likes[i], 2.0f * u[i + 1] - 1.0f) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pet.toy_likes[i], 1.8f * u[i + 9] - 0.8f) << i;
    // Flavors 8 and 9 and the last four toy likes come from a second stream, seeded from the first
    // one's current state with its low bit cleared and xored with a constant.
    uint64_t c = (s & ~1ULL) ^ 0x5851F42D4C957F2DULL;
    float v[7];
    for (int i = 1; i <= 6; ++i)
        v[i] = fraction(c = step(c));
    EXPECT_EQ(pet.flavor_likes[8], std::min(2.0f * v[1] - 1.0f + 0.4f, 1.0f));  // cats love tuna
    EXPECT_EQ(pet.flavor_likes[9], 2.0f * v[2] - 1.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pet.toy_likes[i + 6], 1.8f * v[i + 3] - 0.8f) << i;

    // Maine Coon: 13 years, a kitten, so the roll decides.
    s = step(s);
    // The seed stored on the pet is the first stream stepped once more, and that same draw sets
    // the lifespan: 13 years ± 1.5, so a fraction of 0.5 gives exactly 13 × 365.25 days.
    EXPECT_EQ(pet.seed, s);
    EXPECT_EQ(pet.lifespan, static_cast<double>(13.0f + 3.0f * fraction(s) - 1.5f) * 365.25);

    // The low bit is cleared here as well, so both streams ignore it; the draws come in the order
    // easygoing, chew_in in [1800, 5400), then outing_in in [3600, 7200).
    uint64_t b = (seed_in & ~1ULL) ^ 0x9E3779B97F4A7C15ULL;
    const float easygoing = fraction(b = step(b));
    EXPECT_EQ(pet.easygoing, easygoing);
    EXPECT_EQ(pet.bond, 30.0f * easygoing + 25.0f);
    EXPECT_EQ(pet.chew_in, 1800.0f + 3600.0f * fraction(b = step(b)));
    EXPECT_EQ(pet.outing_in, 3600.0f + 3600.0f * fraction(b = step(b)));

    // Chicken wins ties against tuna.
    const ItemKind bag = pet.flavor_likes[0] >= pet.flavor_likes[8] ? ItemKind::chicken_cat_food
                                                                    : ItemKind::tuna_cat_food;
    EXPECT_EQ(pet.supplies.food[0].item, bag);
}

TEST(NewPet, SameArgumentsGiveTheSamePet) {
    const auto make = [](uint64_t seed_in) {
        return new_pet(Species::dog, "Rex", Sex::boy, 7, true, 1, "fawn", 1, seed_in);
    };
    const Pet a = make(99);
    const Pet b = make(99);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.adult_weight, b.adult_weight);
    EXPECT_EQ(a.flavor_likes, b.flavor_likes);
    EXPECT_EQ(a.toy_likes, b.toy_likes);
    EXPECT_EQ(a.lifespan, b.lifespan);
    EXPECT_EQ(a.easygoing, b.easygoing);
    EXPECT_EQ(a.chew_in, b.chew_in);
    EXPECT_EQ(a.outing_in, b.outing_in);
    // A different seed must change the id, while 0 and 1 differ only in the low bit and so give
    // the same pet.
    EXPECT_NE(make(100).id, a.id);
    // The low bit of the caller's value is not used.
    EXPECT_EQ(make(0).id, make(1).id);
    EXPECT_EQ(make(0).easygoing, make(1).easygoing);
}

TEST(NewPet, SeniorBulldogGetsTwoYearsBeyondItsAge) {
    // A Bulldog's roll tops out at 10.5 years, less than 3287.25 + 730.5 days.
    for (uint64_t seed_in : {1ULL, 2ULL, 1234567ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        const Pet pet = new_pet(Species::dog, "Tank", Sex::boy, 5, false, 0, "brindle", 2, seed_in);
        // 3287.25 + 730.5 = 4017.75 days, above the highest roll of 10.5 × 365.25 = 3835.125, so
        // the floor decides for every seed.
        EXPECT_EQ(pet.lifespan, 4017.75);
    }
}

TEST(NewPet, BreedRowsPastTheEndAreClamped) {
    const Pet dog = new_pet(Species::dog, "A", Sex::girl, 40, true, 11, "fawn", 0, 5);
    // Out-of-range rows clamp to the last row: 10 for dogs and 9 for cats.
    EXPECT_EQ(dog.breed, 10u);
    ASSERT_TRUE(dog.breed2.has_value());
    EXPECT_EQ(*dog.breed2, 10u);
    EXPECT_EQ(breed_name(dog), "Chihuahua and Chihuahua mix");

    const Pet cat = new_pet(Species::cat, "B", Sex::girl, 2, true, 77, "gray", 0, 5);
    EXPECT_EQ(*cat.breed2, 9u);
    EXPECT_EQ(breed_name(cat), "Siamese and Russian Blue mix");

    // A second row without the mix flag is ignored.
    const Pet pure = new_pet(Species::cat, "C", Sex::boy, 12, false, 3, "gray", 0, 5);
    EXPECT_EQ(pure.breed, 9u);
    EXPECT_FALSE(pure.breed2.has_value());
    EXPECT_EQ(breed_name(pure), "Russian Blue");

    // A record read from elsewhere may hold any row; the name still resolves.
    Pet odd = pure;
    odd.breed = 500;
    odd.breed2 = 600;
    // breed_name clamps on its own too, so rows 500 and 600 both resolve to the last cat row.
    EXPECT_EQ(breed_name(odd), "Russian Blue and Russian Blue mix");
}

TEST(NewPet, RussianBlueFirstStartsMoreReserved) {
    const uint64_t seed_in = 0x5EED;
    uint64_t b = (seed_in & ~1ULL) ^ 0x9E3779B97F4A7C15ULL;
    const float easygoing = fraction(step(b));
    const Pet blue_first = new_pet(Species::cat, "Misha", Sex::boy, 9, true, 2, "gray", 1, seed_in);
    const Pet siamese_first =
        new_pet(Species::cat, "Misha", Sex::boy, 2, true, 9, "gray", 1, seed_in);
    // When Russian Blue is the first breed, the usual cat bond is scaled by 0.6, so a pure Russian
    // Blue lands in [25 × 0.6, 55 × 0.6) = [15, 33).
    EXPECT_EQ(blue_first.bond, (30.0f * easygoing + 25.0f) * 0.6f);
    EXPECT_EQ(siamese_first.bond, 30.0f * easygoing + 25.0f);
    const Pet pure_blue = new_pet(Species::cat, "Misha", Sex::boy, 9, false, 0, "gray", 1, 3);
    EXPECT_GE(pure_blue.bond, 15);
    EXPECT_LT(pure_blue.bond, 33);
}

TEST(NewPet, NameIsTrimmedOfWhiteSpace) {
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"  Rex \t", "Rex"},
        {"Mr Biscuit", "Mr Biscuit"},
        {"   ", ""},
        {"", ""},
        {"\xC2\xA0Mia\xE3\x80\x80", "Mia"},               // no-break and ideographic spaces
        {"\r\n\xE2\x80\x83Zo\xC3\xAB \n", "Zo\xC3\xAB"},  // an em space, then "Zoë"
    };
    // Multibyte UTF-8 spaces are trimmed at both ends along with ASCII white space, while inner
    // spaces and accented letters are kept.
    for (const auto& c : cases) {
        EXPECT_EQ(new_pet(Species::dog, c.given, Sex::girl, 0, false, 0, "black", 0, 1).name,
                  c.kept)
            << c.given;
    }
}

// give_starter_supplies replaces whatever the pet held: old food, treats, toys and cans are
// dropped, money is reset to 210, debt to 0, and litter is set by species. The bag is chicken
// unless the other flavor (slot 1 for dogs, slot 8 for cats) is strictly higher.
TEST(GiveStarterSupplies, FoodFollowsTheLikesAndOldStockIsDropped) {
    const struct {
        Species species;
        double chicken, other;  // beef for dogs, tuna for cats
        ItemKind bag;
    } cases[] = {
        {Species::dog, 0.3, 0.2, ItemKind::chicken_dog_food},
        {Species::dog, 0.2, 0.2, ItemKind::chicken_dog_food},
        {Species::dog, -0.5, 0.1, ItemKind::beef_dog_food},
        {Species::cat, 0.9, 0.8, ItemKind::chicken_cat_food},
        {Species::cat, 0.4, 0.4, ItemKind::chicken_cat_food},
        {Species::cat, 0.1, 0.5, ItemKind::tuna_cat_food},
    };
    for (const auto& c : cases) {
        Pet pet;
        pet.species = c.species;
        pet.flavor_likes[0] = c.chicken;
        pet.flavor_likes[c.species == Species::dog ? 1 : 8] = c.other;
        pet.supplies.food = {{ItemKind::lamb_dog_food, 3}, {ItemKind::salmon_dog_food, 9}};
        pet.supplies.treats = {{ItemKind::chicken_bites, 12}};
        pet.supplies.toys = {{ToyKind::chew_bone, 40}, {ToyKind::flying_disc, 10}};
        pet.supplies.cans = {{ItemKind::tuna_can, 100}};
        pet.supplies.money = 5000;
        pet.supplies.debt = 80;
        pet.supplies.litter = 2;
        give_starter_supplies(pet);
        ASSERT_EQ(pet.supplies.food.size(), 1u);
        EXPECT_EQ(pet.supplies.food[0].item, c.bag);
        EXPECT_EQ(pet.supplies.food[0].meals, 14);
        ASSERT_EQ(pet.supplies.toys.size(), 1u);
        EXPECT_EQ(pet.supplies.toys[0].kind,
                  c.species == Species::dog ? ToyKind::squeaky_toy : ToyKind::crinkle_ball);
        EXPECT_TRUE(pet.supplies.treats.empty());
        EXPECT_TRUE(pet.supplies.cans.empty());
        EXPECT_EQ(pet.supplies.money, 210);
        EXPECT_EQ(pet.supplies.debt, 0);
        EXPECT_EQ(pet.supplies.litter, c.species == Species::dog ? 0 : 15);
    }
}

TEST(RollLifespan, StepsTheSeedOnceAndKeepsTwoYearsAhead) {
    Pet pet;
    pet.species = Species::dog;
    pet.breed = 10;  // Chihuahua, 15 years
    pet.age_days = 70;
    pet.seed = 0xABCDEF;
    const uint64_t next = step(0xABCDEF);
    // Steps the stored seed once and uses that draw: a Chihuahua rolls 15 years ± 1.5.
    roll_lifespan(pet);
    EXPECT_EQ(pet.seed, next);
    EXPECT_EQ(pet.lifespan, static_cast<double>(15.0f + 3.0f * fraction(next) - 1.5f) * 365.25);

    pet.age_days = 6000;  // older than any roll
    roll_lifespan(pet);
    // At 6000 days the floor 6000 + 730.5 is above any roll, so it wins.
    EXPECT_EQ(pet.lifespan, 6730.5);
}

TEST(CurrentWeight, GrowsToTheAdultWeightAtTheGrownAge) {
    // Inputs above 3 stay at 550 days.
    EXPECT_EQ(grown_age_days(0), 300);
    EXPECT_EQ(grown_age_days(1), 300);
    EXPECT_EQ(grown_age_days(2), 400);
    EXPECT_EQ(grown_age_days(3), 550);
    EXPECT_EQ(grown_age_days(9), 550);

    const struct {
        uint64_t breed;  // dog row
        double age_days, adult, extra, weight;
    } cases[] = {
        {0, 0, 70, 0, 8.4},     // Labrador newborn: 0.12 of its adult weight
        {0, 275, 70, 0, 39.2},  // halfway to 550 days: 0.56
        {0, 550, 70, 0, 70},   {0, 4000, 70, 2.5, 72.5},
        {9, 150, 5, 0, 2.8},  // Yorkshire Terrier, grown at 300 days
        {5, 400, 45, 1, 46},  // Bulldog, grown at 400 days
    };
    // The weight is adult × (0.12 + 0.88 × the share of the grown age reached, capped at 1) +
    // extra. For example, a Yorkshire Terrier at 150 of 300 days gives 0.12 + 0.44 = 0.56, × 5 =
    // 2.8, and extra weight is added only after growth, as in 70 + 2.5.
    for (const auto& c : cases) {
        Pet pet;
        pet.breed = c.breed;
        pet.age_days = c.age_days;
        pet.adult_weight = c.adult;
        pet.extra_weight = c.extra;
        EXPECT_NEAR(current_weight(pet), c.weight, 1e-9) << c.breed << " at " << c.age_days;
    }
    // A mix grows on the larger size's schedule.
    Pet mix;
    mix.breed = 9;
    mix.breed2 = 0;
    mix.age_days = 300;
    mix.adult_weight = 40;
    // Yorkshire Terrier mixed with Labrador uses the 550-day schedule: 300 / 550 × 0.88 + 0.12 ≈
    // 0.60, × 40 ≈ 24 pounds.
    EXPECT_NEAR(current_weight(mix), (300.0 / 550 * 0.88 + 0.12) * 40, 1e-9);
}

}  // namespace
}  // namespace tw
