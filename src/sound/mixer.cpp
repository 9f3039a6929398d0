#include "sound/mixer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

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
    state.quiet_frames = mix_voices(*state.mixer, state.scratch) ? 0 : state.quiet_frames + frames;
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

// One voice's state while a buffer is mixed, held apart from the voice: kept
// in the voice, every frame's position and pan would be stored back after
// each frame's sums, since a float store into the buffer might alias them.
struct VoiceRun {
    Voice* voice = nullptr;
    const float* data = nullptr;
    int64_t n = 0;
    double length = 0;
    double position = 0;
    double step = 0;
    float volume = 0;
    float pan = 0;
    float target_pan = 0;
    // The glide has come as close as a float can: the pan and its two
    // sides' shares no longer change, so they are worked out once.
    bool settled = false;
    float left_share = 0;
    float right_share = 0;
    bool looping = false;
    bool playing = true;
};

float glide(float pan, float target_pan) {
    return pan + (target_pan - pan) * 0.0005f;
}

VoiceRun start_run(Voice& voice) {
    VoiceRun r;
    r.voice = &voice;
    r.data = voice.samples->samples.data();
    r.n = static_cast<int64_t>(voice.samples->samples.size());
    r.length = static_cast<double>(r.n);
    r.position = voice.position;
    r.step = voice.step;
    r.volume = voice.volume;
    r.pan = voice.pan;
    r.target_pan = voice.target_pan;
    r.settled =
        std::bit_cast<uint32_t>(glide(r.pan, r.target_pan)) == std::bit_cast<uint32_t>(r.pan);
    r.left_share = std::min(1.0f - r.pan, 1.0f);
    r.right_share = std::min(1.0f + r.pan, 1.0f);
    r.looping = voice.loop_id != SoundId::none;
    return r;
}

void end_run(const VoiceRun& r) {
    r.voice->position = r.position;
    r.voice->pan = r.pan;
}

// Adds the voice's next frame; false once a one-shot has played out (it
// adds nothing to the rest of the buffer).
inline bool mix_frame(VoiceRun& r, StereoFrame& frame, float master) {
    if (r.position >= r.length) {
        if (!r.looping) return false;
        // A remainder rather than one subtraction: a step longer than the
        // whole sound would otherwise still be past its end.
        r.position = std::fmod(r.position, r.length);
    }
    // Signed: the position lies in [0, length), and converting to and from
    // a signed integer is one instruction each where unsigned takes several.
    const int64_t index = static_cast<int64_t>(r.position);
    const float a = r.data[index];
    const float b = index + 1 < r.n ? r.data[index + 1] : (r.looping ? r.data[0] : a);
    const float fraction = static_cast<float>(r.position - static_cast<double>(index));
    const float value = ((b - a) * fraction + a) * r.volume * master;
    if (!r.settled) {
        r.pan = glide(r.pan, r.target_pan);
        r.left_share = std::min(1.0f - r.pan, 1.0f);
        r.right_share = std::min(1.0f + r.pan, 1.0f);
    }
    frame.left += value * r.left_share;
    frame.right += value * r.right_share;
    r.position += r.step;
    return true;
}

// Mixes a few voices side by side, frame by frame. Each voice's pan glide
// and position are chains where every frame waits for the one before;
// interleaving independent voices lets the processor work on them at once.
// Each frame still receives the voices in list order, so the sums are the
// same bits as mixing one voice after the other.
template <size_t... V>
void mix_group(VoiceRun* group, std::span<StereoFrame> buffer, float master,
               std::index_sequence<V...>) {
    VoiceRun runs[sizeof...(V)] = {group[V]...};
    for (StereoFrame& frame : buffer) {
        StereoFrame sum = frame;
        ((runs[V].playing = runs[V].playing && mix_frame(runs[V], sum, master)), ...);
        frame = sum;
    }
    (end_run(runs[V]), ...);
}

// Four at a time: fewer leave the processor waiting, more run out of registers.
void mix_runs(std::span<VoiceRun> runs, std::span<StereoFrame> buffer, float master) {
    for (; runs.size() >= 4; runs = runs.subspan(4))
        mix_group(runs.data(), buffer, master, std::make_index_sequence<4>());
    switch (runs.size()) {
        case 3:
            return mix_group(runs.data(), buffer, master, std::make_index_sequence<3>());
        case 2:
            return mix_group(runs.data(), buffer, master, std::make_index_sequence<2>());
        case 1:
            return mix_group(runs.data(), buffer, master, std::make_index_sequence<1>());
        default:
            return;
    }
}

}  // namespace

void set_master_volume(MixerShared& mixer, float volume) {
    mixer.master_volume_bits.store(std::bit_cast<uint32_t>(volume), std::memory_order_relaxed);
}

float master_volume(const MixerShared& mixer) {
    return std::bit_cast<float>(mixer.master_volume_bits.load(std::memory_order_relaxed));
}

bool mix_voices(MixerShared& mixer, std::span<StereoFrame> buffer) {
    const float master = master_volume(mixer);
    std::fill(buffer.begin(), buffer.end(), StereoFrame{});
    // Never wait for the window thread: a missed buffer is a click, a wait
    // is a stutter for every sound.
    std::unique_lock<std::mutex> hold(mixer.lock, std::try_to_lock);
    if (!hold.owns_lock()) return true;  // the window thread is likely adding a voice

    // The list holds at most a couple of dozen voices, so their runs fit on
    // the stack: the audio thread allocates nothing.
    std::array<VoiceRun, 64> runs;
    size_t count = 0;
    for (Voice& voice : mixer.voices) {
        if (!voice.samples || voice.samples->samples.empty()) continue;
        runs[count++] = start_run(voice);
        if (count == runs.size()) {
            mix_runs(runs, buffer, master);
            count = 0;
        }
    }
    mix_runs(std::span(runs).first(count), buffer, master);

    std::erase_if(mixer.voices, [](const Voice& voice) {
        return voice.loop_id == SoundId::none &&
               (!voice.samples ||
                voice.position >= static_cast<double>(voice.samples->samples.size()));
    });
    for (StereoFrame& frame : buffer) {
        frame.left = clamp_sample(frame.left);
        frame.right = clamp_sample(frame.right);
    }
    return !mixer.voices.empty();
}

bool wake_if_resting(MixerShared& mixer) {
    if (mixer.voices.empty() || !mixer.resting) return false;
    mixer.resting = false;
    return true;
}

bool audio_may_rest(AudioCallbackState& state) {
    if (state.quiet_frames < state.rate) return false;
    MixerShared& mixer = *state.mixer;
    std::unique_lock<std::mutex> hold(mixer.lock, std::try_to_lock);
    if (!hold.owns_lock() || !mixer.voices.empty()) return false;
    mixer.resting = true;
    return true;
}

void audio_resumes(AudioCallbackState& state) {
    state.quiet_frames = 0;
}

void audio_rests_again(MixerShared& mixer) {
    std::lock_guard<std::mutex> hold(mixer.lock);
    mixer.resting = true;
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
