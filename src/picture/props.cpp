/*
 * Draws the props placed around the pets: wire crates and carriers, the pet gate, toys, the bath
 * backdrop and the tub. A crate around a pet is sized from the pet's own reach in its lying and
 * sleeping poses, so `pet_crate_size` feeds both `draw_pet_crate` and `pet_crate_reach`, and both
 * must stay in step with `draw_crate_frame`. Its colour and cover come from a per-species table
 * indexed by crate kind. Empty crates instead use fixed sizes at a per-room x taken from
 * `crate_spots`.
 */
#include "picture/props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/code_table.h"
#include "pet/store.h"
#include "picture/coat.h"

namespace tw {

namespace {

// Used by most crate kinds and by every empty crate.
constexpr uint32_t crate_grey = rgb(110, 110, 120);

// Between a pet and the bars, beside the bars' own half width.
constexpr float crate_room = 6.0f;
// Matches the 2.5 radius of the top, bottom and end bars in `draw_crate_frame`; size and reach
// both add it so the pet clears the rails.
constexpr float rail_radius = 2.5f;
// Example: a crate 80 tall opens a door reaching 44 past its right edge.
constexpr float door_swing = 0.55f;  // of the crate's height
// `pet_crate_reach` adds this to the height for every crate, covered or not.
constexpr float cover_above = 6.0f;  // the den crate's cover over its top rail

struct CrateLook {
    uint32_t colour;
    bool covered;
};

// By crate kind; a kind past the last counts as the last.
constexpr auto dog_crates = one_row_per_code<CrateKind, CrateLook>({
    {crate_grey, false},
    {crate_grey, false},
    {crate_grey, true},               // covered den crate
    {rgb(140, 95, 55), false},        // wooden furniture crate
});
constexpr auto cat_carriers = one_row_per_code<CrateKind, CrateLook>({
    {crate_grey, false},
    {rgb(90, 120, 190), false},       // soft padded carrier
    {crate_grey, false},
    {rgb(220, 120, 160), false},      // backpack carrier
});

// Cats look up the carrier table; every other species uses the dog crates.
CrateLook crate_look(const Pet& pet) {
    const auto& table = pet.species == Species::cat ? cat_carriers : dog_crates;
    return table[pet.crate_kind];
}

struct CrateSpot {
    Room room;
    float x;
};

// `crate_spot_x` searches these rows by their `room` field rather than trusting their order.
constexpr auto crate_spots = one_row_per_code<Room, CrateSpot>({
    {Room::bedroom, 64.0f},
    {Room::living_room, 448.0f},
    {Room::kitchen, 115.2f},
    {Room::back_yard, 320.0f},
    {Room::laundry_room, 435.2f},
    {Room::bathroom, 268.8f},
});

// Saturating keeps far-off or huge float coordinates from overflowing the integer rectangle
// bounds.
int64_t trunc_wide(float v) {
    return saturate_to_i64(v);
}

// The door hangs from the right rail at X1 as a slanted quadrilateral: its top edge drops 10 and
// its bottom edge rises 4 over the swing D, with three thin bars at quarters of D. Example: D = 44
// puts the bars at X1 + 11, 22 and 33.
void draw_crate_door(Canvas& canvas, float X1, float T, float y, float D, uint32_t c) {
    stroke(canvas, X1, T, X1 + D, T + 10.0f, 1.5f, c);
    stroke(canvas, X1, y, X1 + D, y - 4.0f, 1.5f, c);
    stroke(canvas, X1 + D, T + 10.0f, X1 + D, y - 4.0f, 1.5f, c);
    for (int32_t j = 1; j <= 3; ++j) {
        const float e = static_cast<float>(j) / 4.0f;
        stroke(canvas, X1 + D * e, T + 10.0f * e, X1 + D * e, y - 4.0f * e, 0.75f, c);
    }
}

}  // namespace

// Eight bars are spaced width / 7 apart, so a crate 70 wide has a bar every 10; the cover is 14
// rows tall, starting `cover_above` over the top rail.
void draw_crate_frame(Canvas& canvas, float x, float y, float width, float height,
                      uint32_t colour, bool door_open, bool covered) {
    const float T = y - height;
    const float X0 = x - width / 2.0f;
    const float X1 = x + width / 2.0f;
    stroke(canvas, X0, T, X1, T, 2.5f, colour);
    stroke(canvas, X0, y, X1, y, 2.5f, colour);
    for (int32_t i = 0; i <= 7; ++i) {
        // The door's bars (3 to 6) swing away with it.
        if (door_open && i >= 3 && i <= 6) continue;
        const float xi = X0 + static_cast<float>(i) * width / 7.0f;
        const float radius = (i == 0 || i == 7) ? 2.5f : 1.0f;
        stroke(canvas, xi, T, xi, y, radius, colour);
    }
    if (door_open) draw_crate_door(canvas, X1, T, y, door_swing * height, colour);
    if (covered) {
        const int64_t left = trunc_wide(X0);
        const int64_t top = trunc_wide(T - cover_above);
        fill_rect_wide(canvas, left, left + trunc_wide(width) - 1, top, top + 13,
                       rgb(70, 90, 70));
    }
}

// Example: a widest side reach of 30 and an up reach of 25 give a crate 2 * (30 + 8.5) = 77 wide
// and 33.5 tall.
CrateSize pet_crate_size(const Pet& pet) {
    float half = 0.0f;
    float up = 0.0f;
    for (const PetPose pose : {PetPose::lying_down, PetPose::sleeping}) {
        for (const bool facing_right : {false, true}) {
            const FigureReach r = pose_reach(pet, pose, facing_right);
            half = std::max({half, r.left, r.right});
            up = std::max(up, r.up);
        }
    }
    return {2.0f * (half + crate_room + rail_radius), up + crate_room + rail_radius};
}

// For that 77-wide crate the half is 38.5 + 2.5 + 1 = 42, and an open door adds 0.55 * 33.5 to one
// side.
FigureReach pet_crate_reach(const Pet& pet, bool door_open) {
    const CrateSize size = pet_crate_size(pet);
    // A rail's edge sets the pixel it reaches into.
    const float half = size.width / 2.0f + rail_radius + 1.0f;
    const float door = door_open ? door_swing * size.height : 0.0f;
    return {half, half + door, size.height + cover_above};
}

void draw_pet_crate(Canvas& canvas, const Pet& pet, float x, float y, bool door_open) {
    const CrateSize size = pet_crate_size(pet);
    const CrateLook look = crate_look(pet);
    draw_crate_frame(canvas, x, y, size.width, size.height, look.colour, door_open,
                     look.covered);
}

float crate_spot_x(Room room) {
    for (const CrateSpot& spot : crate_spots) {
        if (spot.room == room) return spot.x;
    }
    // A room with no row falls back to the row indexed by the living room's code.
    return crate_spots[static_cast<size_t>(Room::living_room)].x;
}

// A pad inset 4 on each side fills rows 241 to 246 under the frame, whose bottom rail is at 249. A
// dog crate at cx spans pad columns cx - 51 to cx + 50.
void draw_empty_crate(Canvas& canvas, Room room, bool is_cat, bool door_open) {
    const float cx = crate_spot_x(room);
    const float W = is_cat ? 70.0f : 110.0f;
    const float Hc = is_cat ? 46.0f : 72.0f;
    const int64_t left = trunc_wide(cx - W / 2.0f + 4.0f);
    fill_rect_wide(canvas, left, left + trunc_wide(W - 8.0f) - 1, 241, 246,
                   is_cat ? rgb(200, 190, 220) : rgb(190, 160, 130));
    draw_crate_frame(canvas, cx, 249.0f, W, Hc, crate_grey, door_open, false);
}

void draw_pet_gate(Canvas& canvas, float x, GateKind kind) {
    if (kind == GateKind::none) return;
    // The pet gate's top is at 200; every other kind stands taller, with its top at 160.
    const float Tg = kind == GateKind::pet_gate ? 200.0f : 160.0f;
    const uint32_t white = rgb(245, 245, 245);
    stroke(canvas, x - 16.0f, Tg, x - 16.0f, 264.0f, 2.0f, white);
    stroke(canvas, x + 16.0f, Tg, x + 16.0f, 264.0f, 2.0f, white);
    stroke(canvas, x - 16.0f, Tg, x + 16.0f, Tg, 2.0f, white);
    stroke(canvas, x - 16.0f, 260.0f, x + 16.0f, 260.0f, 2.0f, white);
    // Thin cross bars every 10 stop short of the bottom rail at 260; the pet gate gets five, at
    // 210 to 250.
    for (float yb = Tg + 10.0f; yb < 260.0f; yb += 10.0f) {
        stroke(canvas, x - 16.0f, yb, x + 16.0f, yb, 0.75f, rgb(210, 210, 210));
    }
}

void draw_toy(Canvas& canvas, ToyKind kind, float x, float y) {
    const uint32_t c = toy_look(kind).colour;
    switch (kind) {
        case ToyKind::tennis_ball:
            fill_ellipse(canvas, x, y, 7.0f, 7.0f, c);
            stroke(canvas, x - 5.0f, y - 3.0f, x + 5.0f, y + 3.0f, 0.75f, rgb(250, 250, 250));
            return;
        case ToyKind::rope_toy:
            stroke(canvas, x - 14.0f, y, x + 14.0f, y, 2.5f, c);
            fill_ellipse(canvas, x - 14.0f, y, 5.0f, 5.0f, shade(c, 0.8f));
            fill_ellipse(canvas, x + 14.0f, y, 5.0f, 5.0f, shade(c, 0.8f));
            return;
        case ToyKind::chew_bone:
            stroke(canvas, x - 10.0f, y, x + 10.0f, y, 3.0f, c);
            fill_ellipse(canvas, x - 11.0f, y - 3.0f, 4.0f, 4.0f, c);
            fill_ellipse(canvas, x - 11.0f, y + 3.0f, 4.0f, 4.0f, c);
            fill_ellipse(canvas, x + 11.0f, y - 3.0f, 4.0f, 4.0f, c);
            fill_ellipse(canvas, x + 11.0f, y + 3.0f, 4.0f, 4.0f, c);
            return;
        case ToyKind::plush_duck:
            fill_ellipse(canvas, x, y + 2.0f, 10.0f, 7.0f, c);
            fill_ellipse(canvas, x + 7.0f, y - 6.0f, 5.0f, 5.0f, c);
            fill_ellipse(canvas, x + 12.0f, y - 5.0f, 3.0f, 2.0f, rgb(240, 140, 40));
            return;
        case ToyKind::flying_disc:
            fill_ellipse(canvas, x, y, 13.0f, 4.0f, c);
            fill_ellipse(canvas, x, y - 1.0f, 8.0f, 2.0f, shade(c, 1.2f));
            return;
        default:  // the rest are plain discs of their colour
            fill_ellipse(canvas, x, y, 8.0f, 8.0f, c);
            return;
    }
}

// Tiles are 39 by 25 on a 40 by 26 grid, so a one-pixel seam of the base colour shows between
// them; 16 columns cover the 640 width exactly.
void draw_bath_backdrop(Canvas& canvas) {
    fill_rect(canvas, 0, 639, 0, 229, rgb(200, 230, 235));
    for (int32_t i = 0; i <= 8; ++i) {
        for (int32_t j = 0; j <= 15; ++j) {
            const uint32_t tile = (i + j) % 2 == 1 ? rgb(190, 222, 230) : rgb(215, 238, 242);
            fill_rect(canvas, 40 * j, 40 * j + 38, 26 * i, 26 * i + 24, tile);
        }
    }
    // The ninth tile row runs to 232, so the floor's top rows hide its bottom edge.
    fill_rect(canvas, 0, 639, 230, 299, rgb(170, 170, 180));  // floor, over the last tiles
    fill_rect(canvas, 60, 129, 90, 94, rgb(150, 150, 160));   // towel rail
    fill_rect(canvas, 68, 117, 95, 154, rgb(240, 120, 120));  // towel
}

void draw_bathtub(Canvas& canvas, float x, float y, double t) {
    const int64_t xi = trunc_wide(x);
    const int64_t yi = trunc_wide(y);
    // The rim band at yi - 36 to yi - 32 is drawn after the body and overlaps its top two rows.
    fill_rect_wide(canvas, xi - 85, xi + 84, yi - 34, yi + 9, rgb(250, 250, 252));
    fill_rect_wide(canvas, xi - 85, xi + 84, yi - 36, yi - 32, rgb(220, 225, 235));
    for (int32_t i = 0; i <= 8; ++i) {
        // The phase in double, so the bubbles keep moving in a game left
        // running for days.
        const float rise = static_cast<float>(std::fmod(2.0 * t + i, 3.0));
        const float bx = x - 70.0f + 17.0f * static_cast<float>(i);
        const float by = y - 40.0f - 6.0f * rise;
        fill_ellipse(canvas, bx, by, 7.0f, 7.0f, rgb(245, 250, 255));
        fill_ellipse(canvas, bx - 2.0f, by - 2.0f, 2.0f, 2.0f, rgb(200, 220, 240));
    }
}

}  // namespace tw
