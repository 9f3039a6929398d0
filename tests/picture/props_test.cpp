/*
 * Draws each prop onto a canvas filled with one marker colour, then probes single pixels and runs
 * of colour to check positions, sizes and colours. The props covered are the crate frame and door
 * for pets and empty crates, covers by crate kind, pet gates by kind, each toy kind, and the
 * bathroom's backdrop and tub. One test also draws dogs and cats lying or asleep in a crate and
 * requires every drawn pixel to fall inside the bounds the empty crate occupies.
 */
#include "picture/props.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "picture/canvas_probe.h"
#include "picture/cat_figure.h"
#include "picture/coat.h"
#include "picture/dog_figure.h"

namespace tw {
namespace {

using test::filled_canvas;
using test::pixel;

constexpr uint32_t blank = rgb(1, 2, 3);
constexpr uint32_t grey = rgb(110, 110, 120);

// The runs of `colour` along a row, between two columns.
int runs_of(const Canvas& c, uint32_t colour, int32_t y, int32_t x0, int32_t x1) {
    int runs = 0;
    bool in_run = false;
    // Both x0 and x1 are included; a run starts wherever a matching pixel is not preceded by one.
    // For example, grey, blank, grey, grey gives two runs.
    for (int32_t x = x0; x <= x1; ++x) {
        const bool hit = pixel(c, x, y) == colour;
        if (hit && !in_run) ++runs;
        in_run = hit;
    }
    return runs;
}

Pet pet_of(Species species, uint64_t breed, double age_days, uint8_t crate_kind) {
    // Only these four fields are set; the rest keep Pet's defaults.
    Pet pet;
    pet.species = species;
    pet.breed = breed;
    pet.age_days = age_days;
    pet.crate_kind = crate_kind;
    return pet;
}

// The crate's frame: rails and end bars 2.5 thick round its size.
TEST(PetCrate, FrameRunsRoundItsSize) {
    const Pet pet = pet_of(Species::dog, 0, 0, 0);
    const CrateSize size = pet_crate_size(pet);
    const float X0 = 320.0f - size.width / 2.0f;
    const float X1 = 320.0f + size.width / 2.0f;
    // The crate stands on y = 250, centred at x = 320, so its top rail is size.height rows above
    // that base.
    const auto top = saturate_to_i32(250.0f - size.height);
    Canvas c = filled_canvas(blank);
    draw_pet_crate(c, pet, 320.0f, 250.0f, false);
    EXPECT_EQ(pixel(c, 320, top), grey);  // top rail
    // Four rows above the top rail must be clear, which bounds the rail's thickness.
    EXPECT_EQ(pixel(c, 320, top - 4), blank);
    EXPECT_EQ(pixel(c, 320, 251), grey);  // bottom rail
    EXPECT_EQ(pixel(c, saturate_to_i32(X0 - 1.5f), 225), grey);  // left end bar
    EXPECT_EQ(pixel(c, saturate_to_i32(X0 - 3.5f), 225), blank);
    EXPECT_EQ(pixel(c, saturate_to_i32(X1 + 1.0f), 225), grey);
    EXPECT_EQ(pixel(c, saturate_to_i32(X1 + 3.0f), 225), blank);
    // Across row 225, starting ten pixels outside each end, the closed frame gives eight separate
    // grey runs.
    EXPECT_EQ(runs_of(c, grey, 225, saturate_to_i32(X0) - 10, saturate_to_i32(X1) + 10), 8);
}

TEST(PetCrate, OpenDoorLeavesFourBarsAndSwingsRight) {
    const Pet pet = pet_of(Species::dog, 0, 0, 0);
    const CrateSize size = pet_crate_size(pet);
    const float X0 = 320.0f - size.width / 2.0f;
    const float X1 = 320.0f + size.width / 2.0f;
    Canvas c = filled_canvas(blank);
    draw_pet_crate(c, pet, 320.0f, 250.0f, true);
    EXPECT_EQ(runs_of(c, grey, 225, saturate_to_i32(X0) - 5, saturate_to_i32(X1) + 2), 4);
    // The door's far edge at X1 + 0.55 of the height.
    const float door = X1 + 0.55f * size.height;
    EXPECT_EQ(pixel(c, saturate_to_i32(door), 225), grey);
    EXPECT_EQ(pixel(c, saturate_to_i32(door + 3.0f), 225), blank);
    // Past the right edge of the canvas it is cut there.
    Canvas edge = filled_canvas(blank);
    // Centred at 620, the open door reaches past column 639. The canvas is row-major, so an
    // unclipped door would show at the start of the next row.
    draw_pet_crate(edge, pet, 620.0f, 250.0f, true);
    EXPECT_EQ(pixel(edge, 0, 226), blank);  // nothing wrapped to the next row
}

// Nothing of a pet lying or asleep in its crate or carrier shows outside it:
// not a nose, paw or tail through the sides, nor the sleep mark above.
TEST(PetCrate, HoldsThePetWhole) {
    const struct {
        Species species;
        uint64_t breed;
        double age;
    } pets[] = {{Species::dog, 0, 2000},  // a grown Labrador Retriever
                {Species::dog, 8, 2000},  // a Dachshund
                {Species::dog, 2, 60},    {Species::dog, 10, 2000},
                {Species::cat, 0, 2000},  {Species::cat, 4, 2000},
                {Species::cat, 1, 30}};
    for (const auto& p : pets) {
        Pet pet = pet_of(p.species, p.breed, p.age, 0);
        pet.color = "black";
        pet.needs.fill(80);
        pet.activity = InCrate{};
        Canvas crate = filled_canvas(blank);
        draw_pet_crate(crate, pet, 320.0f, 250.0f, false);
        // The bounds of everything the empty crate draws, found by scanning the whole canvas.
        int32_t left = canvas_width, right = 0, top = canvas_height;
        for (int32_t y = 0; y < canvas_height; ++y)
            for (int32_t x = 0; x < canvas_width; ++x)
                if (pixel(crate, x, y) != blank) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                }
        for (const uint8_t hour : {12, 2}) {  // lying awake, asleep
            pet.hour = hour;
            for (const bool facing_right : {true, false}) {
                // Several animation times, so moving parts are checked in more than one position.
                for (const double t : {0.0, 0.4, 1.1, 1.7, 2.45}) {
                    Canvas c = filled_canvas(blank);
                    if (p.species == Species::dog)
                        draw_dog(c, pet, t, facing_right, 320.0f, 250.0f);
                    else
                        draw_cat(c, pet, t, facing_right, 320.0f, 250.0f);
                    for (int32_t y = 0; y < canvas_height; ++y)
                        for (int32_t x = 0; x < canvas_width; ++x)
                            if (pixel(c, x, y) != blank) {
                                // Pixels must lie strictly inside the crate's left, right and top
                                // bounds; the bottom is not checked. ASSERT stops at the first
                                // stray pixel instead of reporting every one.
                                ASSERT_TRUE(x > left && x < right && y > top)
                                    << "breed " << p.breed << " hour " << int(hour) << " at "
                                    << x << "," << y << "; crate " << left << ".." << right
                                    << " from " << top;
                            }
                }
            }
        }
    }
}

TEST(PetCrate, ColourAndCoverBySpeciesAndKind) {
    struct Case {
        Species species;
        uint8_t kind;
        uint32_t colour;
        bool covered;
    };
    // Only dog kind 2 is covered. Dog kind 3 and cat kinds 1 and 3 change the colour, and the rest
    // stay grey.
    const Case cases[] = {
        {Species::dog, 0, grey, false},
        {Species::dog, 1, grey, false},
        {Species::dog, 2, grey, true},
        {Species::dog, 3, rgb(140, 95, 55), false},
        {Species::cat, 0, grey, false},
        {Species::cat, 1, rgb(90, 120, 190), false},
        {Species::cat, 2, grey, false},
        {Species::cat, 3, rgb(220, 120, 160), false},
    };
    for (const Case& k : cases) {
        Canvas c = filled_canvas(blank);
        const Pet pet = pet_of(k.species, 0, 2000, k.kind);
        draw_pet_crate(c, pet, 320.0f, 250.0f, false);
        const int32_t top = saturate_to_i32(250.0f - pet_crate_size(pet).height);
        EXPECT_EQ(pixel(c, 320, 250), k.colour) << int(k.kind);
        // The cover: 14 rows from 6 above the top rail, hiding it.
        const uint32_t cover = rgb(70, 90, 70);
        // On the top rail itself, a cover, when present, replaces the crate colour.
        EXPECT_EQ(pixel(c, 320, top), k.covered ? cover : k.colour) << int(k.kind);
        EXPECT_EQ(pixel(c, 320, top - 6) == cover, k.covered) << int(k.kind);
        EXPECT_EQ(pixel(c, 320, top + 7) == cover, k.covered) << int(k.kind);
        // top + 8 is the first row past the cover.
        EXPECT_NE(pixel(c, 320, top + 8), cover) << int(k.kind);
    }
}

TEST(EmptyCrate, StandsAtEachRoomsSpotGreyAndUncovered) {
    const struct {
        Room room;
        int32_t x;
    } spots[] = {{Room::bedroom, 64},       {Room::living_room, 448}, {Room::kitchen, 115},
                 {Room::back_yard, 320},    {Room::laundry_room, 435}, {Room::bathroom, 268}};
    for (const auto& spot : spots) {
        for (bool is_cat : {false, true}) {
            Canvas c = filled_canvas(blank);
            draw_empty_crate(c, spot.room, is_cat, false);
            // Cat crates are 46 rows tall and reach 35 either side of centre; dog crates are 72
            // and 55. Both sit on a bottom rail at row 249.
            const int32_t top = is_cat ? 249 - 46 : 249 - 72;
            const int32_t half = is_cat ? 35 : 55;
            EXPECT_EQ(pixel(c, spot.x, 243), is_cat ? rgb(200, 190, 220) : rgb(190, 160, 130));
            EXPECT_EQ(pixel(c, spot.x, 249), grey);
            EXPECT_EQ(pixel(c, spot.x, top), grey);
            EXPECT_EQ(pixel(c, spot.x, top - 3), blank);  // no cover
            EXPECT_EQ(runs_of(c, grey, 230, spot.x - half - 4, spot.x + half + 4), 8);
        }
    }
    Canvas open = filled_canvas(blank);
    draw_empty_crate(open, Room::bedroom, false, true);
    // The open bedroom dog crate shows four runs instead of eight. It is probed over 64 − 55 − 4 =
    // 5 to 64 + 55 + 4 = 123, the same window the closed crates use.
    EXPECT_EQ(runs_of(open, grey, 230, 5, 123), 4);
}

TEST(PetGate, PostsRailsAndCrossBarsByKind) {
    const uint32_t white = rgb(245, 245, 245);
    const uint32_t bar = rgb(210, 210, 210);
    const struct {
        GateKind kind;
        int32_t top;
        int bars;
    } cases[] = {{GateKind::pet_gate, 200, 5},
                 {GateKind::tall_gate, 160, 9},
                 {static_cast<GateKind>(7), 160, 9}};
    for (const auto& k : cases) {
        Canvas c = filled_canvas(blank);
        draw_pet_gate(c, 320.0f, k.kind);
        EXPECT_EQ(pixel(c, 304, k.top), white);
        EXPECT_EQ(pixel(c, 335, 263), white);
        EXPECT_EQ(pixel(c, 320, k.top - 3), blank);
        EXPECT_EQ(pixel(c, 320, 260), white);
        int bars = 0;
        // A cross bar is counted at its first row: a row in the bar colour whose row above is not.
        // Starting three rows below the top skips the top rail.
        for (int32_t y = k.top + 3; y < 258; ++y)
            bars += pixel(c, 320, y) == bar && pixel(c, 320, y - 1) != bar ? 1 : 0;
        EXPECT_EQ(bars, k.bars);
    }
    Canvas none = filled_canvas(blank);
    draw_pet_gate(none, 320.0f, GateKind::none);
    // GateKind::none draws nothing at all.
    EXPECT_EQ(none.pixels, filled_canvas(blank).pixels);
}

TEST(Toys, EachKindsShapeAndColour) {
    const struct {
        uint64_t kind;
        int32_t dx, dy;
        uint32_t colour;
    } probes[] = {
        {0, 0, 7, rgb(230, 60, 60)},     {0, 0, 9, blank},
        {1, 0, -6, rgb(200, 230, 60)},   {1, 0, 0, rgb(250, 250, 250)},  // seam
        {1, 0, 8, blank},
        {2, 0, 0, rgb(120, 150, 220)},   {2, -16, 0, rgb(96, 120, 176)},  // knot
        {3, 0, 2, rgb(240, 240, 230)},   {3, -13, -5, rgb(240, 240, 230)},
        {3, 0, 4, blank},
        {4, -8, 2, rgb(250, 210, 60)},   {4, 7, -9, rgb(250, 210, 60)},
        {4, 13, -5, rgb(240, 140, 40)},  // beak
        {5, 11, 0, rgb(240, 120, 40)},   {5, 0, -1, rgb(255, 144, 48)},
        {5, 0, 5, blank},
        {6, 0, 0, rgb(230, 30, 30)},     {7, 0, 0, rgb(120, 200, 230)},
        {8, 0, 0, rgb(110, 170, 80)},    {9, 0, 0, rgb(210, 170, 230)},
        {9, 0, 7, rgb(210, 170, 230)},
    };
    for (const auto& p : probes) {
        Canvas c = filled_canvas(blank);
        // At 100.5 the centre lies inside pixel (100, 100), and the offsets are measured from
        // there; blank probes mark where each shape has already ended.
        draw_toy(c, static_cast<ToyKind>(p.kind), 100.5f, 100.5f);
        EXPECT_EQ(pixel(c, 100 + p.dx, 100 + p.dy), p.colour) << p.kind << " " << p.dx << ","
                                                               << p.dy;
    }
}

TEST(BathProps, BackdropTilesFloorAndTowel) {
    Canvas c = filled_canvas(blank);
    draw_bath_backdrop(c);
    // Tiles are 40 columns wide: column 39 is grout, and column 40 starts the next tile in the
    // other colour.
    EXPECT_EQ(pixel(c, 0, 0), rgb(215, 238, 242));     // tile (0, 0): even
    EXPECT_EQ(pixel(c, 40, 0), rgb(190, 222, 230));    // tile (0, 1): odd
    EXPECT_EQ(pixel(c, 39, 10), rgb(200, 230, 235));   // grout
    EXPECT_EQ(pixel(c, 10, 25), rgb(200, 230, 235));
    // Row 229 is still tile, and row 230 is already floor.
    EXPECT_EQ(pixel(c, 638, 229), rgb(190, 222, 230));  // last row cut by the floor
    EXPECT_EQ(pixel(c, 639, 230), rgb(170, 170, 180));
    EXPECT_EQ(pixel(c, 60, 90), rgb(150, 150, 160));
    EXPECT_EQ(pixel(c, 117, 154), rgb(240, 120, 120));
    EXPECT_EQ(pixel(c, 118, 154), rgb(190, 222, 230));
}

TEST(BathProps, TubCoversItsColumnsAndBubblesRise) {
    Canvas c = filled_canvas(blank);
    draw_bathtub(c, 396.8f, 240.0f, 0.0);
    // The tub covers columns 311 to 480 and rows down to 249; the blank probes just outside pin
    // both ends and the bottom.
    EXPECT_EQ(pixel(c, 310, 240), blank);
    EXPECT_EQ(pixel(c, 311, 240), rgb(250, 250, 252));
    EXPECT_EQ(pixel(c, 480, 249), rgb(250, 250, 252));
    EXPECT_EQ(pixel(c, 481, 240), blank);
    EXPECT_EQ(pixel(c, 480, 250), blank);
    EXPECT_EQ(pixel(c, 400, 206), rgb(220, 225, 235));  // rim
    // Bubble 0 at t 0 sits at (326.8, 200), its highlight at (324.8, 198).
    EXPECT_EQ(pixel(c, 329, 195), rgb(245, 250, 255));
    EXPECT_EQ(pixel(c, 324, 197), rgb(200, 220, 240));
    // A quarter second later it has risen 3 pixels.
    Canvas later = filled_canvas(blank);
    draw_bathtub(later, 396.8f, 240.0f, 0.25);
    // The highlight moved from row 197 to row 194, three rows in a quarter second, and row 197 now
    // shows the bubble's body colour.
    EXPECT_EQ(pixel(later, 324, 194), rgb(200, 220, 240));
    EXPECT_EQ(pixel(later, 324, 197), rgb(245, 250, 255));
}

}  // namespace
}  // namespace tw
