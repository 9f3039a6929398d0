#pragma once
// What the dog and cat figures share: the points they hand back to the scene,
// and the toy a playing pet holds.
#include <cstdint>
#include <optional>

#include "pet/pet.h"
#include "picture/canvas.h"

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
std::optional<ToyKind> toy_in_play(const Pet& pet);

// The "Z" over a sleeping pet's head, its top-left corner at (zx, zy); the
// same size at every figure scale.
void draw_sleep_mark(Canvas& canvas, float zx, float zy, float size);

}  // namespace tw
