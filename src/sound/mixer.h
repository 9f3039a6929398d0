#pragma once
// The mixer: one list of playing voices, mixed to stereo on the audio thread.
// The window thread changes the list under its lock; the audio thread only
// tries that lock and plays a buffer of silence rather than wait for it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "sound/sound_id.h"
#include "sound/wav.h"

namespace tw {

struct Voice {
    std::shared_ptr<const DecodedSound> samples;  // kept alive while the voice plays
    double position = 0;                          // read position, in samples
    double step = 1;                              // sound rate / output rate
    float volume = 1;                             // the caller's, not limited
    float pan = 0;                                // -1 left .. 1 right
    float target_pan = 0;                         // where `pan` glides to
    SoundId loop_id = SoundId::none;              // the loop's sound; none for a one-shot
};

// One wanted looping sound.
struct LoopRequest {
    float pan = 0;
    SoundId sound = SoundId::none;
    float volume = 1;
};

struct StereoFrame {
    float left = 0;
    float right = 0;
};

// More voices than this and a new one-shot is dropped.
inline constexpr size_t kMaxVoicesForOneShot = 24;

// A monotonic clock; tests hand in their own.
using SoundClock = std::chrono::steady_clock::time_point (*)();

// A lost device is tried again at the next sound, but not sooner than this
// after it was lost or last tried: a loop asked for on every tick would
// otherwise open it twenty times a second, and a device that fails as soon
// as it opens would be opened over and over.
inline constexpr std::chrono::seconds kDeviceRetryEvery{1};

// A device that has gone away may still answer every call as if all were
// well (Wine's sound driver does) and just take no more frames. Taking none
// for this long while there is sound to play counts as losing it; a device
// that is merely slow takes some now and then.
inline constexpr std::chrono::seconds kStalledDeviceIsLostAfter{1};

// A stream with nothing to play for this long stops (see `audio_may_rest`).
inline constexpr std::chrono::seconds kStreamRestsAfter{1};

// Shared by the window thread and the audio thread; whoever holds it last
// frees it.
struct MixerShared {
    // Guards `voices`, `resting`, `device_lost`, `retry_at` and `output_rate`.
    std::mutex lock;
    std::vector<Voice> voices;  // in the order they were added
    // The frames per second of the device last opened, which each voice's
    // step is worked out from; 48000 before any. A device opened again may
    // run at another rate than the one before it (other headphones, a new
    // default device).
    uint32_t output_rate = 48000;
    // The output stream has stopped for want of anything to play; the next
    // voice added must start it again.
    bool resting = false;
    // There is no device to play on: none at start-up, it went away while
    // playing (headphones pulled out, the default device changed), or it
    // couldn't be opened again after resting. The window thread tries it
    // again only now and then, and drops one-shots meanwhile.
    bool device_lost = false;
    std::chrono::steady_clock::time_point retry_at{};  // a lost device is not tried before
    // Read by both threads; set before the output starts and never after.
    SoundClock clock = &std::chrono::steady_clock::now;
    // The player's volume as the bits of a float: one plain 32-bit value, so
    // the settings can change it while a buffer mixes without any lock.
    std::atomic<uint32_t> master_volume_bits{0x3F800000u};  // 1.0
};

void set_master_volume(MixerShared& mixer, float volume);
float master_volume(const MixerShared& mixer);

// Mixes every voice into the buffer (overwritten, each side within [-1, 1])
// and moves them on; one-shots that have played out leave the list. When
// the window thread holds the lock the buffer is silence and nothing moves.
// False when the list is empty after the buffer: there is nothing to play.
bool mix_voices(MixerShared& mixer, std::span<StereoFrame> buffer);

// Window thread, holding the lock, after adding voices: whether the output
// stream rests and must be woken to play them. It counts as playing from
// here on, so it is woken once.
bool wake_if_resting(MixerShared& mixer);

// What an output stream's callback keeps from call to call.
struct AudioCallbackState {
    std::shared_ptr<MixerShared> mixer;
    uint32_t channels = 2;
    uint32_t rate = 48000;             // the device's frames per second
    std::vector<StereoFrame> scratch;  // reused; grows only when a buffer is longer
    uint64_t quiet_frames = 0;         // mixed since the list last held a voice
    // When the device was first found taking no frames with sound waiting,
    // since it last took any or had nothing to play.
    std::optional<std::chrono::steady_clock::time_point> taking_nothing_since;
    // When the device was first found taking no frames with nothing to
    // play, since there was last something to play. Nothing is mixed for a
    // device that takes nothing, so the quiet frames alone would never let
    // the stream rest.
    std::optional<std::chrono::steady_clock::time_point> silent_and_taking_nothing_since;
};

// Fill a device buffer of interleaved samples (one per channel in each
// frame). One channel gets the left mix; two or more get left, right and
// silence in the rest.
void audio_callback_f32(AudioCallbackState& state, std::span<float> device);
void audio_callback_i16(AudioCallbackState& state, std::span<int16_t> device);

// A stream that has played nothing for about a second stops, so a game left
// open keeps neither the processor nor the sound device awake.
//
// Audio thread, after a buffer: whether the stream may stop now, which it
// may once it has had nothing to play for `kStreamRestsAfter` and no voice
// has come since: that much silence mixed, or that long by the mixer's
// clock since the device, with nothing to play, was first found taking no
// frames (see `audio_device_stalled`). Then the mixer counts as resting
// until `wake_if_resting`.
bool audio_may_rest(AudioCallbackState& state);

// Audio thread, when the stream starts again.
void audio_resumes(AudioCallbackState& state);

// Audio thread, each time it has offered the device sound, with how many
// frames the device took: whether it has taken none for
// `kStalledDeviceIsLostAfter` by the mixer's clock while there was sound to
// play, and so counts as lost like a device whose calls fail. Silence never
// counts: with nothing to play there is nothing to miss, and the time it
// takes nothing then counts towards the stream's rest instead.
bool audio_device_stalled(AudioCallbackState& state, size_t frames_taken);

// When there is no device to play on (see `device_lost`): the stream rests
// with the device counted as lost, to be tried again at a sound no sooner
// than `kDeviceRetryEvery` from now. The one-shots waiting are dropped, as
// they couldn't be played when they were asked for; the loops stay wanted.
void audio_device_lost(MixerShared& mixer);

// How far a voice of this sound moves through its samples each output frame.
double voice_step(const DecodedSound& sound, uint32_t output_rate);

// Audio thread, opening a device at this rate (not 0): the voices playing
// step at it from now on, so each keeps its place in its sound and is heard
// at its own pitch.
void set_output_rate(MixerShared& mixer, uint32_t rate);

}  // namespace tw
