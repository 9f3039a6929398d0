#include "pet/shows/odd_job_table.h"

#include <array>

namespace tw {

namespace {

using P = OddJobPlace;
using T = OddJobTrip;

const std::array<OddJobInfo, odd_job_count> odd_jobs{{
    {"Walk the neighbor's dog", 8, Species::dog, P::street, T::with_pet},
    {"Pet-sit a neighbor's dog at your house", 12, Species::dog, P::living_room, T::none},
    {"Bathe a neighbor's dog", 10, Species::dog, P::bath, T::none},
    {"Help at a puppy training class", 15, Species::dog, P::park, T::with_pet, 5},
    {"Hand out flyers at the park with your dog", 6, Species::dog, P::park, T::with_pet},
    {"Feed a neighbor's cat while they're away", 8, Species::cat, P::living_room, T::without_pet},
    {"Help in the animal shelter's cat room", 10, Species::cat, P::living_room, T::with_pet},
}};

}  // namespace

const OddJobInfo& odd_job_info(OddJob job) {
    return odd_jobs[job_index(job)];
}

std::string odd_job_name_lower(OddJob job) {
    std::string name(odd_job_info(job).name);
    // The names are plain ASCII.
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace tw
