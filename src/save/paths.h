#pragma once
// Where the save files live under the game folder, and how a pet's name
// becomes the name of its file. The game folder is handed in, so tests run in
// temporary folders.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Pet;

// The folders' names, as the player knows them too.
inline constexpr std::string_view pets_folder_name = "My pets";
inline constexpr std::string_view backups_folder_name = "Backups";

std::string settings_path(std::string_view game_folder);   // "Settings.txt"
std::string pets_folder(std::string_view game_folder);     // "My pets"
std::string past_pets_path(std::string_view game_folder);  // "My pets", "Past pets.txt"
std::string household_path(std::string_view game_folder);  // "My pets", "Household.txt"
std::string backups_folder(std::string_view game_folder);  // "My pets", "Backups"

// Generation 1 (the newest) to 5 of a pet's backups, "{stem} {n}.pet", and
// of the household's, "Household {n}.txt".
inline constexpr int backup_generations = 5;
std::string pet_backup_path(std::string_view game_folder, std::string_view stem, int generation);
std::string household_backup_path(std::string_view game_folder, int generation);

// A pet file's name without its final ".pet" (in any case): Bella.pet has
// the backups Bella 1.pet to Bella 5.pet.
std::string backup_stem(std::string_view pet_file);

// The name without \ / : * ? " < > | and control characters (U+0000 to
// U+001F, U+007F to U+009F); every other character stays.
std::string clean_file_name(std::string_view name);

// The pet file's name: the cleaned name trimmed, without full stops at the
// end, and ".pet" ("My dog.pet" when nothing is left). A name that Windows
// would take for a device (CON, PRN, AUX, NUL, COM0-9, LPT0-9, in any case,
// also before a first dot or with blanks after it) gets "_" in front, or the
// file could never be written there.
std::string pet_file_name(std::string_view pet_name);

// The pet file a pet keeps to: the one it was loaded from or last saved to,
// else the one its name gives.
std::string pet_file_of(const Pet& pet);

// Whether two names in one folder are one file's, compared as the system
// compares names (`file_names_ignore_case`).
bool same_file_name(std::string_view a, std::string_view b);

// The name as the system compares names: two names are one file's exactly
// when their keys are equal. Where many names meet, each is folded once and
// the keys are looked up, instead of folding both names at every comparison.
std::string file_name_key(std::string_view name);

// Pet file names that are never given, as their backups and leftovers would
// be taken for the household file's and the past-pets list's.
inline constexpr std::string_view reserved_pet_files[] = {"Household.pet", "Past pets.pet"};

// Whether a pet file's name is one of those (as the system compares names).
bool is_reserved_pet_file(std::string_view file_name);

// The names of the pet files in a folder: files whose extension is "pet" in
// any case; folders are passed over whatever their name. Nothing when the
// folder can't be listed.
std::optional<std::vector<std::string>> pet_files_in_folder(const std::string& folder);

}  // namespace tw
