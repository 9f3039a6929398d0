#pragma once
// Odd jobs for money: the jobs a pet can take, their menu, the command that
// starts one, and the job's course from the start to the pay.
//
// A job number may come from anywhere (a chooser row, the activity); every
// table lookup takes a number above 6 as 6.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The jobs for the pet's species: 0 to 4 for a dog, 5 and 6 for a cat.
std::vector<OddJob> odd_jobs_for(const Pet& pet);

// "Walk the neighbor's dog: $8", with the puppy class's trick bonus and how
// long until the job can be done again.
std::string odd_job_menu_line(const Pet& pet, OddJob job);

// One menu line per job of `odd_jobs_for`, in that order.
std::vector<std::string> odd_job_menu(const Pet& pet);

// "about 3 hours from now": the job's wait in real time at the game speed
// of the last tick.
std::string time_until_text(const Pet& pet, OddJob job);

// The J command: a refusal, or the job begins.
Lines start_odd_job(Pet& pet, OddJob job);

// Runs one tick of the job under way: `time_left` is the time left after
// this tick, `step` the lines told so far. Stores the job back itself and
// pays and brings the pet home at the end.
void advance_odd_job(Pet& pet, OddJob job, double time_left, uint8_t step, Lines& lines);

}  // namespace tw
