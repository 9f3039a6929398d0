#include "save/finish_save.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "save/household_file.h"
#include "save/own_file.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_text.h"

namespace tw {

namespace {

constexpr std::string_view saving_extension = ".saving";
// Earlier builds replaced the extension instead of adding to the name.
constexpr std::string_view earlier_settings_temporary = "Settings.saving";

bool is_temporary(std::string_view name) {
    return name.size() > saving_extension.size() && name.ends_with(saving_extension);
}

// A temporary file in "My pets" as read, a pet file's parsed.
struct Temporary {
    std::string name;
    std::string path;
    bool household = false;
    PetFileRead read;  // no pet in a household file's
};

std::vector<Temporary> read_temporaries(const std::string& folder,
                                        const std::vector<std::string>& names) {
    std::vector<Temporary> temporaries;
    for (const std::string& name : names) {
        if (!is_temporary(name)) continue;
        Temporary temporary{name, join_path(folder, name), false, {}};
        std::string text = text_of_file(temporary.path);
        temporary.household = std::string_view(text).starts_with(household_file_header);
        if (temporary.household) {
            temporary.read.number = save_number_of(text);
            temporary.read.text = std::move(text);
        } else {
            temporary.read = read_pet_text(std::move(text));
        }
        temporaries.push_back(std::move(temporary));
    }
    // The pets' files move in first, in name order, the household file last.
    std::stable_sort(temporaries.begin(), temporaries.end(),
                     [](const Temporary& a, const Temporary& b) {
                         if (a.household != b.household) return b.household;
                         return a.name < b.name;
                     });
    return temporaries;
}

bool of_save(const Temporary& temporary, uint64_t number) {
    return temporary.read.number == number;
}

// Every whole pet file in "Backups", by the file in "My pets" it is a
// backup of ("{stem} {n}.pet" backs up "{stem}.pet").
std::vector<PetFileName> backed_up_files(std::string_view game_folder) {
    const std::string folder = backups_folder(game_folder);
    std::vector<PetFileName> backups;
    for (const std::string& name : list_folder(folder).names.value_or(std::vector<std::string>{})) {
        const size_t blank = name.rfind(' ');
        if (blank == std::string::npos || !name.ends_with(".pet")) continue;
        const std::string text = text_of_file(join_path(folder, name));
        const ReadResult<Pet> pet = parse_pet_file(text);
        if (!pet.ok()) continue;
        backups.push_back({name.substr(0, blank) + ".pet", pet.value->id,
                           save_number_of(text).value_or(0), true});
    }
    return backups;
}

// A damaged file in "My pets" is the file of the pet its backups tell.
void add_damaged_files(std::vector<PetFileName>& in_folder, const std::vector<std::string>& damaged,
                       const std::vector<PetFileName>& backups) {
    for (const std::string& name : damaged) {
        const auto backup = std::find_if(backups.begin(), backups.end(), [&](const PetFileName& b) {
            return same_file_name(b.file_name, name);
        });
        if (backup != backups.end()) in_folder.push_back({name, backup->pet, 0, false});
    }
}

// A whole pet file in "My pets" of the save, holding a pet its household
// file lists.
struct FileOfSave {
    PetFileName file;
    std::string pet_name;
};

// Whether a pet that the save's household file lists has its own file in
// "My pets" carrying the save's number: the save began to move in. A copy
// of the pet, a file of a pet it doesn't list (one that died, another
// game's) and a backup prove nothing, whatever their numbers.
bool own_file_moved_in(std::string_view game_folder, uint64_t number,
                       const std::vector<uint64_t>& listed, PetFileReads& reads) {
    const std::string folder = pets_folder(game_folder);
    const std::vector<std::string> names =
        pet_files_in_folder(folder).value_or(std::vector<std::string>{});
    std::vector<PetFileName> in_folder;
    std::vector<FileOfSave> of_save;
    std::vector<std::string> damaged;
    for (const std::string& name : names) {
        const PetFileRead& file = read_pet_file(reads, join_path(folder, name));
        if (!file.pet.ok()) {
            damaged.push_back(name);
            continue;
        }
        const uint64_t id = file.pet.value->id;
        in_folder.push_back({name, id, file.number.value_or(0), true});
        if (file.number == number && std::find(listed.begin(), listed.end(), id) != listed.end())
            of_save.push_back({in_folder.back(), file.pet.value->name});
    }
    if (of_save.empty()) return false;
    const std::vector<PetFileName> backups = backed_up_files(game_folder);
    add_damaged_files(in_folder, damaged, backups);
    const OwnFileTable table = own_file_table(in_folder, backups, names);
    return std::any_of(of_save.begin(), of_save.end(), [&](const FileOfSave& candidate) {
        const std::optional<OwnFile> own =
            own_file_of(table, candidate.file.pet, candidate.pet_name);
        // When the files don't tell which is the pet's own, any of them is.
        return !own || (own->in_folder && same_file_name(own->file_name, candidate.file.file_name));
    });
}

// The save the whole temporary files belong to, when it was cut off while
// its files moved in; none when no save had begun to. It had begun only
// when a file in place carries its number: the household file, which moves
// in last, or a pet's own file. A temporary file that is gone proves
// nothing: a start that threw the save away may have got only that far.
std::optional<uint64_t> cut_save(std::string_view game_folder,
                                 const std::vector<Temporary>& temporaries, PetFileReads& reads) {
    uint64_t newest = 0;
    for (const Temporary& temporary : temporaries)
        newest = std::max(newest, temporary.read.number.value_or(0));
    // 0: none is whole, or all are from before save numbers.
    if (newest == 0) return std::nullopt;
    if (save_number_of(read_text(reads, household_path(game_folder))) == newest) return newest;
    const auto household = std::find_if(
        temporaries.begin(), temporaries.end(),
        [&](const Temporary& temporary) { return temporary.household && of_save(temporary, newest); });
    // Without it, the save's temporary files were never all written, and
    // none of them moved.
    if (household == temporaries.end()) return std::nullopt;
    if (own_file_moved_in(game_folder, newest, listed_pets(household->read.text), reads))
        return newest;
    return std::nullopt;
}

std::optional<uint64_t> pet_in(PetFileReads& reads, const std::string& path) {
    const ReadResult<Pet>& pet = read_pet_file(reads, path).pet;
    if (!pet.ok()) return std::nullopt;
    return pet.value->id;
}

// Where a temporary file of the game's own files belongs: the household
// file's is told by its text; a pet file's is its whole name, or, left by an
// earlier build that replaced the extension, its name with ".pet" back. A
// name that reads both ways ("Max.pet.saving": Max.pet's now, Max.pet.pet's
// then) goes to the file that holds the pet inside it, else to one that
// holds no other pet; none when both hold other pets.
std::optional<std::string> target_of(std::string_view game_folder, const Temporary& temporary,
                                     PetFileReads& reads) {
    if (temporary.household) return household_path(game_folder);
    const std::string folder = pets_folder(game_folder);
    const std::string& name = temporary.name;
    const std::string stem = name.substr(0, name.size() - saving_extension.size());
    if (backup_stem(stem) == stem) return join_path(folder, stem + ".pet");
    const std::string targets[] = {join_path(folder, stem), join_path(folder, stem + ".pet")};
    std::optional<uint64_t> pet;
    if (temporary.read.pet.ok()) pet = temporary.read.pet.value->id;
    for (const std::string& target : targets) {
        if (pet && pet_in(reads, target) == pet) return target;
    }
    for (const std::string& target : targets) {
        if (!pet_in(reads, target)) return target;
    }
    return std::nullopt;
}

// The save number of the file at the target as it is now.
std::optional<uint64_t> number_there(const Temporary& temporary, const std::string& target,
                                     PetFileReads& reads) {
    if (temporary.household) return save_number_of(read_text(reads, target));
    return read_pet_file(reads, target).number;
}

void moved_in(Temporary& temporary, const std::string& target, PetFileReads& reads) {
    if (temporary.household) {
        text_moved_in(reads, target, std::move(temporary.read.text));
    } else {
        pet_file_moved_in(reads, target, std::move(temporary.read));
    }
}

// Every temporary file but those kept.
void remove_temporaries(const std::string& folder, const std::vector<std::string>& names,
                        const std::vector<std::string>& kept = {}) {
    for (const std::string& name : names) {
        const std::string path = join_path(folder, name);
        if (is_temporary(name) && std::find(kept.begin(), kept.end(), path) == kept.end())
            remove_file(path);
    }
}

// A settings file that couldn't be written leaves its temporary file in the
// game folder, under this build's name or an earlier build's.
void remove_settings_temporaries(std::string_view game_folder) {
    const std::string settings = settings_path(game_folder);
    for (const std::string& path :
         {saving_path(settings), join_path(game_folder, earlier_settings_temporary)}) {
        if (file_exists(path)) remove_file(path);
    }
}

}  // namespace

bool finish_interrupted_save(std::string_view game_folder, PetFileReads& reads) {
    remove_settings_temporaries(game_folder);
    const std::string folder = pets_folder(game_folder);
    ListFolderResult listed = list_folder(folder);
    if (!listed.names) return true;

    std::vector<Temporary> temporaries = read_temporaries(folder, *listed.names);
    const std::optional<uint64_t> cut = cut_save(game_folder, temporaries, reads);
    bool moved = false;
    // A temporary file that couldn't move in is all there is of the cut
    // save's file: it stays for the next start to try again.
    std::vector<std::string> kept;
    for (Temporary& temporary : temporaries) {
        if (!cut || !of_save(temporary, *cut)) continue;
        // The household file waits for every pet's file before it.
        if (temporary.household && !kept.empty()) {
            kept.push_back(temporary.path);
            continue;
        }
        const std::optional<std::string> target = target_of(game_folder, temporary, reads);
        if (!target) continue;
        const std::optional<uint64_t> there = number_there(temporary, *target, reads);
        if (there && *there >= *cut) continue;
        if (replace_file(temporary.path, *target)) {
            kept.push_back(temporary.path);
        } else {
            moved = true;
            moved_in(temporary, *target, reads);
        }
    }
    remove_temporaries(folder, *listed.names, kept);
    if (std::optional<std::vector<std::string>> backups = list_folder(backups_folder(game_folder)).names)
        remove_temporaries(backups_folder(game_folder), *backups);
    if (moved) flush_folder(folder);
    return kept.empty();
}

}  // namespace tw
