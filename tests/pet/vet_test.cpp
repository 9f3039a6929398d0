/*
 * Tests vet visits from leaving to coming home. go_to_vet charges the visit, picks its kind and
 * sets the pet Away at the vet. advance_activity or advance_vet_visit then narrates each stage
 * through to the outcome, which cures, comforts, saves or loses the pet and brings it home. The
 * helpers build pets with money or a dying countdown, find the vet's Away state, and either run a
 * whole visit tick by tick or jump to its last call. seed_drawing steers the random draws. Several
 * tests compare the seed afterward to count how many random fractions a step took.
 */
#include "pet/vet.h"

#include <gtest/gtest.h>

#include "care_pets.h"
#include "pet/activity_advance.h"
#include "pet/activity_start.h"
#include "pet/illness.h"
#include "pet/rooms.h"
#include "pet/tick.h"

namespace tw {
namespace {

using namespace care_test;

// The door sound is expected at the pan place_pan gives for x = 0.84, the spot where go_to_vet
// puts the pet both when it leaves and when it comes home.
const float front_door = place_pan(0.84);

// Only money differs from the shared dog, so a visit's price reads straight off the change in
// supplies.money.
Pet dog_with_money(int64_t money) {
    Pet pet = dog();
    pet.supplies.money = money;
    return pet;
}

// Having dying set is what makes go_to_vet treat the pet as an emergency; 1800 is the countdown
// dying_warning_line reports per 60, so about 30 minutes.
Pet dying_dog(Illness illness, int64_t money) {
    Pet pet = dog_with_money(money);
    pet.sick = illness;
    pet.dying = 1800.0;
    pet.activity = Idle{PetPose::lying_down};
    return pet;
}

// Returns null for any other activity, including an Away at the store or a show, so callers can
// take null as "not at the vet".
const Away* vet_visit(const Pet& pet) {
    const auto* away = std::get_if<Away>(&pet.activity);
    return away && away->place == AwayPlace::vet ? away : nullptr;
}

// Runs the visit under way with one-second ticks until the pet is home (or
// gone); each element is the lines of one tick.
std::vector<Lines> run_visit(Pet& pet) {
    std::vector<Lines> ticks;
    // Stops once the pet is home or has died; the cap of 100 ticks ends the loop even if a visit
    // never finishes, and the tick-count assertions then fail instead of hanging.
    while (vet_visit(pet) && !pet.death && ticks.size() < 100) {
        Lines lines;
        // One second per tick; year 2024, month 3, day 5 is what later shows as March 5, 2024 in
        // last_vet.
        advance_activity(pet, 1.0, 12, 2024, 3, 5, lines);
        ticks.push_back(std::move(lines));
    }
    return ticks;
}

// The visit's last tick, from a state where only the outcome is left.
Lines finish_visit(Pet& pet, VetVisitKind kind, Prognosis prognosis = Prognosis::easy) {
    Lines lines;
    // Kind and prognosis go in as the raw bytes the Away state keeps in kind and level; the date
    // matches run_visit's.
    advance_vet_visit(pet, static_cast<uint8_t>(kind), static_cast<uint8_t>(prognosis), 0, 2, 2024,
                      3, 5, lines);
    return lines;
}

// ---------------------------------------------------------------- a checkup

TEST(VetCheckup, FromLeavingToComingHome) {
    Pet pet = dog_with_money(210);
    pet.checkup_in = -50;
    pet.reminded = 2;
    // $210 minus the $40 checkup leaves $170, and a single door line is the only narration on
    // leaving.
    const Lines leaving = go_to_vet(pet, VetVisitKind::checkup);
    ASSERT_EQ(leaving.size(), 1u);
    EXPECT_EQ(leaving[0].text,
              "You drive Rex to the vet. The visit costs $40; you have $170 left.");
    EXPECT_EQ(leaving[0].sound, SoundId::door);
    EXPECT_EQ(leaving[0].pan, front_door);
    EXPECT_EQ(pet.supplies.money, 170);
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_EQ(pet.x, 0.84);
    const Away* away = vet_visit(pet);
    ASSERT_NE(away, nullptr);
    // away_time 20 matches the 20 one-second ticks that run_visit takes below.
    EXPECT_EQ(away->away_time, 20);
    EXPECT_EQ(away->step, 0);
    // Kind 0 is the checkup; the tests below use 1 for treatment and 2 for an emergency.
    EXPECT_EQ(away->kind, 0);

    const std::vector<Lines> ticks = run_visit(pet);
    ASSERT_EQ(ticks.size(), 20u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        // Only ticks 5, 10 and 20 speak: the exam, the shots, then the result with the trip home;
        // every other tick is silent.
        if (i == 4 || i == 9 || i == 19) continue;
        EXPECT_TRUE(ticks[i].empty()) << "tick " << i + 1;
    }
    EXPECT_EQ(texts(ticks[4]),
              std::vector<std::string>{"The vet looks Rex over, checks his ears and teeth, and "
                                       "listens to his heart."});
    EXPECT_EQ(ticks[4][0].sound, SoundId::sniff);
    EXPECT_EQ(texts(ticks[9]),
              std::vector<std::string>{"Rex gets his shots. He hardly notices! The vet says Rex's "
                                       "coat and nails look great."});
    EXPECT_EQ(texts(ticks[19]),
              (std::vector<std::string>{"All done. Rex is up to date on his checkup and shots for "
                                        "another month. That makes getting sick much less likely.",
                                        "You bring Rex back home."}));
    EXPECT_EQ(ticks[19][1].sound, SoundId::door);
    EXPECT_EQ(ticks[19][1].pan, front_door);

    EXPECT_EQ(pet.last_vet, "March 5, 2024 (checkup and shots)");
    // 2592000 seconds is 30 days of 86400, the month the closing line promises; the overdue -50
    // and the reminder count of 2 are both reset.
    EXPECT_EQ(pet.checkup_in, 2592000);
    EXPECT_EQ(pet.reminded, 0);
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_EQ(pet.x, 0.84);
    ASSERT_TRUE(std::holds_alternative<Idle>(pet.activity));
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::standing);
    // Back home the pet stands idle in the living room at the door spot, with idle_timer at 20.
    EXPECT_EQ(pet.idle_timer, 20);
}

// Each grooming value below 40 adds its advice in coat, nails, bath order, while exactly 40 adds
// nothing; two items join with "and", three with a comma and then "and".
TEST(VetCheckup, TheVetsGroomingAdvice) {
    struct Case {
        std::array<double, 3> grooming;
        const char* advice;
    };
    const Case cases[] = {
        {{39, 40, 90}, "The vet says it's time to brush that coat."},
        {{90, 10, 39.9}, "The vet says it's time to trim those nails and give a bath."},
        {{0, 0, 0}, "The vet says it's time to brush that coat, trim those nails and give a bath."},
    };
    for (const Case& c : cases) {
        Pet pet = cat();
        pet.grooming = c.grooming;
        // Away at step 1 with vet kind 0 puts the call at the shots stage, which is the stage that
        // carries the advice.
        pet.activity = Away{11, 1, AwayPlace::vet, 0, 0};
        Lines lines;
        advance_vet_visit(pet, 0, 0, 9, 1, 2024, 3, 5, lines);
        EXPECT_EQ(texts(lines), std::vector<std::string>{std::string("Misty gets her shots. She "
                                                                     "hardly notices! ") +
                                                         c.advice});
    }
}

// A single call made from step 0 of a 20-second treatment yields the lines of all four stages in
// order, so stages passed over in one call are still narrated.
TEST(VetVisit, AVisitThatEndsInOneCallStillTellsEveryStepInOrder) {
    Pet pet = dog();
    pet.sick = Illness::tummy;
    pet.activity = Away{20, 0, AwayPlace::vet, 1, 0};
    Lines lines;
    // Tummy's cure chance is 1, so no seed steering is needed; December 31, 2023 goes into
    // last_vet with "(treatment)".
    advance_vet_visit(pet, 1, 0, -0.5, 0, 2023, 12, 31, lines);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "The vet looks Rex over, checks his ears and teeth, and listens to his heart.",
                  "The vet says: \"Don't worry. This is easy to fix. Rex will be fine.\"",
                  "Good news: Rex is all better!", "You bring Rex back home."}));
    EXPECT_EQ(pet.last_vet, "December 31, 2023 (treatment)");
}

// Month 0 becomes January and month 13 becomes December, while the day and year pass through
// unchanged.
TEST(VetVisit, TheDateTakesOutOfRangeMonthsAsTheNearestOne) {
    Pet pet = dog();
    finish_visit(pet, VetVisitKind::checkup);
    EXPECT_EQ(pet.last_vet, "March 5, 2024 (checkup and shots)");
    Lines lines;
    advance_vet_visit(pet, 0, 0, 0, 2, 2024, 0, 9, lines);
    EXPECT_EQ(pet.last_vet, "January 9, 2024 (checkup and shots)");
    advance_vet_visit(pet, 0, 0, 0, 2, 2024, 13, 9, lines);
    EXPECT_EQ(pet.last_vet, "December 9, 2024 (checkup and shots)");
}

// ---------------------------------------------------------------- treatment

struct TreatmentCase {
    Illness illness;
    // The leaving line, which states the illness's price.
    const char* price_line;
    // 200 minus that price.
    int64_t money_left;
    // Draws below this value cure the pet; a draw exactly at it does not.
    float cure_chance;
};

// Prices by illness, worked out as 200 minus money_left: tummy 25, weak 45, cough 40, serious 120,
// hairballs 35, wound 50. Each of these visits is kind 1.
TEST(VetTreatment, EachIllnessHasItsPriceAndChanceOfACure) {
    const TreatmentCase cases[] = {
        {Illness::tummy, "You drive Rex to the vet. The visit costs $25; you have $175 left.", 175,
         1.0f},
        {Illness::weak, "You drive Rex to the vet. The visit costs $45; you have $155 left.", 155,
         0.9f},
        {Illness::cough, "You drive Rex to the vet. The visit costs $40; you have $160 left.", 160,
         0.9f},
        {Illness::serious, "You drive Rex to the vet. The visit costs $120; you have $80 left.", 80,
         0.6f},
        {Illness::hairballs, "You drive Rex to the vet. The visit costs $35; you have $165 left.",
         165, 1.0f},
        {Illness::wound, "You drive Rex to the vet. The visit costs $50; you have $150 left.", 150,
         0.9f},
    };
    for (const TreatmentCase& c : cases) {
        SCOPED_TRACE(c.price_line);
        Pet pet = dog_with_money(200);
        pet.sick = c.illness;
        EXPECT_EQ(texts(go_to_vet(pet, VetVisitKind::treatment)),
                  std::vector<std::string>{c.price_line});
        EXPECT_EQ(pet.supplies.money, c.money_left);
        ASSERT_NE(vet_visit(pet), nullptr);
        EXPECT_EQ(vet_visit(pet)->kind, 1);

        // Just inside the chance: cured.
        Pet cured = pet;
        cured.health = 50;
        cured.sick_for = 1000;
        // For cough, 0.9 - 0.01 puts the draw in [0.89, 0.895), just under the chance, so the pet
        // is cured.
        const float below = c.cure_chance - 0.01f;
        cured.seed = seed_drawing({{below, below + 0.005f}});
        EXPECT_EQ(texts(finish_visit(cured, VetVisitKind::treatment)),
                  (std::vector<std::string>{"Good news: Rex is all better!",
                                            "You bring Rex back home."}));
        EXPECT_EQ(cured.sick, Illness::none);
        EXPECT_EQ(cured.sick_for, 0);
        // A cure raises health from 50 to 65, clears the illness and zeroes sick_for.
        EXPECT_EQ(cured.health, 65);

        // At the chance: not yet, and the illness is set back.
        if (c.cure_chance >= 1) continue;
        Pet not_yet = pet;
        not_yet.sick_for = 1000;
        // A draw exactly at the chance fails, so a cure needs the draw to be strictly below it.
        not_yet.seed = seed_drawing({{c.cure_chance, c.cure_chance + 0.01f}});
        EXPECT_EQ(texts(finish_visit(not_yet, VetVisitKind::treatment)),
                  (std::vector<std::string>{"Rex isn't better yet. The vet says to keep an eye on "
                                            "him, and come back if he doesn't improve.",
                                            "You bring Rex back home."}));
        EXPECT_EQ(not_yet.sick, c.illness);
        // A failed treatment sets sick_for from 1000 back to 300 and keeps the illness.
        EXPECT_DOUBLE_EQ(not_yet.sick_for, 300);
    }
}

// A dog weak from going without food and water, cured at the vet, stays well
// after coming home: fed and watered at once, or left hungry (the time
// without food or water then counts from nothing again).
TEST(VetTreatment, ACureOfWeaknessHoldsAtHome) {
    const std::string weak_again =
        "Rex is weak from going without food or water too long. He needs the vet: press V.";
    for (const bool fed : {true, false}) {
        SCOPED_TRACE(fed ? "fed and watered" : "still hungry and thirsty");
        Pet pet = dog_with_money(200);
        pet.sick = Illness::weak;
        pet.starving = 20000;
        pet.needs[static_cast<size_t>(Need::food)] = 0;
        pet.needs[static_cast<size_t>(Need::water)] = 0;
        go_to_vet(pet, VetVisitKind::treatment);
        // Weak cures below 0.9, so steering the draw into [0, 0.5) makes the cure certain.
        pet.seed = seed_drawing({{0.0f, 0.5f}});
        TickContext context;
        context.events_factor = 0;
        Lines lines;
        // tick_pet runs the whole tick rather than only advance_activity; the cap of 100 ends the
        // loop even if the visit never ends.
        for (int i = 0; i < 100 && vet_visit(pet); ++i) {
            for (NarrationLine& line : tick_pet(pet, 1, context))
                lines.push_back(std::move(line));
        }
        ASSERT_EQ(lines.back().text, "You bring Rex back home.");
        ASSERT_EQ(pet.sick, Illness::none);
        if (fed) {
            pet.needs[static_cast<size_t>(Need::food)] = 80;
            pet.needs[static_cast<size_t>(Need::water)] = 80;
        }
        lines.clear();
        for (int i = 0; i < 60; ++i) {
            // Food and water go back to 0 before every tick, because a tick may change them; this
            // keeps the dog without both for all 60 seconds.
            if (!fed) {
                pet.needs[static_cast<size_t>(Need::food)] = 0;
                pet.needs[static_cast<size_t>(Need::water)] = 0;
            }
            for (NarrationLine& line : tick_pet(pet, 1, context))
                lines.push_back(std::move(line));
        }
        EXPECT_EQ(pet.sick, Illness::none);
        // The cure only counts as holding if the weakness warning never comes back during the 60
        // ticks.
        for (const NarrationLine& line : lines)
            EXPECT_NE(line.text, weak_again);
    }
}

// Even with a cure chance of 1, the outcome takes exactly one random_fraction, so the seed ends
// where one advance of the starting seed leaves it.
TEST(VetTreatment, ASureCureStillTakesItsDraw) {
    Pet pet = dog();
    pet.sick = Illness::tummy;
    uint64_t expected = pet.seed;
    random_fraction(expected);
    finish_visit(pet, VetVisitKind::treatment);
    EXPECT_EQ(pet.seed, expected);
}

TEST(VetTreatment, OldAgeGetsComfortCareEveryTime) {
    Pet pet = dog_with_money(100);
    pet.sick = Illness::oldage;
    pet.health = 90;
    EXPECT_EQ(texts(go_to_vet(pet, VetVisitKind::treatment)),
              std::vector<std::string>{
                  "You drive Rex to the vet. The visit costs $30; you have $70 left."});
    EXPECT_EQ(vet_visit(pet)->level, 3);  // the prognosis: very old
    // The seed is captured after leaving, so an unchanged seed at the end shows that comfort care
    // draws nothing.
    const uint64_t seed = pet.seed;
    const std::vector<Lines> ticks = run_visit(pet);
    // Tick 10, which carries the shots in a checkup, carries the very-old prognosis here.
    EXPECT_EQ(texts(ticks[9]),
              std::vector<std::string>{"The vet says gently: \"Rex is very old. All we can do now "
                                       "is keep him comfortable.\""});
    EXPECT_EQ(texts(ticks.back()),
              (std::vector<std::string>{
                  "The vet gives Rex something for his aches. He is more comfortable now.",
                  "You bring Rex back home."}));
    EXPECT_EQ(pet.seed, seed);
    // Comfort care lifts health from 90 to 100 but leaves the oldage illness in place.
    EXPECT_EQ(pet.health, 100);
    EXPECT_EQ(pet.sick, Illness::oldage);
}

// ---------------------------------------------------------------- the vet's words

struct PrognosisCase {
    Illness illness;
    // The ranges that seed_drawing steers go_to_vet's draws into, in order.
    std::initializer_list<std::pair<float, float>> draws;
    uint8_t prognosis;
};

// The cases fit a true level of 0 for none and tummy, 1 for cough and 2 for serious. A first draw
// below 0.75 keeps that level. A draw of 0.75 or above moves it one level: up from 0 and down from
// 2. Cough sits in the middle, so it takes a second draw: 0.5 or more goes to 2, less goes to 0.
TEST(VetPrognosis, StartsFromTheRealChancesAndIsOffOneTimeInFour) {
    const PrognosisCase cases[] = {
        {Illness::none, {{0.0f, 0.75f}}, 0},
        {Illness::none, {{0.75f, 1.0f}}, 1},
        {Illness::tummy, {{0.75f, 1.0f}}, 1},
        {Illness::cough, {{0.0f, 0.75f}}, 1},
        {Illness::cough, {{0.75f, 1.0f}, {0.5f, 1.0f}}, 2},
        {Illness::cough, {{0.75f, 1.0f}, {0.0f, 0.5f}}, 0},
        {Illness::serious, {{0.0f, 0.75f}}, 2},
        {Illness::serious, {{0.75f, 1.0f}}, 1},
    };
    for (const PrognosisCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.illness));
        Pet pet = dog_with_money(500);
        pet.sick = c.illness;
        pet.seed = seed_drawing(c.draws);
        // after advances a copy of the seed once per listed range, so the equality check below
        // proves that go_to_vet took exactly that many draws.
        uint64_t after = pet.seed;
        for (size_t i = 0; i < c.draws.size(); ++i)
            random_fraction(after);
        go_to_vet(pet,
                  c.illness == Illness::none ? VetVisitKind::checkup : VetVisitKind::treatment);
        ASSERT_NE(vet_visit(pet), nullptr);
        EXPECT_EQ(vet_visit(pet)->level, c.prognosis);
        EXPECT_EQ(pet.seed, after);
    }
}

// The good_chance wording follows the flag: "saving" when true, "making ... well" when false; the
// name and pronouns come from the pet.
TEST(VetPrognosis, Lines) {
    Pet pet = cat();
    EXPECT_EQ(vet_prognosis_line(pet, Prognosis::easy, true),
              "The vet says: \"Don't worry. This is easy to fix. Misty will be fine.\"");
    EXPECT_EQ(vet_prognosis_line(pet, Prognosis::good_chance, false),
              "The vet says: \"We've got a good chance of making Misty well.\"");
    EXPECT_EQ(vet_prognosis_line(pet, Prognosis::good_chance, true),
              "The vet says: \"We've got a good chance of saving Misty.\"");
    EXPECT_EQ(vet_prognosis_line(pet, Prognosis::not_good, false),
              "The vet says: \"I'll be honest, it's not looking so good. But we'll do everything "
              "we can for her.\"");
    EXPECT_EQ(vet_prognosis_line(pet, Prognosis::very_old, true),
              "The vet says gently: \"Misty is very old. All we can do now is keep her "
              "comfortable.\"");
}

// ---------------------------------------------------------------- emergencies

struct MoneyCase {
    int64_t money;
    // Debt before the visit.
    int64_t debt;
    const char* line;
    // Money expected after paying.
    int64_t money_after;
    // Debt expected after paying.
    int64_t debt_after;
};

// An emergency costs $100. With enough money it is paid in full and the debt is untouched.
// Otherwise all the money goes and the rest joins the debt: 30 leaves 70 owed, and 99 with 20 owed
// makes 21. The debt stops at INT64_MAX instead of overflowing, though the line still reports the
// full $100.
TEST(VetEmergency, PaysWhatItCanAndOwesTheRest) {
    const MoneyCase cases[] = {
        {250, 0, "You rush Rex to the vet. The visit costs $100; you have $150 left.", 150, 0},
        {100, 5, "You rush Rex to the vet. The visit costs $100; you have $0 left.", 0, 5},
        {30, 0,
         "You rush Rex to the vet! The bill is $100, more than you have, so the vet treats him "
         "anyway. You'll pay off the $70 you owe from your daily pay.",
         0, 70},
        {99, 20,
         "You rush Rex to the vet! The bill is $100, more than you have, so the vet treats him "
         "anyway. You'll pay off the $1 you owe from your daily pay.",
         0, 21},
        {0, INT64_MAX - 10,
         "You rush Rex to the vet! The bill is $100, more than you have, so the vet treats him "
         "anyway. You'll pay off the $100 you owe from your daily pay.",
         0, INT64_MAX},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.line);
        Pet pet = dying_dog(Illness::serious, c.money);
        pet.supplies.debt = c.debt;
        // A checkup is asked for, yet the dying pet gets emergency kind 2.
        const Lines lines = go_to_vet(pet, VetVisitKind::checkup);
        EXPECT_EQ(texts(lines), std::vector<std::string>{c.line});
        EXPECT_EQ(lines[0].sound, SoundId::door);
        EXPECT_EQ(pet.supplies.money, c.money_after);
        EXPECT_EQ(pet.supplies.debt, c.debt_after);
        ASSERT_NE(vet_visit(pet), nullptr);
        EXPECT_EQ(vet_visit(pet)->kind, 2);
    }
}

// Serious illness survives below 0.35 (see the next test), so a draw in [0, 0.34) pulls the pet
// through.
TEST(VetEmergency, APetThatPullsThrough) {
    Pet pet = dying_dog(Illness::serious, 150);
    pet.health = 4;
    pet.starving = 900;
    pet.sick_for = 5000;
    pet.needs[static_cast<size_t>(Need::food)] = 10;
    pet.needs[static_cast<size_t>(Need::water)] = 95;
    go_to_vet(pet, VetVisitKind::emergency);
    // The prognosis that go_to_vet chose is passed on, so the outcome call sees the same state a
    // real visit would.
    const uint8_t prognosis = vet_visit(pet)->level;
    pet.seed = seed_drawing({{0.0f, 0.34f}});
    const Lines lines = finish_visit(pet, VetVisitKind::emergency, Prognosis{prognosis});
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"The vet comes out smiling. Rex pulled through! He needs "
                                        "lots of rest and love now.",
                                        "You bring Rex back home."}));
    EXPECT_EQ(lines[0].sound, SoundId::happy_yip);
    EXPECT_FALSE(pet.dying.has_value());
    EXPECT_EQ(pet.sick, Illness::none);
    EXPECT_EQ(pet.sick_for, 0);
    EXPECT_EQ(pet.starving, 0);
    // Pulling through sets health from 4 to 45 and clears dying, the illness, sick_for and
    // starving. It lifts food from 10 to 50 and leaves water at 95.
    EXPECT_EQ(pet.health, 45);
    EXPECT_EQ(need_of(pet, Need::food), 50);
    EXPECT_EQ(need_of(pet, Need::water), 95);
    EXPECT_EQ(pet.last_vet, "March 5, 2024 (emergency)");
    EXPECT_FALSE(pet.death.has_value());
}

// Survival chances by illness are tummy 0.97, cough 0.75 and serious 0.35, which differ from the
// cure chances. A draw just below the chance lives even when the vet said not_good; a draw at the
// chance dies even when the vet said easy.
TEST(VetEmergency, SurvivalFollowsTheIllnessNotTheVetsWords) {
    struct Case {
        Illness illness;
        float chance;
    };
    for (const Case& c : {Case{Illness::tummy, 0.97f}, Case{Illness::cough, 0.75f},
                          Case{Illness::serious, 0.35f}}) {
        SCOPED_TRACE(c.chance);
        Pet lives = dying_dog(c.illness, 500);
        lives.activity = Away{0, 2, AwayPlace::vet, 2, 2};
        lives.seed = seed_drawing({{c.chance - 0.01f, c.chance - 0.005f}});
        finish_visit(lives, VetVisitKind::emergency, Prognosis::not_good);
        EXPECT_FALSE(lives.death.has_value());

        Pet dies = dying_dog(c.illness, 500);
        dies.seed = seed_drawing({{c.chance, c.chance + 0.01f}});
        finish_visit(dies, VetVisitKind::emergency, Prognosis::easy);
        EXPECT_TRUE(dies.death.has_value());
    }
}

TEST(VetEmergency, APetThatDiesAtTheVet) {
    Pet pet = dying_dog(Illness::serious, 150);
    // An emergency at step 1 with a good_chance prognosis: the call first says the words, then a
    // draw of at least 0.35 kills the pet.
    pet.activity = Away{6, 1, AwayPlace::vet, 2, 1};
    pet.seed = seed_drawing({{0.35f, 1.0f}});
    Lines lines;
    advance_vet_visit(pet, 2, 1, -1, 1, 2024, 3, 5, lines);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "The vet says: \"We've got a good chance of saving Rex.\"",
                  "The vet did everything possible, but Rex passed away from a serious illness. He "
                  "was 3 years old. Rex was a wonderful boy, and you gave him a lot of love. "
                  "Goodbye, Rex."}));
    // The goodbye is urgent and silent, and its text is kept as the death line. The body is moved
    // to x 0.42 in the living room, and dying is cleared.
    EXPECT_EQ(lines[1].sound, SoundId::none);
    EXPECT_TRUE(lines[1].urgent);
    ASSERT_TRUE(pet.death.has_value());
    EXPECT_EQ(pet.death->cause, "a serious illness");
    EXPECT_EQ(pet.death->line, lines[1].text);
    EXPECT_EQ(pet.x, 0.42);
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_FALSE(pet.dying.has_value());
    EXPECT_EQ(pet.last_vet, "March 5, 2024 (emergency)");
}

// Old age at an emergency ends in death without any draw, which the unchanged seed confirms; 5844
// days reads as 16 years.
TEST(VetEmergency, OldAgeEndsPeacefullyAtTheVet) {
    Pet pet = cat();
    pet.sick = Illness::oldage;
    pet.dying = 600.0;
    pet.age_days = 5844;
    const uint64_t seed = pet.seed;
    const Lines lines = finish_visit(pet, VetVisitKind::emergency, Prognosis::very_old);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"Misty passed away peacefully of old age, with you beside "
                                       "her. She was 16 years old. Misty was a wonderful girl, and "
                                       "you gave her a lot of love. Goodbye, Misty."});
    ASSERT_TRUE(pet.death.has_value());
    EXPECT_EQ(pet.death->cause, "old age");
    EXPECT_EQ(pet.seed, seed);
}

// From a walk, the crate, a store trip, eating or sleeping, the emergency goes ahead and takes 100
// of the 200. At a show or already at the vet, it refuses with a line and charges nothing.
TEST(VetEmergency, ReplacesWhatADyingPetWasDoingUnlessItIsAwayAtAShowOrTheVet) {
    const ActivityState replaced[] = {OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0},
                                      InCrate{30}, Away{0, 0, AwayPlace::store, 0, 0}, Eating{4},
                                      Sleeping{}};
    for (const ActivityState& activity : replaced) {
        Pet pet = dying_dog(Illness::cough, 200);
        pet.activity = activity;
        const Lines lines = go_to_vet(pet, VetVisitKind::emergency);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(vet_visit(pet), nullptr) << activity.index();
        EXPECT_EQ(pet.supplies.money, 100);
    }

    Pet at_show = dying_dog(Illness::cough, 200);
    at_show.activity = Away{30, 1, AwayPlace::show, static_cast<uint8_t>(ShowKind::dog_show), 1};
    EXPECT_EQ(texts(go_to_vet(at_show, VetVisitKind::emergency)),
              std::vector<std::string>{"You're at the town dog show with Rex. It's almost over."});
    EXPECT_EQ(at_show.supplies.money, 200);

    Pet at_vet = dying_dog(Illness::cough, 200);
    at_vet.activity = Away{12, 1, AwayPlace::vet, 2, 1};
    EXPECT_EQ(texts(go_to_vet(at_vet, VetVisitKind::emergency)),
              std::vector<std::string>{"Rex is at the vet right now."});
    EXPECT_EQ(at_vet.supplies.money, 200);
}

// Without dying set, an emergency request falls back to treatment for a sick pet (kind 1, $40 for
// a cough) and to a checkup for a well one (kind 0, $40).
TEST(VetEmergency, OnlyADyingPetIsAnEmergency) {
    Pet ill = dog_with_money(200);
    ill.sick = Illness::cough;
    EXPECT_EQ(texts(go_to_vet(ill, VetVisitKind::emergency)),
              std::vector<std::string>{
                  "You drive Rex to the vet. The visit costs $40; you have $160 left."});
    EXPECT_EQ(vet_visit(ill)->kind, 1);

    Pet well = dog_with_money(200);
    go_to_vet(well, VetVisitKind::emergency);
    EXPECT_EQ(vet_visit(well)->kind, 0);
    EXPECT_EQ(well.supplies.money, 160);
}

TEST(VetCat, ACatGoesInItsCarrier) {
    Pet pet = cat();
    pet.supplies.money = 100;
    // The ordinary trip takes two draws: an honest prognosis, then a second draw steered into [0,
    // 0.1).
    pet.seed = seed_drawing({{0.0f, 0.75f}, {0.0f, 0.1f}});
    EXPECT_EQ(texts(go_to_vet(pet, VetVisitKind::checkup)),
              std::vector<std::string>{"You drive Misty to the vet. The visit costs $40; you have "
                                       "$60 left. You put Misty in the basic plastic carrier."});

    Pet dying = cat();
    dying.supplies.money = 100;
    dying.sick = Illness::wound;
    dying.dying = 100.0;
    dying.crate_kind = 2;
    uint64_t after = dying.seed;
    random_fraction(after);  // the vet's words only
    // The emergency takes only the prognosis draw and leaves attention as it was; crate_kind 2 is
    // the carrier with a window.
    const double attention = need_of(dying, Need::attention);
    EXPECT_EQ(texts(go_to_vet(dying, VetVisitKind::emergency)),
              std::vector<std::string>{"You rush Misty to the vet. The visit costs $100; you have "
                                       "$0 left. You gently put Misty in the carrier with a "
                                       "window."});
    EXPECT_EQ(dying.seed, after);
    EXPECT_EQ(need_of(dying, Need::attention), attention);
}

TEST(VetCat, ComingHomeByCarrier) {
    struct Case {
        uint8_t carrier;
        const char* line;
        double attention;
    };
    const Case cases[] = {
        {0,
         "You bring Misty back home. She stalks out of the carrier, a bit grumpy about the whole "
         "trip.",
         38},
        {1, "You bring Misty back home. She steps out of the carrier, only a little ruffled.",
         41.5},
        {2, "You bring Misty back home. She steps out of the carrier, only a little ruffled.", 45},
        {3, "You bring Misty back home. She hops out of the backpack, calm as can be.", 48.5},
    };
    for (const Case& c : cases) {
        Pet pet = cat();
        pet.crate_kind = c.carrier;
        pet.needs[static_cast<size_t>(Need::attention)] = 50;
        const Lines lines = finish_visit(pet, VetVisitKind::checkup);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].text, c.line);
        EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), c.attention);
    }
}

// ---------------------------------------------------------------- refusals

TEST(VetRefusals, ShortOfMoneyNotSickOrBusy) {
    // $39 against a $40 checkup is refused and nothing changes, while exactly $40 goes through and
    // leaves 0.
    Pet poor = dog_with_money(39);
    EXPECT_EQ(texts(go_to_vet(poor, VetVisitKind::checkup)),
              std::vector<std::string>{
                  "That costs $40, and you have $39. Good care earns more every day."});
    EXPECT_EQ(poor.supplies.money, 39);
    EXPECT_TRUE(std::holds_alternative<Idle>(poor.activity));

    Pet exact = dog_with_money(40);
    go_to_vet(exact, VetVisitKind::checkup);
    EXPECT_EQ(exact.supplies.money, 0);
    EXPECT_NE(vet_visit(exact), nullptr);

    // Negative money is refused too, and it is printed as $-5.
    Pet in_debt = dog_with_money(-5);
    in_debt.sick = Illness::tummy;
    EXPECT_EQ(texts(go_to_vet(in_debt, VetVisitKind::treatment)),
              std::vector<std::string>{
                  "That costs $25, and you have $-5. Good care earns more every day."});

    Pet well = dog_with_money(500);
    const uint64_t seed = well.seed;
    // Treatment for a well pet is refused before any draw or charge.
    EXPECT_EQ(texts(go_to_vet(well, VetVisitKind::treatment)),
              std::vector<std::string>{"Rex isn't sick."});
    EXPECT_EQ(well.supplies.money, 500);
    EXPECT_EQ(well.seed, seed);

    Pet busy = dog_with_money(500);
    busy.sick = Illness::cough;
    busy.activity = OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0};
    // A busy pet is refused with a line about what it is doing, and no money moves.
    EXPECT_EQ(texts(go_to_vet(busy, VetVisitKind::treatment)),
              std::vector<std::string>{"You're out on a walk with Rex right now."});
    EXPECT_EQ(busy.supplies.money, 500);
}

TEST(VetRefusals, EveryOtherCommandIsTooMuchForADyingPet) {
    Pet pet = dying_dog(Illness::cough, 100);
    // too_sick_guard gives a refusal for a dying pet, the same one walk_pet returns, and nothing
    // for a healthy dog.
    const auto refusal = too_sick_guard(pet);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(texts(*refusal), std::vector<std::string>{"Rex is far too sick for that. He needs "
                                                        "the vet right now: press V."});
    EXPECT_EQ(texts(walk_pet(pet, WalkKind::normal)), texts(*refusal));
    EXPECT_FALSE(too_sick_guard(dog()).has_value());
}

// ---------------------------------------------------------------- the chooser

TEST(VetMenu, TreatmentFirstThenTheCheckupWithWhenItIsDue) {
    using Items = std::vector<std::pair<VetVisitKind, std::string>>;
    // checkup_in 0 shows as overdue and exactly 7 days as due this week; one second more rounds up
    // to 8 days.
    Pet pet = dog();
    pet.checkup_in = 0;
    EXPECT_EQ(vet_menu_items(pet),
              (Items{{VetVisitKind::checkup, "Checkup and shots: $40 (overdue)"}}));
    pet.checkup_in = 7 * 86400;
    EXPECT_EQ(vet_menu_items(pet)[0].second, "Checkup and shots: $40 (due this week)");
    pet.checkup_in = 7 * 86400 + 1;
    EXPECT_EQ(vet_menu_items(pet)[0].second, "Checkup and shots: $40 (next due in 8 days)");

    // A sick pet's treatment comes first with its price, and the checkup follows.
    pet.sick = Illness::hairballs;
    EXPECT_EQ(vet_menu_items(pet),
              (Items{{VetVisitKind::treatment, "Treat hairballs that keep coming back: $35"},
                     {VetVisitKind::checkup, "Checkup and shots: $40 (next due in 8 days)"}}));
    pet.sick = Illness::oldage;
    EXPECT_EQ(vet_menu_items(pet)[0].second, "Care to keep Rex comfortable in old age: $30");
}

// ---------------------------------------------------------------- dying and death

TEST(DyingWarningLine, MinutesLeftOrTheIllness) {
    Pet pet = dog();
    // With no illness and no countdown there is no line; an illness alone gives its description.
    EXPECT_FALSE(dying_warning_line(pet).has_value());
    pet.sick = Illness::cough;
    EXPECT_EQ(dying_warning_line(pet), "Rex has a cough.");
    pet.sick = Illness::oldage;
    EXPECT_EQ(dying_warning_line(pet), "Rex is very old and frail.");
    // Minutes round up with a floor of 1: 0, 30 and 60 give 1, 61 gives 2, and 3600 gives 60.
    const std::pair<double, const char*> cases[] = {
        {30, "About 1 minute left."},     {0, "About 1 minute left."},
        {60, "About 1 minute left."},     {61, "About 2 minutes left."},
        {3600, "About 60 minutes left."},
    };
    for (const auto& [left, tail] : cases) {
        pet.dying = left;
        EXPECT_EQ(dying_warning_line(pet),
                  std::string("Rex is dying! Press V to rush him to the vet. ") + tail);
    }
}

TEST(PassAway, TheGoodbyeAndTheCauseItLeaves) {
    Pet pet = cat();
    pet.sick = Illness::wound;
    pet.dying = 0.0;
    Lines lines;
    // The goodbye names the illness's cause text, stores it in death, and leaves the pet idle.
    pass_away(pet, pet.sick, false, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"Misty passed away from a wound from a fight outside. She "
                                       "was 3 years old. Misty was a wonderful girl, and you gave "
                                       "her a lot of love. Goodbye, Misty."});
    ASSERT_TRUE(pet.death.has_value());
    EXPECT_EQ(pet.death->cause, "a wound from a fight outside");
    // Only the variant index is compared, so an Idle state with any pose passes.
    EXPECT_EQ(pet.activity.index(), ActivityState{Idle{PetPose::lying_down}}.index());
}

}  // namespace
}  // namespace tw
