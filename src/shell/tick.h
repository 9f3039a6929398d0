#pragma once
// The game tick's logic, without a window: the goodbye and the update
// countdowns, the step of real time, the household, the picture's scene, the
// looping sounds, the save and backup clocks, the tray tip and the pets that
// have died. The platform side runs it from its 50 ms timer and does the
// window work it asks for, with the game state given back first.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pet/home/household.h"
#include "pet/tick.h"
#include "pet/types.h"
#include "save/settings.h"
#include "shell/narration.h"
#include "sound/mixer.h"

namespace tw {

struct GameState;

using MonotonicTime = std::chrono::steady_clock::time_point;

inline constexpr double goodbye_length = 15;  // counted 0.05 per tick

// The tick's share of the game state. The goodbye is the pause after the
// last pet died; what it keeps waits for the next first adoption.
struct TickState {
    MonotonicTime last{};                   // when the previous tick ran
    std::optional<double> goodbye_left;     // none outside the pause
    std::optional<Supplies> kept_supplies;  // kept when the last pet died, for the next adoption
    // Pets gone while no household is saved (the last pet died before its
    // line could go to the past-pets list, an adoption failed): the next
    // new household carries them.
    std::vector<LeftPet> kept_left;
    bool said_goodbye = false;              // the last pet died and no new household is saved yet
};

inline constexpr double countdown_per_tick = 0.05;  // goodbye and update check, per tick
inline constexpr double longest_step = 3;  // seconds; a sleeping computer catches up no more

// What the tick hands the household, from the settings and the local time.
TickContext tick_context(const Settings& settings, const LocalTime& now, bool in_tray);

// Real seconds since `last`, at most 3 (and never below 0).
double tick_step(MonotonicTime last, MonotonicTime now);

// Counts the goodbye down by one tick; true when it just ran out (and is
// cleared).
bool count_down_goodbye(std::optional<double>& goodbye_left);

struct SaveDue {
    bool save = false;
    bool backup = false;
};
// Takes the step off both clocks; a clock that runs out starts again.
SaveDue advance_save_clocks(double& autosave_in, double& backup_in, double step);

// Counts down to the next automatic update check by one tick; true when a
// silent check should start (the player has answered the update question and
// doesn't forbid checking). The check itself sets the countdown back.
bool count_down_update_check(double& update_countdown, const Settings& settings);

// The looping sounds the pets' doings ask for, first request of each sound
// winning; none while in the tray.
std::vector<LoopRequest> looping_requests(const std::vector<Pet>& pets, bool in_tray);

// Moves the picture's clocks, the facing and night with the shown pet.
void advance_scene(GameState& game, double step);

// Every pet whose death is set, with a copy of its cause, in order.
std::vector<std::pair<uint64_t, std::string>> dead_pets(const std::vector<Pet>& pets);

// "Tailwick: " and the status of the pet that most needs care, cut to the
// 127 UTF-16 units the icon's tip holds.
std::string tray_tip_text(const Household& household);

// Steps of one tick up to the narration. The platform side then sets the
// tray tip and the chooser's prompt, starts the update check and delivers
// the lines, in that order.
struct TickFirstPart {
    bool goodbye_over = false;  // open the adoption window; the tick ends
    bool ran = false;           // the household had pets and moved on
    Lines lines;
    bool answers_changed = false;  // the answers at the top of Things to do went or moved
    std::optional<std::string> new_tray_tip;
    std::optional<std::string> new_chooser_prompt;  // the money it states has changed
    bool start_update_check = false;
};
TickFirstPart run_tick(GameState& game, MonotonicTime now, const LocalTime& local);

// Takes the pets that died out of the household and records them. With pets
// left the game is saved; with none the goodbye begins.
struct Departures {
    bool any = false;
    bool last_pet_gone = false;
    bool was_in_tray = false;         // the goodbye took the game out of the tray
    std::vector<std::string> errors;  // from recording, to be listed
};
Departures take_departed_pets(GameState& game);

}  // namespace tw
