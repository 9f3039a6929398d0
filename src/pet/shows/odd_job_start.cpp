/*
 * Lists the jobs open to a pet's species, builds their menu lines, and starts a job once every
 * refusal check passes. A started job holds 40 seconds and step 0 in the pet's activity, which the
 * job's course counts down; the per-job wait left afterwards is what the menu and the refusal read
 * back.
 */
#include "pet/shows/odd_job_start.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/money.h"
#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/illness.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_table.h"

namespace tw {

std::vector<OddJob> odd_jobs_for(const Pet& pet) {
    std::vector<OddJob> jobs;
    for (int i = 0; i < odd_job_count; ++i) {
        const auto job = static_cast<OddJob>(i);
        if (odd_job_info(job).species == pet.species) jobs.push_back(job);
    }
    return jobs;
}

std::string time_until_text(const Pet& pet, OddJob job) {
    // The wait is divided by the last tick's speed, floored at 0.1 so a zero speed never divides
    // by zero; 90 seconds at speed 1 reads as ceil(1.5) = 2 minutes.
    const double real = pet.job_wait[job_index(job)] / std::max(pet.speed_factor, 0.1);
    if (real < 3600) {
        // At least 1, so the line never says 0 minutes.
        const int64_t n = std::max<int64_t>(round_dollars(std::ceil(real / 60)), 1);
        return fill("about {} {} from now", {int_text(n), n == 1 ? "minute" : "minutes"});
    }
    // From an hour on it counts whole hours rounded up: 3700 seconds reads as 2 hours.
    const int64_t n = round_dollars(std::ceil(real / 3600));
    return fill("about {} {} from now", {int_text(n), n == 1 ? "hour" : "hours"});
}

std::string odd_job_menu_line(const Pet& pet, OddJob job) {
    const OddJobInfo& info = odd_job_info(job);
    return fill("{}: {}{}{}",
                {info.name, money_text(info.pay),
                 info.trick_bonus.dollars > 0
                     ? fill(" (plus {} if {})", {money_text(info.trick_bonus.dollars),
                                                 fill(info.trick_bonus.shown, {pet.name})})
                     : std::string(),
                 pet.job_wait[job_index(job)] > 0 ? ", not again until " + time_until_text(pet, job)
                                                  : std::string()});
}

std::vector<std::string> odd_job_menu(const Pet& pet) {
    std::vector<std::string> lines;
    for (OddJob job : odd_jobs_for(pet))
        lines.push_back(odd_job_menu_line(pet, job));
    return lines;
}

Lines start_odd_job(Pet& pet, OddJob job) {
    // The refusals run in order: busy, too sick, wrong species, then the job's wait; the first
    // that applies is the whole answer.
    if (auto refusal = busy_reason(pet, ActionWord::job)) return {std::move(*refusal)};
    if (auto refusal = too_sick_guard(pet)) return std::move(*refusal);
    if (odd_job_info(job).species != pet.species) {
        return {say(
            fill("That job isn't one for a {}.", {pet.species == Species::dog ? "dog" : "cat"}))};
    }
    if (pet.job_wait[job_index(job)] > 0) {
        return {
            say(fill("Nobody needs that job done again until {}. Skipping a job never costs "
                     "you anything.",
                     {time_until_text(pet, job)}))};
    }

    Lines lines;
    wake_pet(pet, lines);
    // The visiting dog comes in at the front door; otherwise somebody goes out.
    const bool at_home = odd_job_info(job).trip == OddJobTrip::none;
    lines.push_back(say(fill(odd_job_info(job).start, {pet.name, crate_name(pet)}),
                        at_home ? SoundId::tags_jingle : SoundId::door, front_door_pan));
    // 40 seconds and no lines told yet; advance_odd_job counts elapsed time from the same 40.
    pet.activity = OnOddJob{job, 40, 0};
    pet.room = Room::living_room;
    // A visiting dog's job keeps the pet at 0.42; a trip puts it at the front door, where
    // front_door_pan sounds.
    pet.x = at_home ? 0.42 : 0.84;
    return lines;
}

}  // namespace tw
