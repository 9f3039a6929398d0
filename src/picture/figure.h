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

// How far a figure reaches from where it stands (its x and ground line):
// left and right of x and up from the ground, in pixels, at any moment of its
// animation, so a figure kept inside these stays whole.
struct FigureReach {
    float left = 0;
    float right = 0;
    float up = 0;
};

// The box the shapes of one figure cover, worked out beside its drawing; in
// pixels from (x, ground y).
struct ReachBox {
    float min_x = 0;
    float max_x = 0;
    float min_y = 0;
};
void reach_ellipse(ReachBox& box, float cx, float cy, float rx, float ry);
void reach_stroke(ReachBox& box, float x0, float y0, float x1, float y1, float radius);
// A toy in play, centred at (x, y), whichever it is.
void reach_toy(ReachBox& box, float x, float y);
// The sleep mark's climb, from its lowest top-left corner.
void reach_sleep_mark(ReachBox& box, float zx, float lowest_zy, float size);
// The box as a reach, with the half pixel a shape's edge can set beyond it.
FigureReach reach_of(const ReachBox& box);

// The reach of the pet's figure in a pose, facing that way.
FigureReach pose_reach(const Pet& pet, PetPose pose, bool facing_right);

// The same as it is drawn now, in the pose its activity calls for.
FigureReach figure_reach(const Pet& pet, bool facing_right);

// The kind of the toy a `playing` pet plays with, when that toy is among its
// lent toys; none otherwise.
std::optional<ToyKind> toy_in_play(const Pet& pet);

// The "Z" over a sleeping pet's head, its top-left corner at (zx, zy); the
// same size at every figure scale.
void draw_sleep_mark(Canvas& canvas, float zx, float zy, float size);

}  // namespace tw
