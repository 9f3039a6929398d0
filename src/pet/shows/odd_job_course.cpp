#include "pet/shows/odd_job_course.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "base/text.h"
#include "pet/earnings.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_table.h"
#include "pet/tricks.h"

namespace tw {

namespace {

constexpr double job_length = 40;
constexpr std::array<double, 3> line_times{9, 19, 29};

struct CourseLine {
    const char* text;
    SoundId sound;
};

// Lines along the way, by job and step; the puppy class's second line
// depends on the dog's tricks and is made where it is told.
constexpr std::array<std::array<CourseLine, 3>, odd_job_count> course_lines{{
    {{{"Daisy and {} sniff noses, then trot along side by side.", SoundId::tags_jingle},
      {"Daisy stops to sniff every mailbox. {} waits for her, then they're off again.",
       SoundId::sniff},
      {"A squirrel! Both dogs perk up their ears, but they stay right with you.", SoundId::bark}}},
    {{{"Coco and {} sniff each other and wag. They're going to be friends.", SoundId::tags_jingle},
      {"Coco and {} chase each other around the living room.", SoundId::happy_yip},
      {"Coco and {} flop down for a nap, side by side.", SoundId::panting}}},
    {{{"You lather Rusty up with dog shampoo. Bubbles everywhere!", SoundId::none},
      {"You rinse Rusty off. He shakes, and water flies all over the room! {} sneezes.",
       SoundId::none},
      {"You towel Rusty dry. He looks great, and smells a lot better.", SoundId::none}}},
    {{{"A bunch of wiggly puppies tumble around on the grass. {} sniffs each one gently.",
       SoundId::happy_yip},
      {"", SoundId::none},
      {"The class ends, and the puppies' owners clap.", SoundId::none}}},
    {{{"People stop to read your flyers, and to pet {}.", SoundId::tags_jingle},
      {"A little girl asks if she can pet {}. {} wags {} whole body.", SoundId::happy_yip},
      {"All the flyers are gone!", SoundId::none}}},
    {{{"You let yourself into the Nguyens' house. Pepper meows hello and rubs against your legs.",
       SoundId::meow},
      {"You fill Pepper's bowl, give her fresh water, and scoop her litter box.", SoundId::litter},
      {"Pepper purrs in your lap for a while before you head home to {}.", SoundId::purr}}},
    {{{"The shelter's cat room is full of cats waiting for homes. {} watches them from {} "
       "carrier.",
       SoundId::meow},
      {"You brush a shy old cat until she starts to purr, and play feather wand with two "
       "kittens.",
       SoundId::purr},
      {"You help clean the cat beds and fill every water bowl. The volunteers thank you.",
       SoundId::none}}},
}};

struct JobEnd {
    const char* closing;
    const char* payer;
    const char* verb;
    std::array<double, need_count> needs;  // added to each need
};

// By Need: food, water, fun, walk, potty, energy, attention.
constexpr std::array<JobEnd, odd_job_count> job_ends{{
    {"You bring Daisy home. ", "Mrs. Parker", "pays", {0, 0, 10, 40, 100, 0, 10}},
    {"The Garcias pick up Coco. ", "The Garcias", "pay", {0, 0, 40, 0, 0, 0, 15}},
    {"", "Mr. Lee", "pays", {0, 0, 0, 0, 0, 0, 10}},
    {"You head back home. ", "The trainer", "pays", {0, 0, 20, 0, 0, 0, 15}},
    {"You head back home. ", "The animal shelter", "pays", {0, 0, 0, 25, 0, 0, 25}},
    {"You're back home. ", "The Nguyens", "pay", {0, 0, 0, 0, 0, 0, 5}},
    {"You head back home. ", "The animal shelter", "pays", {0, 0, 10, 0, 0, 0, 10}},
}};

NarrationLine puppy_class_trick(Pet& pet) {
    const std::vector<Trick> best = best_tricks(pet);
    if (best.empty()) {
        return say(fill("{} sits calmly while the puppies climb all over {}. What a patient {}!",
                        {pet.name, her_him(pet.sex), good_pet_word(pet)}),
                   SoundId::panting, pet_pan(pet));
    }
    const Trick t = clamp_trick(best[0]);
    const auto i = static_cast<size_t>(t);
    pet.skills[i] = std::min(pet.skills[i] + 2, 100.0);
    pet.unpracticed[i] = 0;
    return say(fill("The trainer asks {} to show the puppies how to {}. {} The puppies watch, "
                    "amazed!",
                    {pet.name, trick_name(pet.species, t), trick_performance_line(pet, t)}),
               SoundId::happy_yip, pet_pan(pet));
}

NarrationLine course_line(Pet& pet, OddJob job, uint8_t step) {
    if (job == OddJob::puppy_class && step == 2) return puppy_class_trick(pet);
    const CourseLine& line = course_lines[job_index(job)][step - 1];
    // The flyers' second line opens a sentence with the pet's pronoun.
    const bool opens = job == OddJob::hand_out_flyers;
    return say(fill(line.text, {pet.name, opens ? she_he_cap(pet.sex) : her_his(pet.sex),
                                her_his(pet.sex)}),
               line.sound, pet_pan(pet));
}

void end_job(Pet& pet, OddJob job, Lines& lines) {
    const JobEnd& end = job_ends[job_index(job)];
    const OddJobInfo& info = odd_job_info(job);
    int64_t pay = info.pay;
    std::string bonus;
    if (info.trick_bonus > 0 && !known_tricks(pet).empty()) {
        pay += info.trick_bonus;
        bonus = fill(", plus a {} bonus for {}'s trick", {money_text(info.trick_bonus), pet.name});
    }
    for (size_t n = 0; n < need_count; ++n)
        pet.needs[n] = std::clamp(pet.needs[n] + end.needs[n], 0.0, 100.0);
    earn_money(pet.supplies, pay);
    pet.job_wait[job_index(job)] = odd_job_rest;
    lines.push_back(say(
        fill("{}{} {} you {}{}. You have {}.", {end.closing, end.payer, end.verb, money_text(pay),
                                                bonus, money_text(pet.supplies.money)}),
        SoundId::tags_jingle));
    // A pet that went along comes back in at the front door.
    if (info.trip == OddJobTrip::with_pet) {
        pet.x = 0.84;
        pet.room = Room::living_room;
    }
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
}

}  // namespace

void advance_odd_job(Pet& pet, OddJob job, double time_left, uint8_t step, Lines& lines) {
    job = clamped_job(job);
    if (step > 3) step = 3;
    const double elapsed = job_length - time_left;
    while (step < 3 && elapsed >= line_times[step]) {
        ++step;
        lines.push_back(course_line(pet, job, step));
    }
    if (time_left > 0) {
        pet.activity = OnOddJob{job, time_left, step};
        return;
    }
    end_job(pet, job, lines);
}

}  // namespace tw
