#pragma once
// Saving the whole game as one unit: one pet file per pet, each holding the
// household's supplies and pay as they are now (so a lost household file can
// be rebuilt from its pets), and the household file, all carrying the same
// save number; and the five backup generations of all of them.
//
// A save is made in two halves. Its files' texts are made at once, from the
// household as it is (`prepare_save`, `prepare_backups`); writing them
// (`write_save_files`) may then run on another thread, since it touches
// nothing but the disk.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/home/household.h"
#include "save/paths.h"

namespace tw {

// Gives every pet that has none its file name. Two pets never share one: a
// name another pet's file already has (in any case) gets " 2", " 3" and so
// on before ".pet". "Household.pet" and "Past pets.pet" are never given, as
// they would be taken for the household file and the past-pets list.
void assign_pet_files(Household& household);

// One file of a save: its text and where it goes.
struct SaveFile {
    std::string path;  // the file in place, or a backup's generation 1
    std::string text;
    std::string pet_name;  // empty for the household file
    // A backup's generations 1 to 5, oldest last; empty for the game's files.
    std::vector<std::string> generations;
};

enum class SaveKind : uint8_t { game, backups };

// A file a pet gave up for a free name, and the pet's number.
struct GivenUpFile {
    std::string path;
    uint64_t pet = 0;
};

struct SaveBatch {
    SaveKind kind = SaveKind::game;
    std::vector<SaveFile> files;  // the pets in household order, the household last
    std::string folder;           // where the files go, flushed once at the end
    // Files the pets gave up, removed once the save is in place.
    std::vector<GivenUpFile> given_up;
    std::string game_folder;
    // Pets that died while the past-pets list couldn't be written: their
    // lines go to the list once the save is in place.
    std::vector<LeftPet> waiting;
    // A new game's first save: on a failure its files are taken back.
    bool first_save = false;
};

// Why a save failed: the sentence for the caller that reports it whole, the
// file system's own reason, and what couldn't be written in the player's
// words ("Rex's file couldn't be written"), to go before that reason.
struct SaveFailure {
    std::string message;
    std::string reason;
    std::string what;
};

// The game's files, all with the household's next save number. A pet
// loaded from a file named "Household.pet" or "Past pets.pet" (compared as
// the system compares names) is given a free name first, and keeps the old
// name among the files it gave up.
SaveBatch prepare_save(std::string_view game_folder, Household& household);

// A new backup generation of every pet file and of the household file, with
// the next save number. The pet files keep their pets' own pay fields.
SaveBatch prepare_backups(std::string_view game_folder, Household& household);

// Writes and flushes every temporary file first; only when all of them are
// on the disk are they moved into place, the household file last, and the
// folder flushed once. A temporary file that can't be written stops the save
// before anything moves, so the files in place stay the last whole save. A
// move that fails leaves the rest of the temporary files, from which the
// next start finishes the save.
//
// Backups write every new generation 1 first too; then each file's older
// generations move down, as far as the first free place (with all five there
// the oldest is replaced), and its new one moves in. A move that fails stops
// that file's moving before anything could be overwritten, so no generation
// is lost to a failing disk.
//
// Once every file of the game's save is in place, the files its pets gave
// up are removed, but for one that another pet's file has meanwhile taken
// the name of, and the waiting past-pets lines are written to the list when
// it can be. A save that fails leaves them to the next.
//
// A new game's first save that fails takes back what it moved in and its
// temporary files, so that its pet, never adopted, isn't found again.
std::optional<SaveFailure> write_save_files(const SaveBatch& batch);

// Of the pets whose past-pets lines a game's save was to write, those the
// list holds now.
std::vector<uint64_t> past_lines_written(const SaveBatch& batch);

// Of the files a game's save had its pets give up, those gone for good once
// it is in place: removed, or another pet's file has taken the name.
std::vector<GivenUpFile> given_up_files_gone(const SaveBatch& batch);

// The pets forget the files they gave up that are gone, so later saves of
// the run don't look for them again.
void forget_given_up_files(std::string_view game_folder, Household& household,
                           const std::vector<GivenUpFile>& gone);

// Both halves at once: nothing on success, else "{name} couldn't be saved:
// {reason}", "The household couldn't be saved: {reason}" or "A backup
// couldn't be saved: {reason}".
std::optional<std::string> save_game(std::string_view game_folder, Household& household);
std::optional<std::string> save_backups(std::string_view game_folder, Household& household);

}  // namespace tw
