#pragma once
// Pets that left the game while the files couldn't yet say so (`LeftPet`):
// one that died while the past-pets list couldn't be written, one whose
// adoption's first save failed and whose file couldn't be taken back. The
// household file carries them, one "left=" line each, which a reader that
// doesn't know the key passes over: the pet's own file, a tab, and then its
// line for the past-pets list, or for an adoption that failed its number
// alone. Whatever failed as a pet left, it never comes back: the loader
// keeps it out, and its line goes to the list once the list can be written,
// at a later save or start, once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/home/household.h"
#include "save/pet_file_reads.h"

namespace tw {

inline constexpr std::string_view left_pet_key = "left";

// The "left=" lines of the pets, for the household file.
void write_left_pet_lines(std::string& text, const std::vector<LeftPet>& left);

// Every pet a household file's text (its check line verified) names on its
// "left=" lines; lines that don't read are passed over.
std::vector<LeftPet> read_left_pets(std::string_view text);

// Adds those of `more` that `left` doesn't hold yet (by number).
void add_left_pets(std::vector<LeftPet>& left, const std::vector<LeftPet>& more);

// Takes out those whose numbers are given.
void forget_left_pets(std::vector<LeftPet>& left, const std::vector<uint64_t>& ids);

// Every pet that any whole household file of the game names: the one in "My
// pets" and its backups. A pet left is left for good, so one file that
// tells it is enough.
std::vector<LeftPet> left_pets_on_disk(std::string_view game_folder);

// Records a pet that has died on the past-pets list; when the list can't be
// written, the pet joins the household's `left`, its line waiting there.
// Gives the error for the player.
std::optional<std::string> record_departed_pet(std::string_view game_folder,
                                               Household& household, const Pet& pet,
                                               std::string_view cause);

// Of `left`, those the past-pets list holds whose own file in "My pets" is
// gone: nothing needs their lines any more. One whose file couldn't go
// (another program holds it) waits on, so that the file, whatever it reads
// as, is still known for its.
std::vector<uint64_t> left_pets_settled(std::string_view game_folder,
                                        const std::vector<LeftPet>& left);

// Writes the lines waiting in `left` to the past-pets list, in one write,
// and then removes each such pet's own file and backups, those that may
// still be its (another pet may have been given the name since). Gives the
// numbers of those settled then, none when the list can't be written.
std::vector<uint64_t> write_waiting_past_pets(std::string_view game_folder,
                                              const std::vector<LeftPet>& left);

// At start, before anything is loaded: every pet the household files name
// as left, with its waiting line written to the list and its files removed
// when they can be. Gives those not settled: the loader keeps them out of
// the game.
std::vector<LeftPet> settle_left_pets(std::string_view game_folder);

// Once a cut save is finished: takes out of `files` (names in "My pets")
// every file of the pets that left, among `left` and those the household
// file now in place names (their numbers go to `past`). A file is a left
// pet's when it reads as that pet, or when it can't be read (damaged, or
// held by another program) and has the name on the pet's "left=" line: it
// never stops a start. A died pet's files stay on the disk until the list
// holds the pet; a file of an adoption that failed is removed now, when it
// can be. Gives the pets the game goes on carrying: the died ones, and an
// adoption that failed while a file of it was still there (the next start
// makes sure it went).
std::vector<LeftPet> set_aside_files_of_left_pets(std::vector<std::string>& files,
                                                  std::string_view game_folder,
                                                  std::vector<LeftPet> left,
                                                  std::vector<uint64_t>& past,
                                                  PetFileReads& reads);

}  // namespace tw
