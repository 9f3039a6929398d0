/*
 * Keeps track of pets that left the household and may still have a past-pets line to write or
 * files to remove. The household file carries them as "left=" lines. settle_left_pets gathers them
 * from the household file and its backups, retries writing their waiting lines to the past-pets
 * list, and drops those now settled. set_aside_files_of_left_pets then takes their files out of
 * the names the loader reads, deleting the files of pets with no line to wait for.
 */
#include "save/left_pets.h"

#include <algorithm>

#include "base/check_line.h"
#include "base/files.h"
#include "base/text.h"
#include "save/key_values.h"
#include "save/number_syntax.h"
#include "save/past_pets.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_text.h"

namespace tw {

namespace {

bool holds(const std::vector<LeftPet>& left, uint64_t id) {
    return std::any_of(left.begin(), left.end(), [&](const LeftPet& pet) { return pet.id == id; });
}

bool holds(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "{file}\t{past-pets line}" or "{file}\t{number}".
std::optional<LeftPet> parse_left_pet(std::string_view value) {
    // The text before the first tab is the file name, and everything after it is the rest.
    const size_t tab = value.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    LeftPet pet;
    pet.file_name = std::string(value.substr(0, tab));
    const std::string_view rest = value.substr(tab + 1);
    // The rest is first tried as a past-pets line, kept whole, with its number becoming the id.
    // Otherwise it must be a bare id, and anything else makes read_left_pets drop the line.
    if (const std::optional<PastPet> past = parse_past_pet_line(rest)) {
        pet.id = past->number;
        pet.past_line = std::string(rest);
        return pet;
    }
    const std::optional<uint64_t> id = parse_trimmed_u64(rest);
    if (!id) return std::nullopt;
    pet.id = *id;
    return pet;
}

std::vector<LeftPet> left_pets_in_file(const std::string& path) {
    ReadResult<std::string> verified = verify_check_line(text_of_file(path));
    // A file that fails its check contributes no pets at all, rather than pets read from damaged
    // text.
    if (!verified.ok()) return {};
    return read_left_pets(*verified.value);
}

std::string own_file_path(std::string_view game_folder, const LeftPet& pet) {
    return join_path(pets_folder(game_folder), pet.file_name);
}

// A past pet's own file and its backups, those that may still be its: a
// file of its name that can't be read is taken for its, as nothing else
// would ever take it away.
void remove_files_of(std::string_view game_folder, const LeftPet& pet) {
    const auto remove_if_its = [&](const std::string& path) {
        // may_hold_pet decides for each path, so a file that now holds another pet stays.
        if (may_hold_pet(path, pet.id)) remove_file(path);
    };
    remove_if_its(own_file_path(game_folder, pet));
    const std::string stem = backup_stem(pet.file_name);
    // Backups are checked for generations 1 through backup_generations, each found under the
    // backup stem of the own file's name.
    for (int generation = 1; generation <= backup_generations; ++generation)
        remove_if_its(pet_backup_path(game_folder, stem, generation));
}

// The pet `left` holds that a file in "My pets" is of: by the pet the file
// gives, or for a file that can't be read (damaged, held by another
// program), by its name.
const LeftPet* left_pet_of_file(const std::vector<LeftPet>& left, const std::string& name,
                                const ReadResult<Pet>& read) {
    const auto its = std::find_if(left.begin(), left.end(), [&](const LeftPet& pet) {
        // A readable file matches by the pet it holds, whatever its name, while an unreadable one
        // can only match by file name.
        return read.ok() ? pet.id == read.value->id : same_file_name(pet.file_name, name);
    });
    return its == left.end() ? nullptr : &*its;
}

}  // namespace

void write_left_pet_lines(std::string& text, const std::vector<LeftPet>& left) {
    for (const LeftPet& pet : left) {
        // A pet with no past-pets line is written as its bare id, the form parse_left_pet falls
        // back to when reading.
        const std::string rest = pet.past_line.empty() ? uint_text(pet.id) : pet.past_line;
        write_key_value_line(text, left_pet_key, pet.file_name + "\t" + rest);
    }
}

std::vector<LeftPet> read_left_pets(std::string_view text) {
    std::vector<LeftPet> left;
    for (std::string_view value : find_key_values(text, left_pet_key)) {
        // When the same id appears twice, the first line wins, because add_left_pets skips an id
        // it already holds.
        if (std::optional<LeftPet> pet = parse_left_pet(value)) add_left_pets(left, {*pet});
    }
    return left;
}

void add_left_pets(std::vector<LeftPet>& left, const std::vector<LeftPet>& more) {
    for (const LeftPet& pet : more) {
        if (!holds(left, pet.id)) left.push_back(pet);
    }
}

void forget_left_pets(std::vector<LeftPet>& left, const std::vector<uint64_t>& ids) {
    std::erase_if(left, [&](const LeftPet& pet) { return holds(ids, pet.id); });
}

std::vector<LeftPet> left_pets_on_disk(std::string_view game_folder) {
    std::vector<LeftPet> left;
    // The household file goes first, so its entry for a pet wins over a backup's; generations 1
    // upward follow.
    add_left_pets(left, left_pets_in_file(household_path(game_folder)));
    for (int n = 1; n <= backup_generations; ++n)
        add_left_pets(left, left_pets_in_file(household_backup_path(game_folder, n)));
    return left;
}

std::optional<std::string> record_departed_pet(std::string_view game_folder,
                                               Household& household, const Pet& pet,
                                               std::string_view cause) {
    std::optional<std::string> error = record_past_pet(game_folder, pet, cause);
    // The pet is kept in household.left, with its line, only when recording fails, so the
    // household file carries it until write_waiting_past_pets gets the line onto the list. On
    // success nothing is added.
    if (error) {
        add_left_pets(household.left,
                      {LeftPet{pet.id, past_pet_line(pet, cause), pet_file_of(pet)}});
    }
    return error;
}

std::vector<uint64_t> left_pets_settled(std::string_view game_folder,
                                        const std::vector<LeftPet>& left) {
    const std::vector<PastPet> listed = load_past_pets(game_folder);
    std::vector<uint64_t> settled;
    for (const LeftPet& pet : left) {
        const bool on_list = std::any_of(listed.begin(), listed.end(), [&](const PastPet& past) {
            return past.number == pet.id;
        });
        // A pet is settled when the list names it and its own file can no longer hold it. A listed
        // pet whose file is still in place stays outstanding.
        if (on_list && !may_hold_pet(own_file_path(game_folder, pet), pet.id))
            settled.push_back(pet.id);
    }
    return settled;
}

std::vector<uint64_t> write_waiting_past_pets(std::string_view game_folder,
                                              const std::vector<LeftPet>& left) {
    std::vector<std::string> lines;
    std::vector<LeftPet> waiting;
    for (const LeftPet& pet : left) {
        // Pets with no line are skipped: nothing is written for them, and they are never settled
        // here.
        if (pet.past_line.empty()) continue;
        lines.push_back(pet.past_line);
        waiting.push_back(pet);
    }
    // When there are no lines, or add_past_pet_lines gives a truthy result, this returns before
    // any file is removed, so nothing counts as settled.
    if (lines.empty() || add_past_pet_lines(game_folder, lines)) return {};
    // The list holds the pets now, so their own files can go.
    for (const LeftPet& pet : waiting)
        remove_files_of(game_folder, pet);
    return left_pets_settled(game_folder, waiting);
}

std::vector<LeftPet> settle_left_pets(std::string_view game_folder) {
    std::vector<LeftPet> left = left_pets_on_disk(game_folder);
    // What is returned is the pets still outstanding after the retry.
    forget_left_pets(left, write_waiting_past_pets(game_folder, left));
    return left;
}

std::vector<LeftPet> set_aside_files_of_left_pets(std::vector<std::string>& files,
                                                  std::string_view game_folder,
                                                  std::vector<LeftPet> left,
                                                  std::vector<uint64_t>& past,
                                                  PetFileReads& reads) {
    // A cut save finished since may have put in a household file that
    // names more.
    for (const LeftPet& pet : left_pets_in_file(household_path(game_folder))) {
        // `past` grows with each new id, so the caller also sees pets named only by the current
        // household file.
        if (holds(past, pet.id)) continue;
        left.push_back(pet);
        past.push_back(pet.id);
    }
    // With no left pets, no file is touched.
    if (left.empty()) return {};
    const std::string folder = pets_folder(game_folder);
    std::vector<uint64_t> found;
    // Each file of a left pet leaves `files`, so the loader won't read it as a household pet. It
    // is deleted only for a pet with no past line; the others stay on disk.
    std::erase_if(files, [&](const std::string& name) {
        const std::string path = join_path(folder, name);
        const LeftPet* pet = left_pet_of_file(left, name, read_pet_file(reads, path).pet);
        if (!pet) return false;
        found.push_back(pet->id);
        // A pet never adopted has no line to wait for.
        if (pet->past_line.empty()) remove_file(path);
        return true;
    });
    std::vector<LeftPet> carried;
    for (const LeftPet& pet : left) {
        // Carried on are pets still waiting for their line, and pets whose file turned up here. A
        // pet with neither is dropped.
        if (!pet.past_line.empty() || holds(found, pet.id)) carried.push_back(pet);
    }
    return carried;
}

}  // namespace tw
