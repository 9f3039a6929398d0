/*
 * Checks the text built from a pet's state: phrases for pressing needs, a one-word mood, the
 * single tray line, the spoken summary and the longer health report. Each test starts from one of
 * two fixed pets built below, sets Pet fields directly, then compares the whole string, so each
 * expectation pins down both the wording and the order in which parts appear. The health-report
 * rows share one loop, and a scoped trace names the row that fails.
 */
#include "pet/status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pet/pet.h"

namespace tw {
namespace {

// A grown Labrador boy of 70 pounds with the starter supplies (a bag of dog
// food) as if lent, every need met and no illness.
Pet rex() {
    Pet pet = new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 12345);
    // Set by hand so a grown Rex reads as 70 pounds in the report; the weight rows below change it
    // again.
    pet.adult_weight = 70;
    return pet;
}

Pet misty() {
    Pet pet = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 777);
    // Misty's report weight reads 10 pounds from this value.
    pet.adult_weight = 10;
    return pet;
}

// Needs are indexed by the Need enum's value; lower values mean a more pressing need, as the tests
// below show.
void set_need(Pet& pet, Need need, double value) {
    pet.needs[static_cast<size_t>(need)] = value;
}

// ---------------------------------------------------------------- need words

TEST(NeedPhrases, ByLevelWithZeroAsOneAndAboveThreeAsThree) {
    // Output keeps input order. Level 0 reads like level 1 ("a little hungry"), and potty at 9
    // reads like level 3 ("desperate to go out").
    EXPECT_EQ(need_phrases(Species::dog, {{Need::food, 0},
                                          {Need::water, 2},
                                          {Need::walk, 3},
                                          {Need::potty, 9},
                                          {Need::attention, 1},
                                          {Need::energy, 2},
                                          {Need::fun, 3}}),
              (std::vector<std::string>{"a little hungry", "thirsty", "really needing a walk",
                                        "desperate to go out", "wanting some attention", "tired",
                                        "very bored"}));
    // An empty list yields no phrases rather than a filler phrase.
    EXPECT_TRUE(need_phrases(Species::dog, {}).empty());
}

TEST(NeedPhrases, ACatsPottyNeedIsTheLitterBoxNotGoingOut) {
    // Only potty changes wording for a cat; food at level 3 still reads "very hungry", as for a
    // dog.
    EXPECT_EQ(need_phrases(Species::cat, {{Need::potty, 1}, {Need::potty, 2}, {Need::potty, 3}}),
              (std::vector<std::string>{"going to need the litter box soon",
                                        "needing the litter box", "desperate for the litter box"}));
    EXPECT_EQ(need_phrases(Species::cat, {{Need::food, 3}}).front(), "very hungry");

    Pet pet = misty();
    // Potty at 5 is low enough to take over the tray line.
    set_need(pet, Need::potty, 5);
    EXPECT_EQ(tray_status_line(pet), "Misty is desperate for the litter box");
}

// With one need at 40 and the rest at 90 the mood stays happy, but 39.9 drops it to content. All
// at 50 gives "a bit down", so the mean counts too, and a single need at 14.9 makes the pet
// unhappy even with the rest at 100.
TEST(MoodWord, LowestAndMeanOfTheNeeds) {
    Pet pet = rex();
    EXPECT_EQ(mood_word(pet), "happy");
    pet.needs = {40, 90, 90, 90, 90, 90, 90};
    EXPECT_EQ(mood_word(pet), "happy");
    pet.needs = {39.9, 90, 90, 90, 90, 90, 90};
    EXPECT_EQ(mood_word(pet), "content");
    pet.needs = {50, 50, 50, 50, 50, 50, 50};
    EXPECT_EQ(mood_word(pet), "a bit down");
    pet.needs = {14.9, 100, 100, 100, 100, 100, 100};
    EXPECT_EQ(mood_word(pet), "unhappy");
}

// ---------------------------------------------------------------- tray line

TEST(TrayStatusLine, FirstThatApplies) {
    Pet pet = rex();
    EXPECT_EQ(tray_status_line(pet), "Rex is happy");

    // Food at 50 would only be "a little hungry", which the tray skips in favour of the mood word.
    set_need(pet, Need::food, 50);  // pressing, but only a little
    EXPECT_EQ(tray_status_line(pet), "Rex is happy");
    set_need(pet, Need::water, 30);
    EXPECT_EQ(tray_status_line(pet), "Rex is thirsty");
    // Food at 10 ("very hungry") is chosen over water at 30 ("thirsty").
    set_need(pet, Need::food, 10);
    EXPECT_EQ(tray_status_line(pet), "Rex is very hungry");

    // A dying value overrides every need and tells the user which key to press.
    pet.dying = 300.0;
    EXPECT_EQ(tray_status_line(pet), "Rex is dying! Open the game and press V");

    // A fresh pet, so illness lines are seen without the low needs above.
    Pet old = rex();
    old.sick = Illness::oldage;
    EXPECT_EQ(tray_status_line(old), "Rex is very old and frail");
    old.sick = Illness::wound;
    EXPECT_EQ(tray_status_line(old), "Rex has a wound from a fight outside");
    // A tired need at 20 is shown instead of the wound.
    set_need(old, Need::energy, 20);
    EXPECT_EQ(tray_status_line(old), "Rex is tired");
}

// ---------------------------------------------------------------- summary

TEST(PetSummary, FreshPet) {
    // The pronoun follows the pet's sex.
    EXPECT_EQ(pet_summary(rex()), "Rex has everything he needs. Overall Rex's happy.");
    EXPECT_EQ(pet_summary(misty()), "Misty has everything she needs. Overall Misty's happy.");
}

// Every part of the summary is switched on here to fix their order: dying with minutes left (590
// seconds reads "about 10 minutes"), needs joined with commas and "and", mood, activity, mess,
// supplies, checkup, grooming, special show, then the dog-time clock. The serious illness gets no
// sentence of its own while dying.
TEST(PetSummary, DyingPetWithEverythingToSay) {
    Pet pet = rex();
    pet.dying = 590.0;
    pet.sick = Illness::serious;
    set_need(pet, Need::food, 10);
    set_need(pet, Need::water, 30);
    set_need(pet, Need::fun, 50);
    pet.activity = Sleeping{};
    pet.mess_room = static_cast<uint8_t>(Room::kitchen);
    pet.supplies.food.clear();
    pet.checkup_in = 0;
    // Coat at 69 asks for brushing, nails at 70 are not mentioned, and bath at 10 reads "really
    // smells and needs a bath".
    pet.grooming = {69, 70, 10};
    pet.special_show.kind = ShowKind::trick_contest;
    pet.show_level = {0, 2, 0};
    // With sped-up days the clock sentence appears; hour 0 reads "12 AM".
    pet.sped_up_days = 1;
    pet.hour = 0;
    EXPECT_EQ(pet_summary(pet),
              "Rex is dying! Press V to rush him to the vet. About 10 minutes left. Rex is very "
              "hungry, thirsty and a little bored. Overall Rex's unhappy. He is asleep right "
              "now. There's an accident to clean up in the kitchen. You're out of dog food. "
              "Rex's checkup is overdue. Grooming: His coat could use a brushing soon and he "
              "really smells and needs a bath. A special state trick contest is on today, with "
              "double prizes: press E. It's about 12 AM in dog time.");
}

// A cough comes first and makes the mood "not feeling well" though all needs are met; a cat's
// crate reads as "her carrier".
TEST(PetSummary, IllButNotDyingAndACatInItsCarrier) {
    Pet pet = misty();
    pet.sick = Illness::cough;
    pet.activity = InCrate{};
    pet.event.kind = EventKind::stuck_up_high;
    pet.grooming = {10, 20, 50};
    pet.sped_up_days = 1;
    pet.hour = 12;
    EXPECT_EQ(pet_summary(pet),
              "Misty has a cough. Misty has everything she needs. Overall Misty's not feeling "
              "well. She is in her carrier. She is stuck up high and needs your help to get "
              "down. Grooming: Her coat is badly matted, her nails are long and she could use a "
              "bath soon. It's about 12 PM in dog time.");

    // Old age leads the summary but the mood stays happy, and food at 50 is named here even though
    // the tray line skips it.
    pet.sick = Illness::oldage;
    pet.activity = Idle{};
    pet.event.kind = EventKind::none;
    pet.grooming = {90, 90, 90};
    pet.hour = 15;
    set_need(pet, Need::food, 50);
    EXPECT_EQ(pet_summary(pet),
              "Misty is very old and frail. Misty is a little hungry. Overall Misty's happy. It's "
              "about 3 PM in dog time.");
}

// A mischief event adds its sentence plus the two answers from the Things to do list.
TEST(PetSummary, MischiefWaitingForAnAnswer) {
    Pet pet = rex();
    pet.event.kind = EventKind::sock;
    EXPECT_EQ(pet_summary(pet),
              "Rex has everything he needs. Overall Rex's happy. Rex has one of your socks! At "
              "the top of the Things to do list: Take the sock back, or Chase Rex for the sock.");
    pet.event.kind = EventKind::begging;
    EXPECT_EQ(pet_summary(pet),
              "Rex has everything he needs. Overall Rex's happy. Rex is begging at the table. At "
              "the top of the Things to do list: Tell Rex no, or Sneak Rex a bite.");
    // Behind another pet's answers the mischief is told, not where to answer it.
    pet.house.answers_ahead = true;
    EXPECT_EQ(pet_summary(pet),
              "Rex has everything he needs. Overall Rex's happy. Rex is begging at the table.");
    pet.event.kind = EventKind::thunderstorm;
    EXPECT_EQ(pet_summary(pet), "Rex has everything he needs. Overall Rex's happy.");
}

TEST(PetSummary, CatFoodDoesNotFeedADog) {
    Pet pet = rex();
    // Fourteen units of cat food still count as no dog food for a dog.
    pet.supplies.food = {{ItemKind::chicken_cat_food, 14}};
    EXPECT_EQ(pet_summary(pet),
              "Rex has everything he needs. Overall Rex's happy. You're out of dog food.");
}

// ---------------------------------------------------------------- health report

struct HealthCase {
    // why labels the row in failure output; the other fields are copied onto a fresh Rex, and text
    // is the whole expected report.
    const char* why;
    double age_days;
    double adult_weight;
    double extra_weight;
    double health;
    Illness sick;
    double checkup_in;
    const char* text;
};

TEST(StatusReport, WeightsAgesIllnessesAndCheckups) {
    // checkup_in is in seconds, so rows scale days by this.
    constexpr double day = 86400;
    // Health words: 80 and 90 are great, 79.9 and 60 good, 59.9 and 35 fair, 34.9 poor. Checkups:
    // 7 days plus one second reads "next due in 8 days", so part days round up; exactly 7 days, 1
    // second, 0 and negative values read "due this week" or "overdue". Weight below 10 pounds
    // shows one decimal (9.96 gives 10.0), while 12 plus 0.5 rounds to 13.
    const HealthCase cases[] = {
        {"fresh", 1095.75, 70, 0, 100, Illness::none, 30 * day,
         "Rex's health: great. Weight: 70 pounds, just right. Age: 3 years. No sickness or "
         "injuries. Last vet visit: never. Checkup and shots: up to date, next due in 30 days."},
        {"puppy", 70, 70, 0, 79.9, Illness::none, 7 * day + 1,
         "Rex's health: good. Weight: 16 pounds, just right. Age: 10 weeks. No sickness or "
         "injuries. Last vet visit: never. Checkup and shots: up to date, next due in 8 days."},
        {"just under ten", 1095.75, 9.96, 0, 60, Illness::cough, 7 * day,
         "Rex's health: good. Weight: 10.0 pounds, just right. Age: 3 years. Sickness: a cough. "
         "Last vet visit: never. Checkup and shots: due this week."},
        {"exactly ten", 1095.75, 10, 0, 59.9, Illness::tummy, 1,
         "Rex's health: fair. Weight: 10 pounds, just right. Age: 3 years. Sickness: an upset "
         "tummy. Last vet visit: never. Checkup and shots: due this week."},
        {"half rounds up", 1095.75, 12, 0.5, 35, Illness::oldage, 0,
         "Rex's health: fair. Weight: 13 pounds, just right. Age: 3 years. Sickness: old age. "
         "Last vet visit: never. Checkup and shots: overdue."},
        {"a little heavy", 3287.25, 70, 5, 34.9, Illness::hairballs, -50,
         "Rex's health: poor. Weight: 75 pounds, a little heavy. Age: 9 years. Sickness: "
         "hairballs that keep coming back. Last vet visit: never. Checkup and shots: overdue."},
        {"overweight", 500, 70, 10.6, 90, Illness::weak, 100 * day,
         "Rex's health: great. Weight: 75 pounds, overweight. Age: 1 year and 4 months. "
         "Sickness: weakness from hunger and thirst. Last vet visit: never. Checkup and shots: "
         "up to date, next due in 100 days."},
        {"tiny kitten weight", 0, 4, 0, 80, Illness::serious, 8 * day,
         "Rex's health: great. Weight: 0.5 pounds, just right. Age: 0 weeks. Sickness: a "
         "serious illness. Last vet visit: never. Checkup and shots: up to date, next due in 8 "
         "days."},
    };
    // Ages: 1095.75 days is 3 years, 500 days is 1 year and 4 months, 70 days is 10 weeks. A young
    // pet weighs less than its adult weight, so 70 at 70 days reads 16 pounds.
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.why);
        Pet pet = rex();
        pet.age_days = c.age_days;
        pet.adult_weight = c.adult_weight;
        pet.extra_weight = c.extra_weight;
        pet.health = c.health;
        pet.sick = c.sick;
        pet.checkup_in = c.checkup_in;
        EXPECT_EQ(status_report(pet), c.text);
    }
}

TEST(StatusReport, DyingPetAndTheLastVisit) {
    Pet pet = rex();
    // 59 seconds reads "about 1 minute"; "dying" replaces the health word, and the wound gets no
    // sickness line.
    pet.dying = 59.0;
    pet.health = 90;
    pet.sick = Illness::wound;
    pet.last_vet = "3/14/2025";
    EXPECT_EQ(status_report(pet),
              "Rex's health: dying. Weight: 70 pounds, just right. Age: 3 years. Rex is dying! "
              "Press V to rush him to the vet. About 1 minute left. Last vet visit: 3/14/2025. "
              "Checkup and shots: up to date, next due in 30 days.");
}

TEST(StatusReport, BehaviourOfRevealedIssuesInListOrder) {
    Pet pet = misty();
    // Issues with a last field of 0 are left out of the text, whatever their other values;
    // revealed ones follow list order.
    pet.issues = {
        Issue{0, 0, IssueKind::potty, 0},     // solved before anyone knew: nothing
        Issue{0, 0, IssueKind::noisy, 1},     // solved
        Issue{0.35, 2, IssueKind::chews, 1},  // as mild as it gets
        Issue{0.3, 1, IssueKind::others, 1},  // slow, but going away
        Issue{0.75, 0, IssueKind::shy, 1},   Issue{0.4, 0, IssueKind::alone, 1},
        Issue{0.9, 0, IssueKind::potty, 0},  // a second of a kind never happens; hidden anyway
    };
    // A first value of 0 reads as solved; the other revealed issues each get a stage phrase and,
    // for some, advice.
    EXPECT_EQ(status_report(pet),
              "Misty's health: great. Weight: 10 pounds, just right. Age: 3 years. No sickness "
              "or injuries. Last vet visit: never. Checkup and shots: up to date, next due in 30 "
              "days. Behavior: Misty doesn't meow so much anymore. Misty's scratching: much "
              "milder now, and may never go away completely. Misty doesn't like other pets much: "
              "almost there. Calm time in the same room as your other pets helps. Misty is a "
              "little shy: just starting to get better. Affection, treats and calm, happy days "
              "help. Misty gets upset when left alone: getting better. Time with the game open, "
              "and affection, help.");
}

}  // namespace
}  // namespace tw
