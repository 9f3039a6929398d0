#include "sound/sound_system.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

namespace tw {
namespace {

// Holding the mixer's lock, as the stream may have opened a device at
// another rate since the last voice.
Voice make_voice(const MixerShared& mixer, std::shared_ptr<const DecodedSound> sound, float pan,
                 float volume, SoundId loop_id) {
    Voice voice;
    voice.step = voice_step(*sound, mixer.output_rate);
    voice.samples = std::move(sound);
    voice.volume = volume;
    voice.pan = pan;
    voice.target_pan = pan;
    voice.loop_id = loop_id;
    return voice;
}

float clamp_pan(float pan) {
    // A NaN pan would silence the voice for good once it glides.
    if (!(pan == pan)) return 0.0f;
    return std::clamp(pan, -1.0f, 1.0f);
}

// Holding the mixer's lock.
void match_loops(SoundSystem& system, std::span<const LoopRequest> requests) {
    std::vector<Voice>& voices = system.mixer->voices;
    std::erase_if(voices, [&](const Voice& voice) {
        if (voice.loop_id == SoundId::none) return false;
        return std::none_of(requests.begin(), requests.end(),
                            [&](const LoopRequest& r) { return r.sound == voice.loop_id; });
    });
    for (const LoopRequest& request : requests) {
        // One-shots carry "none" as their loop id: a request for no sound
        // must not take one of them for its loop.
        if (request.sound == SoundId::none) continue;
        const float pan = clamp_pan(request.pan);
        auto playing = std::find_if(voices.begin(), voices.end(), [&](const Voice& voice) {
            return voice.loop_id == request.sound;
        });
        if (playing != voices.end()) {
            playing->volume = request.volume;
            playing->target_pan = pan;
            continue;
        }
        auto found = system.sounds.find(request.sound);
        if (found == system.sounds.end() || !found->second) continue;
        voices.push_back(
            make_voice(*system.mixer, found->second, pan, request.volume, request.sound));
    }
}

// Holding the mixer's lock: whether a sound may wake the stream now.
bool may_wake(const MixerShared& mixer, std::chrono::steady_clock::time_point now) {
    return !mixer.resting || !mixer.device_lost || now >= mixer.retry_at;
}

// Holding the mixer's lock, after adding voices.
bool wake_for_sound(MixerShared& mixer, std::chrono::steady_clock::time_point now) {
    return may_wake(mixer, now) && wake_if_resting(mixer);
}

}  // namespace

SoundSystem start_sound_system(const std::string& folder, float master_volume, SoundClock clock) {
    SoundSystem system;
    system.sounds = load_sounds(folder);
    set_master_volume(*system.mixer, master_volume);
    system.mixer->clock = clock;
    OpenedAudioOutput opened = open_audio_output(system.mixer);
    system.output = std::move(opened.output);
    // A failure is not told anywhere: the game just plays without sound
    // until a device turns up.
    if (opened.rate == 0) audio_device_lost(*system.mixer);
    return system;
}

void play_sound(SoundSystem& system, SoundId id, float pan, float volume) {
    std::shared_ptr<const DecodedSound> sound = one_shot_sound(system.sounds, id);
    if (!sound) return;
    const auto now = system.mixer->clock();
    {
        std::lock_guard<std::mutex> hold(system.mixer->lock);
        // Kept for a device that may come back much later, it would play
        // out of its time, together with every other one kept.
        if (!may_wake(*system.mixer, now)) return;
        if (system.mixer->voices.size() >= kMaxVoicesForOneShot) return;
        system.mixer->voices.push_back(
            make_voice(*system.mixer, std::move(sound), clamp_pan(pan), volume, SoundId::none));
        if (!wake_for_sound(*system.mixer, now)) return;
    }
    if (system.output) wake_audio_output(*system.output);
}

void set_looping_sounds(SoundSystem& system, std::span<const LoopRequest> requests) {
    bool wake = false;
    const auto now = system.mixer->clock();
    {
        std::lock_guard<std::mutex> hold(system.mixer->lock);
        match_loops(system, requests);
        wake = wake_for_sound(*system.mixer, now);
    }
    if (wake && system.output) wake_audio_output(*system.output);
}

void set_master_volume(SoundSystem& system, float volume) {
    set_master_volume(*system.mixer, volume);
}

}  // namespace tw
