#pragma once
// When the game is saved, the files go to the save writer's thread; what
// comes back is said only when a save fails: "The game couldn't be saved:
// {what} ({reason})", such as "Rex's file couldn't be written (Disk full)",
// once for each reason, and again only after a save has worked in
// between, so a full or read-only disk is told of without being repeated
// every minute. The settings a player changes are saved at once, and a
// failure is told the same way, on a count of its own: "Settings couldn't
// be saved: {reason}". A quit whose save fails keeps the game open once and
// says so; the player's next quit leaves without the save.

#include <optional>
#include <string>

#include "pet/types.h"
#include "save/save_writer.h"

namespace tw {

struct GameState;

inline constexpr double autosave_period = 60;  // real seconds of ticks with pets
inline constexpr double backup_period = 1800;  // real seconds of ticks with pets

// Saving's share of the game state.
struct SavingState {
    SaveWriter writer;                        // writes every save of the game, in order
    std::optional<std::string> failure_told;  // the reason last told of a failing save
    std::optional<std::string> settings_failure_told;  // the same for the settings
    Lines settings_lines;  // settings failures waiting for save_result_lines
    // A quit was refused for a failing save, and no game save has worked
    // since: the next quit goes without one.
    bool quit_refused = false;
    double autosave_in = autosave_period;
    double backup_in = backup_period;
};

// Whether a failure is to be told: not when its reason was the last told;
// no failure (a save that worked) lets the next be told again.
bool newly_failing(std::optional<std::string>& told, const std::optional<std::string>& reason);

// The line for one save's result, or none: nothing for a save that worked
// (which lets the next failure be told again), nothing for a failure told
// already.
std::optional<NarrationLine> save_result_line(std::optional<std::string>& told,
                                              const std::optional<SaveFailure>& failure);

// Saves the settings as the player has just changed them; they hold for
// this run either way. A failure is told with the saves' results.
void save_changed_settings(GameState& game);

// Hand the household's save, or a new backup generation, to the writer.
void save_in_background(GameState& game);
void back_up_in_background(GameState& game);

// The lines for the saves the writer has finished since the last call, and
// for the settings saved meanwhile.
Lines save_result_lines(GameState& game);

// Saves at once, after the writer has finished (quitting, signing out);
// gives the lines for the saves that failed, this one last.
Lines save_before_leaving(GameState& game);

struct QuitStep {
    Lines lines;       // said first, interrupting
    bool quit = true;  // false: the game stays open
};

// What a quit whose save failed asks: "The game couldn't be saved: {what}
// ({reason}). Exit or Alt+F4 again quits without saving.", the reason
// without the full stop the system may end it in.
std::string quit_question(const SaveFailure& failure);

// The player's quit: Exit in Things to do or the tray's menu, Alt+F4 or the
// close box. The game is saved first, and goes on when that fails, with
// "The game couldn't be saved: {what} ({reason}). Exit or Alt+F4 again
// quits without saving.", so nothing is lost unasked; the next quit goes
// whatever its save does. A game save that works meanwhile makes the next
// failing quit ask again.
QuitStep quit_asked(GameState& game);

}  // namespace tw
