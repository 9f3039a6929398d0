/*
 * Turns RIFF/WAVE bytes into one mono float track at the file's rate. The chunk walk keeps the
 * latest "fmt " fields it passes and stops at the first "data" chunk. Each frame's channels then
 * go through convert_sample and are averaged into one sample. Any encoding convert_sample rejects
 * makes the whole file fail.
 */
#include "sound/wav.h"

#include <cstring>
#include <string_view>

namespace tw {
namespace {

uint16_t read_u16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool has_id(const uint8_t* p, std::string_view id) {
    return std::memcmp(p, id.data(), 4) == 0;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 65534;

// One channel's sample as a float; false for an encoding we don't read.
bool convert_sample(uint16_t format, uint16_t bits, const uint8_t* p, float& out) {
    if (format == kFormatPcm && bits == 8) {
        // 8-bit PCM is unsigned with 128 as silence: 0 gives -1.0 and 255 gives about 0.992.
        out = static_cast<float>(static_cast<int>(p[0]) - 128) / 128.0f;
    } else if (format == kFormatPcm && bits == 16) {
        out = static_cast<float>(static_cast<int16_t>(read_u16(p))) / 32768.0f;
    } else if (format == kFormatPcm && bits == 24) {
        int32_t value = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
        // Sign-extends the 24-bit value: bytes FF FF FF give -1, about -1.2e-7 after scaling.
        if (value & 0x800000) value -= 0x1000000;
        out = static_cast<float>(value) / 8388608.0f;
    } else if (format == kFormatFloat && bits == 32) {
        uint32_t raw = read_u32(p);
        std::memcpy(&out, &raw, sizeof out);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<DecodedSound> decode_wav(std::span<const uint8_t> bytes) {
    const uint64_t length = bytes.size();
    const uint8_t* file = bytes.data();
    if (length < 20 || !has_id(file, "RIFF") || !has_id(file + 8, "WAVE")) return std::nullopt;

    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    const uint8_t* data = nullptr;
    uint64_t data_length = 0;

    // Offsets are 64-bit so that a declared size near 4 GiB moves the walk
    // past the end of the file instead of wrapping back into it.
    uint64_t chunk = 12;
    for (;;) {
        if (chunk + 8 > length) return std::nullopt;
        const uint8_t* header = file + chunk;
        uint64_t declared = read_u32(header + 4);
        uint64_t body_start = chunk + 8;
        // A declared size that runs past the end is cut to the bytes actually left.
        uint64_t usable = declared < length - body_start ? declared : length - body_start;
        const uint8_t* body = file + body_start;
        if (has_id(header, "fmt ") && usable >= 16) {
            format = read_u16(body);
            channels = read_u16(body + 2);
            // Zero channels is read as one, so the frame size and the averaging divisor are never
            // zero.
            if (channels == 0) channels = 1;
            rate = read_u32(body + 4);
            bits = read_u16(body + 14);
            // An extensible header keeps the real format code 24 bytes into the chunk body.
            if (format == kFormatExtensible && usable >= 26) format = read_u16(body + 24);
        } else if (has_id(header, "data")) {
            data = body;
            data_length = usable;
            break;
        }
        // Odd-sized chunks carry a pad byte: declared 5 at offset 12 puts the next chunk at
        // 12+8+5+1=26.
        chunk = body_start + declared + (declared & 1);
    }

    // A "data" chunk found before any "fmt " leaves bits and rate at 0 and is refused here.
    if (bits < 8 || rate == 0) return std::nullopt;
    const uint64_t bytes_per_sample = bits / 8;
    const uint64_t frame_size = channels * bytes_per_sample;
    // A trailing partial frame is dropped: 16-bit stereo has 4-byte frames, so 10 data bytes give
    // 2 frames.
    const uint64_t frames = data_length / frame_size;

    DecodedSound sound;
    sound.rate = rate;
    sound.samples.reserve(static_cast<size_t>(frames));
    const uint8_t* p = data;
    for (uint64_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (uint16_t channel = 0; channel < channels; ++channel) {
            float value = 0.0f;
            if (!convert_sample(format, bits, p, value)) return std::nullopt;
            sum += value;
            p += bytes_per_sample;
        }
        sound.samples.push_back(sum / static_cast<float>(channels));
    }
    return sound;
}

}  // namespace tw
