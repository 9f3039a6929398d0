#pragma once
// The pets the shell's command tests keep: a black Labrador boy and a gray
// Domestic Shorthair girl, young, with the seed a test chooses.

#include <cstdint>
#include <string_view>

#include "pet/pet.h"

namespace tw::shell_test {

inline Pet dog(std::string_view name, uint64_t seed) {
    return new_pet(Species::dog, name, Sex::boy, 0, false, 0, "black", 1, seed);
}

inline Pet cat(std::string_view name, uint64_t seed) {
    return new_pet(Species::cat, name, Sex::girl, 0, false, 0, "gray", 1, seed);
}

}  // namespace tw::shell_test
