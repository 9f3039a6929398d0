#include "save/save_game.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/text.h"
#include "base/unicode.h"
#include "save/files.h"
#include "save/household_file.h"
#include "save/paths.h"
#include "save/pet_file.h"

namespace tw {

namespace {

// The pet as its file holds it: with the household's supplies, which every
// pet file carries.
Pet with_household_supplies(const Pet& pet, const Household& household) {
    Pet copy = pet;
    copy.supplies = household.supplies;
    return copy;
}

// Writes generation 1 into its temporary file first and only then moves the
// older generations down, each into the place of the next, as far as the
// first free place (with all five there, the oldest is replaced). A rename
// that fails stops the moving before anything could be overwritten, and as a
// generation is dropped only to make room, failing again and again never
// wears the backups away.
std::optional<std::string> write_generation(const std::function<std::string(int)>& generation,
                                            std::string_view text) {
    const std::string newest = generation(1);
    const std::string temporary = saving_path(newest);
    if (std::optional<std::string> error = write_and_flush(temporary, text)) return error;
    int first_free = backup_generations;
    for (int n = 1; n < backup_generations; ++n) {
        if (!file_exists(generation(n))) {
            first_free = n;
            break;
        }
    }
    for (int n = first_free - 1; n >= 1; --n) {
        if (std::optional<std::string> error = rename_file(generation(n), generation(n + 1))) {
            remove_file(temporary);
            return error;
        }
    }
    return rename_file(temporary, newest);
}

void keep_first(std::optional<std::string>& first, std::optional<std::string> error) {
    if (error && !first) first = std::move(error);
}

}  // namespace

std::string pet_file_of(const Pet& pet) {
    return pet.file_name.empty() ? pet_file_name(pet.name) : pet.file_name;
}

void assign_pet_files(Household& household) {
    std::vector<std::string> taken;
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

std::optional<std::string> save_game(std::string_view game_folder, Household& household) {
    assign_pet_files(household);
    const std::string folder = pets_folder(game_folder);
    std::optional<std::string> first_error;
    for (const Pet& pet : household.pets) {
        Pet copy = with_household_supplies(pet, household);
        copy.earned = household.earned;
        copy.pay_part = household.pay_part;
        copy.payday_in = household.payday_in;
        if (std::optional<std::string> error =
                write_file_safely(join_path(folder, pet.file_name), write_pet_file(copy))) {
            keep_first(first_error, fill("{} couldn't be saved: {}", {pet.name, *error}));
        }
    }
    if (std::optional<std::string> error =
            write_file_safely(household_path(game_folder), write_household_file(household))) {
        keep_first(first_error, fill("The household couldn't be saved: {}", {*error}));
    }
    return first_error;
}

std::optional<std::string> save_backups(std::string_view game_folder, Household& household) {
    assign_pet_files(household);
    std::optional<std::string> first_error;
    const auto backup_error = [](const std::string& error) {
        return fill("A backup couldn't be saved: {}", {error});
    };
    for (const Pet& pet : household.pets) {
        // The pay fields stay the pet's own here.
        const std::string stem = backup_stem(pet.file_name);
        const auto generation = [&](int n) { return pet_backup_path(game_folder, stem, n); };
        if (std::optional<std::string> error = write_generation(
                generation, write_pet_file(with_household_supplies(pet, household)))) {
            keep_first(first_error, backup_error(*error));
        }
    }
    const auto generation = [&](int n) { return household_backup_path(game_folder, n); };
    if (std::optional<std::string> error =
            write_generation(generation, write_household_file(household))) {
        keep_first(first_error, backup_error(*error));
    }
    return first_error;
}

}  // namespace tw
