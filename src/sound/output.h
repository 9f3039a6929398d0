#pragma once
// The audio output seam: a stream on the default output device that calls
// the mixer from a thread of its own. Windows plays through WASAPI; the Linux
// side, which only tests use, never finds a device.
#include <cstdint>
#include <memory>
#include <string>

#include "sound/mixer.h"

namespace tw {

// A running output stream; each platform defines it.
struct AudioOutput;

// Stops the stream (no callback runs after it returns) and frees it.
void close_audio_output(AudioOutput* output);

// Starts a stream that stopped for want of sound (see `audio_may_rest`) to
// play the voices just added; they play from their start. A stream without
// a device (see `audio_device_lost`) opens the default device again for them.
void wake_audio_output(AudioOutput& output);

struct AudioOutputCloser {
    void operator()(AudioOutput* output) const { close_audio_output(output); }
};
using AudioOutputHandle = std::unique_ptr<AudioOutput, AudioOutputCloser>;

struct OpenedAudioOutput {
    AudioOutputHandle output;  // null when no stream could be started at all
    uint32_t rate = 0;         // the device's sample rate; 0 without a device
    std::string error;         // why there is no device
};

// Opens the default output device in its own format and starts mixing
// `mixer` into it, at the device's rate (see `set_output_rate`) each time it
// opens one. Without a device the stream may still be there, resting until
// it is woken to try again.
OpenedAudioOutput open_audio_output(std::shared_ptr<MixerShared> mixer);

}  // namespace tw
