/*
 * Builds sound archives by hand and checks the reader and the packer against them. An archive is a
 * signature followed by a body scrambled with a keystream. The plain body holds a 32-bit entry
 * count, then for each entry a 16-bit name length, the name, a 32-bit data length and the data,
 * all little-endian. The tests pin down the keystream, the entry limit, the rejection of any short
 * or malformed archive, and the round trip through the packer.
 */
#include "sound/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sound/file_bytes.h"

namespace tw {
namespace {

using test::Bytes;
using test::put16;
using test::put32;

void put_entry(Bytes& body, const std::string& name, const Bytes& data) {
    put16(body, static_cast<uint32_t>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
    put32(body, static_cast<uint32_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
}

// An archive file around a plain body, scrambled as the game reads it.
Bytes archive_of(Bytes body) {
    // Only the body is scrambled; the signature is copied in front unchanged.
    scramble_sound_archive_body(body);
    Bytes file(kSoundArchiveSignature.size() + body.size());
    std::copy(kSoundArchiveSignature.begin(), kSoundArchiveSignature.end(), file.begin());
    std::copy(body.begin(), body.end(), file.begin() + kSoundArchiveSignature.size());
    return file;
}

Bytes body_with_count(uint32_t count) {
    Bytes body;
    put32(body, count);
    return body;
}

// Scrambling zeros leaves the keystream itself. The state takes one 13, 7, 17 xorshift step per
// byte, and bits 24 to 31 of each new state give that byte.
TEST(SoundArchive, KeystreamIsTheXorshiftOfTheSeedOneStepPerByte) {
    Bytes zeros(64, 0);
    scramble_sound_archive_body(zeros);
    uint64_t state = kSoundArchiveSeed;
    ASSERT_NE(state, 0u);
    for (uint8_t byte : zeros) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        EXPECT_EQ(byte, static_cast<uint8_t>(state >> 24));
    }
    // A second pass restores the zeros, so scrambling undoes itself and serves for both reading
    // and writing.
    scramble_sound_archive_body(zeros);
    EXPECT_EQ(zeros, Bytes(64, 0));
}

TEST(SoundArchive, TwelveByteArchiveWithNoEntriesIsValidAndEmpty) {
    Bytes file = archive_of(body_with_count(0));
    // Eight signature bytes plus the four-byte count.
    ASSERT_EQ(file.size(), 12u);
    auto entries = read_sound_archive(file);
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(entries->empty());
}

TEST(SoundArchive, EntriesComeBackInFileOrderWithDuplicatesAndCaseKept) {
    Bytes body = body_with_count(3);
    put_entry(body, "BARK.WAV", {1, 2, 3});
    put_entry(body, "bark.wav", {});
    put_entry(body, "Gâteau 🐈.wav", {9});
    body.push_back(0x55);  // anything after the last entry is ignored
    auto entries = read_sound_archive(archive_of(body));
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "BARK.WAV");
    EXPECT_EQ((*entries)[0].data, (Bytes{1, 2, 3}));
    EXPECT_EQ((*entries)[1].name, "bark.wav");
    EXPECT_TRUE((*entries)[1].data.empty());
    EXPECT_EQ((*entries)[2].name, "Gâteau 🐈.wav");
}

TEST(SoundArchive, AtMostTenThousandEntries) {
    for (uint32_t count : {10000u, 10001u}) {
        Bytes body = body_with_count(count);
        // With empty names and data each entry is six bytes, so the count alone decides: 10000
        // reads back, and 10001 rejects the whole archive.
        for (uint32_t i = 0; i < count; ++i)
            put_entry(body, "", {});
        auto entries = read_sound_archive(archive_of(body));
        EXPECT_EQ(entries.has_value(), count == 10000u) << count;
        if (entries) {
            EXPECT_EQ(entries->size(), count);
        }
    }
}

TEST(SoundArchive, AnythingShortOrMalformedRejectsTheWholeArchive) {
    struct Case {
        const char* what;
        Bytes file;
    };
    auto with_entry = [](const std::string& name, const Bytes& data, int cut) {
        Bytes body = body_with_count(2);
        put_entry(body, "first.wav", {1});
        put_entry(body, name, data);
        // cut drops that many bytes from the end of the plain body before scrambling, so the
        // damage lands in the second entry.
        body.resize(body.size() - static_cast<size_t>(cut));
        return archive_of(body);
    };
    auto raw = [](Bytes body) { return archive_of(std::move(body)); };
    Bytes bad_signature = archive_of(body_with_count(0));
    // Changes the signature's last byte and leaves the body intact.
    bad_signature[7] = '2';
    // With "bark.wav" and no data, the second entry is 2 + 8 + 4 bytes. A cut of 1 breaks its data
    // length, and a cut of 8 takes that length and the last four name bytes.
    const Case cases[] = {
        {"eleven bytes",
         [] {
             Bytes b = archive_of(body_with_count(0));
             b.pop_back();
             return b;
         }()},
        {"wrong signature", bad_signature},
        {"plain, not scrambled",
         [] {
             Bytes file(kSoundArchiveSignature.begin(), kSoundArchiveSignature.end());
             put32(file, 0);
             return file;
         }()},
        {"last entry's data one byte short", with_entry("bark.wav", {1, 2, 3}, 1)},
        {"data length cut off", with_entry("bark.wav", {}, 1)},
        {"name cut off", with_entry("bark.wav", {}, 8)},
        {"name length cut off", raw([] {
             // One byte where the two-byte name length should be.
             Bytes b = body_with_count(1);
             b.push_back(3);
             return b;
         }())},
        {"count promises more entries", raw(body_with_count(1))},
        {"data length near 4 GiB", raw([] {
             // A data length of 0xFFFFFFFF with only 16 bytes behind it must be rejected rather
             // than read past the end.
             Bytes b = body_with_count(1);
             put16(b, 0);
             put32(b, 0xFFFFFFFF);
             b.resize(b.size() + 16);
             return b;
         }())},
        {"name not UTF-8 (stray byte)", with_entry("bark\xFF.wav", {1}, 0)},
        {"name not UTF-8 (overlong)", with_entry("\xC0\xAF.wav", {1}, 0)},
        {"name not UTF-8 (surrogate)", with_entry("\xED\xA0\x80.wav", {1}, 0)},
        {"name not UTF-8 (cut sequence)", with_entry("bark\xE2\x82", {1}, 0)},
        {"name not UTF-8 (past U+10FFFF)", with_entry("\xF4\x90\x80\x80", {1}, 0)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(read_sound_archive(c.file).has_value()) << c.what;
    // The same builder without damage is accepted, so each rejection above comes from its own
    // defect.
    EXPECT_TRUE(read_sound_archive(with_entry("bark.wav", {1, 2, 3}, 0)).has_value());
}

TEST(SoundArchive, PackedArchiveReadsBack) {
    std::vector<SoundArchiveEntry> entries = {
        {"bark.wav", {1, 2, 3}}, {"meow.wav", {}}, {"bark.wav", Bytes(70000, 7)}};
    auto file = pack_sound_archive(entries);
    ASSERT_TRUE(file.has_value());
    auto back = read_sound_archive(*file);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*back)[i].name, entries[i].name);
        EXPECT_EQ((*back)[i].data, entries[i].data);
    }
}

TEST(SoundArchive, PackingRefusesWhatTheReaderWouldReject) {
    std::vector<SoundArchiveEntry> bad_name = {{"bark\xFF.wav", {1}}};
    EXPECT_FALSE(pack_sound_archive(bad_name).has_value());
    // 65536 bytes is one more than the 16-bit name length can state.
    std::vector<SoundArchiveEntry> long_name = {{std::string(65536, 'a'), {1}}};
    EXPECT_FALSE(pack_sound_archive(long_name).has_value());
    // Default entries with empty names, one over the ten thousand limit.
    std::vector<SoundArchiveEntry> too_many(10001);
    EXPECT_FALSE(pack_sound_archive(too_many).has_value());
}

}  // namespace
}  // namespace tw
