#pragma once
// The pet file: one text file per pet with every stored field under its own
// key, plus the household's supplies and pay as they were when it was written,
// so that a household can be rebuilt from its pets.
//
// The reader is forgiving: only a missing check line, damage, or a missing
// name, breed, age, weight, needs, health, room or place refuses the file.
// Everything else that is absent or unreadable takes the value a new pet
// would have, so a file written by an older version still loads.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/read_result.h"
#include "pet/pet.h"

namespace tw {

inline constexpr std::string_view pet_file_header = "Tailwick dog file, version 1";  // cats too

// The whole file text: header, the 58 key lines (the last one the number of
// the save it belongs to), check line.
std::string write_pet_file(const Pet& pet, uint64_t save_number = 0);

// The pet, or the first reason to refuse the text.
ReadResult<Pet> parse_pet_file(std::string_view text);

// The number of the pet a whole pet file on the disk holds; none for a file
// that is missing, damaged or no pet's.
std::optional<uint64_t> pet_in_file(const std::string& path);

// Whether the file on the disk may still be the pet's: it holds the pet, or
// it is there but can't say whose it is (damaged, or held by another
// program), so nothing tells it apart from the pet's.
bool may_hold_pet(const std::string& path, uint64_t id);

// The row whose name equals the trimmed text, ignoring the case of A to Z.
std::optional<uint64_t> find_breed_by_name(Species species, std::string_view text);

// The save words of the illnesses; any other text is no illness.
std::string_view illness_word(Illness illness);
Illness illness_from_word(std::string_view text);

// "room,x": an accident's room (at most 5) and place; nothing when either
// half is unreadable.
std::optional<std::pair<uint8_t, double>> parse_mess(std::string_view value);

}  // namespace tw
