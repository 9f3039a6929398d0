#pragma once
// What happens along a dog's walk.

#include <cstdint>
#include <optional>

#include "pet/pet.h"

namespace tw {

struct WalkLine {
    NarrationLine line;  // no text and no sound: nothing to tell
    std::optional<PetPose> pose;  // a stop's pose, shown for a few seconds
};

// One thing that happens on the walk.
WalkLine walk_narration(Pet& pet);

}  // namespace tw
