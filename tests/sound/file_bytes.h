#pragma once
// Bytes for hand-made sound files and archives, little-endian as the
// formats store their numbers.
#include <cstdint>
#include <vector>

namespace tw::test {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace tw::test
