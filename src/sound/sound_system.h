#pragma once
// The game's sound: the sound table, the mixer it plays through and the
// output stream. Lives in the game state; only the window thread calls these.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "sound/mixer.h"
#include "sound/output.h"
#include "sound/sounds.h"

namespace tw {

struct SoundSystem {
    AudioOutputHandle output;  // null without a usable device; dropping it stops the sound
    std::shared_ptr<MixerShared> mixer = std::make_shared<MixerShared>();
    SoundTable sounds;
};

// Loads the sounds from the program's folder and starts the output at the
// given master volume (0.3, 0.6 or 1.0). Without a usable device the game
// stays silent, and tries the device again at a later sound, as after
// losing it. The clock times those tries.
SoundSystem start_sound_system(const std::string& folder, float master_volume,
                               SoundClock clock = &std::chrono::steady_clock::now);

// Starts a one-shot at the pan (-1 left .. 1 right). Dropped while 24 voices
// play, and while a lost device isn't due to be tried again; a sound that
// didn't load plays nothing.
void play_sound(SoundSystem& system, SoundId id, float pan, float volume);

// Makes the looping voices match the requests: a loop no longer asked for
// stops, one asked for again keeps playing and glides to its new pan, a new
// one starts. One-shots are left alone.
void set_looping_sounds(SoundSystem& system, std::span<const LoopRequest> requests);

// The settings' volume, taken by the next buffer mixed.
void set_master_volume(SoundSystem& system, float volume);

}  // namespace tw
