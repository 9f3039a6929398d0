/*
 * Turns show and odd-job commands into pet actions run through with_pet. The keyed commands take
 * the first entry of the pet's own list, and the chooser variants pass the picked show or job
 * straight on.
 */
#include "pet/home/pet_actions_shows.h"

#include "pet/home/with_pet.h"
#include "pet/shows/odd_job_start.h"
#include "pet/shows/show_entry.h"

namespace tw {

Lines with_pet_enter_show(Household& household, size_t index) {
    return with_pet(household, index,
                    [](Pet& pet) { return enter_show(pet, show_choices(pet).front().show); });
}

Lines with_pet_show_choice(Household& household, size_t index, const Show& show) {
    // show is captured by reference, which holds because the action runs and finishes before
    // with_pet returns.
    return with_pet(household, index, [&show](Pet& pet) { return enter_show(pet, show); });
}

Lines with_pet_odd_job(Household& household, size_t index) {
    return with_pet(household, index,
                    [](Pet& pet) { return start_odd_job(pet, odd_jobs_for(pet).front()); });
}

Lines with_pet_job_choice(Household& household, size_t index, OddJob job) {
    return with_pet(household, index, [job](Pet& pet) { return start_odd_job(pet, job); });
}

}  // namespace tw
