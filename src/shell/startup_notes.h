#pragma once
// The note the main window opens with at start-up: where the pets are, and,
// once each, what is new in this version and what loading gave the household
// and the pets.

#include <string>
#include <string_view>

#include "shell/game_state.h"

namespace tw {

// Assembles the notes and clears every flag it tells, so that each note is
// given once (the save at start-up carries the cleared flags to the files).
// Saves the settings when a what's-new note was added; an error is dropped.
std::string startup_notes(GameState& game);

// Every LF becomes CR LF, for a multi-line text box; nothing else changes
// (a CR LF becomes CR CR LF).
std::string to_crlf(std::string_view text);

}  // namespace tw
