/*
 * Tests odd jobs from menu to pay. odd_job_menu and odd_jobs_for list the jobs open to the pet's
 * species. time_until_text turns a job's remaining wait into a rounded real-time phrase.
 * start_odd_job either refuses with one silent line or moves the pet and starts an OnOddJob, which
 * advance_activity then narrates step by step until the pay. Each job's wait lives in pet.job_wait
 * at the job's index; a finished job sets it to 86400, which blocks starting that job again and
 * shows up in its menu line. Pets come from ready(), so every expected need and money value can be
 * traced from 50 and $100.
 */
#include "pet/shows/odd_job_course.h"
#include "pet/shows/odd_job_start.h"

#include <gtest/gtest.h>

#include "pet/activity_advance.h"
#include "pet/care_pets.h"
#include "pet/shows/odd_job_table.h"
#include "pet/tricks.h"

namespace tw {
namespace {

using namespace care_test;

// Every need is set to 50 and money to $100, so each job's effects show as plain offsets: an $8
// pay leaves $108.
Pet ready(Pet pet) {
    pet.needs = {50, 50, 50, 50, 50, 50, 50};
    pet.supplies.money = 100;
    return pet;
}

// Runs the job a second at a time until the pet is home.
Lines run_job(Pet& pet) {
    // Lines from the job's steps only; the start line comes from start_odd_job.
    Lines lines;
    // The loop stops when the activity is no longer OnOddJob, with 60 one-second ticks as a guard;
    // a job starts with 40 seconds, so it ends well before the guard. The other arguments are a
    // fixed clock.
    for (int i = 0; i < 60 && std::holds_alternative<OnOddJob>(pet.activity); ++i)
        advance_activity(pet, 1, 12, 2026, 3, 5, lines);
    return lines;
}

// A dog has five jobs and a cat two, listed in the same order by odd_job_menu and odd_jobs_for.
// That order is also each job's index into job_wait, for example bathe_dog is 2. The puppy class
// line names the test dog, Rex, in its trick bonus.
TEST(OddJobMenu, ForADogAndACat) {
    EXPECT_EQ(odd_job_menu(dog()),
              (std::vector<std::string>{
                  "Walk the neighbor's dog: $8",
                  "Pet-sit a neighbor's dog at your house: $12",
                  "Bathe a neighbor's dog: $10",
                  "Help at a puppy training class: $15 (plus $5 if Rex shows the puppies a trick)",
                  "Hand out flyers at the park with your dog: $6",
              }));
    EXPECT_EQ(odd_jobs_for(dog()),
              (std::vector<OddJob>{OddJob::walk_dog, OddJob::pet_sit_dog, OddJob::bathe_dog,
                                   OddJob::puppy_class, OddJob::hand_out_flyers}));
    EXPECT_EQ(odd_job_menu(cat()), (std::vector<std::string>{
                                       "Feed a neighbor's cat while they're away: $8",
                                       "Help in the animal shelter's cat room: $10",
                                   }));
    EXPECT_EQ(odd_jobs_for(cat()),
              (std::vector<OddJob>{OddJob::feed_cat, OddJob::shelter_cat_room}));
}

// The wait in job_wait is divided by speed_factor, then rounded up to whole minutes under an hour
// and to whole hours from an hour on, with at least 1 minute. For example, 86400 at speed 10 is
// 8640 s, or 2.4 h, told as 3 hours. 3599 s is 60 minutes, 3600 s is 1 hour and 3601 s is 2 hours.
// A speed of 0 counts as 0.1, so 120 s becomes 1200 s, or 20 minutes.
TEST(OddJobMenu, TheWaitInRealTime) {
    struct Case {
        double wait;
        double speed;
        const char* text;
    };
    const Case cases[] = {
        {86400, 1, "about 24 hours from now"}, {86400, 10, "about 3 hours from now"},
        {30, 1, "about 1 minute from now"},    {0.5, 1, "about 1 minute from now"},
        {61, 1, "about 2 minutes from now"},   {3599, 1, "about 60 minutes from now"},
        {3600, 1, "about 1 hour from now"},    {3601, 1, "about 2 hours from now"},
        {120, 0, "about 20 minutes from now"},  // the speed counts as at least 0.1
    };
    for (const Case& c : cases) {
        Pet pet = dog();
        pet.job_wait[2] = c.wait;
        pet.speed_factor = c.speed;
        EXPECT_EQ(time_until_text(pet, OddJob::bathe_dog), c.text) << c.wait << " at " << c.speed;
    }
    Pet pet = dog();
    pet.job_wait[3] = 86400;
    pet.speed_factor = 10;
    // A job that is still waiting shows its normal menu text followed by the rounded wait.
    EXPECT_EQ(odd_job_menu_line(pet, OddJob::puppy_class),
              "Help at a puppy training class: $15 (plus $5 if Rex shows the puppies a trick), "
              "not again until about 3 hours from now");
}

// Each case breaks one condition: busy on a walk, dying, a job for the other species, or a job
// still waiting. Each must give exactly one silent refusal and leave the activity, room and x as
// they were.
TEST(StartOddJob, RefusalsInOrderChangeNothing) {
    struct Case {
        const char* what;
        Species species;
        OddJob job;
        void (*set)(Pet&);
        const char* refusal;
    };
    const Case cases[] = {
        {"busy", Species::dog, OddJob::walk_dog,
         [](Pet& p) { p.activity = OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0}; },
         "You're out on a walk with Rex right now."},
        {"dying", Species::dog, OddJob::walk_dog,
         [](Pet& p) {
             // A positive dying count with a serious illness gets the refusal that sends the
             // player to the vet.
             p.dying = 100;
             p.sick = Illness::serious;
         },
         "Rex is far too sick for that. He needs the vet right now: press V."},
        {"a cat's job for a dog", Species::dog, OddJob::feed_cat, [](Pet&) {},
         "That job isn't one for a dog."},
        {"a dog's job for a cat", Species::cat, OddJob::walk_dog, [](Pet&) {},
         "That job isn't one for a cat."},
        {"done today", Species::dog, OddJob::hand_out_flyers, [](Pet& p) { p.job_wait[4] = 30; },
         "Nobody needs that job done again until about 1 minute from now. Skipping a job never "
         "costs you anything."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet pet = ready(c.species == Species::dog ? dog() : cat());
        c.set(pet);
        // Room and x are saved to prove a refusal does not move the pet.
        const Room room = pet.room;
        const double x = pet.x;
        const Lines lines = start_odd_job(pet, c.job);
        EXPECT_EQ(texts(lines), std::vector<std::string>{c.refusal});
        EXPECT_EQ(lines[0].sound, SoundId::none);
        EXPECT_FALSE(std::holds_alternative<OnOddJob>(pet.activity));
        EXPECT_EQ(pet.room, room);
        EXPECT_EQ(pet.x, x);
    }
}

// A sleeping pet gets a wake line with the yawn sound before the job's own start line, so two
// lines come back instead of one.
TEST(StartOddJob, ASleepingPetWakesFirst) {
    Pet pet = ready(dog());
    pet.activity = Sleeping{};
    const Lines lines = start_odd_job(pet, OddJob::hand_out_flyers);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Rex wakes up and yawns.",
                  "You and Rex head to the park to hand out flyers for the animal shelter.",
              }));
    EXPECT_EQ(lines[0].sound, SoundId::yawn);
}

// One row per odd job: the narration from start to pay, one sound per line, the needs afterward in
// index order, where the pet stands once the job starts, whether it ends at the front door, and
// the money after a pay added to $100.
struct JobCase {
    Species species;
    OddJob job;
    std::vector<std::string> texts;  // start, three along the way, end
    std::vector<SoundId> sounds;
    std::array<double, need_count> needs;  // after, from 50 each
    double x_at_start;
    bool comes_home;  // ends at the front door rather than where it stayed
    int64_t money;
};

// Parameterized fixture, so FromStartToPay runs once for each JobCase row below.
class EveryOddJob : public ::testing::TestWithParam<JobCase> {};

// From the kitchen, every job moves the pet to the living room. It gives one start line panned at
// 0.68, the pan of the front door at 0.84, and sets an OnOddJob with 40 seconds left at step 0.
TEST_P(EveryOddJob, FromStartToPay) {
    const JobCase& c = GetParam();
    Pet pet = ready(c.species == Species::dog ? dog() : cat());
    pet.room = Room::kitchen;
    Lines lines = start_odd_job(pet, c.job);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].pan, 0.68f);
    EXPECT_EQ(pet.room, Room::living_room);
    // 0.84 in the rows that begin at the front door, and 0.42 for the two dog jobs done at home,
    // pet-sitting and bathing.
    EXPECT_DOUBLE_EQ(pet.x, c.x_at_start);
    const OnOddJob* job = std::get_if<OnOddJob>(&pet.activity);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->job, c.job);
    EXPECT_EQ(job->time_left, 40);
    EXPECT_EQ(job->step, 0);

    // The pet wanders a little while it waits at home.
    pet.x = 0.3;
    // The job's lines go after the start line, so indexes 0 to 4 are the start, the three steps
    // and the pay.
    for (NarrationLine& line : run_job(pet))
        lines.push_back(std::move(line));
    EXPECT_EQ(texts(lines), c.texts);
    ASSERT_EQ(lines.size(), c.sounds.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].sound, c.sounds[i]) << i;
    // Along the way at the pet's place; the pay in the middle.
    EXPECT_FLOAT_EQ(lines[1].pan, -0.4f);
    EXPECT_EQ(lines[4].pan, 0);

    EXPECT_EQ(pet.needs, c.needs);
    EXPECT_EQ(pet.supplies.money, c.money);
    // A finished job sets its own wait to 86400, which time_until_text tells as about 24 hours at
    // speed 1.
    EXPECT_EQ(pet.job_wait[job_index(c.job)], 86400);
    EXPECT_EQ(pet.room, Room::living_room);
    // Jobs that come home end at the front door, 0.84; the others leave the pet at 0.3 where it
    // waited.
    EXPECT_DOUBLE_EQ(pet.x, c.comes_home ? 0.84 : 0.3);
    ASSERT_TRUE(std::holds_alternative<Idle>(pet.activity));
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::standing);
    EXPECT_EQ(pet.idle_timer, 20);
}

using S = SoundId;
// In each row's needs array only the entries that differ from 50 were changed by that job; the
// bath, for example, changes only the last need.
INSTANTIATE_TEST_SUITE_P(
    Jobs, EveryOddJob,
    ::testing::Values(
        JobCase{
            Species::dog,
            OddJob::walk_dog,
            {"Mrs. Parker next door asks you to walk her beagle, Daisy. You clip on both leashes "
             "and head out with Rex and Daisy.",
             "Daisy and Rex sniff noses, then trot along side by side.",
             "Daisy stops to sniff every mailbox. Rex waits for her, then they're off again.",
             "A squirrel! Both dogs perk up their ears, but they stay right with you.",
             "You bring Daisy home. Mrs. Parker pays you $8. You have $108."},
            {S::door, S::tags_jingle, S::sniff, S::bark, S::tags_jingle},
            {50, 50, 60, 90, 100, 50, 60},
            0.84,
            true,
            108},
        JobCase{Species::dog,
                OddJob::pet_sit_dog,
                {"The Garcias drop off their poodle, Coco, for the afternoon. Rex comes to say "
                 "hello.",
                 "Coco and Rex sniff each other and wag. They're going to be friends.",
                 "Coco and Rex chase each other around the living room.",
                 "Coco and Rex flop down for a nap, side by side.",
                 "The Garcias pick up Coco. The Garcias pay you $12. You have $112."},
                {S::tags_jingle, S::tags_jingle, S::happy_yip, S::panting, S::tags_jingle},
                {50, 50, 90, 50, 50, 50, 65},
                0.42,
                false,
                112},
        JobCase{Species::dog,
                OddJob::bathe_dog,
                {"Mr. Lee brings over his muddy golden retriever, Rusty, for a bath. Rex sits "
                 "nearby to watch.",
                 "You lather Rusty up with dog shampoo. Bubbles everywhere!",
                 "You rinse Rusty off. He shakes, and water flies all over the room! Rex sneezes.",
                 "You towel Rusty dry. He looks great, and smells a lot better.",
                 "Mr. Lee pays you $10. You have $110."},
                {S::tags_jingle, S::none, S::none, S::none, S::tags_jingle},
                {50, 50, 50, 50, 50, 50, 60},
                0.42,
                false,
                110},
        JobCase{Species::dog,
                OddJob::puppy_class,
                {"You and Rex head to the park to help at the puppy training class.",
                 "A bunch of wiggly puppies tumble around on the grass. Rex sniffs each one "
                 "gently.",
                 "Rex sits calmly while the puppies climb all over him. What a patient boy!",
                 "The class ends, and the puppies' owners clap.",
                 "You head back home. The trainer pays you $15. You have $115."},
                {S::door, S::happy_yip, S::panting, S::none, S::tags_jingle},
                {50, 50, 70, 50, 50, 50, 65},
                0.84,
                true,
                115},
        JobCase{Species::dog,
                OddJob::hand_out_flyers,
                {"You and Rex head to the park to hand out flyers for the animal shelter.",
                 "People stop to read your flyers, and to pet Rex.",
                 "A little girl asks if she can pet Rex. He wags his whole body.",
                 "All the flyers are gone!",
                 "You head back home. The animal shelter pays you $6. You have $106."},
                {S::door, S::tags_jingle, S::happy_yip, S::none, S::tags_jingle},
                {50, 50, 50, 75, 50, 50, 75},
                0.84,
                true,
                106},
        JobCase{
            Species::cat,
            OddJob::feed_cat,
            {"The Nguyens are away for the weekend, and they ask you to feed their cat, Pepper. "
             "Misty watches from the window as you head next door.",
             "You let yourself into the Nguyens' house. Pepper meows hello and rubs against "
             "your legs.",
             "You fill Pepper's bowl, give her fresh water, and scoop her litter box.",
             "Pepper purrs in your lap for a while before you head home to Misty.",
             "You're back home. The Nguyens pay you $8. You have $108."},
            {S::door, S::meow, S::litter, S::purr, S::tags_jingle},
            {50, 50, 50, 50, 50, 50, 55},
            0.84,
            false,
            108},
        JobCase{
            Species::cat,
            OddJob::shelter_cat_room,
            {"You put Misty in the basic plastic carrier, and the two of you head to the animal "
             "shelter to help in the cat room.",
             "The shelter's cat room is full of cats waiting for homes. Misty watches them "
             "from her carrier.",
             "You brush a shy old cat until she starts to purr, and play feather wand with two "
             "kittens.",
             "You help clean the cat beds and fill every water bowl. The volunteers thank you.",
             "You head back home. The animal shelter pays you $10. You have $110."},
            {S::door, S::meow, S::purr, S::none, S::tags_jingle},
            {50, 50, 60, 50, 50, 50, 60},
            0.84,
            true,
            110}));

// Once sit is known at 80, the puppy class shows the trick. It pays the $5 bonus on top of the $15
// (100 + 15 + 5 = 120), raises sit from 80 to 82 and resets its unpracticed count to 0.
TEST(OddJobCourse, ThePuppyClassWithAKnownTrick) {
    Pet pet = ready(dog());
    pet.skills[static_cast<size_t>(Trick::sit)] = 80;
    pet.unpracticed[static_cast<size_t>(Trick::sit)] = 900;
    start_odd_job(pet, OddJob::puppy_class);
    const std::vector<std::string> said = texts(run_job(pet));
    // Four lines rather than five, because run_job does not collect the start line.
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[1],
              "The trainer asks Rex to show the puppies how to sit. Rex sits down nicely. The "
              "puppies watch, amazed!");
    EXPECT_EQ(said[3],
              "You head back home. The trainer pays you $15, plus a $5 bonus for Rex's trick. You "
              "have $120.");
    EXPECT_EQ(pet.supplies.money, 120);  // the bonus is paid on top of the base pay
    EXPECT_EQ(pet.skills[static_cast<size_t>(Trick::sit)], 82);
    EXPECT_EQ(pet.unpracticed[static_cast<size_t>(Trick::sit)], 0);
}

// The $5 vet debt is taken from the $8 pay first: money goes from 100 to 103 and the debt to 0.
// The pay line shows only the money left after that.
TEST(OddJobCourse, PayClearsTheVetDebtFirst) {
    Pet pet = ready(cat());
    pet.supplies.debt = 5;
    start_odd_job(pet, OddJob::feed_cat);
    const std::vector<std::string> said = texts(run_job(pet));
    EXPECT_EQ(said.back(), "You're back home. The Nguyens pay you $8. You have $103.");
    EXPECT_EQ(pet.supplies.debt, 0);
    EXPECT_EQ(pet.supplies.money, 103);
}

// Called with a time of -2 from step 0, as if the whole job had passed in one tick,
// advance_odd_job catches up in one call. It gives all three steps and the pay, in order.
TEST(OddJobCourse, OneLongTickTellsEverythingInOrder) {
    Pet pet = ready(dog());
    Lines lines;
    advance_odd_job(pet, OddJob::walk_dog, -2, 0, lines);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Daisy and Rex sniff noses, then trot along side by side.",
                  "Daisy stops to sniff every mailbox. Rex waits for her, then they're off again.",
                  "A squirrel! Both dogs perk up their ears, but they stay right with you.",
                  "You bring Daisy home. Mrs. Parker pays you $8. You have $108.",
              }));
}

// After a walk, its wait of 86400 shows as about 24 hours both in the menu and in the refusal.
// Speed 10 makes it 3 hours. Flyers has its own job_wait slot, so its menu line shows no wait.
TEST(OddJobCourse, TheWaitAfterAJob) {
    Pet pet = ready(dog());
    start_odd_job(pet, OddJob::walk_dog);
    run_job(pet);
    EXPECT_EQ(odd_job_menu_line(pet, OddJob::walk_dog),
              "Walk the neighbor's dog: $8, not again until about 24 hours from now");
    EXPECT_EQ(texts(start_odd_job(pet, OddJob::walk_dog)),
              std::vector<std::string>{"Nobody needs that job done again until about 24 hours "
                                       "from now. Skipping a job never costs you anything."});
    pet.speed_factor = 10;
    EXPECT_EQ(odd_job_menu_line(pet, OddJob::walk_dog),
              "Walk the neighbor's dog: $8, not again until about 3 hours from now");
    // Another job has its own wait.
    EXPECT_EQ(odd_job_menu_line(pet, OddJob::hand_out_flyers),
              "Hand out flyers at the park with your dog: $6");
}

}  // namespace
}  // namespace tw
