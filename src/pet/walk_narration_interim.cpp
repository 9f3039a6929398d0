#include "pet/walk.h"

namespace tw {

// Interim: the walk's lines come with the store-trip and walk-lines work.
// Until then nothing happens along the way.
WalkLine walk_narration(Pet&) {
    return WalkLine{};
}

}  // namespace tw
