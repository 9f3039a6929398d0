/*
 * Tests how sounds are found, named and checked. load_sounds takes each sound from the folder's
 * sounds.dat archive first and from its Sounds folder only for ids the archive lacks.
 * one_shot_sound lets the sniff stand in for a missing potty, and the sound names cover every id.
 * The build's own files must pack into the shipped archive byte for byte and meet level and seam
 * limits. Each LoadSounds test gets a fresh temporary folder, and rate_of tells which written file
 * a loaded sound came from by its sample rate.
 */
#include "sound/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/files.h"
#include "sound/archive.h"
#include "sound/file_bytes.h"

namespace tw {
namespace {

using test::Bytes;
using test::put16;
using test::put32;

// A one-sample 16-bit mono WAV file; the rate tells which file a sound came from.
Bytes tiny_wav(uint32_t rate) {
    // A minimal PCM WAV. The 38 is the file's length after the first eight bytes: 12 for the RIFF
    // header, 24 for the fmt chunk and 10 for the data chunk make 46. The fmt fields are 16 bytes
    // long, format 1 (PCM), one channel, the rate, rate * 2 bytes per second and 2 bytes per frame
    // at 16 bits. The data chunk is 2 bytes holding a single sample at half of full scale.
    Bytes b = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, 2);
    put16(b, 0x4000);
    return b;
}

// Views the bytes as text without copying for write_file_safely, so b must outlive the view.
std::string_view text(const Bytes& b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

class LoadSounds : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // Two random numbers in the name keep tests that run at the same time from sharing or
        // deleting each other's folder.
        folder_ = (std::filesystem::temp_directory_path() /
                   ("tailwick-sounds-" + std::to_string(random()) + std::to_string(random())))
                      .string();
        // The test stops at once if make_folders gives back any value.
        ASSERT_FALSE(make_folders(folder_).has_value());
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void write_archive(const std::vector<SoundArchiveEntry>& entries) {
        auto file = pack_sound_archive(entries);
        ASSERT_TRUE(file.has_value());
        ASSERT_FALSE(write_file_safely(join_path(folder_, "sounds.dat"), text(*file)));
    }
    void write_loose(const std::string& name, const Bytes& data) {
        ASSERT_FALSE(write_file_safely(join_path(join_path(folder_, "Sounds"), name), text(data)));
    }
    // Returns 0 when the id was not loaded, since a real sound never has rate 0 here.
    uint32_t rate_of(const SoundTable& table, SoundId id) {
        auto found = table.find(id);
        return found == table.end() ? 0 : found->second->rate;
    }
    std::string folder_;
};

TEST_F(LoadSounds, ArchiveFirstThenTheSoundsFolderForWhatItLacks) {
    write_archive({
        {"BARK.WAV", tiny_wav(1000)},                    // ASCII case doesn't matter
        {"bark.wav", tiny_wav(1001)},                    // the first of two wins
        {"potty.wav", Bytes{'n', 'o', 'p', 'e'}},        // doesn't decode
        {"squea\xE2\x84\xAAy_toy.wav", tiny_wav(1002)},  // KELVIN SIGN is not a k
        {"meow.wav ", tiny_wav(1003)},                   // nor is a trailing blank nothing
    });
    write_loose("bark.wav", tiny_wav(2000));
    write_loose("potty.wav", tiny_wav(2001));
    write_loose("purr.wav", tiny_wav(2002));
    write_loose("hiss.wav", Bytes{1, 2, 3});

    // Only bark from the archive and purr from the folder load. Hiss fails to decode, and the
    // loose potty file is ignored because the archive named potty.
    SoundTable table = load_sounds(folder_);
    EXPECT_EQ(rate_of(table, SoundId::bark), 1000u);
    EXPECT_EQ(rate_of(table, SoundId::potty), 0u) << "a bad archive entry is not replaced";
    EXPECT_EQ(rate_of(table, SoundId::squeaky_toy), 0u);
    EXPECT_EQ(rate_of(table, SoundId::meow), 0u);
    EXPECT_EQ(rate_of(table, SoundId::purr), 2002u);
    EXPECT_EQ(rate_of(table, SoundId::hiss), 0u);
    EXPECT_EQ(table.size(), 2u);
}

TEST_F(LoadSounds, EmptyOrDamagedArchiveLeavesEverythingToTheSoundsFolder) {
    write_loose("door.wav", tiny_wav(3000));
    write_loose("can_open.wav", tiny_wav(3001));

    write_archive({});
    SoundTable table = load_sounds(folder_);
    EXPECT_EQ(rate_of(table, SoundId::door), 3000u);
    EXPECT_EQ(rate_of(table, SoundId::can_open), 3001u);

    // A whole archive cut one byte short counts as no archive at all.
    auto file = pack_sound_archive(std::vector<SoundArchiveEntry>{{"door.wav", tiny_wav(1)}});
    // Dropping the last byte leaves the whole archive unreadable, so door comes from the loose
    // file at 3000 and not from the archived copy at rate 1.
    file->pop_back();
    ASSERT_FALSE(write_file_safely(join_path(folder_, "sounds.dat"), text(*file)));
    table = load_sounds(folder_);
    EXPECT_EQ(rate_of(table, SoundId::door), 3000u);
    EXPECT_EQ(table.size(), 2u);
}

TEST_F(LoadSounds, NoArchiveAndNoSoundsFolderMeansNoSounds) {
    EXPECT_TRUE(load_sounds(folder_).empty());
    EXPECT_TRUE(load_sounds(join_path(folder_, "missing")).empty());
}

TEST(OneShotSound, MissingPottyPlaysTheSniff) {
    auto sniff = std::make_shared<const DecodedSound>(DecodedSound{{0.1f}, 100});
    auto potty = std::make_shared<const DecodedSound>(DecodedSound{{0.2f}, 200});
    SoundTable only_sniff = {{SoundId::sniff, sniff}};
    SoundTable both = {{SoundId::sniff, sniff}, {SoundId::potty, potty}};

    // The sniff is used only when potty itself is absent, and a missing sniff gives nullptr as
    // well.
    EXPECT_EQ(one_shot_sound(only_sniff, SoundId::potty), sniff);
    EXPECT_EQ(one_shot_sound(both, SoundId::potty), potty);
    EXPECT_EQ(one_shot_sound(only_sniff, SoundId::bark), nullptr);
    EXPECT_EQ(one_shot_sound(SoundTable{}, SoundId::potty), nullptr);
    EXPECT_EQ(one_shot_sound(both, SoundId::none), nullptr);
}

TEST(SoundNames, EveryIdHasItsFileName) {
    std::set<std::string> names;
    for (int i = 0; i < sound_count; ++i)
        names.insert(sound_file_name(static_cast<SoundId>(i)));
    // 29 distinct names means no two of the sound_count ids share a file.
    EXPECT_EQ(names.size(), 29u);
    EXPECT_EQ(sound_file_name(SoundId::bark), "bark.wav");
    EXPECT_EQ(sound_file_name(SoundId::scratch_door), "scratch_door.wav");
    EXPECT_EQ(sound_file_name(SoundId::walking), "walking.wav");
    EXPECT_EQ(sound_file_name(SoundId::can_open), "can_open.wav");
    EXPECT_EQ(sound_file_name(SoundId::none), "");
    // An id one past the last known one gives an empty name rather than failing.
    EXPECT_EQ(sound_name(static_cast<SoundId>(29)), "");
}

// ---- The sounds the build made and packed ---------------------------------

bool plays_as_loop(SoundId id) {
    // These ids are looped by the game, so they are held to a seamless join instead of quiet ends.
    switch (id) {
        case SoundId::eating:
        case SoundId::drinking:
        case SoundId::pawsteps:
        case SoundId::walking:
        case SoundId::birds:
        case SoundId::outdoor_steps:
            return true;
        default:
            return false;
    }
}

TEST(BuiltSounds, PackReadAndDecodeRoundTripsEverySound) {
    std::vector<SoundArchiveEntry> entries;
    for (int i = 0; i < sound_count; ++i) {
        std::string name = sound_file_name(static_cast<SoundId>(i));
        ReadFileResult file = read_file(join_path(TAILWICK_BUILT_SOUNDS_FOLDER, name));
        ASSERT_TRUE(file.bytes.has_value()) << name << ": " << file.error;
        entries.push_back({name, *file.bytes});
    }
    auto packed = pack_sound_archive(entries);
    ASSERT_TRUE(packed.has_value());
    auto back = read_sound_archive(*packed);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*back)[i].name, entries[i].name);
        EXPECT_EQ((*back)[i].data, entries[i].data);
        EXPECT_TRUE(decode_wav((*back)[i].data).has_value()) << entries[i].name;
    }
    // The build's own archive holds the very same files.
    ReadFileResult shipped = read_file(join_path(TAILWICK_BUILD_FOLDER, "sounds.dat"));
    ASSERT_TRUE(shipped.bytes.has_value()) << shipped.error;
    // Equal bytes show that packing the same entries in the same order always gives the same
    // archive.
    EXPECT_TRUE(*shipped.bytes == *packed);
}

TEST(BuiltSounds, AreShortCleanAndLoopWithoutAClick) {
    SoundTable table = load_sounds(TAILWICK_BUILD_FOLDER);
    ASSERT_EQ(table.size(), 29u);
    for (const auto& [id, sound] : table) {
        std::string name(sound_name(id));
        const std::vector<float>& s = sound->samples;
        EXPECT_EQ(sound->rate, 44100u) << name;
        // Over 4410 samples is more than a tenth of a second at 44100 Hz.
        ASSERT_GT(s.size(), 4410u) << name;

        float peak = 0.0f;
        std::vector<float> steps;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i]));
            if (i > 0) steps.push_back(std::fabs(s[i] - s[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        // The jump at the 99.9th percentile. With 44100 samples there are 44099 steps, and 44099 *
        // 999 / 1000 picks index 44054 of the sorted steps.
        const float usual_step = steps[steps.size() * 999 / 1000];
        // Peaks at -3 dBFS, or lower for the few sounds turned down to match.
        EXPECT_LE(peak, 0.71f) << name;
        // A peak under 0.4 would mean a sound turned down further than the matched ones.
        EXPECT_GE(peak, 0.4f) << name;

        if (plays_as_loop(id)) {
            // From the last sample back to the first is no bigger a step than
            // those inside the sound, so the loop doesn't click.
            EXPECT_LE(std::fabs(s.front() - s.back()), usual_step) << name;
        } else {
            // One-shots last under two seconds and start and end near silence, so they don't click
            // when they begin or are cut off.
            EXPECT_LT(s.size(), 2u * 44100u) << name;
            EXPECT_LT(std::fabs(s.front()), 0.01f) << name;
            EXPECT_LT(std::fabs(s.back()), 0.01f) << name;
        }
    }
}

}  // namespace
}  // namespace tw
