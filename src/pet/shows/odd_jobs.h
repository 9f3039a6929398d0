#pragma once
// Odd jobs for money.

#include <cstdint>
#include <string>
#include <string_view>

#include "pet/pet.h"

namespace tw {

struct OddJobInfo {
    std::string_view name;  // as the job menu shows it
    int64_t pay = 0;        // dollars
    Species species = Species::dog;
};

// The row of a job; a job above 6 reads as 6.
const OddJobInfo& odd_job_info(OddJob job);

// The job's name in lower case, as narration uses it.
std::string odd_job_name_lower(OddJob job);

// Runs one tick of the job under way: `time_left` is the time left after
// this tick, `step` the lines told so far. Stores the job back itself and
// pays and brings the pet home at the end.
void advance_odd_job(Pet& pet, OddJob job, double time_left, uint8_t step, Lines& lines);

}  // namespace tw
