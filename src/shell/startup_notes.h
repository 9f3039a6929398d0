#pragma once
// The note the main window opens with at start-up: where the pets are, and,
// once each, what is new in this version and what loading gave the household
// and the pets.

#include <cstdint>
#include <span>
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

// What the first opening of the main window in a run does after its notes.
enum class FirstOpeningStep : uint8_t {
    show_whats_new,     // the game was just updated: what the update brought
    ask_update_policy,  // the player hasn't said yet how new versions are handled
    check_silently,     // a quiet look for a new version
    nothing,            // the player turned update checks off
};

struct FirstOpening {
    FirstOpeningStep step = FirstOpeningStep::nothing;
    std::string updated_from;  // the previous version, for show_whats_new
};

// Decided from the command-line arguments ("--updated-from" and the version
// the game was updated from, anywhere among them) and the settings.
FirstOpening first_opening_step(std::span<const std::string> arguments, const Settings& settings);

// The what's-new window's label: "&Updated to alpha 8. What's new:".
std::string updated_to_label();

// What's new as the multi-line box shows it: CR LF line breaks, and a CR LF
// that was already in the text stays one line break.
std::string change_log_box_text(std::string_view whats_new);

}  // namespace tw
