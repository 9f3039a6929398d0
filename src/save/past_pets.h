#pragma once
// "Past pets.txt" in "My pets": a header line, then one tab-separated line for
// every pet that has died. The loader uses its numbers so that a dead pet
// never comes back; the "Past pets" report shows the rest.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr std::string_view past_pets_header =
    "Tailwick: past pets (number, name, breed, age in days, cause, trophies)";

struct PastPet {
    uint64_t number = 0;  // the pet's id
    std::string name;
    std::string breed;    // as breed_name gives it
    double age_days = 0;  // when it died
    std::string cause;
    std::string trophies;  // what it won, or empty
};

// One line: number, name, breed, age, cause and optionally trophies, split
// at tabs. Nothing for the header or any other line that isn't a pet's.
std::optional<PastPet> parse_past_pet_line(std::string_view line);

// Every pet line of the list's text, in order.
std::vector<PastPet> parse_past_pets(std::string_view text);

// The list in "My pets"; a missing or unreadable file gives an empty list.
std::vector<PastPet> load_past_pets(std::string_view game_folder);

}  // namespace tw

namespace tw {

struct Pet;

// Adds the pet to "Past pets.txt" (once) and then removes its pet file and
// backups. Nothing, or "The past-pets list couldn't be saved: {}".
std::optional<std::string> record_past_pet(std::string_view game_folder, const Pet& pet,
                                           std::string_view cause);

}  // namespace tw
