#pragma once
// The saved game as a whole: every pet file and the household file in
// "My pets", the five backup generations, and loading with a fallback to the
// newest good backup of a damaged file.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pet/home/household.h"

namespace tw {

// No saved game: the adoption window opens.
struct NoGame {};
// A pet file that can't be read and has no good backup; the game ends.
struct LoadError {
    std::string text;
};
// The household with its pets, and the notices for the player (files
// replaced by their backups) in the order they arose.
struct Loaded {
    Household household;
    std::vector<std::string> notices;
};
using LoadedGame = std::variant<NoGame, LoadError, Loaded>;

// Reads the game under `game_folder`. Writes nothing.
LoadedGame load_game(std::string_view game_folder);

// Every pet file, then the household file. Nothing, or one error text.
std::optional<std::string> save_game(std::string_view game_folder, const Household& household);

// A new backup generation of every pet file and of the household file.
std::optional<std::string> save_backups(std::string_view game_folder, const Household& household);

}  // namespace tw
