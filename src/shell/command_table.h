#pragma once
// The one table of commands: for each code its place in "Things to do" and
// when it is listed there, its key on the main window, its row's text, which
// pets can take part, whether "All of them" is offered, and what it does.
// Adding a command means adding its row here and, if it is new, its action.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"
#include "shell/commands.h"
#include "shell/run_command.h"

namespace tw {

// Who a command is for: the household (or the program) as a whole, or the
// pets of a kind, each of whom can take part one at a time.
enum class Takers : uint8_t {
    household,
    any_pet,
    dogs,
    cats,
    with_accident,  // a pet that has had an accident somewhere
    with_coat,      // a pet that isn't hairless
};

// When a row is listed in "Things to do", by what the household has now.
enum class ShownWhen : uint8_t {
    always,
    a_pet_is_dying,
    no_pet_is_dying,
    an_answer_waits,  // a pet's event waits for the player's answer
    a_pet_is_stuck,   // up high, waiting to be helped down
    a_dog,
    a_cat,
    a_cat_or_litter_box,
    an_accident,
    past_pets_shown,  // the setting is on and someone is remembered
};

// A per-pet action needing no choice, run on the pet through `with_pet`.
using PetAction = Lines (*)(Pet& pet);
// A per-pet command with an answer of its own: a chooser, a window or a report.
using PetCommand = ShellStep (*)(CommandScope& scope, size_t index);
// A household or program command.
using HouseholdCommand = ShellStep (*)(CommandScope& scope);
// A "Things to do" row that depends on the pets.
using CommandLabel = std::string (*)(const std::vector<Pet>& pets);

struct CommandRow {
    Command code = Command::none;
    ShownWhen shown = ShownWhen::always;
    char key = 0;                // the main window's key ('A'..'X', ' '), or none
    std::string_view text;       // the row when it never changes, else empty
    CommandLabel label = nullptr;  // the row made from the pets, else null
    Takers takers = Takers::household;
    bool all_of_them = false;        // the pet chooser ends with "All of them"
    PetAction action = nullptr;      // a per-pet action that needs no choice
    PetCommand command = nullptr;    // a per-pet command with its own answer
    HouseholdCommand household = nullptr;
};

// The row of a code below `command_count` (the first, for a code listed in two
// places: its rows differ only in when they are shown).
const CommandRow& command_row(Command code);

// Every row in the order of "Things to do"; a code may have more than one.
std::span<const CommandRow> command_rows();

}  // namespace tw
