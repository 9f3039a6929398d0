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

struct Pet;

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

// The list in "My pets" (a missing file is an empty list); none when it is
// there but can't be read, for a caller that must not take an unknown list
// for an empty one.
std::optional<std::vector<PastPet>> read_past_pets(std::string_view game_folder);

// The text with every tab, line feed and carriage return made a blank, so
// that it can't break a line of the list.
std::string clean_past_pet_field(std::string_view text);

// What the pet won, for its line: "1 trophy and 2 ribbons (...; ...)" with
// every award; empty for a pet that won nothing.
std::string past_pet_trophies(const Pet& pet);

// The pet's line for the list, without its line feed.
std::string past_pet_line(const Pet& pet, std::string_view cause);

// Adds the lines (each a pet's, as `past_pet_line` gives it) of the pets not
// listed yet to the list, in one write. Gives nothing, or "The past-pets
// list couldn't be saved: {}"; a list that is there but can't be read is
// never replaced.
std::optional<std::string> add_past_pet_lines(std::string_view game_folder,
                                              const std::vector<std::string>& lines);

// Adds the pet that has died to the list (once: a pet already listed is not
// listed again), then removes its pet file and backups. Gives nothing, or the
// error for the player; on an error nothing is removed, and a list that is
// there but can't be read is never replaced.
std::optional<std::string> record_past_pet(std::string_view game_folder, const Pet& pet,
                                           std::string_view cause);

// "Rex, Beagle, lived to 12 years and 3 months (old age). Won 1 trophy (...)".
std::string describe_past_pet(const PastPet& pet);

}  // namespace tw
