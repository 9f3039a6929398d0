#pragma once
// The pet record: one dog or cat.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_table.h"
#include "breeds/breeds.h"
#include "pet/types.h"

namespace tw {

struct Death {
    std::string line;   // the death line
    std::string cause;  // as the past-pets list records it
};

// Where the rows of a waiting event's answers stand in "Things to do": at
// the top, or just after the vet visit, which heads the list while a pet is
// dying.
enum class AnswerRows : uint8_t {
    at_top = 0,
    after_vet_visit = 1,
};

// What the household tells a pet about the house, copied in whole before
// each action and tick; the pet's own code never changes them.
struct HouseFacts {
    // The barriers keep the household's stored flags: 1 is open (or, for the
    // gate, passable) and any other value counts as shut.
    uint8_t bedroom_door_open = 1;
    uint8_t can_pass_gate = 1;
    uint8_t bathroom_door_open = 1;
    double litter_box_x = 0.88;
    Room litter_box_room = Room::laundry_room;
    bool litter_box_usable = true;
    bool box_needs_scooping = false;
    bool has_scratching_post = false;
    // A pet earlier in the household waits for an answer: its answers hold
    // the top of the Things to do list, so this pet's prompt waits its turn.
    bool answers_ahead = false;
    AnswerRows answer_rows = AnswerRows::at_top;
    std::optional<std::string> companion;  // a friendly dog in the same room
    bool fresh = false;                    // set each time the household copies them in
};

// The show the pet is at. None of it is saved: a show resumed after loading
// draws new rivals.
struct ShowDay {
    std::vector<ShowRival> rivals;
    uint8_t contest_hits = 0;  // a trick contest's tricks done right, of those tried
    uint8_t contest_tries = 0;
    bool done = false;  // the winners are called
    uint8_t place = 0;  // the pet's place, once done
};

// The special show on offer today, if any, and when the next is drawn.
struct SpecialShow {
    ShowKind kind = ShowKind::none;
    double left = 0;  // seconds it stays open
    std::optional<double> next_in;
};

// How long until a warning that still holds is said again.
struct NagTimers {
    std::array<double, need_count> needs{};  // by Need
    std::array<double, 3> grooming{};        // coat, nails, bath
    double checkup = 0;                      // an overdue checkup
    double dying = 0;
};

struct Pet {
    // ---- Stored in the pet file, in the order of its keys.
    std::string name;
    Sex sex = Sex::girl;
    uint64_t breed = 0;              // row of the species' breed table
    std::optional<uint64_t> breed2;  // second breed of a mix
    std::string color;
    double age_days = 0;
    double adult_weight = 0;  // pounds when grown
    double extra_weight = 0;  // pounds from overfeeding and treats
    std::array<double, need_count> needs =
        one_row_per_code<Need, double>({85, 85, 80, 80, 80, 90, 80});
    double health = 100;
    Room room = Room::living_room;
    double x = 0.42;  // place across the room; also every line's pan
    ActivityState activity = Idle{PetPose::sitting};
    uint8_t mess_room = no_room;  // an accident waiting to be cleaned up
    double mess_x = 0;
    std::array<uint64_t, need_count> warned{};  // 0 none, 2 plain, 3 strong
    std::string last_vet = "never";
    uint64_t seed = 1;  // the pet's own random state
    uint64_t id = 1;
    // money, debt, food, treats, toys: saved from `supplies`
    double earned = 0;
    double pay_part = 0;
    double payday_in = 86400;
    uint8_t low_food_warned = 0;
    std::array<double, flavor_count> flavor_likes{};   // by Flavor, -1..1
    std::array<double, toy_kind_count> toy_likes{};    // by toy kind, -0.8..1
    std::array<double, trick_count> skills{};       // known at 60 or more
    std::array<double, trick_count> unpracticed{};  // time since last practised
    double treats_recent = 0;
    uint8_t better_food = 0;
    Illness sick = Illness::none;
    double sick_for = 0;
    std::optional<double> dying;  // seconds left while dying
    double checkup_in = 2592000;  // 30 days
    uint8_t reminded = 0;         // 0 none, 1 due soon, 2 overdue
    double lifespan = 0;          // days
    double starving = 0;
    double hour_clock = 0;
    std::array<double, 3> grooming{90, 90, 90};  // coat, nails, bath
    std::array<uint64_t, 3> groom_warned{};
    double manners = 0;  // 0..1
    std::array<uint8_t, show_kind_count> show_level{};
    std::vector<Award> awards;
    std::array<double, odd_job_count> job_wait{};
    double clock = -1;  // seconds of the day; -1 not yet set
    Species species = Species::dog;
    uint8_t outdoor = 0;     // an in-and-out cat
    uint8_t crate_kind = 0;  // 0 = the basic crate or carrier
    double crate_comfort = 0;
    double bond = 70;
    double easygoing = 0;
    double hairballs = 0;
    // litter, cans: saved from `supplies`
    Room crate_room = Room::living_room;
    uint8_t crate_door_open = 1;
    std::vector<Issue> issues;

    // ---- Working fields, alive only while the program runs.
    Supplies supplies;  // the household's, while lent
    // The pet file this pet was loaded from or last saved to ("Bella.pet"),
    // so that saving and removing keep to that one file even when another
    // pet's name would give the same file name. Empty until then.
    std::string file_name;
    // Pet files this pet gave up for a free name, as they were named like the
    // household file: each goes once a save of the game is whole, and is
    // forgotten once it is gone.
    std::vector<std::string> given_up_files;
    PetEvent event;
    Lines pending_lines;         // raised outside a command, handed out next tick
    std::optional<Death> death;  // set when the pet dies
    std::optional<double> next_event_in;
    SpecialShow special_show;
    double idle_timer = 60;
    std::optional<std::string> hiding_spot;
    double meal_stop = 100;
    bool new_food_meal = false;
    NagTimers nag_in;
    double speed_factor = 1.0;
    uint32_t hour = 12;
    uint32_t litter_uses = 0;
    double chew_in = 1800;
    double outing_in = 3600;
    double stay_put_for = 0;
    double crate_line_in = 0;
    double cry_in = 0;
    double crate_time_left = 600;
    double noisy_in = 600;
    double alone_in = 900;
    bool sped_up_days = false;
    ShowDay show_day;
    HouseFacts house;
    bool all_rooms_reachable = false;  // carried or called: every room counts as reachable
    uint8_t moved_to_room = no_room;
    // Set when loading gave the pet something it lacked; said once at startup.
    bool starter_kit_notice = false;
    bool free_crate_notice = false;
};

// How long the pet's countdowns run from the moment they are set, in game
// seconds. A countdown read from a file is held within its own, so a damaged
// value costs at most one event.
inline constexpr double payday_every = 86400;     // one payday a day
inline constexpr double checkup_every = 2592000;  // 30 days between checkups
inline constexpr double odd_job_rest = 86400;     // before a job may be done again
inline constexpr double dying_time = 3600;        // from falling gravely ill to death

// Starting age in days of each age class: a puppy or kitten, an adult, a
// senior.
inline constexpr std::array<double, 3> age_class_days = {70, 1095.75, 3287.25};

// The longest name a pet can have, in characters: longer names made pet
// files that couldn't be written.
inline constexpr size_t pet_name_limit = 30;

// The name trimmed of white space and cut to `pet_name_limit` characters
// (whole characters, never half of one), trimmed again.
std::string limit_pet_name(std::string_view name);

// Builds a pet with all its starting values; its name is limited as above. Breed rows past the end
// of the species' table name its last row; the same arguments always give the same pet. `seed_in`
// is the caller's random value (the household's state for adoptions and the shelter).
Pet new_pet(Species species, std::string_view name, Sex sex, uint64_t breed, bool has_breed2,
            uint64_t breed2, std::string_view color, uint8_t age_class, uint64_t seed_in);

// The pet's breed row, or the mix of its two rows.
BreedTraits breed_traits(const Pet& pet);

// Sets `lifespan` from the breed and the age, stepping `seed` once; a pet
// always has at least two years left when it is rolled.
void roll_lifespan(Pet& pet);

// Sets `flavor_likes` and `toy_likes`, stepping `seed` 14 times.
void roll_likes(Pet& pet);

// Rolls the likes of the flavours from `flavours_from` (at least the first
// flavours) and of the toys from `toys_from` (at least the first toy kinds)
// on, as `roll_likes` does, from a stream of the pet's seed without advancing
// it: the likes a file from before those were added didn't have.
void regenerate_likes(Pet& pet, size_t flavours_from, size_t toys_from);

// Replaces the pet's supplies with what every new pet comes with: a bag of
// the cheap food it likes better, one toy, $210 and, for a cat, some litter.
void give_starter_supplies(Pet& pet);

// "Beagle", or "Beagle and Poodle mix".
std::string breed_name(const Pet& pet);

// Age in days at which a pet of this size class is fully grown.
double grown_age_days(uint8_t size_class);

// Weight in pounds now: 0.12 of the adult weight at birth, the adult weight
// at the grown age, plus whatever overfeeding added.
double current_weight(const Pet& pet);

// A need's level, by name.
inline double& need(Pet& pet, Need which) {
    return pet.needs[static_cast<size_t>(which)];
}
inline double need(const Pet& pet, Need which) {
    return pet.needs[static_cast<size_t>(which)];
}

// Raises or lowers a need, kept within 0..100.
inline void add_need(Pet& pet, Need which, double amount) {
    double& level = need(pet, which);
    level = std::clamp(level + amount, 0.0, 100.0);
}

// Raises or lowers the bond with the player, kept within floor..100; a
// bond already below the floor is raised to it.
inline void add_bond(Pet& pet, double amount, double floor = 0) {
    pet.bond = std::clamp(pet.bond + amount, floor, 100.0);
}

}  // namespace tw
