#pragma once
// The small things the scenes place around the pets: crates and carriers,
// the pet gate, toys, and the bath with its tub.
#include <cstdint>

#include "pet/home/household.h"
#include "pet/pet.h"
#include "picture/canvas.h"
#include "picture/figure.h"

namespace tw {

// The wire frame centred at x with its bottom at y. An open door swings out
// to the right whatever way the pet faces.
void draw_crate_frame(Canvas& canvas, float x, float y, float width, float height,
                      uint32_t colour, bool door_open, bool covered);

// The crate or carrier around a pet that is in it, sized for the pet.
void draw_pet_crate(Canvas& canvas, const Pet& pet, float x, float y, bool door_open);

// The size of that crate: wide and tall enough for the pet lying or asleep in
// it, facing either way, with room to spare, so nothing of the pet shows
// outside it.
struct CrateSize {
    float width = 0;
    float height = 0;
};
CrateSize pet_crate_size(const Pet& pet);

// How far that crate reaches from the pet's x and ground line, its open door
// and its rails included.
FigureReach pet_crate_reach(const Pet& pet, bool door_open);

// The x where an empty crate or carrier stands in the room.
float crate_spot_x(Room room);

// An empty crate (dog) or carrier (cat) at the room's spot; always grey.
void draw_empty_crate(Canvas& canvas, Room room, bool is_cat, bool door_open);

// The gate centred at x; none draws nothing.
void draw_pet_gate(Canvas& canvas, float x, GateKind kind);

// A toy centred at (x, y), always the same size; a kind past the last is
// drawn as the last.
void draw_toy(Canvas& canvas, ToyKind kind, float x, float y);

// The tiled bathroom wall and floor of every bath scene.
void draw_bath_backdrop(Canvas& canvas);

// A tub 170 wide with its rim near y - 36 and its foot at y + 9, drawn in
// front of the bathing dog; its bubbles rise and fall with t (seconds).
void draw_bathtub(Canvas& canvas, float x, float y, double t);

}  // namespace tw
