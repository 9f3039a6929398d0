// Any bytes at all: read_sound_archive must give entries or nothing and never
// read past the end. The input is taken as the plain body too, scrambled
// first, so the fuzzer reaches the entry walk rather than stopping at noise.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "sound/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    tw::read_sound_archive(bytes);

    std::vector<uint8_t> file(tw::kSoundArchiveSignature.begin(), tw::kSoundArchiveSignature.end());
    file.insert(file.end(), data, data + size);
    tw::scramble_sound_archive_body(std::span<uint8_t>(file).subspan(8));
    auto entries = tw::read_sound_archive(file);
    if (entries) {
        size_t total = 0;
        for (const auto& entry : *entries)
            total += entry.name.size() + entry.data.size();
        if (total > size) std::abort();
    }
    return 0;
}
