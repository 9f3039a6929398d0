// Any bytes at all: decode_wav must give a sound or nothing, never read past
// the end, and never make more samples than the bytes could hold.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "sound/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto sound = tw::decode_wav(std::span<const uint8_t>(data, size));
    if (sound && sound->samples.size() > size) std::abort();
    return 0;
}
