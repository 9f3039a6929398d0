#pragma once
// The running game's state: everything the shell's handlers change, owned
// by the window thread and reached only through the borrow. Window handles
// and other window-side fields live beside it, never in it. Below the
// game's own data, each shell file keeps its share in a struct of its own,
// defined beside the code that uses it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "save/past_pets.h"
#include "save/settings.h"
#include "shell/adopt.h"
#include "shell/picture_caption.h"
#include "shell/run_command.h"
#include "shell/saving.h"
#include "shell/tick.h"
#include "shell/tray.h"
#include "shell/updates.h"
#include "sound/sound_system.h"
#include "speech/speech.h"

namespace tw {

struct GameState {
    std::string folder;  // the game folder: saves, sounds and the updater's files
    Settings settings;
    // None before the first adoption and after the last pet died.
    std::optional<Household> household;
    size_t shown_pet = 0;  // index into the household's pets
    std::vector<PastPet> past_pet_list;
    SoundSystem sound_system;
    Speech speech;
    bool opened_once = false;  // the main window has opened in this run

    AdoptState adopt;
    CommandState commands;
    PictureState picture;
    TickState tick;
    TrayState tray;
    UpdaterState updater;
    SavingState saving;
};

// A household with at least one pet: the game is on.
inline bool has_pets(const GameState& game) {
    return game.household && !game.household->pets.empty();
}

}  // namespace tw
