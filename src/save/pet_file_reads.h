#pragma once
// The files in "My pets" read once in a start: the finishing of a cut save
// reads the household file and the files its temporary files would move
// over, the loader every pet file and the household file, and each is read
// from the disk only the first time. A file that a temporary file moves
// over takes the temporary file's text, already read, with it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/read_result.h"
#include "pet/pet.h"

namespace tw {

// Why a file another program holds gives no pet: it may well be whole.
inline constexpr std::string_view held_file_reason = "another program is using it";

// A pet file as read: its text, the pet the reader gives (or why it
// refuses), and the save number the text carries (none when damaged).
struct PetFileRead {
    std::string text;
    ReadResult<Pet> pet;
    std::optional<uint64_t> number;
    bool held = false;  // another program holds it: not read, not damaged
};

// The files read so far, by path: pet files parsed, others as text.
struct PetFileReads {
    std::unordered_map<std::string, PetFileRead> by_path;
    std::unordered_map<std::string, std::string> texts;
};

// The text as a pet file: the file at the path when first asked for,
// parsed once.
PetFileRead read_pet_text(std::string text);
const PetFileRead& read_pet_file(PetFileReads& reads, const std::string& path);

// Any other file's text (an unreadable or missing file reads as empty).
const std::string& read_text(PetFileReads& reads, const std::string& path);

// The file at the path now holds what moved in over it.
void pet_file_moved_in(PetFileReads& reads, const std::string& path, PetFileRead read);
void text_moved_in(PetFileReads& reads, const std::string& path, std::string text);

}  // namespace tw
