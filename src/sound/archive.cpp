/*
 * Reads and writes the sound archive: a plain signature, then a body XORed with a keystream. The
 * body holds a little-endian 32-bit entry count, and then for each entry a 16-bit name length, the
 * UTF-8 name, a 32-bit data length and the data. Reading checks the signature, copies and
 * unscrambles the body, then walks the entries, checking each length against the bytes left.
 * Packing writes the same layout and then scrambles everything after the signature, and the same
 * XOR undoes it.
 */
#include "sound/archive.h"

#include <algorithm>
#include <cstring>

#include "base/random.h"

namespace tw {
namespace {

// Little-endian: bytes 05 00 00 00 give 5. The caller must have four bytes at p.
uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void append_u16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void append_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool is_valid_utf8(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        uint8_t c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extra = 0;
        uint32_t min = 0;
        uint32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // n - i counts the lead byte too, so a sequence needs extra + 1 bytes: a three-byte lead
        // with only two bytes left has n - i = 2 <= 2 and is rejected.
        if (n - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // A two-byte C0 80 decodes to 0, below its minimum 0x80, so it is rejected as overlong.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

void scramble_sound_archive_body(std::span<uint8_t> body) {
    uint64_t state = kSoundArchiveSeed;
    for (uint8_t& byte : body) {
        byte ^= static_cast<uint8_t>(xorshift_step(state) >> 24);
    }
}

std::optional<std::vector<SoundArchiveEntry>> read_sound_archive(std::span<const uint8_t> bytes) {
    const size_t signature_size = kSoundArchiveSignature.size();
    // Four more bytes for the count, so read_u32 below stays inside the body.
    if (bytes.size() < signature_size + 4 ||
        std::memcmp(bytes.data(), kSoundArchiveSignature.data(), signature_size) != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> body(bytes.begin() + signature_size, bytes.end());
    // The input is const, so it is copied and then unscrambled by XORing it again with the
    // packer's keystream.
    scramble_sound_archive_body(body);

    const uint64_t size = body.size();
    const uint8_t* p = body.data();
    uint32_t count = read_u32(p);
    if (count > kSoundArchiveMaxEntries) return std::nullopt;

    std::vector<SoundArchiveEntry> entries;
    entries.reserve(count);
    // Every check compares lengths against what is left, so no sum of
    // declared sizes can wrap around.
    uint64_t at = 4;
    for (uint32_t i = 0; i < count; ++i) {
        // at never passes size, because each advance is checked first, so size - at cannot wrap
        // below zero.
        if (size - at < 2) return std::nullopt;
        uint64_t name_length =
            static_cast<uint64_t>(p[at]) | (static_cast<uint64_t>(p[at + 1]) << 8);
        at += 2;
        if (size - at < name_length) return std::nullopt;
        const uint8_t* name = p + at;
        if (!is_valid_utf8(name, name_length)) return std::nullopt;
        at += name_length;
        if (size - at < 4) return std::nullopt;
        uint64_t data_length = read_u32(p + at);
        at += 4;
        if (size - at < data_length) return std::nullopt;
        SoundArchiveEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(name), name_length);
        entry.data.assign(p + at, p + at + data_length);
        entries.push_back(std::move(entry));
        at += data_length;
    }
    return entries;
}

std::optional<std::vector<uint8_t>> pack_sound_archive(std::span<const SoundArchiveEntry> entries) {
    // Keeps the reader's limit, so anything packed here can be read back.
    if (entries.size() > kSoundArchiveMaxEntries) return std::nullopt;
    std::vector<uint8_t> out(kSoundArchiveSignature.begin(), kSoundArchiveSignature.end());
    append_u32(out, static_cast<uint32_t>(entries.size()));
    for (const SoundArchiveEntry& entry : entries) {
        if (entry.name.size() > 0xFFFF || entry.data.size() > 0xFFFFFFFFu ||
            !is_valid_utf8(reinterpret_cast<const uint8_t*>(entry.name.data()),
                           entry.name.size())) {
            return std::nullopt;
        }
        append_u16(out, static_cast<uint16_t>(entry.name.size()));
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        append_u32(out, static_cast<uint32_t>(entry.data.size()));
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    // The count is scrambled with the entries, while the signature stays plain so the reader can
    // match it before unscrambling.
    scramble_sound_archive_body(std::span<uint8_t>(out).subspan(kSoundArchiveSignature.size()));
    return out;
}

}  // namespace tw
