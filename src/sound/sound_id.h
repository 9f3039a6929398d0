#pragma once
#include <cstdint>

namespace tw {

// The game's 29 sounds. Each file is named after its sound: "bark.wav" ...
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
    none = 255,  // no sound, wherever a sound is optional
};
inline constexpr int sound_count = 29;

}  // namespace tw
