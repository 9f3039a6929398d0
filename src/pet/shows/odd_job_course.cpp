/*
 * Plays out an odd job in progress: each tick tells any of the three course lines whose time has
 * come, stores the job back while time is left, and at the end pays, changes the needs, sets the
 * job's wait and returns the pet to idle. The 40-second length matches the time start_odd_job
 * gives a new job.
 */
#include "pet/shows/odd_job_course.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "base/text.h"
#include "pet/earnings.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_table.h"
#include "pet/tricks.h"

namespace tw {

namespace {

constexpr double job_length = 40;
constexpr std::array<double, 3> line_times{9, 19, 29};

NarrationLine course_line(Pet& pet, OddJob job, uint8_t step) {
    const OddJobLine& line = odd_job_info(job).course[step - 1];
    // A row with a maker builds its own line; otherwise the text is filled with the name, her/his
    // and She/He, in that order.
    if (line.made) return line.made(pet);
    return say(fill(line.text, {pet.name, her_his(pet.sex), she_he_cap(pet.sex)}), line.sound,
               pet_pan(pet));
}

void end_job(Pet& pet, OddJob job, Lines& lines) {
    const OddJobInfo& info = odd_job_info(job);
    int64_t pay = info.pay;
    std::string bonus;
    // Any pet that knows at least one trick gets the bonus; the closing line names the base pay
    // and then the bonus, so the puppy class's $15 plus $5 pays $20.
    if (info.trick_bonus.dollars > 0 && !known_tricks(pet).empty()) {
        pay += info.trick_bonus.dollars;
        bonus = fill(", plus a {} bonus for {}'s trick",
                     {money_text(info.trick_bonus.dollars), pet.name});
    }
    for (size_t n = 0; n < need_count; ++n)
        pet.needs[n] = std::clamp(pet.needs[n] + info.needs[n], 0.0, 100.0);
    earn_money(pet.supplies, pay);
    pet.job_wait[job_index(job)] = odd_job_rest;
    lines.push_back(say(fill("{}{} {} you {}{}. You have {}.",
                             {info.closing.value_or(""), info.payer, info.verb, money_text(info.pay), bonus,
                              money_text(pet.supplies.money)}),
                        SoundId::tags_jingle));
    // A pet that went along comes back in at the front door.
    if (info.trip == OddJobTrip::with_pet) {
        pet.x = 0.84;
        pet.room = Room::living_room;
    }
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
}

}  // namespace

void advance_odd_job(Pet& pet, OddJob job, double time_left, uint8_t step, Lines& lines) {
    const double elapsed = job_length - time_left;
    // Several lines can come in one tick: with 20 seconds left (20 elapsed) and step 0, the lines
    // at 9 and 19 are both told and step ends at 2.
    while (step < 3 && elapsed >= line_times[step]) {
        ++step;
        lines.push_back(course_line(pet, job, step));
    }
    if (time_left > 0) {
        pet.activity = OnOddJob{job, time_left, step};
        return;
    }
    end_job(pet, job, lines);
}

}  // namespace tw
