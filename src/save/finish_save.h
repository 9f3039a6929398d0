#pragma once
// Putting the saved game back together at start, before it is read: a save
// that was cut off while its files were moving into place is finished from
// its temporary files, and the temporary files of saves that never got that
// far are removed.

#include <string_view>

#include "save/pet_file_reads.h"

namespace tw {

// The cut save is the save its own temporary files belong to: the newest
// save number among the whole temporary files (their check lines verify)
// in "My pets", when that save had begun to move in. The household file
// moves in last, and its temporary file is written after every other, so
// the save had begun only when a file in "My pets" proves it: its household
// file in place, or the own file of a pet its temporary household file
// lists, carrying its number. A temporary file that is gone proves nothing,
// as a start that throws a save away may be stopped or refused a delete
// midway. No other file's number has a say: a copy of a pet that died,
// or another game's pet file, numbered above every save, is no file of it.
// Its whole temporary files then move into place over older or damaged
// files, the household file's last, and every other temporary file left in
// "My pets" and "Backups", and the settings file's in the game folder, is
// removed. False when a file couldn't move in: it is kept for the next
// start (the household file's too, to move in after it), and the files in
// place are then no whole save for loading to trust. What it read, and
// what moved in, stays in `reads` for the loader.
bool finish_interrupted_save(std::string_view game_folder, PetFileReads& reads);

}  // namespace tw
