#include "pet/shows/odd_jobs.h"

namespace tw {

// Interim: the job's lines, needs and pay come with the odd-job command.
// Until then a job only runs out its time and the pet comes home.
void advance_odd_job(Pet& pet, OddJob job, double time_left, uint8_t step, Lines&) {
    if (time_left > 0) {
        pet.activity = OnOddJob{job, time_left, step};
        return;
    }
    pet.activity = Idle{0};
    pet.idle_timer = 20;
}

}  // namespace tw
