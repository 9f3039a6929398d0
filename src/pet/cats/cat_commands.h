#pragma once
// The cats' own commands: in-and-out or indoor, finding a hiding cat and
// helping a cat down from up high.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// Makes a cat an in-and-out cat or an indoor cat again; a dog is told where
// it goes out instead. One line.
Lines toggle_outdoor(Pet& pet);

// The answer to "Where" while the cat is hiding, and the cat is found; none
// when it isn't hiding.
std::optional<std::string> find_hiding_cat(Pet& pet);

// Lifts a stuck cat down. One line.
Lines help_cat_down(Pet& pet);

}  // namespace tw
