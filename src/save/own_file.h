#pragma once
// Which of the files that hold one pet is the pet's own, the one the game
// saves it into. The others are copies (Explorer's "Rex - Copy.pet", a file
// brought in from another folder): they never become the file the game
// saves into while the own file is there, and never tell which save is the
// newest.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// A whole pet file: its name in "My pets" (for a backup, the name of the
// file in "My pets" it is a backup of), the pet it holds and the save it
// belongs to.
struct PetFileName {
    std::string file_name;
    uint64_t pet = 0;
    uint64_t number = 0;
    // False for a damaged file in "My pets", whose pet its backups tell.
    bool whole = true;
};

// A pet's own file. Not `in_folder`: its backups name a file that no longer
// is in "My pets" (deleted, moved away by a sync tool).
struct OwnFile {
    std::string file_name;
    bool in_folder = true;
};

// The pet's own file: of its files in "My pets", whole ones before a
// damaged one, the one its backups are named after, else the one named for
// the pet; else the file its backups
// are named after when none in "My pets" has that name. None when the files
// don't tell (no backups, and no file named for the pet), or when the name
// is now another pet's file. A file named like the household's or the
// past-pets list's is never a pet's own: the pet gives it up.
// `in_folder` holds the whole pet files in "My pets", `backups` the good
// backups, `names_in_folder` every pet file's name there, damaged ones too.
std::optional<OwnFile> own_file_of(uint64_t pet, std::string_view pet_name,
                                   const std::vector<PetFileName>& in_folder,
                                   const std::vector<PetFileName>& backups,
                                   const std::vector<std::string>& names_in_folder);

}  // namespace tw
