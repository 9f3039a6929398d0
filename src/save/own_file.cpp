#include "save/own_file.h"

#include <algorithm>
#include <tuple>

#include "save/paths.h"

namespace tw {

namespace {

// A name that could be the pet's own file.
struct Candidate {
    std::string file_name;
    bool in_folder = false;  // a file of this pet in "My pets"
    bool whole = false;      // and not damaged
    bool backed_up = false;
    bool named_for_pet = false;
    uint64_t newest = 0;  // the newest save among its backups
};

// A file of the pet in "My pets" before a name only its backups know, a
// whole one before a damaged one, its backups' name before the pet's, then
// the one backed up last.
bool ranks_before(const Candidate& a, const Candidate& b) {
    return std::tuple(a.in_folder, a.whole, a.backed_up, a.named_for_pet, a.newest) >
           std::tuple(b.in_folder, b.whole, b.backed_up, b.named_for_pet, b.newest);
}

Candidate& candidate_named(std::vector<Candidate>& candidates, const std::string& file_name) {
    const auto same = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
        return same_file_name(c.file_name, file_name);
    });
    if (same != candidates.end()) return *same;
    return candidates.emplace_back(Candidate{file_name});
}

}  // namespace

std::optional<OwnFile> own_file_of(uint64_t pet, std::string_view pet_name,
                                   const std::vector<PetFileName>& in_folder,
                                   const std::vector<PetFileName>& backups,
                                   const std::vector<std::string>& names_in_folder) {
    std::vector<Candidate> candidates;
    for (const PetFileName& file : in_folder) {
        if (file.pet != pet || is_reserved_pet_file(file.file_name)) continue;
        Candidate& candidate = candidate_named(candidates, file.file_name);
        candidate.in_folder = true;
        candidate.whole = candidate.whole || file.whole;
    }
    for (const PetFileName& backup : backups) {
        if (backup.pet != pet || is_reserved_pet_file(backup.file_name)) continue;
        Candidate& candidate = candidate_named(candidates, backup.file_name);
        candidate.backed_up = true;
        candidate.newest = std::max(candidate.newest, backup.number);
    }
    const std::string named = pet_file_name(pet_name);
    for (Candidate& candidate : candidates)
        candidate.named_for_pet = same_file_name(candidate.file_name, named);
    // A file in "My pets" that is neither backed up nor named for the pet
    // tells nothing: it may be a copy as well as the pet's own.
    std::erase_if(candidates, [](const Candidate& c) { return !c.backed_up && !c.named_for_pet; });
    std::stable_sort(candidates.begin(), candidates.end(), ranks_before);
    for (const Candidate& candidate : candidates) {
        if (candidate.in_folder) return OwnFile{candidate.file_name, true};
        const bool taken = std::any_of(
            names_in_folder.begin(), names_in_folder.end(),
            [&](const std::string& name) { return same_file_name(name, candidate.file_name); });
        if (!taken) return OwnFile{candidate.file_name, false};
    }
    return std::nullopt;
}

}  // namespace tw
