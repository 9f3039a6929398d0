#pragma once
// One step of a pet's life: its clock, needs, age, health, activity, alerts,
// reminders, illness and death.

#include <cstdint>
#include <utility>
#include <vector>

#include "pet/pet.h"

namespace tw {

// What the shell hands the household tick each tick; every pet gets the same
// copy.
struct TickContext {
    double growth_factor = 1;  // how many times faster than real time pets age
    uint32_t hour = 12;        // the local hour 0..23
    double speed_factor = 1;   // game speed 1, 2, 4 or 10
    double events_factor = 1;  // 1/3, 1 or 3; at 0 or below nothing starts
    uint16_t year = 2000;
    uint16_t month = 1;
    uint16_t day = 1;
    uint8_t in_tray = 0;    // the window is hidden in the notification area
    uint8_t day_night = 0;  // 1: the pets' days run by themselves at game speed
};

// The values one tick works with, worked out once at its start and handed to
// every step of the tick.
struct TickStep {
    double dt = 0;             // real seconds of this tick
    double away = 1;           // 0.25 in the tray
    double speed0 = 1;         // game speed, at least 0.1
    double speed = 1;          // speed in use: a pet asleep at night runs on real time
    double need_factor = 1;    // away x speed, x 0.15 while resting
    double pet_time = 0;       // speed x away x dt; 0 on an odd job
    double activity_time = 0;  // speed x away x dt, also on an odd job
    bool resting = false;
    bool daytime = true;
    bool on_job = false;
    bool day_night = false;
    const TickContext* context = nullptr;
};

// Advances one living pet by dt real seconds (at most 3) and returns the
// lines of that step. A pet whose death is set is left alone.
//
// A dog whose answers wait (its event is one the player answers) may leave
// its mischief during the step, for a need or anything else; the step just
// moves it. The household's lending around the step then ends the event
// (`end_mischief_left`, pet/events/answers.h): answers are only ever for a
// dog still at its mischief.
Lines tick_pet(Pet& pet, double dt, const TickContext& context);

// Counts game seconds off the odd-job waits and the checkup, and reminds
// the player when a checkup is due this week or overdue.
void checkup_countdown(Pet& pet, double game_seconds, Lines& lines);

// Needs below 70 with their urgency (1 at 40 and above, 2 at 15 and above,
// else 3), lowest level first; equal levels keep need order.
std::vector<std::pair<Need, int>> pressing_needs(const Pet& pet);

// The pet's hour 7..21 is day.
inline bool is_daytime(uint32_t hour) {
    return hour >= 7 && hour <= 21;
}

}  // namespace tw
