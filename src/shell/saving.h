#pragma once
// When the game is saved, the files go to the save writer's thread; what
// comes back is said only when a save fails: "The game couldn't be saved:
// {what} ({reason})", such as "Rex's file couldn't be written (Disk full)",
// once for each reason, and again only after a save has worked in
// between, so a full or read-only disk is told of without being repeated
// every minute.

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
    double autosave_in = autosave_period;
    double backup_in = backup_period;
};

// The line for one save's result, or none: nothing for a save that worked
// (which lets the next failure be told again), nothing for a failure told
// already.
std::optional<NarrationLine> save_result_line(std::optional<std::string>& told,
                                              const std::optional<SaveFailure>& failure);

// Hand the household's save, or a new backup generation, to the writer.
void save_in_background(GameState& game);
void back_up_in_background(GameState& game);

// The lines for the saves the writer has finished since the last call.
Lines save_result_lines(GameState& game);

// Saves at once, after the writer has finished (quitting, signing out);
// gives the lines for the saves that failed, this one last.
Lines save_before_leaving(GameState& game);

}  // namespace tw
