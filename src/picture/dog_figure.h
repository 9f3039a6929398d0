#pragma once
// The dog, drawn in the pose its activity calls for, with a tail that wags
// or droops by its mood.
#include <cstdint>

#include "pet/pet.h"
#include "picture/canvas.h"
#include "picture/figure.h"

namespace tw {

// (x, y): the middle of the figure and the line its feet stand on. t is the
// animation time in seconds.
FigureAnchors draw_dog(Canvas& canvas, const Pet& pet, double t, bool facing_right, float x,
                       float y);

// How far the dog reaches in that pose, at any moment of its animation.
FigureReach dog_reach(const Pet& pet, PetPose pose, bool facing_right);

// The head centred at (hx, hy): h the figure scale, H 1 facing right and -1
// facing left, C the coat, L the light shade, D the dark shade.
void draw_dog_head(Canvas& canvas, float hx, float hy, float h, float H, uint32_t C, uint32_t L,
                   uint32_t D, bool pricked, bool eyes_shut);

// Whether the dog's tail wags (happy or content) rather than droops.
bool dog_tail_wags(const Pet& pet);

}  // namespace tw
