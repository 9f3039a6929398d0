#include "sound/mixer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    if (mix_voices(*state.mixer, state.scratch)) {
        state.quiet_frames = 0;
        state.silent_and_taking_nothing_since.reset();
    } else {
        state.quiet_frames += frames;
    }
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
    // Read beside the last sample: a loop's first, or a one-shot's last itself.
    int64_t after_last = 0;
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

float left_share(float pan) {
    return std::min(1.0f - pan, 1.0f);
}

float right_share(float pan) {
    return std::min(1.0f + pan, 1.0f);
}

void settle_if_still(VoiceRun& r) {
    r.settled =
        std::bit_cast<uint32_t>(glide(r.pan, r.target_pan)) == std::bit_cast<uint32_t>(r.pan);
    r.left_share = left_share(r.pan);
    r.right_share = right_share(r.pan);
}

VoiceRun start_run(Voice& voice) {
    VoiceRun r;
    r.voice = &voice;
    r.data = voice.samples->samples.data();
    r.n = static_cast<int64_t>(voice.samples->samples.size());
    r.looping = voice.loop_id != SoundId::none;
    r.after_last = r.looping ? 0 : r.n - 1;
    r.length = static_cast<double>(r.n);
    r.position = voice.position;
    r.step = voice.step;
    r.volume = voice.volume;
    r.pan = voice.pan;
    r.target_pan = voice.target_pan;
    settle_if_still(r);
    return r;
}

void end_run(const VoiceRun& r) {
    r.voice->position = r.position;
    r.voice->pan = r.pan;
}

// The buffer is mixed a stretch of frames at a time, every voice in list
// order within a stretch, so each frame still receives the voices in that
// order and the sums are the same bits as mixing one voice after the other.
// A stretch of one voice's samples and pans stays in the first-level cache.
constexpr size_t kStretchFrames = 128;
constexpr size_t kMaxRuns = 64;

// The gliding voices' pans after each frame of a stretch, frame by frame.
// Each voice's glide is a chain of steps that wait for the one before; the
// voices side by side keep the processor busy, four to an instruction.
struct GlidingPans {
    size_t slot[kMaxRuns] = {};  // by run: its column, for gliding runs
    float after[kStretchFrames][kMaxRuns];
};

void glide_pans(std::span<VoiceRun> runs, size_t frames, GlidingPans& pans) {
    float pan[kMaxRuns];
    float target[kMaxRuns];
    size_t count = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].playing || runs[i].settled) continue;
        pans.slot[i] = count;
        pan[count] = runs[i].pan;
        target[count++] = runs[i].target_pan;
    }
    for (size_t f = 0; f < frames; ++f) {
        for (size_t v = 0; v < count; ++v) {
            pan[v] = glide(pan[v], target[v]);
            pans.after[f][v] = pan[v];
        }
    }
}

// Where a voice reads its samples in a stretch: one position a frame, for
// as many frames as it plays (fewer than the stretch once a one-shot has
// played out).
struct Reading {
    double position[kStretchFrames];
    size_t played = 0;
    // It reached the sound's end: it may have started again, so the
    // positions need not rise.
    bool to_the_end = false;
};

// Moves the voice on by a frame, `at` where it reads; false once a one-shot
// has played out.
inline bool next_position(VoiceRun& r, double& at) {
    if (r.position >= r.length) {
        if (!r.looping) return false;
        // A remainder rather than one subtraction: a step longer than the
        // whole sound would otherwise still be past its end.
        r.position = std::fmod(r.position, r.length);
    }
    at = r.position;
    r.position += r.step;
    return true;
}

// Positions one frame at a time, for a stretch where the voice reaches its
// end: a loop starts again, a one-shot stops.
void read_to_the_end(VoiceRun& r, Reading& reading, size_t frames) {
    r.position = reading.position[0];  // where the stretch started
    size_t f = 0;
    while (f < frames && next_position(r, reading.position[f]))
        ++f;
    reading.played = f;
    reading.to_the_end = true;
    r.playing = f == frames;
}

// Each voice's position is a chain of additions where every frame waits for
// the one before; a few voices side by side let the processor work on them
// at once. Most stretches stay short of the sound's end, and as the step is
// never negative the last position tells: only then is it done again with
// the end in view.
template <size_t... V>
void read_positions(VoiceRun* const* group, Reading* readings, size_t frames,
                    std::index_sequence<V...>) {
    double position[] = {group[V]->position...};
    const double step[] = {group[V]->step...};
    for (size_t f = 0; f < frames; ++f)
        ((readings[V].position[f] = position[V], position[V] += step[V]), ...);
    ((group[V]->position = position[V], readings[V].played = frames), ...);
    for (size_t v = 0; v < sizeof...(V); ++v) {
        if (!(readings[v].position[frames - 1] < group[v]->length))
            read_to_the_end(*group[v], readings[v], frames);
    }
}

// Four at a time: fewer leave the processor waiting, more run out of registers.
constexpr size_t kSideBySide = 4;

void read_positions(std::span<VoiceRun* const> group, Reading* readings, size_t frames) {
    switch (group.size()) {
        case 4:
            return read_positions(group.data(), readings, frames, std::make_index_sequence<4>());
        case 3:
            return read_positions(group.data(), readings, frames, std::make_index_sequence<3>());
        case 2:
            return read_positions(group.data(), readings, frames, std::make_index_sequence<2>());
        default:
            return read_positions(group.data(), readings, frames, std::make_index_sequence<1>());
    }
}

// A sample and the one after it, which the frame lies between.
struct SamplePair {
    float a;
    float b;
};

// How far each position lies past its sample, as the float the frame
// interpolates with. The whole part comes from adding and taking away 2^52,
// after which a double keeps no fraction (one less where that rounded up):
// exact for every position below 2^52, and with SSE2 it runs two frames at
// once where converting to an integer and back takes one at a time. The
// compiler won't vectorise the plain loop, whose choice it makes a branch.
double fraction_of(double position) {
    const double nearest = (position + 0x1p52) - 0x1p52;
    const double whole = nearest > position ? nearest - 1.0 : nearest;
    return position - whole;
}

void read_fractions(const Reading& reading, float* fractions) {
    const double* position = reading.position;
    size_t f = 0;
#if defined(__SSE2__)
    const __m128d big = _mm_set1_pd(0x1p52);
    const __m128d one = _mm_set1_pd(1.0);
    for (; f + 2 <= reading.played; f += 2) {
        const __m128d at = _mm_loadu_pd(position + f);
        const __m128d nearest = _mm_sub_pd(_mm_add_pd(at, big), big);
        const __m128d whole = _mm_sub_pd(nearest, _mm_and_pd(_mm_cmpgt_pd(nearest, at), one));
        _mm_storel_pi(reinterpret_cast<__m64*>(fractions + f), _mm_cvtpd_ps(_mm_sub_pd(at, whole)));
    }
#endif
    for (; f < reading.played; ++f)
        fractions[f] = static_cast<float>(fraction_of(position[f]));
}

void read_pairs_to_the_end(const VoiceRun& r, const Reading& reading, SamplePair* pairs) {
    for (size_t f = 0; f < reading.played; ++f) {
        const int64_t index = static_cast<int64_t>(reading.position[f]);
        if (index + 1 < r.n)
            std::memcpy(&pairs[f], r.data + index, sizeof(SamplePair));
        else
            pairs[f] = SamplePair{r.data[index], r.data[r.after_last]};
    }
}

// Signed: the position lies in [0, length), and converting a double to a
// signed integer is one instruction where unsigned takes several. Where the
// positions rise and the last one's sample has another after it, so does
// every frame's.
void read_pairs(const VoiceRun& r, const Reading& reading, SamplePair* pairs) {
    const size_t played = reading.played;
    if (reading.to_the_end || static_cast<int64_t>(reading.position[played - 1]) + 1 >= r.n)
        return read_pairs_to_the_end(r, reading, pairs);
    for (size_t f = 0; f < played; ++f)
        std::memcpy(&pairs[f], r.data + static_cast<int64_t>(reading.position[f]),
                    sizeof(SamplePair));
}

// A voice's samples for a stretch: each frame's pair and how far it lies
// between them. Only reading the samples goes a frame at a time; the sums
// that follow run four frames at once.
struct Samples {
    SamplePair pairs[kStretchFrames];
    float fractions[kStretchFrames];
    float volume = 0;
    float master = 0;

    // The frame's sample, interpolated and at the voice's volume.
    float operator[](size_t f) const {
        return ((pairs[f].b - pairs[f].a) * fractions[f] + pairs[f].a) * volume * master;
    }
};

void add_steady(std::span<StereoFrame> out, const Samples& samples, float left, float right) {
    for (size_t f = 0; f < out.size(); ++f) {
        const float value = samples[f];
        out[f].left += value * left;
        out[f].right += value * right;
    }
}

void add_gliding(std::span<StereoFrame> out, const Samples& samples, const GlidingPans& pans,
                 size_t column) {
    for (size_t f = 0; f < out.size(); ++f) {
        const float value = samples[f];
        const float pan = pans.after[f][column];
        out[f].left += value * left_share(pan);
        out[f].right += value * right_share(pan);
    }
}

void add_voice(VoiceRun& r, const Reading& reading, const GlidingPans& pans, size_t column,
               std::span<StereoFrame> out, float master) {
    const size_t played = reading.played;
    if (played == 0) return;
    Samples samples;
    read_fractions(reading, samples.fractions);
    read_pairs(r, reading, samples.pairs);
    samples.volume = r.volume;
    samples.master = master;
    if (r.settled) return add_steady(out.first(played), samples, r.left_share, r.right_share);
    add_gliding(out.first(played), samples, pans, column);
    r.pan = pans.after[played - 1][column];
    settle_if_still(r);
}

// The next few voices still playing, in list order, from `first` on; where
// the next group starts.
size_t next_group(std::span<VoiceRun> runs, size_t first, std::array<size_t, kSideBySide>& group,
                  size_t& count) {
    count = 0;
    for (; first < runs.size() && count < kSideBySide; ++first) {
        if (runs[first].playing) group[count++] = first;
    }
    return first;
}

void mix_stretch(std::span<VoiceRun> runs, std::span<StereoFrame> out, float master,
                 GlidingPans& pans) {
    glide_pans(runs, out.size(), pans);
    std::array<size_t, kSideBySide> group;
    size_t count = 0;
    for (size_t first = next_group(runs, 0, group, count); count > 0;
         first = next_group(runs, first, group, count)) {
        VoiceRun* members[kSideBySide];
        for (size_t i = 0; i < count; ++i)
            members[i] = &runs[group[i]];
        Reading readings[kSideBySide];
        read_positions(std::span(members, count), readings, out.size());
        for (size_t i = 0; i < count; ++i)
            add_voice(runs[group[i]], readings[i], pans, pans.slot[group[i]], out, master);
    }
}

void mix_runs(std::span<VoiceRun> runs, std::span<StereoFrame> buffer, float master) {
    GlidingPans pans;
    for (size_t start = 0; start < buffer.size(); start += kStretchFrames) {
        const size_t frames = std::min(kStretchFrames, buffer.size() - start);
        mix_stretch(runs, buffer.subspan(start, frames), master, pans);
    }
    for (const VoiceRun& r : runs)
        end_run(r);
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
    std::array<VoiceRun, kMaxRuns> runs;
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

namespace {

bool had_nothing_to_play_long_enough(const AudioCallbackState& state) {
    const uint64_t seconds = static_cast<uint64_t>(kStreamRestsAfter.count());
    if (state.quiet_frames >= uint64_t{state.rate} * seconds) return true;
    return state.silent_and_taking_nothing_since &&
           state.mixer->clock() - *state.silent_and_taking_nothing_since >= kStreamRestsAfter;
}

}  // namespace

bool audio_may_rest(AudioCallbackState& state) {
    if (!had_nothing_to_play_long_enough(state)) return false;
    MixerShared& mixer = *state.mixer;
    std::unique_lock<std::mutex> hold(mixer.lock, std::try_to_lock);
    if (!hold.owns_lock() || !mixer.voices.empty()) return false;
    mixer.resting = true;
    return true;
}

void audio_resumes(AudioCallbackState& state) {
    state.quiet_frames = 0;
    // A device opened again gets its own second, whatever the one before did.
    state.taking_nothing_since.reset();
    state.silent_and_taking_nothing_since.reset();
    std::lock_guard<std::mutex> hold(state.mixer->lock);
    state.mixer->device_lost = false;
}

bool audio_device_stalled(AudioCallbackState& state, size_t frames_taken) {
    if (frames_taken > 0) {
        state.taking_nothing_since.reset();
        return false;
    }
    MixerShared& mixer = *state.mixer;
    bool nothing_to_play = false;
    {
        // Without the list nothing is known either way: ask again next time.
        std::unique_lock<std::mutex> hold(mixer.lock, std::try_to_lock);
        if (!hold.owns_lock()) return false;
        nothing_to_play = mixer.voices.empty();
    }
    const auto now = mixer.clock();
    if (nothing_to_play) {
        state.taking_nothing_since.reset();
        if (!state.silent_and_taking_nothing_since) state.silent_and_taking_nothing_since = now;
        return false;
    }
    state.silent_and_taking_nothing_since.reset();
    if (!state.taking_nothing_since) state.taking_nothing_since = now;
    return now - *state.taking_nothing_since >= kStalledDeviceIsLostAfter;
}

double voice_step(const DecodedSound& sound, uint32_t output_rate) {
    return static_cast<double>(sound.rate) / static_cast<double>(output_rate);
}

void set_output_rate(MixerShared& mixer, uint32_t rate) {
    std::lock_guard<std::mutex> hold(mixer.lock);
    mixer.output_rate = rate;
    for (Voice& voice : mixer.voices) {
        if (voice.samples) voice.step = voice_step(*voice.samples, rate);
    }
}

void audio_device_lost(MixerShared& mixer) {
    const auto now = mixer.clock();
    std::lock_guard<std::mutex> hold(mixer.lock);
    mixer.resting = true;
    mixer.device_lost = true;
    mixer.retry_at = now + kDeviceRetryEvery;
    std::erase_if(mixer.voices, [](const Voice& voice) { return voice.loop_id == SoundId::none; });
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
