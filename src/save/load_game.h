#pragma once
// Loading the saved game at start-up: every pet file in "My pets" (a damaged
// one replaced by its newest good backup; of several files of one pet, the
// one of the household file's save, else the newest, its own file first of
// equals, and it saves into its own file whichever gave it), a pet whose own
// file is missing from the newest good one of its backups and copies, then
// the household file (or its newest good backup, or a household rebuilt from
// the pets). A "My pets" without a single pet file is no game, whatever
// backups are left: its player started again.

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

// Changes nothing on disk except deleting the file of a pet that is already
// on the past-pets list.
LoadedGame load_game(std::string_view game_folder);

}  // namespace tw
