#pragma once
// The pet store's catalogue, the toy kinds and how a pet ranks the items it
// likes. The catalogue is constant: every food bag, treat and can in the
// supplies names its row, and every report and purchase reads it from here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pet/types.h"

namespace tw {

struct Pet;

// Index into a pet's flavor_likes.
enum class Flavor : uint8_t {
    chicken = 0,
    beef = 1,
    lamb = 2,
    salmon = 3,
    bacon = 4,
    cheese = 5,
    peanut_butter = 6,
    sweet_potato = 7,
    tuna = 8,
    turkey = 9,
};
inline constexpr int flavor_count = 10;
// The word narration uses for each flavour, by Flavor.
inline constexpr std::array<std::string_view, flavor_count> flavor_names = {
    "chicken", "beef",          "lamb",         "salmon", "bacon",
    "cheese",  "peanut butter", "sweet potato", "tuna",   "turkey",
};

// What one purchase puts into the supplies.
inline constexpr double meals_per_bag = 14;
inline constexpr uint32_t treats_per_pack = 20;
inline constexpr double litter_uses_per_bag = 30;
inline constexpr double can_keeps_seconds = 259200;  // three game days

}  // namespace tw
