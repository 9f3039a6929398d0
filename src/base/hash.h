#pragma once
#include <cstdint>
#include <string_view>

namespace tw {

// 64-bit FNV-1a over bytes: the save files' check lines and the name of the
// single-copy mutex.
uint64_t fnv1a64(std::string_view bytes);

}  // namespace tw
