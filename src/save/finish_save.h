#pragma once
// Putting the saved game back together at start, before it is read: a save
// that was cut off while its files were moving into place is finished from
// its temporary files, and the temporary files of saves that never got that
// far are removed.

#include <string_view>
#include <vector>

#include "save/own_file.h"
#include "save/pet_file_reads.h"

namespace tw {

// When the household file and the pets' own files in "My pets" carry
// different save numbers, the newest save's temporary files that are whole
// (their check lines verify) and carry that newest number move into place
// over older or damaged files. A copy of a pet's file has no say in which
// save is the newest; `backups`, the good backups, tell a pet's own file
// from its copies. Every other temporary file left in "My pets" and
// "Backups", and the settings file's in the game folder, is then removed.
// False when a file couldn't move in: it is kept for the next start, and
// the files in place are then no whole save for loading to trust. The pet
// files it reads stay in `reads` for the loader.
bool finish_interrupted_save(std::string_view game_folder, const std::vector<PetFileName>& backups,
                             PetFileReads& reads);

}  // namespace tw
