#pragma once
// Which of the files that hold one pet is the pet's own, the one the game
// saves it into. The others are copies (Explorer's "Rex - Copy.pet", a file
// brought in from another folder): they never become the file the game
// saves into while the own file is there, and have no say in the game's
// save number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// A name that could be a pet's own file, with what its files tell of it.
struct OwnFileCandidate {
    std::string file_name;   // as first met, in "My pets" before the backups
    bool in_folder = false;  // a file of this pet in "My pets"
    bool whole = false;      // and not damaged
    bool backed_up = false;
    uint64_t newest = 0;  // the newest save among its backups
    // In "My pets", or no file there has the name: it can be the own file.
    bool free = false;
};

// One pet's candidates, found by their names' keys (`file_name_key`).
struct PetCandidates {
    std::vector<OwnFileCandidate> candidates;  // in the order first met
    std::unordered_map<std::string, size_t> by_key;
    // The free backed-up candidates, best first, as if none were named for
    // the pet: the pet's name only ever lifts one candidate, the one
    // `own_file_of` finds named for it.
    std::vector<size_t> ranked;
};

// Every pet's candidates, gathered once from all the files, so that telling
// a pet's own file costs the same whatever the number of its copies.
struct OwnFileTable {
    std::unordered_map<uint64_t, PetCandidates> pets;
};

// `in_folder` holds the whole pet files in "My pets" (and the damaged ones,
// by the pet their backups tell), `backups` the good backups,
// `names_in_folder` every pet file's name there, damaged ones too.
OwnFileTable own_file_table(const std::vector<PetFileName>& in_folder,
                            const std::vector<PetFileName>& backups,
                            const std::vector<std::string>& names_in_folder);

// The pet's own file: of its files in "My pets", whole ones before a damaged
// one, the one its backups are named after, else the one named for the pet
// (its name's file, or one the game numbers for a second pet of that name,
// "Rex 2.pet"), also before any backup exists; else the file its backups are
// named after when none in "My pets" has that name. None when the files
// don't tell (no backups, and no file named for the pet), or when the name
// is now another pet's file. A file named like the household's or the
// past-pets list's is never a pet's own: the pet gives it up.
std::optional<OwnFile> own_file_of(const OwnFileTable& table, uint64_t pet,
                                   std::string_view pet_name);

// The same for one pet, from the files themselves.
std::optional<OwnFile> own_file_of(uint64_t pet, std::string_view pet_name,
                                   const std::vector<PetFileName>& in_folder,
                                   const std::vector<PetFileName>& backups,
                                   const std::vector<std::string>& names_in_folder);

}  // namespace tw
