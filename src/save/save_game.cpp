#include "save/save_game.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "save/household_file.h"
#include "save/left_pets.h"
#include "save/past_pets.h"
#include "save/pet_file.h"

namespace tw {

namespace {

// A pet loaded from a reserved file (an earlier build wrote one, or it was
// copied in) gives it up for a free name. Until a save is whole the old file
// is all there is of the pet in that save's place, so the pet remembers it
// for every save until then; all the files the pets gave up, with their paths.
std::vector<GivenUpFile> give_up_reserved_files(std::string_view game_folder,
                                                Household& household) {
    std::vector<GivenUpFile> old;
    for (Pet& pet : household.pets) {
        if (!pet.file_name.empty() && is_reserved_pet_file(pet.file_name)) {
            pet.given_up_files.push_back(std::move(pet.file_name));
            pet.file_name.clear();
        }
        for (const std::string& file : pet.given_up_files)
            old.push_back({join_path(pets_folder(game_folder), file), pet.id});
    }
    return old;
}

// Gone, or another pet's file has taken its name since: the pet has
// nothing there to remove.
bool given_up_file_settled(const GivenUpFile& file) {
    return !may_hold_pet(file.path, file.pet);
}

void remove_given_up(const GivenUpFile& file) {
    if (!given_up_file_settled(file)) remove_file(file.path);
}

// The pet as its file holds it: with the household's supplies, which every
// pet file carries.
Pet with_household_supplies(const Pet& pet, const Household& household) {
    Pet copy = pet;
    copy.supplies = household.supplies;
    return copy;
}

std::string failure_message(const SaveBatch& batch, const SaveFile& file,
                            const std::string& reason) {
    if (batch.kind == SaveKind::backups) return fill("A backup couldn't be saved: {}", {reason});
    if (file.pet_name.empty()) return fill("The household couldn't be saved: {}", {reason});
    return fill("{} couldn't be saved: {}", {file.pet_name, reason});
}

std::string what_failed(const SaveBatch& batch, const SaveFile& file) {
    if (batch.kind == SaveKind::backups) return "a backup couldn't be written";
    if (file.pet_name.empty()) return "the household file couldn't be written";
    return fill("{}'s file couldn't be written", {file.pet_name});
}

SaveFailure file_failure(const SaveBatch& batch, const SaveFile& file, const std::string& reason) {
    return {failure_message(batch, file, reason), reason, what_failed(batch, file)};
}

// The folder is made before any file, so that a file standing where it
// should be is named as the folder that couldn't be made.
std::optional<SaveFailure> make_save_folder(const SaveBatch& batch) {
    std::optional<std::string> error = make_folders(batch.folder);
    if (!error || batch.files.empty()) return std::nullopt;
    const std::string_view name =
        batch.kind == SaveKind::game ? pets_folder_name : backups_folder_name;
    return SaveFailure{failure_message(batch, batch.files.front(), *error), *error,
                       fill("the \"{}\" folder couldn't be made", {name})};
}

// The older generations move down, each into the place of the next, as far
// as the first free place; then the new one, already on the disk, moves in.
std::optional<std::string> put_generation_in_place(const SaveFile& file,
                                                   const std::string& temporary) {
    const std::vector<std::string>& generation = file.generations;
    size_t first_free = generation.size() - 1;
    for (size_t n = 0; n + 1 < generation.size(); ++n) {
        if (!file_exists(generation[n])) {
            first_free = n;
            break;
        }
    }
    for (size_t n = first_free; n > 0; --n) {
        if (std::optional<std::string> error = replace_file(generation[n - 1], generation[n])) {
            remove_file(temporary);
            return error;
        }
    }
    return replace_file(temporary, generation.front());
}

std::optional<std::string> put_in_place(const SaveFile& file, const std::string& temporary) {
    if (file.generations.empty()) return replace_file(temporary, file.path);
    return put_generation_in_place(file, temporary);
}

// A new game's first save that failed takes back the files it moved in,
// and its temporary files: its pet was never adopted, and the pet adopted
// next starts the game alone. The pet files go first, so that a stop in
// between leaves no pet file beside a household file to finish the save
// from.
void take_back_first_save(const SaveBatch& batch, size_t moved) {
    for (size_t i = moved; i-- > 0;)
        remove_file(batch.files[i].path);
    for (const SaveFile& file : batch.files) {
        const std::string temporary = saving_path(file.path);
        if (file_exists(temporary)) remove_file(temporary);
    }
}

// The number of the household's next save. At the top of the range it
// stays there: wrapped to 0, every save after it would be older than the
// files already on the disk.
uint64_t next_save_number(Household& household) {
    if (household.save_number < std::numeric_limits<uint64_t>::max()) ++household.save_number;
    return household.save_number;
}

}  // namespace

void assign_pet_files(Household& household) {
    std::vector<std::string> taken;
    for (std::string_view reserved : reserved_pet_files)
        taken.push_back(to_lower(reserved));
    for (const Pet& pet : household.pets) {
        if (!pet.file_name.empty()) taken.push_back(to_lower(pet.file_name));
    }
    for (Pet& pet : household.pets) {
        if (!pet.file_name.empty()) continue;
        const std::string wanted = pet_file_name(pet.name);
        std::string name = wanted;
        for (uint64_t n = 2; std::find(taken.begin(), taken.end(), to_lower(name)) != taken.end();
             ++n) {
            name = backup_stem(wanted) + " " + uint_text(n) + ".pet";
        }
        taken.push_back(to_lower(name));
        pet.file_name = std::move(name);
    }
}

SaveBatch prepare_save(std::string_view game_folder, Household& household) {
    std::vector<GivenUpFile> given_up = give_up_reserved_files(game_folder, household);
    assign_pet_files(household);
    const uint64_t number = next_save_number(household);
    const std::string folder = pets_folder(game_folder);
    SaveBatch batch;
    batch.folder = folder;
    batch.given_up = std::move(given_up);
    batch.game_folder = std::string(game_folder);
    for (const LeftPet& pet : household.left) {
        if (!pet.past_line.empty()) batch.waiting.push_back(pet);
    }
    for (const Pet& pet : household.pets) {
        Pet copy = with_household_supplies(pet, household);
        copy.earned = household.earned;
        copy.pay_part = household.pay_part;
        copy.payday_in = household.payday_in;
        batch.files.push_back(
            {join_path(folder, pet.file_name), write_pet_file(copy, number), pet.name, {}});
    }
    batch.files.push_back({household_path(game_folder), write_household_file(household), {}, {}});
    return batch;
}

SaveBatch prepare_backups(std::string_view game_folder, Household& household) {
    assign_pet_files(household);
    const uint64_t number = next_save_number(household);
    SaveBatch batch;
    batch.kind = SaveKind::backups;
    batch.folder = backups_folder(game_folder);
    for (const Pet& pet : household.pets) {
        // The pay fields stay the pet's own here.
        SaveFile file{
            {}, write_pet_file(with_household_supplies(pet, household), number), pet.name, {}};
        const std::string stem = backup_stem(pet.file_name);
        for (int n = 1; n <= backup_generations; ++n)
            file.generations.push_back(pet_backup_path(game_folder, stem, n));
        file.path = file.generations.front();
        batch.files.push_back(std::move(file));
    }
    SaveFile household_file{{}, write_household_file(household), {}, {}};
    for (int n = 1; n <= backup_generations; ++n)
        household_file.generations.push_back(household_backup_path(game_folder, n));
    household_file.path = household_file.generations.front();
    batch.files.push_back(std::move(household_file));
    return batch;
}

std::optional<SaveFailure> write_save_files(const SaveBatch& batch) {
    if (std::optional<SaveFailure> failure = make_save_folder(batch)) return failure;
    for (size_t i = 0; i < batch.files.size(); ++i) {
        const SaveFile& file = batch.files[i];
        if (std::optional<std::string> error = write_and_flush(saving_path(file.path), file.text)) {
            // Nothing has moved: the files in place are still one whole save.
            for (size_t j = 0; j <= i; ++j)
                remove_file(saving_path(batch.files[j].path));
            return file_failure(batch, file, *error);
        }
    }
    std::optional<SaveFailure> first_failure;
    size_t moved = 0;
    for (const SaveFile& file : batch.files) {
        std::optional<std::string> error = put_in_place(file, saving_path(file.path));
        if (!error) {
            ++moved;
            continue;
        }
        if (!first_failure) first_failure = file_failure(batch, file, *error);
        // The game's files stop here; each backup stands on its own number.
        if (batch.kind == SaveKind::game) break;
    }
    if (first_failure && batch.first_save) take_back_first_save(batch, moved);
    // Only a whole save in place takes over from a pet's old file.
    if (!first_failure) {
        for (const GivenUpFile& file : batch.given_up)
            remove_given_up(file);
    }
    flush_folder(batch.folder);
    // The household file in place carries the waiting lines already, so
    // the list may take them now.
    if (!first_failure && !batch.waiting.empty())
        (void)write_waiting_past_pets(batch.game_folder, batch.waiting);
    return first_failure;
}

std::vector<uint64_t> past_lines_written(const SaveBatch& batch) {
    if (batch.waiting.empty()) return {};
    return left_pets_settled(batch.game_folder, batch.waiting);
}

std::vector<GivenUpFile> given_up_files_gone(const SaveBatch& batch) {
    std::vector<GivenUpFile> gone;
    for (const GivenUpFile& file : batch.given_up) {
        if (given_up_file_settled(file)) gone.push_back(file);
    }
    return gone;
}

void forget_given_up_files(std::string_view game_folder, Household& household,
                           const std::vector<GivenUpFile>& gone) {
    const std::string folder = pets_folder(game_folder);
    for (Pet& pet : household.pets) {
        std::erase_if(pet.given_up_files, [&](const std::string& name) {
            return std::any_of(gone.begin(), gone.end(), [&](const GivenUpFile& file) {
                return file.pet == pet.id && file.path == join_path(folder, name);
            });
        });
    }
}

std::optional<std::string> save_game(std::string_view game_folder, Household& household) {
    const SaveBatch batch = prepare_save(game_folder, household);
    std::optional<SaveFailure> failure = write_save_files(batch);
    if (!failure) {
        forget_given_up_files(game_folder, household, given_up_files_gone(batch));
        forget_left_pets(household.left, past_lines_written(batch));
        return std::nullopt;
    }
    return std::move(failure->message);
}

std::optional<std::string> save_backups(std::string_view game_folder, Household& household) {
    std::optional<SaveFailure> failure = write_save_files(prepare_backups(game_folder, household));
    if (!failure) return std::nullopt;
    return std::move(failure->message);
}

}  // namespace tw
