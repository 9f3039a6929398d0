#include "save/load_game.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "save/files.h"
#include "save/household_file.h"
#include "save/past_pets.h"
#include "save/paths.h"
#include "save/pet_file.h"

namespace tw {

namespace {

// The file's text; an unreadable file reads as empty, which every reader
// refuses as having no check line.
std::string text_of_file(const std::string& path) {
    ReadFileResult file = read_file(path);
    if (!file.bytes) return {};
    return std::string(file.bytes->begin(), file.bytes->end());
}

bool contains(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<Household> household_from_backups(std::string_view game_folder,
                                                const std::vector<Pet>& pets) {
    for (int n = 1; n <= backup_generations; ++n) {
        ReadFileResult file = read_file(household_backup_path(game_folder, n));
        if (!file.bytes) continue;
        ReadResult<Household> household = parse_household(
            std::string_view(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()),
            pets);
        if (household.ok()) return std::move(*household.value);
    }
    return std::nullopt;
}

Household household_from_pets(std::vector<Pet> pets) {
    Household household = new_household(std::move(pets.front()));
    for (size_t i = 1; i < pets.size(); ++i)
        add_pet(household, std::move(pets[i]));
    // A cat can't have lived in this house without a litter box and a post,
    // whichever pet's file came first.
    if (std::any_of(household.pets.begin(), household.pets.end(),
                    [](const Pet& pet) { return pet.species == Species::cat; })) {
        household.litter_box = 1;
        household.post = 1;
    }
    return household;
}

}  // namespace

LoadedGame load_game(std::string_view game_folder) {
    const std::string folder = pets_folder(game_folder);
    std::optional<std::vector<std::string>> files = pet_files_in_folder(folder);
    if (!files) return NoGame{};
    std::sort(files->begin(), files->end());

    std::vector<uint64_t> past;
    for (const PastPet& pet : load_past_pets(game_folder))
        past.push_back(pet.number);

    std::vector<Pet> pets;
    std::vector<uint64_t> loaded;
    std::vector<std::string> notices;
    for (const std::string& file_name : *files) {
        const std::string path = join_path(folder, file_name);
        ReadResult<Pet> read = parse_pet_file(text_of_file(path));
        if (read.ok()) {
            if (contains(past, read.value->id)) {
                remove_file(path);
                continue;
            }
            if (contains(loaded, read.value->id)) continue;
            read.value->file_name = file_name;
            loaded.push_back(read.value->id);
            pets.push_back(std::move(*read.value));
            continue;
        }

        const std::string stem = backup_stem(file_name);
        bool found = false;
        for (int n = 1; n <= backup_generations && !found; ++n) {
            ReadResult<Pet> backup =
                parse_pet_file(text_of_file(pet_backup_path(game_folder, stem, n)));
            if (!backup.ok() || contains(past, backup.value->id)) continue;
            found = true;
            // Another file already gave this pet; the damaged one adds nothing.
            if (contains(loaded, backup.value->id)) break;
            notices.push_back(
                fill("{}'s file was damaged, so the game used the most recent good backup copy.",
                     {backup.value->name}));
            // The next save puts the good copy where the damaged file is.
            backup.value->file_name = file_name;
            loaded.push_back(backup.value->id);
            pets.push_back(std::move(*backup.value));
        }
        if (!found) {
            return LoadError{fill("{}'s file couldn't be read ({}), and there's no good backup.",
                                  {stem, read.reason})};
        }
    }
    if (pets.empty()) return NoGame{};

    std::optional<Household> household;
    ReadFileResult file = read_file(household_path(game_folder));
    if (file.bytes) {
        ReadResult<Household> read = parse_household(
            std::string_view(reinterpret_cast<const char*>(file.bytes->data()), file.bytes->size()),
            pets);
        if (read.ok()) household = std::move(*read.value);
    }
    if (!household) {
        // A missing household file falls back like a damaged one: its backups
        // keep the doors, gate, friendships and supplies.
        household = household_from_backups(game_folder, pets);
        if (household) {
            notices.emplace_back(
                "The household file was damaged, so the game used the most recent good backup "
                "copy.");
        } else {
            household = household_from_pets(std::move(pets));
        }
    }
    return Loaded{std::move(*household), std::move(notices)};
}

}  // namespace tw
