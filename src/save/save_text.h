#pragma once
// Reading a save file whole, for the code that weighs one file against
// another before any of them is parsed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The file's text; an unreadable file reads as empty, which every reader
// refuses as having no check line.
std::string text_of_file(const std::string& path);

// The save number a whole text carries (0 for one from before save
// numbers); none for a damaged one.
std::optional<uint64_t> save_number_of(std::string_view text);

// The pets' ids that a whole household text lists, in its order; none for
// a damaged one.
std::vector<uint64_t> listed_pets(std::string_view household_text);

// The newest save number that any whole file in "My pets" or its backups
// carries, temporary files included; 0 when there is none. A game started
// where another one was numbers its saves past it, so that the old game's
// files are never taken for a newer save of the new one.
uint64_t newest_save_number(std::string_view game_folder);

}  // namespace tw
