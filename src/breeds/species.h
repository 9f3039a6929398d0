#pragma once
// Dog or cat: the one fact about a pet that the breed tables need, kept
// apart from the pet's own types so the tables stand on their own.

#include <cstdint>

namespace tw {

enum class Species : uint8_t { dog = 0, cat = 1 };

}  // namespace tw
