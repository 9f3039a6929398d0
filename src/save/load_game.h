#pragma once
// Loading the saved game at start-up: every pet file in "My pets" (a damaged
// one replaced by its newest good backup; of several files of one pet, its
// own file while it is whole, else the one of the household file's save,
// else the newest, and it saves into its own file whichever gave it), a pet
// whose own file is missing from the newest good one of its backups and
// copies, then the household file (or its newest good backup, or a
// household rebuilt from the pets). A "My pets" without a single pet file
// is no game, whatever backups are left: its player started again, and a
// household file there that lists none of the pets loaded, nor any pet a
// household backup lists beside them, is another game's. A pet the
// household lists with no file, copy or good backup left is counted in a
// notice. Files of different saves load as they are, with a notice; only a
// save cut off whose files couldn't all move in sends the game back to its
// last whole save.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pet/home/household.h"

namespace tw {

// No saved game: "My pets" can't be listed, or no pet was loaded from it.
struct NoGame {};

// A pet file can't be read and none of its backups is good; the text names
// the file for the player, and the game can't go on.
struct LoadError {
    std::string text;
};

struct Loaded {
    Household household;
    std::vector<std::string> notices;  // for the player, in the order they arose
};

using LoadedGame = std::variant<NoGame, LoadError, Loaded>;

// On disk it first writes to the past-pets list the lines of pets that
// died while it couldn't be written (the household files carry them), and
// finishes a save that was cut off (moving its temporary files into place)
// and removes every other temporary file left in "My pets", its backups
// and the game folder; then it deletes every file in "My pets" of a pet that
// is already on the past-pets list, copies included. A pet whose line still
// waits stays out of the game, its files kept until the list holds it, and
// the loaded household carries it on; a file of a pet that left, damaged or
// held by another program, never stops the load. When the list is there
// but can't be read, no pet file the household doesn't list joins the
// game, and none is deleted as a past pet's. It writes no other file.
LoadedGame load_game(std::string_view game_folder);

}  // namespace tw
