#include "sound/output.h"

namespace tw {

// Tests run without sound: the game's Linux side has no audio device.
struct AudioOutput {};

void wake_audio_output(AudioOutput&) {}

void close_audio_output(AudioOutput* output) {
    delete output;
}

OpenedAudioOutput open_audio_output(std::shared_ptr<MixerShared>) {
    OpenedAudioOutput result;
    result.error = "No speakers or headphones were found.";
    return result;
}

}  // namespace tw
