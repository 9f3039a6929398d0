#pragma once
// The pet files in "My pets" read once in a start: the finishing of a cut
// save and the loader both weigh every pet file, and a file whose text
// hasn't changed in between isn't parsed again.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "pet/pet.h"
#include "save/read_result.h"

namespace tw {

// A pet file as read: its text, the pet the reader gives (or why it
// refuses), and the save number the text carries (none when damaged).
struct PetFileRead {
    std::string text;
    ReadResult<Pet> pet;
    std::optional<uint64_t> number;
};

// The pet files read so far, by path.
struct PetFileReads {
    std::unordered_map<std::string, PetFileRead> by_path;
};

// The file at the path as it is now: parsed when first read, and again
// only when its text has changed since (a cut save finished over it).
const PetFileRead& read_pet_file(PetFileReads& reads, const std::string& path);

}  // namespace tw
