/*
 * Holds the one-row-per-job table behind every odd job, the course-line maker for the puppy class,
 * a compile-time check that every row has its words, and lookups by job. Course lines are either
 * text the course runner fills with the pet's name, her/his and She/He, or a function that builds
 * the line and may change the pet; a text can pick those values by position, so "{2} wags {1}
 * whole body" gives She/He then her/his. Each row's needs follow the order food, water, fun, walk,
 * potty, energy, attention and are added once at the pay, and its four poses go by the lines told
 * so far.
 */
#include "pet/shows/odd_job_table.h"

#include <algorithm>
#include <array>

#include "base/code_table.h"
#include "base/text.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// The puppy class's second line: the dog's best trick shown to the puppies,
// which also practises it.
NarrationLine puppy_class_trick(Pet& pet) {
    // Only the first trick best_tricks gives is shown and practised.
    const std::vector<Trick> best = best_tricks(pet);
    // A dog with no trick to show still gets its second line, without touching any skill.
    if (best.empty()) {
        return say(fill("{} sits calmly while the puppies climb all over {}. What a patient {}!",
                        {pet.name, her_him(pet.sex), good_pet_word(pet)}),
                   SoundId::panting, pet_pan(pet));
    }
    const Trick t = best[0];
    const auto i = static_cast<size_t>(t);
    // Showing counts as practice: two points of skill, capped at 100, and its unpracticed count
    // back to 0.
    pet.skills[i] = std::min(pet.skills[i] + 2, 100.0);
    pet.unpracticed[i] = 0;
    return say(fill("The trainer asks {} to show the puppies how to {}. {} The puppies watch, "
                    "amazed!",
                    {pet.name, trick_name(pet.species, t), trick_performance_line(pet, t)}),
               SoundId::happy_yip, pet_pan(pet));
}

using P = OddJobPlace;
using T = OddJobTrip;
using S = SoundId;
using Pose = PetPose;

// clang-format off
// In the order of the codes; dogs' and cats' jobs are listed in this order.
// Needs by Need: food, water, fun, walk, potty, energy, attention.
constexpr auto odd_jobs = one_row_per_code<OddJob, OddJobInfo>({
    {OddJob::walk_dog, "Walk the neighbor's dog", 8, Species::dog, P::street, T::with_pet, {},
     "Mrs. Parker next door asks you to walk her beagle, Daisy. You clip on both leashes and "
     "head out with {} and Daisy.",
     {{{"Daisy and {} sniff noses, then trot along side by side.", S::tags_jingle},
       {"Daisy stops to sniff every mailbox. {} waits for her, then they're off again.", S::sniff},
       {"A squirrel! Both dogs perk up their ears, but they stay right with you.", S::bark}}},
     "You bring Daisy home. ", "Mrs. Parker", "pays", {0, 0, 10, 40, 100, 0, 10},
     "walking the neighbor's dog",
     {Pose::walking, Pose::walking, Pose::walking, Pose::walking}},

    {OddJob::pet_sit_dog, "Pet-sit a neighbor's dog at your house", 12, Species::dog,
     P::living_room, T::none, {},
     "The Garcias drop off their poodle, Coco, for the afternoon. {} comes to say hello.",
     {{{"Coco and {} sniff each other and wag. They're going to be friends.", S::tags_jingle},
       {"Coco and {} chase each other around the living room.", S::happy_yip},
       {"Coco and {} flop down for a nap, side by side.", S::panting}}},
     "The Garcias pick up Coco. ", "The Garcias", "pay", {0, 0, 40, 0, 0, 0, 15},
     "pet-sitting a neighbor's dog in the living room",
     {Pose::standing, Pose::standing, Pose::playing, Pose::lying_down}},

    {OddJob::bathe_dog, "Bathe a neighbor's dog", 10, Species::dog, P::bath, T::none, {},
     "Mr. Lee brings over his muddy golden retriever, Rusty, for a bath. {} sits nearby to "
     "watch.",
     {{{"You lather Rusty up with dog shampoo. Bubbles everywhere!", S::none},
       {"You rinse Rusty off. He shakes, and water flies all over the room! {} sneezes.", S::none},
       {"You towel Rusty dry. He looks great, and smells a lot better.", S::none}}},
     std::nullopt, "Mr. Lee", "pays", {0, 0, 0, 0, 0, 0, 10},
     "watching you bathe a neighbor's dog",
     {Pose::sitting, Pose::sitting, Pose::sitting, Pose::sitting}},

    {OddJob::puppy_class, "Help at a puppy training class", 15, Species::dog, P::park,
     T::with_pet, {5, "{} shows the puppies a trick"},
     "You and {} head to the park to help at the puppy training class.",
     {{{"A bunch of wiggly puppies tumble around on the grass. {} sniffs each one gently.",
        S::happy_yip},
       {{}, S::none, puppy_class_trick},
       {"The class ends, and the puppies' owners clap.", S::none}}},
     "You head back home. ", "The trainer", "pays", {0, 0, 20, 0, 0, 0, 15},
     "helping at the puppy class in the park",
     {Pose::standing, Pose::standing, Pose::sitting, Pose::standing}},

    {OddJob::hand_out_flyers, "Hand out flyers at the park with your dog", 6, Species::dog,
     P::park, T::with_pet, {},
     "You and {} head to the park to hand out flyers for the animal shelter.",
     {{{"People stop to read your flyers, and to pet {}.", S::tags_jingle},
       {"A little girl asks if she can pet {}. {2} wags {1} whole body.", S::happy_yip},
       {"All the flyers are gone!", S::none}}},
     "You head back home. ", "The animal shelter", "pays", {0, 0, 0, 25, 0, 0, 25},
     "handing out flyers at the park",
     {Pose::walking, Pose::standing, Pose::standing, Pose::standing}},

    {OddJob::feed_cat, "Feed a neighbor's cat while they're away", 8, Species::cat,
     P::living_room, T::without_pet, {},
     "The Nguyens are away for the weekend, and they ask you to feed their cat, Pepper. {} "
     "watches from the window as you head next door.",
     {{{"You let yourself into the Nguyens' house. Pepper meows hello and rubs against your "
        "legs.", S::meow},
       {"You fill Pepper's bowl, give her fresh water, and scoop her litter box.", S::litter},
       {"Pepper purrs in your lap for a while before you head home to {}.", S::purr}}},
     "You're back home. ", "The Nguyens", "pay", {0, 0, 0, 0, 0, 0, 5},
     "at home watching the window while you feed the neighbor's cat",
     {Pose::sitting, Pose::sitting, Pose::sitting, Pose::sitting}},

    {OddJob::shelter_cat_room, "Help in the animal shelter's cat room", 10, Species::cat,
     P::living_room, T::with_pet, {},
     "You put {} in the {}, and the two of you head to the animal shelter to help in the cat "
     "room.",
     {{{"The shelter's cat room is full of cats waiting for homes. {} watches them from {} "
        "carrier.", S::meow},
       {"You brush a shy old cat until she starts to purr, and play feather wand with two "
        "kittens.", S::purr},
       {"You help clean the cat beds and fill every water bowl. The volunteers thank you.",
        S::none}}},
     "You head back home. ", "The animal shelter", "pays", {0, 0, 10, 0, 0, 0, 10},
     "in the carrier at the animal shelter's cat room",
     {Pose::sitting, Pose::sitting, Pose::sitting, Pose::sitting}},
}, &OddJobInfo::job);
// clang-format on

// Every line a job says has its words: a course written with two lines would
// say an empty third one at 29 seconds, and a bonus without its words would
// be offered as "if ".
constexpr bool every_job_says_its_lines() {
    // Checked over every row at compile time; a row that fails stops the build through the
    // static_assert below.
    return std::all_of(odd_jobs.begin(), odd_jobs.end(), [](const OddJobInfo& row) {
        const bool course_told =
            std::all_of(row.course.begin(), row.course.end(), [](const OddJobLine& line) {
                // A course line counts as told when it has text or a maker; the puppy class's
                // second line has only its maker.
                return !line.text.empty() || line.made != nullptr;
            });
        // A closing may be absent, as the bath job's is, but never present and empty, and a bonus
        // has dollars exactly when it has its words.
        return course_told && !row.name.empty() && !row.start.empty() &&
               (!row.closing || !row.closing->empty()) && !row.payer.empty() &&
               !row.verb.empty() && !row.phrase.empty() &&
               (row.trick_bonus.dollars > 0) == !row.trick_bonus.shown.empty();
    });
}
static_assert(every_job_says_its_lines(),
              "an odd job has its name, start, three course lines, payer, verb and place, a "
              "closing unless it has none, and words for any trick bonus");

}  // namespace

const OddJobInfo& odd_job_info(OddJob job) {
    // Rows sit in code order, so the job's code is its row.
    return odd_jobs[job_index(job)];
}

std::string odd_job_name_lower(OddJob job) {
    // Copied out of the table's view so the lower-casing works on the copy, leaving the row
    // untouched.
    std::string name(odd_job_info(job).name);
    // The names are plain ASCII.
    for (char& c : name) {
        // Only A to Z change: "Walk the neighbor's dog" becomes "walk the neighbor's dog".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace tw
