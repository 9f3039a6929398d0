#include "save/load_game.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/check_line.h"
#include "base/files.h"
#include "base/text.h"
#include "save/finish_save.h"
#include "save/household_file.h"
#include "save/left_pets.h"
#include "save/own_file.h"
#include "save/past_pets.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/pet_file_reads.h"
#include "save/save_text.h"

namespace tw {

namespace {

bool contains(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A pet as it was read, with the save it belongs to.
struct ReadPet {
    Pet pet;
    // The save number of the file in "My pets" it came from, when that file
    // counts as one of the game's saves (`in_place`); else 0, as for a file
    // from before save numbers.
    uint64_t number = 0;
    // It came from a file in "My pets" that is its own, or one of a pet
    // whose own file the files don't tell: its save is weighed against the
    // household file's. Not for a pet from a backup, nor one that a copy
    // gives in place of its own file.
    bool in_place = false;
};

// A copy gives the pet in place of its own file: of no save of the
// household's, whatever its number; the notice tells where it came from.
void stands_in_from_copy(ReadPet& read) {
    read.in_place = false;
    read.number = 0;
}

// A household file as it was read.
struct HouseholdText {
    std::string text;
    uint64_t number = 0;
    bool backup = false;
};

// A pet's backup as it was read.
struct BackupPet {
    ReadPet read;
    std::string file_name;  // the pet file in place it is a backup of
    int generation = 0;
};

// Every whole file of the backups: the pets with their stems, the
// household's texts, and the newest save number among them.
struct Backups {
    std::vector<BackupPet> pets;
    // The pets' by the key of their stem, the name of the file in "My
    // pets" they are backups of less ".pet".
    std::unordered_map<std::string, std::vector<size_t>> by_stem;
    std::vector<HouseholdText> households;
    uint64_t newest = 0;
};

Backups read_backups(std::string_view game_folder, const std::vector<uint64_t>& past) {
    Backups backups;
    const std::string folder = backups_folder(game_folder);
    std::optional<std::vector<std::string>> names = list_folder(folder).names;
    if (!names) return backups;
    for (int n = 1; n <= backup_generations; ++n) {
        HouseholdText household{text_of_file(household_backup_path(game_folder, n)), 0, true};
        household.number = save_number_of(household.text).value_or(0);
        backups.newest = std::max(backups.newest, household.number);
        backups.households.push_back(std::move(household));
    }
    for (const std::string& name : *names) {
        // "{stem} {n}.pet": the stem is the pet's file in place less ".pet".
        const size_t blank = name.rfind(' ');
        if (blank == std::string::npos || !name.ends_with(".pet")) continue;
        const std::string text = text_of_file(join_path(folder, name));
        ReadResult<Pet> read = parse_pet_file(text);
        if (!read.ok() || contains(past, read.value->id)) continue;
        const uint64_t number = save_number_of(text).value_or(0);
        backups.newest = std::max(backups.newest, number);
        int generation = backup_generations + 1;  // for a name that gives none
        const std::string_view digits =
            std::string_view(name).substr(blank + 1, name.size() - blank - 1 - 4);
        int read_generation = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), read_generation);
        if (error == std::errc() && end == digits.data() + digits.size() && digits[0] != '0' &&
            read_generation > 0)
            generation = read_generation;
        backups.by_stem[file_name_key(name.substr(0, blank))].push_back(backups.pets.size());
        backups.pets.push_back(
            {{std::move(*read.value), number, false}, name.substr(0, blank) + ".pet", generation});
    }
    return backups;
}

// Every good backup by the file in "My pets" it is named after.
std::vector<PetFileName> names_of(const Backups& backups) {
    std::vector<PetFileName> names;
    for (const BackupPet& backup : backups.pets)
        names.push_back({backup.file_name, backup.read.pet.id, backup.read.number, true});
    return names;
}

// Whether a household text lists one of the pets: one that lists none is
// another game's, left in the backups by a player who cleared "My pets" to
// start again.
bool lists_one_of(std::string_view household, const std::vector<ReadPet>& pets) {
    const std::vector<uint64_t> listed = listed_pets(household);
    return std::any_of(pets.begin(), pets.end(),
                       [&](const ReadPet& read) { return contains(listed, read.pet.id); });
}

// A whole household file in "My pets" that lists none of this game's pets
// is another game's: the player deleted its pets' files and started again,
// and the new game's first save hasn't put its own household file there
// yet. This game's pets are those loaded and those that a household backup
// listing one of them lists beside it: a household file put back from the
// backups may list only a pet whose file is gone, and it is this game's.
bool is_another_games(std::string_view household, const std::vector<ReadPet>& pets,
                      const Backups& backups) {
    if (pets.empty() || !verify_check_line(household).ok() || lists_one_of(household, pets))
        return false;
    const std::vector<uint64_t> listed = listed_pets(household);
    return std::none_of(
        backups.households.begin(), backups.households.end(), [&](const HouseholdText& backup) {
            if (!lists_one_of(backup.text, pets)) return false;
            const std::vector<uint64_t> its = listed_pets(backup.text);
            return std::any_of(listed.begin(), listed.end(),
                               [&](uint64_t id) { return contains(its, id); });
        });
}

// The newest save whose household file and every pet it lists (but those
// gone to the past-pets list) carry one number, from the files in place and
// the backups; none when there is none.
std::optional<std::pair<Household, std::vector<std::string>>> newest_whole_save(
    const std::vector<ReadPet>& in_place, const HouseholdText& household, const Backups& backups,
    const std::vector<uint64_t>& past) {
    std::vector<const HouseholdText*> households{&household};
    for (const HouseholdText& backup : backups.households)
        households.push_back(&backup);
    std::stable_sort(
        households.begin(), households.end(),
        [](const HouseholdText* a, const HouseholdText* b) { return a->number > b->number; });
    for (const HouseholdText* candidate : households) {
        if (candidate->number == 0 || !lists_one_of(candidate->text, in_place)) continue;
        std::vector<Pet> pets;
        std::vector<std::string> names;
        bool whole = true;
        for (uint64_t id : listed_pets(candidate->text)) {
            if (contains(past, id)) continue;
            const auto same = [&](const ReadPet& read) {
                return read.pet.id == id && read.number == candidate->number;
            };
            const auto own = std::find_if(in_place.begin(), in_place.end(), same);
            if (own != in_place.end()) {
                pets.push_back(own->pet);
            } else {
                const auto backup =
                    std::find_if(backups.pets.begin(), backups.pets.end(),
                                 [&](const BackupPet& read) { return same(read.read); });
                if (backup == backups.pets.end()) {
                    whole = false;
                    break;
                }
                pets.push_back(backup->read.pet);
                // Its file in place, if it has one, is the one it keeps to.
                const auto file =
                    std::find_if(in_place.begin(), in_place.end(),
                                 [&](const ReadPet& read) { return read.pet.id == id; });
                pets.back().file_name =
                    file != in_place.end() ? file->pet.file_name : backup->file_name;
            }
            names.push_back(pets.back().name);
        }
        if (!whole || pets.empty()) continue;
        ReadResult<Household> read = parse_household(candidate->text, std::move(pets));
        if (read.ok()) return std::pair{std::move(*read.value), std::move(names)};
    }
    return std::nullopt;
}

std::vector<Pet> pets_of(const std::vector<ReadPet>& read) {
    std::vector<Pet> pets;
    for (const ReadPet& one : read)
        pets.push_back(one.pet);
    return pets;
}

std::optional<Household> household_from_backups(const Backups& backups,
                                                const std::vector<ReadPet>& pets) {
    for (const HouseholdText& backup : backups.households) {
        if (!lists_one_of(backup.text, pets)) continue;
        ReadResult<Household> household = parse_household(backup.text, pets_of(pets));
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

std::string went_back_notice(const std::vector<std::string>& names) {
    return fill(
        "The game's last save didn't finish, so it went back to the last whole save: {} and the "
        "household are as they were then.",
        {join_and(names)});
}

// Pets out of step with the household file, when no whole save is left.
std::string mixed_save_notice(const std::vector<std::string>& newer,
                              const std::vector<std::string>& older) {
    const auto is_are = [](const std::vector<std::string>& names) {
        return names.size() == 1 ? "is" : "are";
    };
    if (!newer.empty()) {
        return fill(
            "The game's last save didn't finish, and no whole save was left to go back to: {} {} "
            "as at the last save, the rest of the game as at the one before.",
            {join_and(newer), is_are(newer)});
    }
    return fill(
        "The game's last save didn't finish, and no whole save was left to go back to: {} {} as "
        "at an earlier save than the rest of the game.",
        {join_and(older), is_are(older)});
}

// A pet as one file in "My pets" gives it: read from the file, or for a
// damaged file from its newest good backup.
struct PetInFile {
    ReadPet read;
    uint64_t number = 0;  // the save of the file it was read from, backup or not
    std::optional<std::string> notice;
    std::optional<OwnFile> own_file;  // its pet's, when the files tell
};

bool is_own_file(const PetInFile& file) {
    return file.own_file && file.own_file->in_folder &&
           same_file_name(file.own_file->file_name, file.read.pet.file_name);
}

// Whole in "My pets", a pet's own file gives it, whatever the numbers of
// its copies.
bool is_whole_own_file(const PetInFile& file) {
    return file.read.in_place && is_own_file(file);
}

// Of the files that give one pet, its whole own file; else the one of the
// household file's save, else the one of the newest save; of equals the
// pet's own file, then the first in file-name order.
bool comes_before(const PetInFile& a, const PetInFile& b, uint64_t household) {
    if (is_whole_own_file(a) != is_whole_own_file(b)) return is_whole_own_file(a);
    const auto of_household = [&](const PetInFile& file) {
        return household != 0 && file.read.in_place && file.number == household;
    };
    if (of_household(a) != of_household(b)) return of_household(a);
    if (a.number != b.number) return a.number > b.number;
    return is_own_file(a) && !is_own_file(b);
}

// One file for each pet, in file-name order; the others stay on the disk as
// they are.
std::vector<PetInFile> one_file_each(std::vector<PetInFile> files, uint64_t household) {
    std::vector<size_t> chosen;
    for (size_t i = 0; i < files.size(); ++i) {
        const auto same = std::find_if(chosen.begin(), chosen.end(), [&](size_t c) {
            return files[c].read.pet.id == files[i].read.pet.id;
        });
        if (same == chosen.end()) {
            chosen.push_back(i);
        } else if (comes_before(files[i], files[*same], household)) {
            *same = i;
        }
    }
    std::sort(chosen.begin(), chosen.end());
    std::vector<PetInFile> out;
    for (size_t c : chosen)
        out.push_back(std::move(files[c]));
    return out;
}

// A pet that has a file named like the household's in "My pets", other than
// the one it saves into, has given it up, and it goes at the next whole save.
void give_up_reserved_files(std::vector<ReadPet>& pets, const std::vector<PetFileName>& files) {
    for (const PetFileName& file : files) {
        if (!is_reserved_pet_file(file.file_name)) continue;
        for (ReadPet& read : pets) {
            if (read.pet.id == file.pet && read.pet.file_name != file.file_name)
                read.pet.given_up_files.push_back(file.file_name);
        }
    }
}

// The newest good backup of a pet: of the newest save, the newest
// generation of equals.
const BackupPet* newest_backup_of(const Backups& backups, uint64_t id) {
    const BackupPet* newest = nullptr;
    for (const BackupPet& backup : backups.pets) {
        if (backup.read.pet.id != id) continue;
        if (!newest || backup.read.number > newest->read.number ||
            (backup.read.number == newest->read.number && backup.generation < newest->generation)) {
            newest = &backup;
        }
    }
    return newest;
}

std::string missing_notice(std::string_view name) {
    return fill("{}'s file was missing, so the game used the most recent good backup copy.",
                {name});
}

// A pet whose own file is gone, while a copy of it is in "My pets", comes
// from the newest good one of its backups and that copy, as a pet without
// a copy comes from its backups, and goes back to its own file.
PetInFile from_newest_copy(PetInFile copy, const Backups& backups) {
    const BackupPet* backup = newest_backup_of(backups, copy.read.pet.id);
    if (backup && backup->read.number > copy.number) {
        copy.read.pet = backup->read.pet;
        copy.number = backup->read.number;
        copy.notice = missing_notice(copy.read.pet.name);
    } else {
        // Nothing came from a backup: a player who renamed the file hears
        // which one the game used.
        copy.notice = fill("{}'s file was missing, so the game used {} in its place.",
                           {copy.read.pet.name, copy.read.pet.file_name});
    }
    stands_in_from_copy(copy.read);
    copy.read.pet.file_name = copy.own_file->file_name;
    return copy;
}

// The pet a damaged or held file's newest good backup gives (the good one
// of the lowest generation), with that backup's save number; none when no
// backup is good.
std::optional<PetInFile> pet_from_backup(const Backups& backups, const std::string& file_name,
                                         bool held) {
    const auto named = backups.by_stem.find(file_name_key(backup_stem(file_name)));
    if (named == backups.by_stem.end()) return std::nullopt;
    const BackupPet* newest = nullptr;
    for (size_t index : named->second) {
        const BackupPet& backup = backups.pets[index];
        if (backup.generation > backup_generations) continue;
        if (!newest || backup.generation < newest->generation) newest = &backup;
    }
    if (!newest) return std::nullopt;
    Pet pet = newest->read.pet;
    std::string notice =
        fill(held ? "{}'s file is in use by another program, so the game used the most recent "
                    "good backup copy."
                  : "{}'s file was damaged, so the game used the most recent good backup copy.",
             {pet.name});
    // The next save puts the good copy where the damaged file is.
    pet.file_name = file_name;
    return PetInFile{{std::move(pet), 0, false}, newest->read.number, std::move(notice), {}};
}

// Every pet in "My pets", each from one of its files (a damaged one replaced
// by its newest good backup), in file-name order; or the error that ends the
// load.
struct PetFiles {
    std::vector<ReadPet> pets;
    std::vector<std::string> notices;
    uint64_t newest = 0;  // the newest save number among them but the copies
    // Some pet came from a file in "My pets", its own or a copy: this game
    // goes on, with every pet its household lists.
    bool pet_file_loaded = false;
    std::optional<LoadError> error;
};

std::vector<PetFileName> names_of(const std::vector<PetInFile>& files) {
    std::vector<PetFileName> names;
    for (const PetInFile& file : files)
        names.push_back(
            {file.read.pet.file_name, file.read.pet.id, file.number, file.read.in_place});
    return names;
}

// One pet from each pet's files, in file-name order: from its own file, or
// a copy of the household file's save or a newer one, to be saved into its
// own file; and when its own file is missing, from the newest good one of
// its backups and copies.
void take_one_file_each(PetFiles& out, std::vector<PetInFile> found, uint64_t household_number,
                        const Backups& backups, const std::vector<std::string>& files) {
    const std::vector<PetFileName> in_folder = names_of(found);
    const OwnFileTable table = own_file_table(in_folder, names_of(backups), files);
    // Each pet's own file, told once, by the name in its first file.
    std::unordered_map<uint64_t, std::optional<OwnFile>> own_files;
    for (PetInFile& file : found) {
        const uint64_t id = file.read.pet.id;
        auto own = own_files.find(id);
        if (own == own_files.end())
            own = own_files.emplace(id, own_file_of(table, id, file.read.pet.name)).first;
        file.own_file = own->second;
        // A copy has no say in the game's save number.
        if (file.read.in_place && (!file.own_file || is_own_file(file)))
            out.newest = std::max(out.newest, file.number);
    }
    for (PetInFile& file : one_file_each(std::move(found), household_number)) {
        if (file.own_file && !file.own_file->in_folder) {
            file = from_newest_copy(std::move(file), backups);
        } else if (file.own_file) {
            // A copy is chosen over an own file in "My pets" only when that
            // one is damaged.
            if (file.read.in_place && !is_own_file(file)) {
                file.notice = fill("{}'s file was damaged, so the game used {} in its place.",
                                   {file.read.pet.name, file.read.pet.file_name});
                stands_in_from_copy(file.read);
            }
            file.read.pet.file_name = file.own_file->file_name;
        }
        out.pet_file_loaded = true;
        if (file.notice) out.notices.push_back(std::move(*file.notice));
        out.pets.push_back(std::move(file.read));
    }
    give_up_reserved_files(out.pets, in_folder);
}

// The pets that the household file in place lists, or when it is damaged
// or missing, its newest good backup of this game.
std::vector<uint64_t> pets_of_household(const HouseholdText& household, const Backups& backups,
                                        const std::vector<ReadPet>& pets) {
    if (verify_check_line(household.text).ok()) return listed_pets(household.text);
    for (const HouseholdText& backup : backups.households) {
        if (verify_check_line(backup.text).ok() && lists_one_of(backup.text, pets))
            return listed_pets(backup.text);
    }
    return {};
}

// Without the past-pets list a pet file the household doesn't list may be
// a dead pet's, copied back: it stays on the disk, out of the game, until a
// start that can read the list tells. When no household file lists any of
// the pets, none tells which are the game's, and all load.
void keep_household_pets(std::vector<PetInFile>& found, const HouseholdText& household,
                         const Backups& backups) {
    std::vector<ReadPet> pets;
    for (const PetInFile& file : found)
        pets.push_back(file.read);
    const std::vector<uint64_t> listed = pets_of_household(household, backups, pets);
    const auto unlisted = [&](const PetInFile& file) {
        return !contains(listed, file.read.pet.id);
    };
    if (std::all_of(found.begin(), found.end(), unlisted)) return;
    std::erase_if(found, unlisted);
}

PetFiles read_pet_files(std::string_view game_folder, const std::vector<std::string>& files,
                        const std::vector<uint64_t>& past, const HouseholdText& household,
                        bool list_read, const Backups& backups, PetFileReads& reads) {
    const std::string folder = pets_folder(game_folder);
    PetFiles out;
    std::vector<PetInFile> found;
    for (const std::string& file_name : files) {
        const std::string path = join_path(folder, file_name);
        const PetFileRead& file = read_pet_file(reads, path);
        ReadResult<Pet> read = file.pet;
        if (read.ok()) {
            if (contains(past, read.value->id)) {
                remove_file(path);
                continue;
            }
            const uint64_t number = file.number.value_or(0);
            read.value->file_name = file_name;
            found.push_back({{std::move(*read.value), number, true}, number, std::nullopt, {}});
            continue;
        }
        std::optional<PetInFile> backup = pet_from_backup(backups, file_name, file.held);
        if (!backup) {
            out.error =
                LoadError{fill("{}'s file couldn't be read ({}), and there's no good backup.",
                               {backup_stem(file_name), read.reason})};
            return out;
        }
        found.push_back(std::move(*backup));
    }
    if (!list_read) keep_household_pets(found, household, backups);
    take_one_file_each(out, std::move(found), household.number, backups, files);
    return out;
}

// The pets the household lists that are gone without a trace: no file,
// copy or good backup holds their names, so the notice counts them.
std::string left_out_notice(size_t count) {
    if (count == 1) {
        return "A pet's file was missing, and there's no good backup copy of it, so the game "
               "went on without that pet.";
    }
    return fill(
        "The files of {} pets were missing, and there's no good backup copy of them, so the "
        "game went on without those pets.",
        {uint_text(count)});
}

// A pet the household lists whose own file is gone (deleted by mistake,
// moved away by a sync tool) comes back from its newest good backup, to be
// saved again under the name its backups follow, unless a file in "My
// pets" has that name now. One without a good backup stays away, and the
// player hears so; one on the past-pets list stays away without a word.
// Only beside a pet that a file in "My pets" gave: a player who deleted
// every pet file started again.
void restore_missing_pets(PetFiles& read, const std::vector<uint64_t>& listed,
                          const Backups& backups, const std::vector<std::string>& files,
                          const std::vector<uint64_t>& past) {
    if (!read.pet_file_loaded) return;
    size_t left_out = 0;
    for (uint64_t id : listed) {
        const auto loaded = [&](const ReadPet& pet) { return pet.pet.id == id; };
        if (std::any_of(read.pets.begin(), read.pets.end(), loaded)) continue;
        const BackupPet* backup = newest_backup_of(backups, id);
        if (!backup) {
            if (!contains(past, id)) ++left_out;
            continue;
        }
        Pet pet = backup->read.pet;
        const auto taken = [&](const std::string& name) {
            return same_file_name(name, backup->file_name);
        };
        const bool pet_has_it =
            std::any_of(read.pets.begin(), read.pets.end(),
                        [&](const ReadPet& other) { return taken(other.pet.file_name); });
        pet.file_name =
            pet_has_it || std::any_of(files.begin(), files.end(), taken) ? "" : backup->file_name;
        read.notices.push_back(missing_notice(pet.name));
        read.pets.push_back({std::move(pet), 0, false});
    }
    if (left_out != 0) read.notices.push_back(left_out_notice(left_out));
}

bool of_another_save(const ReadPet& read, uint64_t household) {
    return read.in_place && read.number != 0 && household != 0 && read.number != household;
}

// A save cut off whose last files couldn't move in at this start: the
// newest whole save, or when none is left, the household file in place
// with a notice naming the pets out of step with it. A pet file of the cut
// save that the household file doesn't list was added by it: it is dropped
// from `pets`.
std::optional<Household> back_from_cut_save(std::vector<ReadPet>& pets,
                                            const HouseholdText& household, const Backups& backups,
                                            const std::vector<uint64_t>& past,
                                            std::vector<std::string>& notices) {
    if (auto whole = newest_whole_save(pets, household, backups, past)) {
        notices.push_back(went_back_notice(whole->second));
        return std::move(whole->first);
    }
    if (household.text.empty()) return std::nullopt;
    const std::vector<uint64_t> listed = listed_pets(household.text);
    std::erase_if(pets, [&](const ReadPet& read) {
        return of_another_save(read, household.number) && !contains(listed, read.pet.id);
    });
    std::vector<std::string> newer;
    std::vector<std::string> older;
    for (const ReadPet& read : pets) {
        if (!of_another_save(read, household.number)) continue;
        (read.number > household.number ? newer : older).push_back(read.pet.name);
    }
    if (!newer.empty() || !older.empty()) notices.push_back(mixed_save_notice(newer, older));
    return std::nullopt;
}

std::string out_of_step_notice(const std::vector<std::string>& names, std::string_view when) {
    if (names.size() == 1) {
        return fill(
            "{}'s file is from {} save than the rest of the game, and the game loaded it "
            "as it is.",
            {names.front(), when});
    }
    return fill(
        "The files of {} are from {} save than the rest of the game, and the game loaded "
        "them as they are.",
        {join_and(names), when});
}

// With no cut save to finish, files of different saves were put in "My
// pets" from outside (a pet file put back from a backup, a sync tool): each
// loads as it is, and the player hears which are from an earlier or a later
// save than the household file, or without it, than the newest pet file.
// Pets that all agree with each other but not with the household file name
// the household file instead.
void add_out_of_step_notices(const std::vector<ReadPet>& pets, uint64_t household,
                             std::vector<std::string>& notices) {
    uint64_t reference = household;
    for (const ReadPet& read : pets) {
        if (household == 0 && read.in_place) reference = std::max(reference, read.number);
    }
    std::vector<std::string> newer;
    std::vector<std::string> older;
    std::vector<uint64_t> numbers;
    for (const ReadPet& read : pets) {
        if (!read.in_place || read.number == 0) continue;
        numbers.push_back(read.number);
        if (!of_another_save(read, reference)) continue;
        (read.number > reference ? newer : older).push_back(read.pet.name);
    }
    // One pet's file against the household file: neither is the odd one
    // out, they are simply of different saves.
    if (numbers.size() == 1 && newer.size() + older.size() == 1) {
        notices.push_back(fill(
            "The household file is from {} save than {}'s file, and the game loaded both as "
            "they are.",
            {newer.empty() ? "a later" : "an earlier", newer.empty() ? older[0] : newer[0]}));
        return;
    }
    const bool pets_agree =
        numbers.size() >= 2 && std::all_of(numbers.begin(), numbers.end(),
                                           [&](uint64_t n) { return n == numbers.front(); });
    if (household != 0 && pets_agree && numbers.front() != household) {
        notices.push_back(
            fill("The household file is from {} save than the pets' files, and the "
                 "game loaded it as it is.",
                 {numbers.front() > household ? "an earlier" : "a later"}));
        return;
    }
    if (!older.empty()) notices.push_back(out_of_step_notice(older, "an earlier"));
    if (!newer.empty()) notices.push_back(out_of_step_notice(newer, "a later"));
}

// Why the household file in "My pets" gave no household, for the notice
// when a backup of it stands in.
enum class HouseholdFault : uint8_t { missing, damaged, another_games };

struct HouseholdFaultNotice {
    HouseholdFault fault;
    std::string_view notice;
};

constexpr HouseholdFaultNotice household_fault_notices[] = {
    {HouseholdFault::missing,
     "The household file was missing, so the game used the most recent good backup copy."},
    {HouseholdFault::damaged,
     "The household file was damaged, so the game used the most recent good backup copy."},
    {HouseholdFault::another_games,
     "The household file was another game's, so the game used the most recent good backup "
     "copy."},
};

std::string household_backup_notice(HouseholdFault fault) {
    for (const HouseholdFaultNotice& row : household_fault_notices) {
        if (row.fault == fault) return std::string(row.notice);
    }
    return {};
}

std::optional<Household> household_in_place(const std::vector<ReadPet>& pets,
                                            const HouseholdText& household) {
    if (household.text.empty() || pets.empty()) return std::nullopt;
    ReadResult<Household> read = parse_household(household.text, pets_of(pets));
    if (!read.ok()) return std::nullopt;
    return std::move(*read.value);
}

// A pet recorded as past just before the game stopped keeps its friendships
// in the household file of the last save; left in, every later save would
// write them again.
void drop_relationships_with_strangers(Household& household) {
    const auto lives_here = [&](uint64_t id) {
        return std::any_of(household.pets.begin(), household.pets.end(),
                           [id](const Pet& pet) { return pet.id == id; });
    };
    std::erase_if(household.rels, [&](const Relationship& rel) {
        return !lives_here(rel.pet_a) || !lives_here(rel.pet_b);
    });
}

}  // namespace

LoadedGame load_game(std::string_view game_folder) {
    // A pet that left the game never comes back, whatever failed as it left.
    std::vector<LeftPet> left = settle_left_pets(game_folder);
    const std::optional<std::vector<PastPet>> listed = read_past_pets(game_folder);
    std::vector<uint64_t> past;
    for (const PastPet& pet : listed.value_or(std::vector<PastPet>{}))
        past.push_back(pet.number);
    for (const LeftPet& pet : left)
        past.push_back(pet.id);
    PetFileReads reads;
    const bool finished = finish_interrupted_save(game_folder, reads);
    std::optional<std::vector<std::string>> files = pet_files_in_folder(pets_folder(game_folder));
    if (!files) return NoGame{};
    std::sort(files->begin(), files->end());
    // The household file a cut save just put in may name more pets that left,
    // and their backups are no good copy of anyone either.
    left = set_aside_files_of_left_pets(*files, game_folder, std::move(left), past, reads);
    const Backups backups = read_backups(game_folder, past);

    HouseholdText household_text{read_text(reads, household_path(game_folder)), 0, false};
    household_text.number = save_number_of(household_text.text).value_or(0);
    PetFiles read = read_pet_files(game_folder, *files, past, household_text, listed.has_value(),
                                   backups, reads);
    if (read.error) return std::move(*read.error);
    const uint64_t household_number = household_text.number;
    HouseholdFault fault = file_exists(household_path(game_folder)) ? HouseholdFault::damaged
                                                                    : HouseholdFault::missing;
    if (is_another_games(household_text.text, read.pets, backups)) {
        household_text = {};
        fault = HouseholdFault::another_games;
    }
    restore_missing_pets(read, pets_of_household(household_text, backups, read.pets), backups,
                         *files, past);
    if (read.pets.empty()) return NoGame{};

    std::vector<std::string> notices = std::move(read.notices);
    std::optional<Household> household;
    if (!finished) {
        // Whatever the household file in place is, it isn't that of the
        // newest save, whose last file couldn't move in.
        household = back_from_cut_save(read.pets, household_text, backups, past, notices);
    } else {
        add_out_of_step_notices(read.pets, household_text.number, notices);
    }
    if (!household) household = household_in_place(read.pets, household_text);
    if (read.pets.empty()) return NoGame{};
    if (!household) {
        // A missing household file falls back like a damaged one: its backups
        // keep the doors, gate, friendships and supplies.
        household = household_from_backups(backups, read.pets);
        if (household) {
            notices.push_back(household_backup_notice(fault));
        } else {
            household = household_from_pets(pets_of(read.pets));
        }
    }
    drop_relationships_with_strangers(*household);
    // The next save takes a number past every file there is.
    household->save_number = std::max({backups.newest, read.newest, household_number});
    household->left = std::move(left);
    return Loaded{std::move(*household), std::move(notices)};
}

}  // namespace tw
