#pragma once
// Small helpers for building a pet's narration lines.

#include <algorithm>
#include <string>
#include <utility>

#include "pet/pet.h"

namespace tw {

// The pan of a place across the room: 2x - 1 kept within -1..1, worked out
// in float as the sound system uses it.
inline float pan_of_place(double x) {
    const float pan = 2.0f * static_cast<float>(x) - 1.0f;
    if (!(pan >= -1.0f)) return -1.0f;  // also NaN
    return std::min(pan, 1.0f);
}

inline float pet_pan(const Pet& pet) { return pan_of_place(pet.x); }

// The door to the back yard and the front door, as the lines pan them.
inline constexpr float back_door_pan = 0.79999995f;
inline constexpr float front_door_pan = 0.68f;

inline NarrationLine say(std::string text, SoundId sound = SoundId::none, float pan = 0,
                         bool urgent = false) {
    return NarrationLine{std::move(text), sound, pan, urgent};
}

// Pronoun words by the pet's sex.
inline const char* She(const Pet& pet) { return pet.sex == Sex::girl ? "She" : "He"; }
inline const char* she(const Pet& pet) { return pet.sex == Sex::girl ? "she" : "he"; }
inline const char* her_his(const Pet& pet) { return pet.sex == Sex::girl ? "her" : "his"; }
inline const char* her_him(const Pet& pet) { return pet.sex == Sex::girl ? "her" : "him"; }
inline const char* girl_boy(const Pet& pet) { return pet.sex == Sex::girl ? "girl" : "boy"; }

// A sound cue without words.
inline NarrationLine cue(SoundId sound, float pan) { return NarrationLine{{}, sound, pan, false}; }

}  // namespace tw
