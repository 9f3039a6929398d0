#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The game's 29 sounds. The numbers are fixed: narration lines carry them and
// each one's name is the file name of its WAV file ("bark.wav").
enum class SoundId : uint8_t {
    bark = 0,
    whine = 1,
    happy_yip = 2,
    eating = 3,
    drinking = 4,
    pawsteps = 5,
    panting = 6,
    sniff = 7,
    scratch_door = 8,
    yawn = 9,
    squeaky_toy = 10,
    door = 11,
    birds = 12,
    outdoor_steps = 13,
    tags_jingle = 14,
    potty = 15,
    walking = 16,
    meow = 17,
    purr = 18,
    hiss = 19,
    growl = 20,
    scuffle = 21,
    hairball = 22,
    crash = 23,
    chatter = 24,
    scratch_furniture = 25,
    litter = 26,
    crate = 27,
    can_open = 28,
    count,       // not a sound: how many there are, so a new sound raises it
    none = 255,  // no sound, wherever a sound is optional
};
inline constexpr int sound_count = static_cast<int>(SoundId::count);

// "bark" for bark; empty for none or any number past the last sound.
std::string_view sound_name(SoundId id);

// "bark.wav" for bark; empty for none or any number past the last sound.
std::string sound_file_name(SoundId id);

}  // namespace tw
