/*
 * Checks how a pet takes a treat or a can of wet food, how the treat command chooses one or turns
 * it down, the supplies row text, and how a pet reacts to an item viewed in the store. give_treat
 * handles a single item and reports whether it was eaten. treat_command wraps it with activity
 * checks, the fallback to a favourite and the training bonus. Random branches (refusing, nibbling,
 * grumbling, an upset tummy) are steered by setting pet.seed from seed_drawing with one band per
 * expected draw. Whether the seed moved shows whether a draw was taken at all.
 */
#include <gtest/gtest.h>

#include "care_pets.h"
#include "pet/feeding.h"
#include "pet/store_sniff.h"
#include "pet/treats.h"
#include "pet/rooms.h"
#include "pet/store.h"
#include "pet/tricks.h"

namespace tw {
namespace {

using namespace care_test;

// Indexes into flavor_likes for the two flavours tested most.
constexpr size_t bacon = static_cast<size_t>(Flavor::bacon);
constexpr size_t tuna = static_cast<size_t>(Flavor::tuna);

// A dog with every need at 50, so gains are visible and clear of any cap. It holds one bacon strip
// and three cheese bites, so giving the bacon empties its entry.
Pet dog_with_treats(double bacon_like) {
    Pet pet = dog();
    pet.flavor_likes[bacon] = bacon_like;
    pet.needs = {50, 50, 50, 50, 50, 50, 50};
    pet.supplies.treats = {{ItemKind::bacon_strips, 1}, {ItemKind::cheese_bites, 3}};
    return pet;
}

// A like of 0.5 counts as loved. The treat gives bond +1, attention +8 to 58 and food +3 to 53,
// and it takes no random draw. The bacon like drops by 0.005 to 0.495.
TEST(GiveTreat, ALovedTreatIsGobbledUp) {
    Pet pet = dog_with_treats(0.5);
    const double bond = pet.bond;
    const uint64_t seed = pet.seed;
    Lines lines;
    EXPECT_TRUE(give_treat(pet, ItemKind::bacon_strips, lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You give Rex a bacon strip. He gobbles it up and wags his whole body. He loves "
              "bacon!");
    EXPECT_EQ(lines[0].sound, SoundId::happy_yip);
    EXPECT_EQ(lines[0].pan, pet_pan(pet));
    EXPECT_EQ(pet.seed, seed);  // no draw for a treat it likes
    EXPECT_DOUBLE_EQ(pet.bond, bond + 1);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), 58);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::food), 53);
    EXPECT_DOUBLE_EQ(pet.flavor_likes[bacon], 0.495);
    // The empty entry leaves the list; the others keep their place.
    ASSERT_EQ(pet.supplies.treats.size(), 1u);
    EXPECT_EQ(pet.supplies.treats[0].item, ItemKind::cheese_bites);
}

// A like of 0.3 is eaten plainly, with the eating sound instead of the happy yip.
TEST(GiveTreat, AnOrdinaryTreatIsCrunchedUp) {
    Pet pet = dog_with_treats(0.3);
    Lines lines;
    EXPECT_TRUE(give_treat(pet, ItemKind::bacon_strips, lines));
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"You give Rex a bacon strip. He crunches it up happily."});
    EXPECT_EQ(lines[0].sound, SoundId::eating);
}

// One disliked-treat outcome: the bands for each random draw, give_treat's return value, the
// narration, attention afterwards and any illness.
struct DislikeCase {
    const char* name;
    std::initializer_list<std::pair<float, float>> draws;
    bool eaten;
    std::vector<std::string> lines;
    double attention;
    Illness sick;
};

// With a like of -0.5 the first draw chooses the outcome: a low band refuses, a middle band
// nibbles, and a high band eats with grumbling. Only the grumbling branch takes a second draw, and
// a value below 0.15 there gives an upset tummy. A nibble gives 0.4 of the attention: 50 + 0.4 × 8
// = 53.2.
TEST(GiveTreat, ADislikedTreatIsRefusedNibbledOrGrumbledAt) {
    const DislikeCase cases[] = {
        {"refused",
         {{0.0f, 0.3f}},
         false,
         {"You give Rex a bacon strip. He sniffs it, drops it, and walks away. He doesn't like "
          "bacon."},
         50,
         Illness::none},
        {"nibbled",
         {{0.34f, 0.66f}},
         true,
         {"You give Rex a bacon strip. He nibbles a little of it and leaves the rest."},
         53.2,
         Illness::none},
        {"grumbled at",
         {{0.67f, 1.0f}, {0.15f, 1.0f}},
         true,
         {"You give Rex a bacon strip. He eats it, but grumbles about it."},
         58,
         Illness::none},
        {"grumbled at and it disagrees with him",
         {{0.67f, 1.0f}, {0.0f, 0.15f}},
         true,
         {"You give Rex a bacon strip. He eats it, but grumbles about it.",
          "Rex has an upset tummy from a treat that didn't agree with him. Press V to take him to "
          "the vet."},
         58,
         Illness::tummy},
    };
    for (const DislikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pet pet = dog_with_treats(-0.5);
        pet.seed = seed_drawing(c.draws);
        const double bond = pet.bond;
        Lines lines;
        EXPECT_EQ(give_treat(pet, ItemKind::bacon_strips, lines), c.eaten);
        EXPECT_EQ(texts(lines), c.lines);
        EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), c.attention);
        EXPECT_EQ(pet.sick, c.sick);
        // The treat is gone and the bond point given even when it's refused.
        EXPECT_DOUBLE_EQ(pet.bond, bond + 1);
        // The single bacon strip is used up in every case, so only the cheese bites remain.
        EXPECT_EQ(pet.supplies.treats.size(), 1u);
    }
}

// Refusal leaves food, extra weight, recent treats and the bacon like exactly as they were.
TEST(GiveTreat, ARefusedTreatChangesNoNeedWeightOrTaste) {
    Pet pet = dog_with_treats(-0.5);
    pet.seed = seed_drawing({{0.0f, 0.3f}});
    Lines lines;
    give_treat(pet, ItemKind::bacon_strips, lines);
    EXPECT_EQ(need_of(pet, Need::food), 50);
    EXPECT_EQ(pet.extra_weight, 0);
    EXPECT_EQ(pet.treats_recent, 0);
    EXPECT_EQ(pet.flavor_likes[bacon], -0.5);
}

TEST(GiveTreat, WeightAndRecentTreatsByKind) {
    Pet tasty = dog_with_treats(0);
    Lines lines;
    give_treat(tasty, ItemKind::bacon_strips, lines);
    EXPECT_DOUBLE_EQ(tasty.extra_weight, 0.004 * tasty.adult_weight);
    EXPECT_DOUBLE_EQ(tasty.treats_recent, 1.5);

    Pet healthy = dog_with_treats(0);
    healthy.supplies.treats = {{ItemKind::chicken_bites, 5}};
    give_treat(healthy, ItemKind::chicken_bites, lines);
    EXPECT_DOUBLE_EQ(healthy.extra_weight, 0.001 * healthy.adult_weight);
    EXPECT_DOUBLE_EQ(healthy.treats_recent, 1);
    EXPECT_EQ(healthy.supplies.treats[0].count, 4u);

    Pet nibbled = dog_with_treats(-0.5);
    nibbled.seed = seed_drawing({{0.34f, 0.66f}});
    give_treat(nibbled, ItemKind::bacon_strips, lines);
    EXPECT_DOUBLE_EQ(nibbled.extra_weight, 0.004 * nibbled.adult_weight * 0.4);
    EXPECT_DOUBLE_EQ(nibbled.treats_recent, 0.6);
}

// Three strips take recent treats to 1.5, 3 and 4.5 with no draw, since the seed is unchanged. The
// fourth reaches 6 and takes a draw. The forced band below 0.35 gives the urgent too-many-treats
// tummy line as a second line.
TEST(GiveTreat, OnlyTheFourthTastyTreatInARowRisksAnUpsetTummy) {
    Pet pet = dog_with_treats(0);
    pet.supplies.treats = {{ItemKind::bacon_strips, 10}};
    pet.seed = seed_drawing({{0.0f, 0.35f}});
    const uint64_t seed = pet.seed;
    Lines lines;
    for (const double expected : {1.5, 3.0, 4.5}) {
        give_treat(pet, ItemKind::bacon_strips, lines);
        EXPECT_DOUBLE_EQ(pet.treats_recent, expected);
    }
    EXPECT_EQ(pet.seed, seed);
    lines.clear();
    give_treat(pet, ItemKind::bacon_strips, lines);
    EXPECT_DOUBLE_EQ(pet.treats_recent, 6);
    EXPECT_EQ(pet.sick, Illness::tummy);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text,
              "Rex has an upset tummy from too many treats. Poor him. Press V to take him to the "
              "vet.");
    EXPECT_EQ(lines[1].sound, SoundId::whine);
    EXPECT_TRUE(lines[1].urgent);
}

// Advancing a copy of the seed once gives the expected state after exactly one draw. An already
// ill pet takes only the grumbling draw and no tummy draw, even with 10 recent treats.
TEST(GiveTreat, APetAlreadyIllNeverDraws) {
    Pet pet = dog_with_treats(-0.5);
    pet.sick = Illness::cough;
    pet.treats_recent = 10;
    pet.seed = seed_drawing({{0.67f, 1.0f}});
    uint64_t after_one = pet.seed;
    random_fraction(after_one);
    Lines lines;
    give_treat(pet, ItemKind::bacon_strips, lines);
    EXPECT_EQ(pet.seed, after_one);  // only the grumbling draw
    EXPECT_EQ(pet.sick, Illness::cough);
    EXPECT_EQ(lines.size(), 1u);
}

// ---------------------------------------------------------------- wet food

TEST(GiveTreat, ACanOfWetFoodIsACatsFeast) {
    Pet pet = cat();
    pet.needs = {50, 50, 50, 100, 50, 50, 90};
    pet.flavor_likes[tuna] = 0.99;
    pet.supplies.cans = {
        {ItemKind::chicken_can, 100}, {ItemKind::tuna_can, 200}, {ItemKind::tuna_can, 300}};
    const double bond = pet.bond;
    const double weight = pet.extra_weight;
    Lines lines;
    EXPECT_TRUE(give_treat(pet, ItemKind::tuna_can, lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "");
    EXPECT_EQ(lines[0].sound, SoundId::can_open);
    EXPECT_EQ(lines[0].pan, pet_pan(pet));
    EXPECT_EQ(lines[1].text,
              "You open a can of tuna wet food. Misty comes running at the sound, gobbles it all "
              "up, and licks the dish clean, purring.");
    EXPECT_EQ(lines[1].sound, SoundId::purr);
    EXPECT_EQ(lines[1].pan, pet_pan(pet));
    ASSERT_EQ(pet.supplies.cans.size(), 2u);
    EXPECT_EQ(pet.supplies.cans[0].item, ItemKind::chicken_can);
    EXPECT_EQ(pet.supplies.cans[1].spoils_in, 300);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::food), 90);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), 100);
    EXPECT_DOUBLE_EQ(pet.bond, bond + 3);
    EXPECT_DOUBLE_EQ(pet.flavor_likes[tuna], 1);
    EXPECT_EQ(pet.extra_weight, weight);
    EXPECT_EQ(pet.treats_recent, 0);
}

// Asking for a kind of can not in the supplies returns false, with no line and no change to the
// supplies.
TEST(GiveTreat, ACanThatIsNotThereIsNotGiven) {
    Pet pet = cat();
    pet.supplies.cans = {{ItemKind::chicken_can, 100}};
    Lines lines;
    EXPECT_FALSE(give_treat(pet, ItemKind::tuna_can, lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(pet.supplies.cans.size(), 1u);
}

// ---------------------------------------------------------------- the command

TEST(TreatCommand, WithoutTreatsForThePet) {
    Pet pet = dog();
    pet.supplies.treats = {{ItemKind::tuna_cat_treats, 5}};
    pet.supplies.cans = {{ItemKind::tuna_can, 100}};  // a dog gets no wet food
    EXPECT_EQ(texts(treat_command(pet, std::nullopt)),
              std::vector<std::string>{"You don't have any treats for Rex. You can buy some at "
                                       "the pet store: press U."});
}

// The chosen item is given and the pet starts eating a treat for 3 seconds. When the chosen item
// isn't held, the best-liked held flavour is used instead: cheese at 0.9 beats bacon at 0.5.
TEST(TreatCommand, GivesTheChosenTreatOrElseTheFavourite) {
    Pet pet = dog_with_treats(0.5);
    pet.flavor_likes[static_cast<size_t>(Flavor::cheese)] = 0.9;
    Lines lines = treat_command(pet, ItemKind::bacon_strips);
    EXPECT_EQ(lines[0].text.find("You give Rex a bacon strip."), 0u);
    EXPECT_TRUE(std::holds_alternative<EatingTreat>(pet.activity));
    EXPECT_EQ(std::get<EatingTreat>(pet.activity).time_left, 3);

    Pet other = dog_with_treats(0.5);
    other.flavor_likes[static_cast<size_t>(Flavor::cheese)] = 0.9;
    lines = treat_command(other, ItemKind::chicken_bites);  // not in the supplies
    EXPECT_EQ(lines[0].text.find("You give Rex a cheese bite."), 0u);
}

// A sleeping or eating pet gets a message instead, and both supply entries stay.
TEST(TreatCommand, ASleepingOrBusyPetKeepsTheTreatForLater) {
    Pet asleep = dog_with_treats(0.5);
    asleep.activity = Sleeping{};
    EXPECT_EQ(texts(treat_command(asleep, std::nullopt)),
              std::vector<std::string>{"Rex is asleep. Save the treat for when he wakes up."});
    Pet busy = dog_with_treats(0.5);
    busy.activity = Eating{4};
    EXPECT_EQ(texts(treat_command(busy, std::nullopt)),
              std::vector<std::string>{"Rex is busy eating. Let him finish first."});
    EXPECT_EQ(asleep.supplies.treats.size(), 2u);
    EXPECT_EQ(busy.supplies.treats.size(), 2u);
}

// A dying pet lying down still eats the treat, in a single line, but its activity stays Idle
// rather than becoming EatingTreat.
TEST(TreatCommand, ADyingPetEatsTheTreatWhereItLies) {
    Pet pet = dog_with_treats(0.5);
    pet.sick = Illness::serious;
    pet.dying = 900.0;
    pet.activity = Idle{PetPose::lying_down};
    const Lines lines = treat_command(pet, ItemKind::bacon_strips);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));
}

// After a refusal the pet stays Idle instead of starting to eat.
TEST(TreatCommand, ARefusedTreatLeavesThePetAsItWas) {
    Pet pet = dog_with_treats(-0.5);
    pet.supplies.treats = {{ItemKind::bacon_strips, 2}};
    pet.seed = seed_drawing({{0.0f, 0.3f}});
    treat_command(pet, std::nullopt);
    EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));
}

// The favourite is chosen across treats and cans. Chicken's -0.5 gets +1 as a healthy treat,
// reaching 0.5, below tuna's 0.8. So the can is opened, the cans list empties, and its narration
// is the second line after the sound line.
TEST(TreatCommand, ACatsFavouriteMayBeItsWetFood) {
    Pet pet = cat();
    pet.flavor_likes[tuna] = 0.8;
    pet.flavor_likes[static_cast<size_t>(Flavor::chicken)] = -0.5;  // healthy: +1
    pet.supplies.treats = {{ItemKind::chicken_cat_treats, 4}};
    pet.supplies.cans = {{ItemKind::tuna_can, 100}};
    const Lines lines = treat_command(pet, std::nullopt);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text.find("You open a can of tuna wet food."), 0u);
    EXPECT_TRUE(pet.supplies.cans.empty());
    EXPECT_TRUE(std::holds_alternative<EatingTreat>(pet.activity));
}

// success 1 marks a try just done right. The treat adds 1.08 × 8 / 1.6 = 5.4 skill, taking shake
// from 20 to 25.4, and leaves the practice state as it was.
TEST(TreatCommand, InTrainingATreatRightAfterAGoodTryHelpsTheTrickStick) {
    Pet pet = dog_with_treats(0.5);
    pet.skills[static_cast<size_t>(Trick::shake)] = 20;
    const Practicing practice{Trick::shake, 1.5, 3.0, 2, 0, 1};
    pet.activity = practice;
    const Lines lines = treat_command(pet, ItemKind::bacon_strips);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "You give Rex a bacon strip. He gobbles it up and wags his whole body. He loves "
                  "bacon!",
                  "That treat helps Rex learn shake."}));
    // Labrador trainability 0.8: G = 0.8 x 0.6 + 0.6 = 1.08; shake's difficulty 1.6.
    EXPECT_NEAR(pet.skills[static_cast<size_t>(Trick::shake)], 20 + 1.08 * 8 / 1.6, 1e-5);
    const auto* still = std::get_if<Practicing>(&pet.activity);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->step_in, 1.5);
    EXPECT_EQ(still->pose_for, 3.0);
    EXPECT_EQ(still->tries_left, 2);
    EXPECT_EQ(still->success, 1);
}

// With success 0 the treat is held back until the next good try, and both supply entries stay.
TEST(TreatCommand, InTrainingATreatBetweenTriesIsKept) {
    Pet pet = dog_with_treats(0.5);
    pet.activity = Practicing{Trick::sit, 1.0, 0, 3, 0, 0};
    EXPECT_EQ(texts(treat_command(pet, std::nullopt)),
              std::vector<std::string>{"Wait for Rex to get it right, then give the treat."});
    EXPECT_EQ(pet.supplies.treats.size(), 2u);
}

// A refused treat during training returns one line, leaves skills[0] at 0, and keeps the pet
// practising.
TEST(TreatCommand, InTrainingARefusedTreatTeachesNothing) {
    Pet pet = dog_with_treats(-0.5);
    pet.supplies.treats = {{ItemKind::bacon_strips, 3}};
    pet.seed = seed_drawing({{0.0f, 0.3f}});
    pet.activity = Practicing{Trick::sit, 1.0, 2.0, 3, 0, 1};
    const Lines lines = treat_command(pet, std::nullopt);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(pet.skills[0], 0);
    EXPECT_TRUE(std::holds_alternative<Practicing>(pet.activity));
}

// ---------------------------------------------------------------- rows

TEST(WetFoodLine, TreatsAndCansWithWhatIsLeft) {
    Pet pet = cat();
    pet.supplies.treats = {{ItemKind::tuna_cat_treats, 12}};
    pet.supplies.cans = {
        {ItemKind::chicken_can, 5}, {ItemKind::tuna_can, 5}, {ItemKind::chicken_can, 9}};
    EXPECT_EQ(wet_food_line(pet, ItemKind::tuna_cat_treats), "Tuna cat treats (12 left)");
    EXPECT_EQ(wet_food_line(pet, ItemKind::chicken_cat_treats),
              "Crunchy chicken cat treats (0 left)");
    EXPECT_EQ(wet_food_line(pet, ItemKind::chicken_can), "Cans of chicken wet food (2 left)");
    EXPECT_EQ(wet_food_line(pet, ItemKind::tuna_can), "Cans of tuna wet food (1 left)");
}

// ---------------------------------------------------------------- the store

struct SniffCase {
    Species species;
    ItemKind item;
    double like;  // of the item's flavour or toy kind
    const char* text;
    SoundId sound;
};

// Toys: 0.5 and 0.9 are wanted, 0.3 gets a sniff, and -0.31 is ignored. Foods: 0.31 and 0.7 are
// liked, -0.3 gets a sniff, and -0.5 is turned away from. A cat gives only a plain sniff to a
// tennis ball, a gate or litter, even at a like of 1. Wanted and liked lines use the tags-jingle
// sound and the rest use the sniff.
TEST(ReactToNewItem, ThePetSniffsWhatThePlayerLooksAt) {
    const SniffCase cases[] = {
        {Species::dog, ItemKind::tennis_ball, 0.5,
         "Rex grabs at the tennis ball and wags his tail. He wants it!", SoundId::tags_jingle},
        {Species::dog, ItemKind::rope_toy, 0.3, "Rex gives the rope toy a sniff.", SoundId::sniff},
        {Species::dog, ItemKind::rope_toy, -0.31, "Rex ignores the rope toy.", SoundId::sniff},
        {Species::cat, ItemKind::tennis_ball, 1.0, "Misty gives the tennis ball a sniff.",
         SoundId::sniff},
        {Species::cat, ItemKind::tall_pet_gate, 1.0, "Misty gives the extra-tall pet gate a sniff.",
         SoundId::sniff},
        {Species::cat, ItemKind::cat_litter, 1.0, "Misty gives the bag of cat litter a sniff.",
         SoundId::sniff},
        {Species::cat, ItemKind::feather_wand, 0.9,
         "Misty grabs at the feather wand and purrs and rubs against it. She wants it!",
         SoundId::tags_jingle},
        {Species::dog, ItemKind::lamb_dog_food, 0.31,
         "Rex sniffs the lamb and rice dog food and wags his tail. He likes it!",
         SoundId::tags_jingle},
        {Species::dog, ItemKind::chicken_dog_food, -0.3, "Rex sniffs the chicken dog food.",
         SoundId::sniff},
        {Species::cat, ItemKind::tuna_cat_food, -0.5,
         "Misty sniffs the tuna cat food and turns away.", SoundId::sniff},
        {Species::cat, ItemKind::tuna_can, 0.7,
         "Misty sniffs the can of tuna wet food and purrs and rubs against it. She likes it!",
         SoundId::tags_jingle},
    };
    for (const SniffCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? dog() : cat();
        pet.flavor_likes.fill(c.like);
        pet.toy_likes.fill(c.like);
        const Pet before = pet;
        const auto line = react_to_new_item(pet, c.item);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->sound, c.sound);
        // Every reaction line is expected to have pan 0 and not be urgent.
        EXPECT_EQ(line->pan, 0);
        EXPECT_FALSE(line->urgent);
    }
}

}  // namespace
}  // namespace tw
