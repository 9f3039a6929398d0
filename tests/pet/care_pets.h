#pragma once
// Helpers for the care tests: pets with known random draws, and the texts
// of the lines an action gave.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "pet/pet.h"

namespace tw::care_test {

// A grown Labrador boy ("Rex") and a grown Domestic Shorthair girl
// ("Misty") with empty supplies and a quiet day.
inline Pet dog() {
    Pet pet = new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 12345);
    pet.supplies = {};
    return pet;
}

inline Pet cat() {
    Pet pet = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 777);
    pet.supplies = {};
    return pet;
}

// A seed whose next fractions fall in the given ranges [low, high), in
// order: the pet's next draws are then known without restating the rules.
inline uint64_t seed_drawing(std::initializer_list<std::pair<float, float>> ranges) {
    for (uint64_t candidate = 1;; ++candidate) {
        uint64_t state = candidate * 0x9E3779B97F4A7C15ULL | 1;
        const uint64_t start = state;
        bool fits = true;
        for (const auto& [low, high] : ranges) {
            const float u = random_fraction(state);
            if (u < low || u >= high) {
                fits = false;
                break;
            }
        }
        if (fits) return start;
    }
}

inline std::vector<std::string> texts(const Lines& lines) {
    std::vector<std::string> out;
    for (const NarrationLine& line : lines)
        out.push_back(line.text);
    return out;
}

inline double need_of(const Pet& pet, Need need) {
    return pet.needs[static_cast<size_t>(need)];
}

}  // namespace tw::care_test
