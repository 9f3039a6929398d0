#include "speech/speech.h"

namespace tw {

// No screen reader or system voice is reached from Linux; the game itself
// runs on Windows, and tests hand in their own ports.
Speech load_speech() {
    return {};
}

}  // namespace tw
