#include "sound/mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tw {
namespace {

// A NaN from a broken float WAV file would otherwise reach the device as it
// is (or poison the whole buffer's sum); it plays as silence instead.
float clamp_sample(float v) {
    if (v >= 1.0f) return 1.0f;
    if (v <= -1.0f) return -1.0f;
    return v == v ? v : 0.0f;
}

// Frames of the device buffer: every mixed frame, written to however many
// channels the device has.
template <typename Sample, typename Convert>
void fill_device(AudioCallbackState& state, std::span<Sample> device, Convert convert) {
    const size_t channels = state.channels == 0 ? 1 : state.channels;
    const size_t frames = device.size() / channels;
    state.scratch.resize(frames);
    mix_voices(*state.mixer, state.scratch);
    Sample* out = device.data();
    for (size_t f = 0; f < frames; ++f) {
        const StereoFrame frame = state.scratch[f];
        if (channels == 1) {
            *out++ = convert(frame.left);
            continue;
        }
        *out++ = convert(frame.left);
        *out++ = convert(frame.right);
        for (size_t c = 2; c < channels; ++c)
            *out++ = Sample{0};
    }
}

}  // namespace

void set_master_volume(MixerShared& mixer, float volume) {
    mixer.master_volume_bits.store(std::bit_cast<uint32_t>(volume), std::memory_order_relaxed);
}

float master_volume(const MixerShared& mixer) {
    return std::bit_cast<float>(mixer.master_volume_bits.load(std::memory_order_relaxed));
}

void mix_voices(MixerShared& mixer, std::span<StereoFrame> buffer) {
    const float master = master_volume(mixer);
    std::fill(buffer.begin(), buffer.end(), StereoFrame{});
    // Never wait for the window thread: a missed buffer is a click, a wait
    // is a stutter for every sound.
    std::unique_lock<std::mutex> hold(mixer.lock, std::try_to_lock);
    if (!hold.owns_lock()) return;

    for (Voice& voice : mixer.voices) {
        if (!voice.samples) continue;
        const std::vector<float>& samples = voice.samples->samples;
        const size_t n = samples.size();
        if (n == 0) continue;
        const bool looping = voice.loop_id != SoundId::none;
        const double length = static_cast<double>(n);
        for (StereoFrame& frame : buffer) {
            if (voice.position >= length) {
                if (!looping) break;
                // A remainder rather than one subtraction: a step longer than
                // the whole sound would otherwise still be past its end.
                voice.position = std::fmod(voice.position, length);
            }
            const size_t index = static_cast<size_t>(voice.position);
            const float a = samples[index];
            const float b = index + 1 < n ? samples[index + 1] : (looping ? samples[0] : a);
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            const float value = ((b - a) * fraction + a) * voice.volume * master;
            voice.pan = voice.pan + (voice.target_pan - voice.pan) * 0.0005f;
            frame.left += value * std::min(1.0f - voice.pan, 1.0f);
            frame.right += value * std::min(1.0f + voice.pan, 1.0f);
            voice.position += voice.step;
        }
    }

    std::erase_if(mixer.voices, [](const Voice& voice) {
        return voice.loop_id == SoundId::none &&
               (!voice.samples ||
                voice.position >= static_cast<double>(voice.samples->samples.size()));
    });
    for (StereoFrame& frame : buffer) {
        frame.left = clamp_sample(frame.left);
        frame.right = clamp_sample(frame.right);
    }
}

void audio_callback_f32(AudioCallbackState& state, std::span<float> device) {
    fill_device(state, device, [](float v) { return v; });
}

void audio_callback_i16(AudioCallbackState& state, std::span<int16_t> device) {
    fill_device(state, device, [](float v) {
        const float scaled = v * 32767.0f;
        if (!(scaled == scaled)) return int16_t{0};
        if (scaled >= 32767.0f) return int16_t{32767};
        if (scaled <= -32768.0f) return int16_t{-32768};
        return static_cast<int16_t>(scaled);  // truncates towards zero
    });
}

}  // namespace tw
