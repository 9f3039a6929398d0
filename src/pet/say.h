#pragma once
// Small helpers for building a pet's narration lines.

#include <string>
#include <utility>

#include "pet/pet.h"

namespace tw {

// The door to the back yard (x 0.9) and the front door (x 0.84), as the
// lines pan them: worked out in float like every other place's pan, so a
// door sounds where a pet standing at it does.
inline constexpr float back_door_pan = 2.0f * 0.9f - 1.0f;
inline constexpr float front_door_pan = 2.0f * 0.84f - 1.0f;

inline NarrationLine say(std::string text, SoundId sound = SoundId::none, float pan = 0,
                         bool urgent = false) {
    return NarrationLine{std::move(text), sound, pan, urgent};
}

// A sound cue without words.
inline NarrationLine cue(SoundId sound, float pan) {
    return NarrationLine{{}, sound, pan, false};
}

// "girl" or "boy" by the pet's sex, for cats too.
inline const char* girl_boy(const Pet& pet) {
    return pet.sex == Sex::girl ? "girl" : "boy";
}

}  // namespace tw
