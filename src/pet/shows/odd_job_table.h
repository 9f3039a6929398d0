#pragma once
// The odd jobs' table: one row per job with everything that sets it apart
// from the others, so a new job is one row here plus its own texts. A job
// only ever comes from this table (the job list, then the activity), so
// every lookup indexes it directly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// Where the job takes the pet: what the picture shows, its caption and the
// sounds around it.
enum class OddJobPlace : uint8_t { street, living_room, bath, park };

// Who leaves the house: where the pet waits when the job starts and whether
// it comes back in through the front door.
enum class OddJobTrip : uint8_t {
    with_pet,     // you and the pet go out together
    without_pet,  // you go next door; the pet stays home
    none,         // the neighbor's dog comes over
};

// A line along the way, filled with the pet's name, her/his and She/He.
// A line that depends on more than the pet's pronouns is made by `made`.
struct OddJobLine {
    std::string_view text;
    SoundId sound = SoundId::none;
    NarrationLine (*made)(Pet& pet) = nullptr;
};

// Dollars more if the pet knows a trick, and what it does for them, with its
// name: "{} shows the puppies a trick".
struct OddJobBonus {
    int64_t dollars = 0;
    std::string_view shown;
};

struct OddJobInfo {
    OddJob job = OddJob::walk_dog;
    std::string_view name;  // as the job menu shows it
    int64_t pay = 0;        // dollars
    Species species = Species::dog;
    OddJobPlace place = OddJobPlace::living_room;
    OddJobTrip trip = OddJobTrip::with_pet;
    OddJobBonus trick_bonus;  // none for a job that pays no more for a trick
    // Filled with the pet's name and its carrier's name.
    std::string_view start;
    // At 9, 19 and 29 seconds; each has its text or what makes it.
    std::array<OddJobLine, 3> course;
    // The end: "{closing}{payer} {verb} you $8." A job that ends where it is
    // done, with nobody coming or going, has no closing.
    std::optional<std::string_view> closing;
    std::string_view payer;
    std::string_view verb;
    std::array<double, need_count> needs{};  // added to each need, by Need
    // Where the pet is meanwhile, as "Where" tells it.
    std::string_view phrase;
    // The pet's pose in the picture by the lines told so far (0..3).
    std::array<PetPose, 4> poses{};
};

// The row of a job.
const OddJobInfo& odd_job_info(OddJob job);

// The job's name in lower case, as narration uses it.
std::string odd_job_name_lower(OddJob job);

// The job's place in the arrays kept by job, such as the pet's waits, and
// in the pet file's list of them.
constexpr size_t job_index(OddJob job) {
    return static_cast<size_t>(job);
}

}  // namespace tw
