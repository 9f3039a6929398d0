#pragma once
// "sounds.dat": the signature "TWKSND01", then a scrambled body holding an
// entry count and the named WAV files one after another.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct SoundArchiveEntry {
    std::string name;  // a sound's file name, such as "bark.wav"
    std::vector<uint8_t> data;
};

inline constexpr std::string_view kSoundArchiveSignature = "TWKSND01";
inline constexpr uint32_t kSoundArchiveMaxEntries = 10000;

// The start of the body's keystream, shared by the game and the packing tool.
// It must not be 0: an xorshift state of 0 stays 0 and would scramble nothing.
inline constexpr uint64_t kSoundArchiveSeed = 0x7A11'D09C'A75E'ED01ull;

// XORs every byte with the keystream; doing it twice gives the bytes back.
void scramble_sound_archive_body(std::span<uint8_t> body);

// The entries in file order, or nothing when the bytes are not a whole valid
// archive. Never reads past the given bytes whatever the counts say.
std::optional<std::vector<SoundArchiveEntry>> read_sound_archive(std::span<const uint8_t> bytes);

// The archive file holding the entries in this order. Gives nothing when the
// entries can't be stored: too many, a name over 65535 bytes or not UTF-8,
// or a file of 4 GiB or more.
std::optional<std::vector<uint8_t>> pack_sound_archive(std::span<const SoundArchiveEntry> entries);

}  // namespace tw
