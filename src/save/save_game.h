#pragma once
// Saving the whole game: one pet file per pet, each holding the household's
// supplies and pay as they are now (so a lost household file can be rebuilt
// from its pets), then the household file; and the five backup generations
// of all of them.

#include <optional>
#include <string>
#include <string_view>

#include "pet/home/household.h"

namespace tw {

// The pet file a pet keeps to: the one it was loaded from or last saved to,
// else the one its name gives.
std::string pet_file_of(const Pet& pet);

// Gives every pet that has none its file name. Two pets never share one: a
// name another pet's file already has (in any case) gets " 2", " 3" and so
// on before ".pet".
void assign_pet_files(Household& household);

// Writes every pet file and then the household file. A file that can't be
// written doesn't stop the others; the first failure comes back as "{name}
// couldn't be saved: {reason}" or "The household couldn't be saved: {reason}".
std::optional<std::string> save_game(std::string_view game_folder, Household& household);

// Writes a new generation 1 of every pet file and of the household file and
// moves the older ones down, the oldest of five making room. The new
// generation is on the disk before anything moves, and the moving stops at
// the first rename that fails, so no generation is lost to a failing disk.
// A pet whose backup fails doesn't stop the others; the first failure comes
// back as "A backup couldn't be saved: {reason}".
std::optional<std::string> save_backups(std::string_view game_folder, Household& household);

}  // namespace tw
