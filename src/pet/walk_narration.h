#pragma once
// What happens along a dog's walk.

#include <cstdint>

#include "pet/pet.h"

namespace tw {

struct WalkLine {
    NarrationLine line;  // no text and no sound: nothing to tell
    uint8_t pose = 255;  // a stop's pose, shown for a few seconds; 255 none
};

// One thing that happens on the walk.
WalkLine walk_narration(Pet& pet);

}  // namespace tw
