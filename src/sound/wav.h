#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

// One sound as the mixer plays it: mono samples, nominally -1 to 1, at the
// file's own rate. Shared read-only once made.
struct DecodedSound {
    std::vector<float> samples;
    uint32_t rate = 0;
};

// Reads a RIFF/WAVE file: 8-, 16- and 24-bit integer PCM and 32-bit float, any
// channel count (averaged down to one), plain or extensible header. Anything
// else, malformed or unsupported, gives nothing.
std::optional<DecodedSound> decode_wav(std::span<const uint8_t> bytes);

}  // namespace tw
