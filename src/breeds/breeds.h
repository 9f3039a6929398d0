#pragma once
// The dog and cat breed tables, shared by the pet model and the pictures.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/species.h"

namespace tw {

struct BreedTraits {
    std::string_view name;
    std::vector<std::string_view> colors;
    float min_weight = 0;
    float max_weight = 0;
    float appetite = 1;
    float energy = 1;
    float sleepiness = 1;
    float trainability = 1;
    float lifespan_years = 12;
    float friendliness = 0.5f;
    float cooperation = 0.8f;
    float calmness = 0.6f;
    float talkativeness = 0.5f;
    uint8_t size_class = 0;
    uint8_t long_coat = 0;
    uint8_t can_fetch = 0;
    uint8_t hairless = 0;
};

// The tables themselves (11 dog rows, 10 cat rows).
std::span<const BreedTraits> dog_breeds();
std::span<const BreedTraits> cat_breeds();
std::span<const BreedTraits> breed_table(Species species);

// The row (a row past the end names the last row), or the mix of two rows:
// traits averaged, the larger size class, long coat and fetch from either
// row, hairless only when both rows are; name and colours of the first row.
BreedTraits breed_traits(Species species, uint64_t breed, bool has_breed2, uint64_t breed2);

// The first row's colours, then those of the second row not already listed.
std::vector<std::string> breed_colors(Species species, uint64_t breed, bool has_breed2,
                                      uint64_t breed2);

}  // namespace tw
