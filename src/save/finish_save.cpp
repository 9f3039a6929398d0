#include "save/finish_save.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "save/check_line.h"
#include "save/household_file.h"
#include "save/key_values.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/pet_file_reads.h"
#include "save/save_text.h"

namespace tw {

namespace {

constexpr std::string_view saving_extension = ".saving";
// Earlier builds replaced the extension instead of adding to the name.
constexpr std::string_view earlier_settings_temporary = "Settings.saving";

bool is_temporary(std::string_view name) {
    return name.size() > saving_extension.size() && name.ends_with(saving_extension);
}

// The save number of a whole file; none for a file that is missing or
// damaged.
std::optional<uint64_t> number_of_file(const std::string& path) {
    return save_number_of(text_of_file(path));
}

// The save numbers of the pet files in "My pets" but the copies: each
// whole file that is its pet's own, or whose pet's own file isn't told, and
// each whole file that holds no pet the reader takes.
std::vector<uint64_t> numbers_of_own_files(const std::string& folder,
                                           const std::vector<PetFileName>& backups,
                                           PetFileReads& reads) {
    std::vector<std::string> names =
        pet_files_in_folder(folder).value_or(std::vector<std::string>{});
    std::sort(names.begin(), names.end());
    std::vector<uint64_t> numbers;
    std::vector<PetFileName> pets;
    std::vector<std::string> pet_names;
    for (const std::string& name : names) {
        const PetFileRead& file = read_pet_file(reads, join_path(folder, name));
        const std::optional<uint64_t> number = file.number;
        if (!number) continue;
        const ReadResult<Pet>& pet = file.pet;
        if (!pet.ok()) {
            numbers.push_back(*number);
            continue;
        }
        pets.push_back({name, pet.value->id, *number, true});
        pet_names.push_back(pet.value->name);
    }
    const OwnFileTable own_files = own_file_table(pets, backups, names);
    for (size_t i = 0; i < pets.size(); ++i) {
        const std::optional<OwnFile> own = own_file_of(own_files, pets[i].pet, pet_names[i]);
        if (!own || same_file_name(own->file_name, pets[i].file_name))
            numbers.push_back(pets[i].number);
    }
    return numbers;
}

bool is_household_text(const std::string& path) {
    ReadFileResult file = read_file(path);
    if (!file.bytes) return false;
    return std::string_view(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size())
        .starts_with(household_file_header);
}

// Where a temporary file of the game's own files belongs: the household
// file's is told by its text; a pet file's is its whole name, or, left by an
// earlier build that replaced the extension, its name with ".pet" back. A
// name that reads both ways ("Max.pet.saving": Max.pet's now, Max.pet.pet's
// then) goes to the file that holds the pet inside it, else to one that
// holds no other pet; none when both hold other pets.
std::optional<std::string> target_of(std::string_view game_folder, const std::string& temporary,
                                     std::string_view name) {
    if (is_household_text(temporary)) return household_path(game_folder);
    const std::string folder = pets_folder(game_folder);
    const std::string stem(name.substr(0, name.size() - saving_extension.size()));
    if (backup_stem(stem) == stem) return join_path(folder, stem + ".pet");
    const std::string targets[] = {join_path(folder, stem), join_path(folder, stem + ".pet")};
    const std::optional<uint64_t> pet = pet_in_file(temporary);
    for (const std::string& target : targets) {
        if (pet && pet_in_file(target) == pet) return target;
    }
    for (const std::string& target : targets) {
        if (!pet_in_file(target)) return target;
    }
    return std::nullopt;
}

// Every temporary file but those kept.
void remove_temporaries(const std::string& folder, const std::vector<std::string>& kept = {}) {
    ListFolderResult listed = list_folder(folder);
    if (!listed.names) return;
    for (const std::string& name : *listed.names) {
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

bool finish_interrupted_save(std::string_view game_folder, const std::vector<PetFileName>& backups,
                             PetFileReads& reads) {
    remove_settings_temporaries(game_folder);
    const std::string folder = pets_folder(game_folder);
    ListFolderResult listed = list_folder(folder);
    if (!listed.names) return true;

    std::vector<uint64_t> numbers = numbers_of_own_files(folder, backups, reads);
    const std::optional<uint64_t> household = number_of_file(household_path(game_folder));
    if (household) numbers.push_back(*household);
    const uint64_t newest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    // The household file moves in last: without it, a numbered save was cut off.
    const bool cut_off = std::any_of(numbers.begin(), numbers.end(),
                                     [&](uint64_t number) { return number != newest; }) ||
                         (!household && newest != 0);

    bool moved = false;
    // A temporary file that couldn't move in is all there is of the newest
    // save's file: it stays for the next start to try again.
    std::vector<std::string> kept;
    if (cut_off) {
        for (const std::string& name : *listed.names) {
            if (!is_temporary(name)) continue;
            const std::string temporary = join_path(folder, name);
            if (number_of_file(temporary) != newest) continue;
            const std::optional<std::string> target = target_of(game_folder, temporary, name);
            if (!target) continue;
            const std::optional<uint64_t> there = number_of_file(*target);
            if (there && *there >= newest) continue;
            if (replace_file(temporary, *target)) {
                kept.push_back(temporary);
            } else {
                moved = true;
            }
        }
    }
    remove_temporaries(folder, kept);
    remove_temporaries(backups_folder(game_folder));
    if (moved) flush_folder(folder);
    return kept.empty();
}

}  // namespace tw
