/*
 * Hashes bytes with 64-bit FNV-1a, xoring in each byte before multiplying by the FNV prime, and
 * prints a 64-bit value as fixed-width lower-case hex.
 */
#include "base/hash.h"

namespace tw {

uint64_t fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string hex16(uint64_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    // Digits are filled from the right over a string of zeros, so 255 comes out as
    // 00000000000000ff.
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i) {
        out[static_cast<size_t>(i)] = digits[value & 0xF];
        value >>= 4;
    }
    return out;
}

}  // namespace tw
