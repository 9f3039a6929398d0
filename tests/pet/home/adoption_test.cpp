/*
 * Tests how pets join a household. check_adoption_limits refuses when the pet count has reached
 * the Settings cap, and checks that before the fee. adopt_pet charges the fee, moves the
 * newcomer's supplies into the household, places it, and draws a first-meeting score and timer
 * with each pet already there. The shelter draws four candidates from the household seed and
 * describes them with describe_candidate. adopt_from_shelter checks limits and name clashes before
 * adopting the pick and dropping the rest.
 */
#include "pet/home/adoption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "breeds/breeds.h"
#include "pet/home/home_fixtures.h"
#include "pet/issues.h"
#include "pet/pet.h"
#include "pet/store.h"
#include "sound/sound_id.h"

namespace tw {
namespace {

// Keeps only the text of each line and drops sound, pan and urgency, for whole-narration
// comparisons.
std::vector<std::string> texts(const Lines& lines) {
    std::vector<std::string> out;
    for (const NarrationLine& line : lines)
        out.push_back(line.text);
    return out;
}

// A household around a grown Golden Retriever boy named Rex, $210 and the
// starter supplies.
Household rex_household() {
    // Age 1 is a grown dog, which describe_candidate reports as 3 years old. The clock of 30000 is
    // the value each newcomer is expected to take on.
    Pet rex = new_pet(Species::dog, "Rex", Sex::boy, 1, false, 0, "golden", 1, 4242);
    rex.easygoing = 1;
    rex.clock = 30000;
    return new_household(std::move(rex));
}

Pet golden(std::string name, Sex sex) {
    // Seed 99 and easygoing 1 are the same on every call, so these dogs differ only in name and
    // sex.
    Pet pet = new_pet(Species::dog, name, sex, 1, false, 0, "cream", 1, 99);
    pet.easygoing = 1;
    return pet;
}

// A Bengal with the "others" issue at full strength never gets on with a
// grumpy Chihuahua at first, whatever the draw.
Pet grumpy_bengal(std::string name) {
    Pet pet = new_pet(Species::cat, name, Sex::girl, 6, false, 0, "black", 1, 555);
    pet.easygoing = 0;
    pet.issues = {Issue{1.0, 0, IssueKind::others, 1}};
    return pet;
}

// ---------------------------------------------------------------- limits

TEST(AdoptionLimits, PetCapComesBeforeTheFeeAndCountsEveryPet) {
    Household household = new_household(test::make_pet(Species::dog, "A", 1));
    for (uint64_t id = 2; id <= 4; ++id)
        household.pets.push_back(test::make_pet(Species::dog, "P", id));
    // One of the four pets is dying, and it still counts toward the cap.
    household.pets[3].dying = 100.0;
    household.supplies.money = 200;
    // Cap 4 with 4 pets refuses even though $200 covers the fee. Cap 3 gives the same message with
    // 3 in the parentheses.
    EXPECT_EQ(check_adoption_limits(household, 4, shelter_fee),
              "You have 4 pets, the most allowed by Settings (4). You can change that in "
              "Settings.");
    household.supplies.money = 0;
    EXPECT_EQ(check_adoption_limits(household, 3, adoption_fee),
              "You have 4 pets, the most allowed by Settings (3). You can change that in "
              "Settings.");
    // Only with room under a cap of 6 does the fee check run, here against a fee passed as the
    // plain number 15.
    EXPECT_EQ(check_adoption_limits(household, 6, 15),
              "The adoption fee is $15, and you have $0. Good care earns more every day.");
}

TEST(AdoptionLimits, TheFeeAgainstTheMoney) {
    Household household = new_household(test::make_pet(Species::dog, "A", 1));
    household.supplies.money = 14;
    EXPECT_EQ(check_adoption_limits(household, 4, shelter_fee),
              "The adoption fee is $15, and you have $14. Good care earns more every day.");
    // Money one short of a fee is refused and the exact fee passes: $29 covers the $15 shelter fee
    // but not the $30 adoption fee.
    household.supplies.money = 29;
    EXPECT_EQ(check_adoption_limits(household, 4, shelter_fee), std::nullopt);
    EXPECT_EQ(check_adoption_limits(household, 4, adoption_fee),
              "The adoption fee is $30, and you have $29. Good care earns more every day.");
    // The refusal needs money below the fee, not money at zero or less. -5 is below a fee of 0,
    // and the message puts the sign after the dollar.
    household.supplies.money = -5;
    EXPECT_EQ(check_adoption_limits(household, 4, 0),
              "The adoption fee is $0, and you have $-5. Good care earns more every day.");
}

// ---------------------------------------------------------------- adopt_pet

TEST(AdoptPet, FirstCatInADogHouseholdBringsTheBoxAndThePost) {
    Household household = rex_household();
    Pet misty = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 777);
    misty.easygoing = 0.5;
    // The id is saved before the move so the pet that joined can be matched afterwards.
    const uint64_t misty_id = misty.id;
    const Lines lines = adopt_pet(household, std::move(misty), adoption_fee);

    // One welcome line plus one meeting line, since Rex is the only pet already there.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "Welcome home, Misty! You paid the $30 adoption fee; you have $180 left. She came "
              "with a bag of food, a toy, some litter, a litter box, a scratching post and a "
              "basic plastic carrier.");
    EXPECT_EQ(lines[0].sound, SoundId::meow);
    // The welcome has no pan, carries the cat's meow and is not urgent.
    EXPECT_EQ(lines[0].pan, 0.0f);
    EXPECT_FALSE(lines[0].urgent);

    // 210 minus the 30 adoption fee leaves 180. As the first cat, she also sets the litter box and
    // scratching post flags, which is why the welcome lists them.
    EXPECT_EQ(household.supplies.money, 180);
    EXPECT_EQ(household.litter_box, 1);
    EXPECT_EQ(household.post, 1);
    // Rex's bag and toy, then hers; her litter joins; her $210 does not.
    ASSERT_EQ(household.supplies.food.size(), 2u);
    EXPECT_EQ(store_item(household.supplies.food[1].item).species, Species::cat);
    ASSERT_EQ(household.supplies.toys.size(), 2u);
    EXPECT_EQ(household.supplies.toys[1].kind, ToyKind::crinkle_ball);
    // Her 15 of litter is the whole total here, and the next test's second cat brings it to 30.
    EXPECT_EQ(household.supplies.litter, 15);

    ASSERT_EQ(household.pets.size(), 2u);
    const Pet& joined = household.pets[1];
    EXPECT_EQ(joined.id, misty_id);
    // The newcomer's own supplies are left empty once they are moved into the household's.
    EXPECT_TRUE(test::is_empty(joined.supplies));
    EXPECT_EQ(joined.room, Room::living_room);
    EXPECT_EQ(joined.x, 0.3);
    ASSERT_TRUE(std::holds_alternative<Idle>(joined.activity));
    EXPECT_EQ(std::get<Idle>(joined.activity).pose, PetPose::standing);
    EXPECT_EQ(joined.clock, 30000);
    // Her crate goes to the bedroom. The bathroom test below shows it moves when a dog's crate is
    // already there.
    EXPECT_EQ(joined.crate_room, Room::bedroom);
    EXPECT_EQ(joined.house.fresh, 1);
}

TEST(AdoptPet, ASecondCatBringsOnlyLitter) {
    Household household = rex_household();
    adopt_pet(household, new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 7),
              adoption_fee);
    const Lines lines =
        adopt_pet(household, new_pet(Species::cat, "Tom", Sex::boy, 4, false, 0, "white", 2, 8), 0);
    // Box and post are listed only for the first cat. His litter still adds 15, making 30.
    EXPECT_EQ(lines[0].text,
              "Welcome home, Tom! He came with a bag of food, a toy, some litter and a basic "
              "plastic carrier.");
    EXPECT_EQ(household.supplies.money, 180);
    EXPECT_EQ(household.supplies.litter, 30);
    // The second cat's crate also goes to the bedroom: only a crate of the other species moves it.
    EXPECT_EQ(household.pets[2].crate_room, Room::bedroom);
}

TEST(AdoptPet, ADogBringsItsCrateAndTheShelterFeeCanLeaveNothing) {
    Household household = rex_household();
    // Exactly the $15 shelter fee is on hand, so the adoption goes through and leaves $0.
    household.supplies.money = 15;
    const Lines lines = adopt_pet(household, golden("Lady", Sex::girl), shelter_fee);
    EXPECT_EQ(lines[0].text,
              "Welcome home, Lady! You paid the $15 adoption fee; you have $0 left. She came "
              "with a bag of food, a toy and a basic crate.");
    EXPECT_EQ(lines[0].sound, SoundId::happy_yip);
    // A dog sets neither the litter box nor the post, and its own crate goes to the living room.
    EXPECT_EQ(household.litter_box, 0);
    EXPECT_EQ(household.post, 0);
    EXPECT_EQ(household.pets[1].crate_room, Room::living_room);
}

TEST(AdoptPet, FirstMeetingsFollowTheWelcomeInHouseholdOrder) {
    Household household = rex_household();
    household.pets.push_back(grumpy_bengal("Tigger"));
    // The fixed id 77 lets Tigger's relationship entry be told apart from Rex's.
    household.pets[1].id = 77;
    Pet lady = golden("Lady", Sex::girl);
    const uint64_t lady_id = lady.id;

    // The draws the meetings take: a score part, then a timer, per pet.
    Household expected = household;
    // Working on a copy leaves the real household's seed untouched, so adopt_pet starts from the
    // same seed and should come to the same values.
    const double rex_score = first_meeting_score(expected, lady, expected.pets[0]);
    const double rex_timer = random_fraction(expected.seed) * 180.0 + 60.0;
    const double tigger_score = first_meeting_score(expected, lady, expected.pets[1]);
    const double tigger_timer = random_fraction(expected.seed) * 180.0 + 60.0;

    const Lines lines = adopt_pet(household, std::move(lady), 0);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Welcome home, Lady! She came with a bag of food, a toy and a basic crate.",
                  "Lady and Rex sniff each other and seem to like each other.",
                  "Lady and Tigger aren't sure about each other yet. Give them time, and keep "
                  "them apart if they squabble."}));
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].sound, SoundId::none);
        EXPECT_FALSE(lines[i].urgent);
    }
    // Matching seeds show adopt_pet made exactly these four draws and no others.
    EXPECT_EQ(household.seed, expected.seed);
    ASSERT_EQ(household.rels.size(), 2u);
    // Each entry has the newcomer as pet_a and an existing pet as pet_b, one per existing pet, in
    // household order.
    EXPECT_EQ(household.rels[0].pet_a, lady_id);
    EXPECT_EQ(household.rels[0].pet_b, household.pets[0].id);
    EXPECT_EQ(household.rels[0].score, rex_score);
    EXPECT_EQ(household.rels[0].next_moment, rex_timer);
    EXPECT_EQ(household.rels[1].pet_b, 77u);
    EXPECT_EQ(household.rels[1].score, tigger_score);
    EXPECT_EQ(household.rels[1].next_moment, tigger_timer);
    // A fraction in [0, 1) times 180 plus 60 puts each timer in [60, 240); a fraction of 0.5 gives
    // 150.
    EXPECT_GE(rex_timer, 60);
    EXPECT_LT(tigger_timer, 240);
}

TEST(AdoptPet, CrateGoesWhereNoPetOfTheOtherSpeciesHasOne) {
    Household household = rex_household();
    // With the dog's crate in the bedroom, the cat's crate goes to the bathroom instead.
    household.pets[0].crate_room = Room::bedroom;
    adopt_pet(household, new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 7), 0);
    EXPECT_EQ(household.pets[1].crate_room, Room::bathroom);
}

// ---------------------------------------------------------------- shelter

TEST(Shelter, SecondAndFourthAreCatsAndNamesAreFreeAndDistinct) {
    // Several seeds, small and patterned, keep the checks from resting on one draw.
    for (uint64_t seed : {1ull, 2ull, 3ull, 0x1234ull, 0xFEEDull, 987654321ull}) {
        Household household = rex_household();
        // The name has spaces and lower case. The check that no candidate is called Mittens relies
        // on names being compared after trimming and without regard to case.
        household.pets.push_back(test::make_pet(Species::cat, " mittens ", 9));
        // The seed is spread over its bits and its lowest bit is set, so no test seed is zero.
        household.seed = seed * 0x9E3779B97F4A7C15ULL | 1;
        const std::vector<std::string> rows = refresh_shelter_candidates(household);
        ASSERT_EQ(household.candidates.size(), 4u);
        ASSERT_EQ(rows.size(), 4u);
        std::set<std::string> names;
        for (size_t i = 0; i < 4; ++i) {
            const Pet& pet = household.candidates[i];
            SCOPED_TRACE(pet.name);
            EXPECT_EQ(rows[i], describe_candidate(pet));
            // Positions 1 and 3 are always cats; positions 0 and 2 may be either species.
            if (i == 1 || i == 3) {
                EXPECT_EQ(pet.species, Species::cat);
            }
            EXPECT_FALSE(pet_name_in_use(household, pet.name));
            EXPECT_NE(pet.name, "Mittens");
            names.insert(pet.name);
            // A mix never names the same breed twice.
            if (pet.breed2) {
                EXPECT_NE(*pet.breed2, pet.breed);
            }
            // Ages take three values: 70 days, and 3 and 9 years of 365.25 days each (1095.75 and
            // 3287.25).
            EXPECT_TRUE(pet.age_days == 70 || pet.age_days == 1095.75 || pet.age_days == 3287.25);
            // The colour must be one that the breed, or the breed pair, allows.
            const auto colors = breed_colors(pet.species, pet.breed, pet.breed2.has_value(),
                                             pet.breed2.value_or(0));
            EXPECT_NE(std::find(colors.begin(), colors.end(), pet.color), colors.end());
        }
        EXPECT_EQ(names.size(), 4u);
    }
}

TEST(Shelter, TheSameSeedOffersTheSameAnimalsAndTheNextVisitOthers) {
    Household a = rex_household();
    Household b = rex_household();
    const auto first = refresh_shelter_candidates(a);
    // b starts from the same seed as a and gets the same four. The second call on a draws from the
    // seed the first call advanced, so it gets other animals.
    EXPECT_EQ(refresh_shelter_candidates(b), first);
    EXPECT_NE(refresh_shelter_candidates(a), first);
    EXPECT_EQ(a.candidates.size(), 4u);
}

TEST(Shelter, FixedSeedOffersTheseAnimals) {
    Household household = rex_household();
    household.seed = 0x0123456789ABCDEFULL;
    // Species, names, breeds, colours, ages and sexes follow the draws in
    // their order; personalities and issues come from each animal's own seed.
    EXPECT_EQ(refresh_shelter_candidates(household),
              (std::vector<std::string>{
                  "Smudge, a boy, 3 years old, Domestic Shorthair cat, gray tabby. Calm, and "
                  "loves a cozy nap.",
                  "Marble, a boy, kitten, Persian cat, orange tabby. Calm, and loves a cozy nap. "
                  "Marble meows a lot.",
                  "Dottie, a girl, puppy, Poodle and Yorkshire Terrier mix dog, apricot. "
                  "Easygoing and relaxed.",
                  "Clementine, a girl, 3 years old, Maine Coon cat, gray tabby. Very friendly, "
                  "and gets along with almost everyone."}));
}

TEST(Shelter, AllCatNamesTakenStopsAfterAHundredNames) {
    Household household = rex_household();
    // Every cat name in the list is taken; ids from 10 up keep them apart from Rex.
    for (size_t i = 0; i < cat_names.size(); ++i)
        household.pets.push_back(test::make_pet(Species::cat, std::string(cat_names[i]), 10 + i));
    const auto rows = refresh_shelter_candidates(household);
    // The first animal may be a dog; the second is always a cat, and no cat
    // name is free, so the shelter gives up there.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(household.candidates[0].species, Species::dog);
}

TEST(Shelter, AdoptingTakesThePickAndDropsTheOthers) {
    Household household = rex_household();
    household.supplies.money = 15;
    Pet socks = new_pet(Species::cat, "Socks", Sex::boy, 0, false, 0, "white", 1, 31);
    socks.easygoing = 0.5;
    // Both issues are strong, but only noisy has a last field of 1; the chews issue with 0 never
    // shows in the lines.
    socks.issues = {Issue{0.8, 0, IssueKind::noisy, 1}, Issue{0.8, 0, IssueKind::chews, 0}};
    // Socks sits in the middle, so index 1 picks him and the test can check that the other two are
    // dropped.
    household.candidates = {golden("Scout", Sex::girl), socks, golden("Hank", Sex::boy)};

    // Index 1 under a cap of 4. The shelter fee of $15 takes the household's whole $15.
    const Lines lines = adopt_from_shelter(household, 1, 4);
    const auto got = texts(lines);
    // Four lines: the welcome, the meeting with Rex (not checked here), the indoor-cat note and
    // the note on his known issue.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0],
              "Welcome home, Socks! You paid the $15 adoption fee; you have $0 left. He came "
              "with a bag of food, a toy, some litter, a litter box, a scratching post and a "
              "basic plastic carrier.");
    EXPECT_EQ(got[2],
              "Socks starts out as an indoor cat. \"Indoor or in-and-out cat\" in the Things to "
              "do list changes that.");
    EXPECT_EQ(got[3],
              "The shelter said Socks meows a lot. With good care, time and training, that "
              "usually gets better. Health tells you how he's coming along.");
    EXPECT_EQ(lines[3].sound, SoundId::none);
    EXPECT_TRUE(household.candidates.empty());
    ASSERT_EQ(household.pets.size(), 2u);
    EXPECT_EQ(household.pets[1].name, "Socks");
}

TEST(Shelter, ADogWithoutKnownIssuesGetsOnlyTheAdoptionLines) {
    Household household = rex_household();
    household.candidates = {golden("Scout", Sex::girl)};
    const Lines lines = adopt_from_shelter(household, 0, 4);
    // A dog with no known issue gets no indoor note and no issue note, which leaves the welcome
    // and the meeting with Rex.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "Scout and Rex sniff each other and seem to like each other.");
    // Rex's $210 less the $15 shelter fee.
    EXPECT_EQ(household.supplies.money, 195);
}

TEST(Shelter, RefusalsAndPicksThatAreGoneChangeNothing) {
    Household household = rex_household();
    household.candidates = {golden("Scout", Sex::girl)};
    // One dollar short of the shelter fee: the refusal is a single soundless line, and the
    // candidate stays.
    household.supplies.money = 14;
    Lines lines = adopt_from_shelter(household, 0, 4);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "The adoption fee is $15, and you have $14. Good care earns more every day.");
    EXPECT_EQ(lines[0].sound, SoundId::none);
    EXPECT_EQ(household.candidates.size(), 1u);

    household.supplies.money = 100;
    // The cap is checked before the pick's index, so index 1, which is past the one-candidate
    // list, still gets the cap message.
    EXPECT_EQ(adopt_from_shelter(household, 1, 1)[0].text,
              "You have 1 pet, the most allowed by Settings (1). You can change that in "
              "Settings.");
    // With room under cap 4, an index past the list returns no lines and leaves pets, candidates
    // and money as they were.
    EXPECT_TRUE(adopt_from_shelter(household, 1, 4).empty());
    EXPECT_EQ(household.pets.size(), 1u);
    EXPECT_EQ(household.candidates.size(), 1u);
    EXPECT_EQ(household.supplies.money, 100);
}

TEST(Shelter, ANameTakenSinceTheVisitIsNotAdoptedTwice) {
    Household household = rex_household();
    // REX differs from Rex only in case, and the clash is still caught.
    household.candidates = {golden("REX", Sex::girl)};
    const uint64_t seed = household.seed;
    const Lines lines = adopt_from_shelter(household, 0, 4);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You already have a pet named REX. Please pick another name.");
    EXPECT_EQ(household.pets.size(), 1u);
    EXPECT_EQ(household.supplies.money, 210);
    // The seed is unchanged, so the clash is found before any meeting draw is made.
    EXPECT_EQ(household.seed, seed);
}

// ---------------------------------------------------------------- descriptions

struct Described {
    // Each case sets breed, easygoing, bond and an optional shy issue, and gives the personality
    // sentence expected at the end of the text.
    const char* why;
    Species species;
    uint64_t breed;
    double easygoing;
    double bond;
    bool shy;
    const char* personality;
};

TEST(DescribeCandidate, PersonalityFirstMatchWins) {
    const Described cases[] = {
        {"friendly breed", Species::dog, 1, 0.9, 70, false,
         "Very friendly, and gets along with almost everyone."},
        {"easygoing", Species::dog, 4, 0.75, 70, false, "Easygoing and relaxed."},
        {"energetic", Species::dog, 3, 0.1, 70, false, "Full of energy and loves to play."},
        {"low bond", Species::dog, 4, 0.1, 29.9, false,
         "Shy at first, but sweet once you get to know each other."},
        {"sleepy breed", Species::cat, 4, 0.1, 40, false, "Calm, and loves a cozy nap."},
        {"calm breed", Species::cat, 8, 0.1, 40, false, "Calm, and loves a cozy nap."},
        {"nothing special", Species::dog, 4, 0.1, 70, false, "Curious and affectionate."},
        {"shy and energetic", Species::dog, 3, 0.9, 70, true, "Full of energy and loves to play."},
        {"shy and friendly", Species::dog, 1, 0.9, 70, true,
         "Sweet, once you get to know each other."},
    };
    // Worked pairs: on breed 4, bond 29.9 gives the shy-at-first sentence and bond 70 the curious
    // one. Easygoing 0.75 counts as easygoing and 0.1 does not. An energetic breed keeps its
    // sentence even at 0.9 and with a shy issue, while the friendly breed's sentence changes for a
    // shy pet.
    for (const Described& c : cases) {
        SCOPED_TRACE(c.why);
        Pet pet = new_pet(c.species, "Scout", Sex::girl, c.breed, false, 0, "x", 1, 5);
        pet.easygoing = c.easygoing;
        pet.bond = c.bond;
        if (c.shy) pet.issues = {Issue{0.8, 0, IssueKind::shy, 1}};
        const std::string text = describe_candidate(pet);
        // Only the end of the text is compared, so name, age and breed do not matter here. A shy
        // issue adds its own sentence after the personality.
        const std::string tail =
            c.personality + std::string(c.shy ? " Scout is a little shy." : "");
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
}

TEST(DescribeCandidate, WholeTexts) {
    // Age 0 reads as puppy or kitten, 1 as 3 years old and 2 as 9 years old.
    Pet puppy = new_pet(Species::dog, "Scout", Sex::girl, 4, false, 0, "tricolor", 0, 5);
    puppy.easygoing = 0.1;
    EXPECT_EQ(describe_candidate(puppy),
              "Scout, a girl, puppy, Beagle dog, tricolor. Curious and affectionate.");

    Pet mix = new_pet(Species::dog, "Hank", Sex::boy, 4, true, 6, "white", 1, 5);
    mix.easygoing = 0.1;
    // The noisy and leash issues, both with a last field of 1, are joined by "and" after the
    // personality; the chews issue with 0 is left out.
    mix.issues = {Issue{0.8, 0, IssueKind::noisy, 1}, Issue{0.9, 0, IssueKind::leash, 1},
                  Issue{0.9, 0, IssueKind::chews, 0}};
    EXPECT_EQ(describe_candidate(mix),
              "Hank, a boy, 3 years old, Beagle and Poodle mix dog, white. Curious and "
              "affectionate. Hank barks a lot and pulls on the leash.");

    Pet kitten = new_pet(Species::cat, "Boots", Sex::boy, 9, false, 0, "gray", 0, 5);
    kitten.easygoing = 0.1;
    // Bond 40 with low easygoing gives the calm sentence for this cat breed.
    kitten.bond = 40;
    EXPECT_EQ(describe_candidate(kitten),
              "Boots, a boy, kitten, Russian Blue cat, gray. Calm, and loves a cozy nap.");

    Pet senior = new_pet(Species::cat, "Marble", Sex::girl, 5, false, 0, "cream", 2, 5);
    // Easygoing and bond are left as new_pet sets them, and this breed is described as very
    // friendly.
    EXPECT_EQ(describe_candidate(senior),
              "Marble, a girl, 9 years old, Ragdoll cat, cream. Very friendly, and gets along "
              "with almost everyone.");
}

}  // namespace
}  // namespace tw
