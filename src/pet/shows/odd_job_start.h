#pragma once
// Taking an odd job for money: the jobs a pet can take, their menu and the
// command that starts one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// The jobs for the pet's species, in the order of their codes.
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

}  // namespace tw
