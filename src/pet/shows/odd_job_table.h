#pragma once
// The odd jobs' table: each job's name, pay, species, place, trip and trick
// bonus. A job may come from anywhere (a chooser row, the activity); every
// lookup takes a number above 6 as 6.

#include <cstddef>
#include <cstdint>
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

struct OddJobInfo {
    std::string_view name;  // as the job menu shows it
    int64_t pay = 0;        // dollars
    Species species = Species::dog;
    OddJobPlace place = OddJobPlace::living_room;
    OddJobTrip trip = OddJobTrip::with_pet;
    int64_t trick_bonus = 0;  // dollars more if the pet knows a trick
};

// A job above 6 reads as 6.
constexpr OddJob clamped_job(OddJob job) {
    return job > OddJob::shelter_cat_room ? OddJob::shelter_cat_room : job;
}

// The job's place in the arrays kept by job, such as the pet's waits; a job
// above 6 reads as 6.
constexpr size_t job_index(OddJob job) {
    return static_cast<size_t>(clamped_job(job));
}

// The row of a job; a job above 6 reads as 6.
const OddJobInfo& odd_job_info(OddJob job);

// The job's name in lower case, as narration uses it.
std::string odd_job_name_lower(OddJob job);

}  // namespace tw
