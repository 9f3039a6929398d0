#pragma once
// What the dog and cat figures share: the points they hand back to the scene,
// and the toy a playing pet holds.
#include <cstdint>
#include <optional>

#include "pet/pet.h"

namespace tw {

// Where the scene attaches a leash, an award, a brought toy or petting
// hands: the top of the back, and a point above the head.
struct FigureAnchors {
    float body_x = 0;
    float body_y = 0;
    float head_x = 0;
    float head_y = 0;
};

// The kind of the toy a `playing` pet plays with, when that toy is among its
// lent toys; none otherwise.
std::optional<uint64_t> toy_in_play(const Pet& pet);

}  // namespace tw
