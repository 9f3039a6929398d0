#include "save/game.h"

namespace tw {

// Interim: loading and saving the whole game come with the save files.
// Until then there is never a saved game and saving writes nothing.
LoadedGame load_game(std::string_view) {
    return NoGame{};
}

std::optional<std::string> save_game(std::string_view, const Household&) {
    return std::nullopt;
}

std::optional<std::string> save_backups(std::string_view, const Household&) {
    return std::nullopt;
}

}  // namespace tw
