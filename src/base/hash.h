#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// 64-bit FNV-1a over bytes: the save files' check lines and the names of
// the single-copy mutex and the update set's lock.
uint64_t fnv1a64(std::string_view bytes);

// The hash as 16 lower-case hexadecimal digits, as the check lines and the
// names of what the copies of one folder share write it.
std::string hex16(uint64_t value);

}  // namespace tw
