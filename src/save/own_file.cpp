#include "save/own_file.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "save/paths.h"

namespace tw {

namespace {

// A file of the pet in "My pets" before a name only its backups know, a
// whole one before a damaged one, its backups' name before the pet's, then
// the one backed up last.
auto rank_of(const OwnFileCandidate& c, bool named_for_pet) {
    return std::tuple(c.in_folder, c.whole, c.backed_up, named_for_pet, c.newest);
}

// The candidate of that name among the pet's, met now if not before; none
// for a name reserved for the household's or the past-pets list's files.
OwnFileCandidate* candidate_named(OwnFileTable& table, const PetFileName& file,
                                  const std::vector<std::string>& reserved) {
    std::string key = file_name_key(file.file_name);
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) return nullptr;
    PetCandidates& pet = table.pets[file.pet];
    const auto [found, added] = pet.by_key.try_emplace(std::move(key), pet.candidates.size());
    if (added) pet.candidates.push_back(OwnFileCandidate{file.file_name});
    return &pet.candidates[found->second];
}

bool names_a_missing_file(const OwnFileTable& table) {
    return std::any_of(table.pets.begin(), table.pets.end(), [](const auto& pet) {
        return std::any_of(pet.second.candidates.begin(), pet.second.candidates.end(),
                           [](const OwnFileCandidate& c) { return c.backed_up && !c.in_folder; });
    });
}

void rank(PetCandidates& pet, const std::unordered_set<std::string>& taken) {
    for (const auto& [key, index] : pet.by_key) {
        OwnFileCandidate& candidate = pet.candidates[index];
        candidate.free = candidate.in_folder || !taken.contains(key);
        if (candidate.free && candidate.backed_up) pet.ranked.push_back(index);
    }
    // Of equals, the one met first.
    std::sort(pet.ranked.begin(), pet.ranked.end(), [&](size_t a, size_t b) {
        return std::pair(rank_of(pet.candidates[a], false), b) >
               std::pair(rank_of(pet.candidates[b], false), a);
    });
}

// The number n of a name "{stem} {n}.pet", as the game numbers a second pet
// of one name from 2 ("Rex 2.pet"), when "{stem}.pet" is `named` (a key);
// none for any other name.
std::optional<uint64_t> number_for_pet(std::string_view file_name, std::string_view named) {
    const std::string stem = backup_stem(file_name);
    if (stem.size() == file_name.size()) return std::nullopt;
    const size_t blank = stem.rfind(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string_view digits = std::string_view(stem).substr(blank + 1);
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    uint64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size() || n < 2) return std::nullopt;
    if (file_name_key(stem.substr(0, blank) + ".pet") != named) return std::nullopt;
    return n;
}

// The free candidate named for the pet: of its name's file and the files
// the game numbers for a second pet of that name, the best as the pet's
// files rank (in "My pets", whole, backed up, backed up last), then the
// lowest number, its name's counting as 1.
std::optional<size_t> named_for_pet(const PetCandidates& pet, std::string_view pet_name) {
    const std::string named = file_name_key(pet_file_name(pet_name));
    const auto exact = pet.by_key.find(named);
    std::optional<size_t> best;
    uint64_t best_n = 0;
    for (size_t index = 0; index < pet.candidates.size(); ++index) {
        const OwnFileCandidate& c = pet.candidates[index];
        if (!c.free) continue;
        const std::optional<uint64_t> n = exact != pet.by_key.end() && exact->second == index
                                              ? std::optional<uint64_t>(1)
                                              : number_for_pet(c.file_name, named);
        if (!n) continue;
        if (best) {
            const auto rank = rank_of(c, true);
            const auto best_rank = rank_of(pet.candidates[*best], true);
            if (rank < best_rank || (rank == best_rank && *n >= best_n)) continue;
        }
        best = index;
        best_n = *n;
    }
    return best;
}

}  // namespace

OwnFileTable own_file_table(const std::vector<PetFileName>& in_folder,
                            const std::vector<PetFileName>& backups,
                            const std::vector<std::string>& names_in_folder) {
    std::vector<std::string> reserved;
    for (std::string_view name : reserved_pet_files)
        reserved.push_back(file_name_key(name));
    OwnFileTable table;
    for (const PetFileName& file : in_folder) {
        OwnFileCandidate* candidate = candidate_named(table, file, reserved);
        if (!candidate) continue;
        candidate->in_folder = true;
        candidate->whole = candidate->whole || file.whole;
    }
    for (const PetFileName& backup : backups) {
        OwnFileCandidate* candidate = candidate_named(table, backup, reserved);
        if (!candidate) continue;
        candidate->backed_up = true;
        candidate->newest = std::max(candidate->newest, backup.number);
    }
    // The names in "My pets" matter only for a name that a pet's backups
    // know and its files there don't, as after its own file was deleted.
    std::unordered_set<std::string> taken;
    if (names_a_missing_file(table)) {
        for (const std::string& name : names_in_folder)
            taken.insert(file_name_key(name));
    }
    for (auto& [pet, candidates] : table.pets)
        rank(candidates, taken);
    return table;
}

std::optional<OwnFile> own_file_of(const OwnFileTable& table, uint64_t pet,
                                   std::string_view pet_name) {
    const auto files = table.pets.find(pet);
    if (files == table.pets.end()) return std::nullopt;
    const PetCandidates& pet_files = files->second;
    // A file in "My pets" that is neither backed up nor named for the pet
    // tells nothing: it may be a copy as well as the pet's own.
    const std::optional<size_t> named = named_for_pet(pet_files, pet_name);
    const auto rest = std::find_if(pet_files.ranked.begin(), pet_files.ranked.end(),
                                   [&](size_t index) { return index != named; });
    std::optional<size_t> best;
    if (rest != pet_files.ranked.end()) best = *rest;
    // Named for the pet and not, the two never rank equal.
    if (named && (!best || rank_of(pet_files.candidates[*named], true) >
                               rank_of(pet_files.candidates[*best], false)))
        best = named;
    if (!best) return std::nullopt;
    const OwnFileCandidate& own = pet_files.candidates[*best];
    return OwnFile{own.file_name, own.in_folder};
}

std::optional<OwnFile> own_file_of(uint64_t pet, std::string_view pet_name,
                                   const std::vector<PetFileName>& in_folder,
                                   const std::vector<PetFileName>& backups,
                                   const std::vector<std::string>& names_in_folder) {
    return own_file_of(own_file_table(in_folder, backups, names_in_folder), pet, pet_name);
}

}  // namespace tw
