#pragma once
// The running game's state: everything the shell's handlers change, owned
// by the window thread and reached only through the borrow. Window handles
// and other window-side fields live beside it, never in it. The updater,
// saving and the picture each keep their share in a struct of their own
// shell file, beside the code that uses it.

#include <array>
#include <chrono>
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
    AdoptState adopt;
    std::string folder;                   // the game folder: saves, sounds and the updater's files
    SoundSystem sound_system;
    PictureState picture;
    CommandState commands;
    std::vector<PastPet> past_pet_list;
    std::optional<Household>
        household;  // none before the first adoption and after the last pet died
    UpdaterState updater;
    Settings settings;
    size_t shown_pet = 0;  // index into the household's pets
    Speech speech;
    SavingState saving;
    TickState tick;
    TrayState tray;
    bool opened_once = false;
};

// A household with at least one pet: the game is on.
inline bool has_pets(const GameState& game) {
    return game.household && !game.household->pets.empty();
}

}  // namespace tw
