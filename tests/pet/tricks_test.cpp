/*
 * Exercises the trick rules: per-species name, command, difficulty and pose tables; which tricks a
 * pet can learn from its species and breeds; menus and known-trick lists; seeded practice attempts
 * with their gains, lines and sounds; the come chance; the picture pose for each activity;
 * show-step poses; and treat choice and ordering. Pets come from make_pet with fields overwritten
 * per case. seed_where picks a seed whose first random draw lands on a chosen side of a success
 * chance, so practice_attempt's outcome is fixed without mocking the generator.
 */
#include "pet/tricks.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "breeds/breeds.h"

namespace tw {
namespace {

// Builds a plain boy pet named Rex at x 0.5; age_days chooses the young, grown or old factor used
// in the learning tests.
Pet make_pet(Species species, uint64_t breed, double age_days) {
    Pet pet;
    pet.name = "Rex";
    pet.sex = Sex::boy;
    pet.species = species;
    pet.breed = breed;
    pet.age_days = age_days;
    // The practice test expects a pan of 0 for a pet at this position.
    pet.x = 0.5;
    return pet;
}

// A seed whose next fraction falls below (or not below) the chance.
uint64_t seed_where(bool below, double chance) {
    // Walks multiples of a fixed odd constant until one gives a first fraction on the wanted side;
    // the loop has no bound, so it relies on a chance strictly inside 0 to 1.
    for (uint64_t i = 1;; ++i) {
        const uint64_t seed = i * 0x9E3779B97F4A7C15ULL;
        // The draw is taken from a copy, so the returned seed is the state before the draw, which
        // practice_attempt then consumes the same way.
        uint64_t state = seed;
        if ((random_fraction(state) < chance) == below) return seed;
    }
}

// Breed numbers are rows in per-species tables, so dog row 6 and cat row 6 are different breeds.
constexpr uint64_t poodle = 6;        // trainability 0.9
constexpr uint64_t shorthair = 0;     // a cat that doesn't fetch
constexpr uint64_t siamese = 2;       // a cat that fetches
constexpr uint64_t bengal = 6;        // fetches too
constexpr uint64_t russian_blue = 9;  // the last cat row, no fetch

// The same trick index reads differently by species, e.g. index 1 is shake for dogs and high five
// for cats, while difficulty and pose depend on the trick alone.
TEST(TrickTables, NamesCommandsDifficultiesAndPoses) {
    struct Case {
        Species species;
        int trick;
        const char* name;
        const char* command;
        float difficulty;
        PetPose pose;
    };
    const Case cases[] = {
        {Species::dog, 0, "sit", "Sit!", 1.0f, PetPose::sitting},
        {Species::dog, 1, "shake", "Shake!", 1.6f, PetPose::giving_paw},
        {Species::cat, 1, "high five", "High five!", 1.6f, PetPose::giving_paw},
        {Species::cat, 2, "jump up", "Up!", 2.6f, PetPose::on_back},
        {Species::cat, 4, "come", "Here, kitty! Come!", 1.2f, PetPose::standing},
        {Species::cat, 6, "lie down", "Down!", 1.3f, PetPose::lying_down},
        {Species::dog, 8, "play dead", "Bang! Play dead!", 3.5f, PetPose::playing_dead},
    };
    for (const auto& c : cases) {
        const Trick t = static_cast<Trick>(c.trick);
        EXPECT_EQ(trick_name(c.species, t), c.name) << c.trick;
        EXPECT_EQ(trick_command(c.species, t), c.command) << c.trick;
        // Difficulties are compared exactly as floats, so the table must hold these literals.
        EXPECT_EQ(trick_difficulty(t), c.difficulty) << c.trick;
        EXPECT_EQ(trick_pose_code(t), c.pose) << c.trick;
    }
}

// Dogs get all nine tricks; a cat gets four, plus fetch when its breed, or in a mix either breed,
// can fetch.
TEST(LearnableTricks, DogsLearnAllCatsTheirOwnFew) {
    EXPECT_EQ(learnable_tricks(make_pet(Species::dog, 0, 1000)).size(), 9u);
    const std::vector<Trick> cat_four{Trick::sit, Trick::shake, Trick::come, Trick::roll_over};
    std::vector<Trick> cat_five = cat_four;
    cat_five.push_back(Trick::fetch);
    EXPECT_EQ(learnable_tricks(make_pet(Species::cat, shorthair, 1000)), cat_four);
    EXPECT_EQ(learnable_tricks(make_pet(Species::cat, siamese, 1000)), cat_five);
    EXPECT_EQ(learnable_tricks(make_pet(Species::cat, 40, 1000)), cat_four);  // Russian Blue
    Pet mix = make_pet(Species::cat, shorthair, 1000);
    mix.breed2 = bengal;
    EXPECT_EQ(learnable_tricks(mix), cat_five);

    // With the flag false every fetch entry is dropped, repeats included, and the rest keep their
    // order.
    EXPECT_EQ(allowed_tricks({Trick::fetch, Trick::sit, Trick::fetch}, false),
              std::vector<Trick>{Trick::sit});
}

// The menu follows the learnable list's order, not the enum's: come (4) is listed before jump up
// (2), and the fetch skill of 99 shows nothing because this breed can't learn it.
TEST(TrickMenu, OneLinePerLearnableTrickWithItsLevel) {
    Pet cat = make_pet(Species::cat, russian_blue, 1000);
    cat.skills[0] = 95;   // sit
    cat.skills[1] = 60;   // high five
    cat.skills[4] = 30;   // come
    cat.skills[2] = 0.6;  // jump up
    cat.skills[3] = 99;   // fetch: not learnable for this breed
    EXPECT_EQ(trick_menu(cat),
              (std::vector<std::string>{"Sit: knows it very well", "High five: knows it",
                                        "Come: learning it", "Jump up: just starting"}));
    // Bounds seen here: 0.5 is not learned while 0.6 is just starting, and 59.9 is still learning
    // while 60 already counts as known.
    EXPECT_EQ(learning_level(0.5), "not learned yet");
    EXPECT_EQ(learning_level(59.9), "learning it");
}

// A skill of 60 or more makes a trick known; best_tricks keeps at most three, highest first, with
// ties left in trick order.
TEST(KnownTricks, SixtyIsKnownAndBestKeepsOrderOnTies) {
    Pet dog = make_pet(Species::dog, 0, 1000);
    dog.skills[0] = 59.9;
    dog.skills[5] = 60;
    EXPECT_EQ(known_tricks(dog), std::vector<Trick>{Trick::stay});
    dog.skills[0] = 70;
    dog.skills[3] = 70;
    dog.skills[7] = 90;
    dog.skills[8] = 65;
    EXPECT_EQ(known_tricks(dog), (std::vector<Trick>{Trick::sit, Trick::fetch, Trick::stay,
                                                     Trick::speak, Trick::play_dead}));
    // Speak at 90 leads, then sit and fetch tied at 70 in trick order; play dead at 65 and stay at
    // 60 fall off.
    EXPECT_EQ(best_tricks(dog), (std::vector<Trick>{Trick::speak, Trick::sit, Trick::fetch}));
    // Filtering keeps the caller's order: play dead stays ahead of sit, and come is dropped as
    // unknown.
    EXPECT_EQ(keep_known_tricks(dog, {Trick::play_dead, Trick::come, Trick::sit}),
              (std::vector<Trick>{Trick::play_dead, Trick::sit}));

    Pet cat = make_pet(Species::cat, shorthair, 1000);
    cat.skills[3] = 100;  // fetch, which this cat can't learn, never counts
    EXPECT_TRUE(best_tricks(cat).empty());
}

TEST(PracticeAttempt, YoungDogLearnsByTheRule) {
    // A young Poodle with no skills: T = 0.9 * 0.6, B = T, C = (B * 0.4 + 0.7) * 0.2.
    Pet dog = make_pet(Species::dog, poodle, 200);
    // With trainability 0.9, T is 0.54, chance is (0.216 + 0.7) * 0.2 = 0.1832 and gain is (0.54 +
    // 0.6) * 1.2 = 1.368.
    const double t = breed_traits(dog).trainability * 0.6;
    const double chance = (t * 0.4 + 0.7) * 0.2;
    const double gain = (breed_traits(dog).trainability * 0.6 + 0.6) * 1.2;
    EXPECT_NEAR(trick_gain_factor(dog), gain, 1e-12);

    dog.seed = seed_where(true, chance);
    PracticeAttempt good = practice_attempt(dog, Trick::sit);
    EXPECT_TRUE(good.success);
    // A success adds twelve times the gain, 16.416 in the worked case, and a failure adds four
    // times, 5.472.
    EXPECT_NEAR(dog.skills[0], gain * 12, 1e-9);
    // The praise word follows the pet's sex, and the line's pan comes from its x of 0.5.
    EXPECT_EQ(good.line.text, "Rex sits down nicely. Good boy!");
    EXPECT_EQ(good.line.sound, SoundId::happy_yip);
    EXPECT_EQ(good.line.pan, 0.0f);

    Pet other = make_pet(Species::dog, poodle, 200);
    other.seed = seed_where(false, chance);
    // Replays the two steps practice_attempt takes: the first decides success and the second, r,
    // picks which failure line is used.
    uint64_t after = other.seed;
    xorshift_step(after);
    const uint64_t r = xorshift_step(after);
    PracticeAttempt bad = practice_attempt(other, Trick::sit);
    EXPECT_FALSE(bad.success);
    EXPECT_NEAR(other.skills[0], gain * 4, 1e-9);
    EXPECT_EQ(other.seed, after);  // two draws: the attempt and the line
    const char* lines[] = {"Rex tilts his head and wags, not sure what you want.",
                           "Rex almost gets it, then gets distracted.",
                           "Rex sniffs your hand, hoping for a treat."};
    // The three failure lines are chosen by r modulo 3.
    EXPECT_EQ(bad.line.text, lines[r % 3]);
    EXPECT_EQ(bad.line.sound, SoundId::none);
}

TEST(PracticeAttempt, CatsLearnAtHalfPaceAndSoundTheirOwn) {
    // Cats gain half as fast as dogs, and age 3000 applies the old factor of 0.8.
    Pet cat = make_pet(Species::cat, siamese, 3000);  // old: 0.8
    cat.sex = Sex::girl;
    cat.skills[3] = 99;  // a high skill makes success near certain
    const double gain = (breed_traits(cat).trainability * 0.6 + 0.6) * 0.8 * 0.5;
    EXPECT_NEAR(trick_gain_factor(cat), gain, 1e-12);
    cat.seed = seed_where(true, 0.5);
    // The empty chicken stock doesn't count, but three tuna treats do, so the success line asks
    // for a treat.
    cat.supplies.treats = {{ItemKind::chicken_cat_treats, 0}, {ItemKind::tuna_cat_treats, 3}};
    const PracticeAttempt fetch = practice_attempt(cat, Trick::fetch);
    ASSERT_TRUE(fetch.success);
    // A skill of 99 plus a positive gain is clamped to 100.
    EXPECT_DOUBLE_EQ(cat.skills[3], 100);  // at most 100
    EXPECT_EQ(fetch.line.sound, SoundId::pawsteps);
    EXPECT_EQ(fetch.line.text,
              "You toss a little toy mouse. Rex chases it down and, amazingly, brings it back to "
              "you. Good kitty! Give a treat now (G) to help it stick.");

    cat.seed = seed_where(true, 0.05);
    EXPECT_EQ(practice_attempt(cat, Trick::sit).line.sound, SoundId::meow);
}

// Pronouns follow the pet's sex, and one Trick value can give different sentences for dogs and
// cats.
TEST(PerformanceLine, DogAndCatSentences) {
    Pet dog = make_pet(Species::dog, 0, 1000);
    dog.sex = Sex::girl;
    Pet cat = make_pet(Species::cat, 0, 1000);
    EXPECT_EQ(trick_performance_line(dog, Trick::shake), "Rex lifts her paw and shakes your hand.");
    EXPECT_EQ(trick_performance_line(dog, Trick::play_dead),
              "Rex flops over and plays dead. What an actor!");
    EXPECT_EQ(trick_performance_line(cat, Trick::sit),
              "Rex sits down and wraps his tail around his paws.");
    EXPECT_EQ(trick_performance_line(cat, Trick::speak), "Rex trots right over to you, tail up.");
    EXPECT_EQ(trick_sound(Species::dog, Trick::speak), SoundId::bark);
    EXPECT_EQ(trick_sound(Species::dog, Trick::fetch), SoundId::pawsteps);
}

// A grown pet with no come skill gets its trainability as the chance; skill adds a fraction of the
// gap to 1, then a further 30% of what remains.
TEST(ComeChance, SkillBondAndShyness) {
    Pet dog = make_pet(Species::dog, poodle, 1000);  // grown: T = trainability
    const double b = breed_traits(dog).trainability;
    EXPECT_NEAR(come_chance(dog), b, 1e-12);
    dog.skills[4] = 30;
    // With trainability 0.9 and skill 30: 0.9 + 0.1 * 0.5 * 30 / 900 = 0.901667, then + 0.098333 *
    // 0.3 gives about 0.931167.
    const double sum_b = std::clamp((1 - b) * 0.5 * (30.0 / 900) + b, 0.0, 1.0);
    EXPECT_NEAR(come_chance(dog), sum_b + (1 - sum_b) * 0.3, 1e-12);
    dog.skills[4] = 60;
    // At skill 60 the chance comes out at 0.97 whatever the trainability.
    EXPECT_DOUBLE_EQ(come_chance(dog), 0.97);
    Issue shy;
    shy.kind = IssueKind::shy;
    shy.severity = 1;
    dog.issues = {shy};
    // A shy issue of severity 1 scales the chance by 0.65.
    EXPECT_NEAR(come_chance(dog), 0.97 * 0.65, 1e-12);
}

TEST(PoseForPicture, ByState) {
    Pet pet = make_pet(Species::dog, 0, 1000);
    pet.x = 0.5;
    // At midday with needs slot 5 at 80 the crate pose is lying down; the checks after the loop
    // show either a late hour or a low slot 5 turning it to sleeping.
    pet.hour = 12;
    pet.needs[5] = 80;
    // Sit at 70 and speak at 95 are known, so speak is the best trick and sit the second.
    pet.skills = {70, 0, 0, 0, 0, 0, 0, 95, 0};  // sit, speak known
    struct Case {
        ActivityState state;
        PetPose pose;
    };
    const Case cases[] = {
        {Moving{{}, 0.9, Room::kitchen, 1}, PetPose::running},
        {Moving{{}, 0.9, Room::kitchen, 0}, PetPose::walking},
        {Idle{PetPose::waiting_by_door}, PetPose::waiting_by_door},
        {Eating{}, PetPose::eating},
        {BeingPetted{3, ComfortKind::belly_rub}, PetPose::on_back},
        {BeingPetted{3, ComfortKind::scratch_ears}, PetPose::sitting},
        {Sleeping{}, PetPose::sleeping},
        {InYard{0, 0, 0.9, PetPose::sniffing, 0}, PetPose::walking},
        {InYard{0, 0, 0.503, PetPose::sniffing, 0}, PetPose::sniffing},
        {OnWalk{60, 5, 2, PetPose::potty, WalkKind::normal, 0}, PetPose::potty},
        {OnWalk{60, 5, 0, PetPose::potty, WalkKind::normal, 0}, PetPose::walking},
        {Practicing{Trick::shake, 1, 4, 2, 1, 1}, PetPose::giving_paw},
        {Practicing{Trick::shake, 1, 0, 2, 1, 0}, PetPose::sitting},
        {DoingTrick{Trick::play_dead, 2}, PetPose::playing_dead},
        {Away{10, 0, AwayPlace::store, 0, 0}, PetPose::sniffing},
        {Away{10, 0, AwayPlace::vet, 0, 0}, PetPose::sitting},
        {Away{10, 3, AwayPlace::show, 0, 0}, PetPose::walking},  // dog show, step 3
        {Away{10, 3, AwayPlace::special_show, 1, 0},
         PetPose::sitting},  // contest step 3: sit, the second best
        {Busy{5, PetPose::potty}, PetPose::potty},
        {Grooming{5, GroomKind::nails}, PetPose::lying_down},
        {Grooming{5, GroomKind::bath}, PetPose::standing},
        {OnOddJob{OddJob::pet_sit_dog, 40, 2}, PetPose::playing},
        {OnOddJob{OddJob::hand_out_flyers, 40, 0}, PetPose::walking},
        {OnOddJob{OddJob::shelter_cat_room, 40, 1}, PetPose::sitting},
        {InCrate{}, PetPose::lying_down},
        {Exploring{}, PetPose::walking},
    };
    // The case index is streamed so a failure names which entry broke.
    for (size_t i = 0; i < std::size(cases); ++i) {
        pet.activity = cases[i].state;
        EXPECT_EQ(pose_for_picture(pet), cases[i].pose) << "case " << i;
    }
    pet.activity = InCrate{};
    pet.hour = 22;
    EXPECT_EQ(pose_for_picture(pet), PetPose::sleeping);
    pet.hour = 12;
    pet.needs[5] = 59;
    EXPECT_EQ(pose_for_picture(pet), PetPose::sleeping);
}

// Dog shows stand at step 2 and walk at step 3, cat shows sit, and a trick contest shows the best
// known trick at step 2 and the second at step 3.
TEST(TrickPose, ShowSteps) {
    Pet pet = make_pet(Species::dog, 0, 1000);
    pet.skills = {70, 0, 0, 0, 0, 0, 0, 95, 0};  // best: speak, then sit
    const Show dog_show{0, ShowKind::dog_show, 0};
    const Show contest{0, ShowKind::trick_contest, 1};
    const Show cat_show{1, ShowKind::cat_show, 2};
    EXPECT_EQ(trick_pose(pet, dog_show, 2), PetPose::standing);
    EXPECT_EQ(trick_pose(pet, dog_show, 3), PetPose::walking);
    EXPECT_EQ(trick_pose(pet, cat_show, 3), PetPose::sitting);
    EXPECT_EQ(trick_pose(pet, cat_show, 6), PetPose::sitting);
    EXPECT_EQ(trick_pose(pet, contest, 2), PetPose::standing);  // speak
    EXPECT_EQ(trick_pose(pet, contest, 3), PetPose::sitting);   // sit
    // With only two known tricks, step 4 falls back to sitting.
    EXPECT_EQ(trick_pose(pet, contest, 4), PetPose::sitting);   // no third trick
    EXPECT_EQ(trick_pose(pet, contest, 5), PetPose::standing);
}

// The success line asks for a treat only when the pet owns a species-fitting treat with a positive
// count; cats also accept wet-food cans.
TEST(PracticeAttempt, AsksForATreatOnlyWhenThereIsOneForThePet) {
    struct Case {
        Species species;
        std::vector<TreatStock> treats;
        std::vector<Can> cans;
        bool asks;
    };
    const Case cases[] = {
        {Species::dog, {{ItemKind::chicken_bites, 2}}, {}, true},
        {Species::dog, {{ItemKind::chicken_bites, 0}}, {}, false},
        {Species::dog, {{ItemKind::chicken_cat_treats, 5}}, {}, false},  // cat treats only
        {Species::cat, {}, {{ItemKind::tuna_can, 100}}, true},  // wet food serves as a treat
        {Species::cat, {{ItemKind::bacon_strips, 5}}, {}, false},
    };
    for (const auto& c : cases) {
        Pet pet = make_pet(c.species, 0, 1000);
        // Full skill with a draw under 0.5 makes success certain, as the assert checks.
        pet.skills[0] = 100;
        pet.supplies.treats = c.treats;
        pet.supplies.cans = c.cans;
        pet.seed = seed_where(true, 0.5);
        const PracticeAttempt attempt = practice_attempt(pet, Trick::sit);
        ASSERT_TRUE(attempt.success);
        EXPECT_EQ(attempt.line.text.ends_with(" Give a treat now (G) to help it stick."), c.asks)
            << attempt.line.text;
    }
}

// Treat kinds keep their stock order and skip empty stocks and the other species' treats; only
// cats add can kinds after them, each kind once.
TEST(TrainingTreats, OwnedKindsBySpeciesWithCatsWetFood) {
    Pet dog = make_pet(Species::dog, 0, 1000);
    dog.supplies.treats = {{ItemKind::bacon_strips, 5},
                           {ItemKind::tuna_cat_treats, 3},
                           {ItemKind::chicken_bites, 0},
                           {ItemKind::peanut_butter_cookies, 1}};
    dog.supplies.cans = {{ItemKind::tuna_can, 100}};
    EXPECT_EQ(treat_ids_for_species(dog),
              (std::vector<ItemKind>{ItemKind::bacon_strips, ItemKind::peanut_butter_cookies}));
    EXPECT_EQ(owned_treat_kinds(dog),
              (std::vector<ItemKind>{ItemKind::bacon_strips, ItemKind::peanut_butter_cookies}));

    Pet cat = make_pet(Species::cat, 0, 1000);
    cat.supplies.treats = {{ItemKind::tuna_cat_treats, 1}, {ItemKind::chicken_bites, 9}};
    // The two chicken can entries show up as one kind.
    cat.supplies.cans = {
        {ItemKind::chicken_can, 5}, {ItemKind::chicken_can, 9}, {ItemKind::tuna_can, 3}};
    EXPECT_EQ(treat_ids_for_species(cat), (std::vector<ItemKind>{ItemKind::tuna_cat_treats}));
    EXPECT_EQ(owned_treat_kinds(cat),
              (std::vector<ItemKind>{ItemKind::tuna_cat_treats, ItemKind::chicken_can,
                                     ItemKind::tuna_can}));

    // A pet with no supplies has no best-liked treat.
    Pet none = make_pet(Species::dog, 0, 1000);
    EXPECT_FALSE(best_liked_treat(none).has_value());
}

// Sorting puts the healthy treats first, then orders by flavour liking, and leaves ties in input
// order.
TEST(TrainingTreats, HealthyFirstThenFlavourTiesKeepOrder) {
    Pet dog = make_pet(Species::dog, 0, 1000);
    // With every like at zero only the health split applies, so each group keeps its input order.
    dog.flavor_likes = {};
    std::vector<ItemKind> items{
        ItemKind::bacon_strips, ItemKind::peanut_butter_cookies, ItemKind::chicken_bites,
        ItemKind::sweet_potato_chews};
    sort_treats_by_preference(dog, items);
    EXPECT_EQ(items,
              (std::vector<ItemKind>{ItemKind::chicken_bites, ItemKind::sweet_potato_chews,
                                     ItemKind::bacon_strips, ItemKind::peanut_butter_cookies}));

    dog.flavor_likes[4] = 0.5;  // bacon, a little more than chicken
    dog.flavor_likes[6] = 0.9;  // peanut butter
    dog.flavor_likes[7] = 0.2;  // sweet potato
    items = {ItemKind::bacon_strips, ItemKind::peanut_butter_cookies, ItemKind::chicken_bites,
             ItemKind::sweet_potato_chews};
    sort_treats_by_preference(dog, items);
    // Health outranks liking: peanut butter at 0.9 still ends up behind both healthy treats.
    EXPECT_EQ(items,
              (std::vector<ItemKind>{ItemKind::sweet_potato_chews, ItemKind::chicken_bites,
                                     ItemKind::peanut_butter_cookies, ItemKind::bacon_strips}));

    dog.supplies.treats = {{ItemKind::bacon_strips, 1},
                           {ItemKind::peanut_butter_cookies, 1},
                           {ItemKind::chicken_bites, 1},
                           {ItemKind::sweet_potato_chews, 1}};
    // The best-liked treat is the first owned kind after this ordering.
    EXPECT_EQ(best_liked_treat(dog), ItemKind::sweet_potato_chews);
}

}  // namespace
}  // namespace tw
