/*
 * Checks the room backdrops pixel by pixel on the 640 by 300 canvas. The window and door helpers
 * are tested at set places and sizes, including cut and extreme ones. Each room is then probed at
 * single pixels by day and night, checked for rules that hold over the whole picture, and pinned
 * by a hash of every picture. Rooms are drawn through drawn(), which first fills the canvas with
 * an odd colour, so a pixel a backdrop never paints shows up. The night flag is a byte, and the
 * tests show only its lowest bit matters.
 */
#include "picture/backdrops.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "picture/canvas_probe.h"

namespace tw {
namespace {

using test::canvas_hash;
using test::filled_canvas;
using test::pixel;

using DrawBackdrop = void (*)(Canvas&, uint8_t);

// Pairs each room's drawing function with a name, so the whole-canvas test can say which room
// failed.
struct Backdrop {
    const char* name;
    DrawBackdrop draw;
};

// The six rooms PaintTheWholeCanvas runs over, each by day and by night.
constexpr Backdrop all_backdrops[] = {
    {"bedroom", draw_bedroom},     {"living room", draw_living_room},   {"kitchen", draw_kitchen},
    {"back yard", draw_back_yard}, {"laundry room", draw_laundry_room}, {"bathroom", draw_bathroom},
};

// The canvas starts as rgb(1, 2, 3) rather than black, so a probe expecting a dark colour cannot
// pass on a pixel the backdrop left untouched.
Canvas drawn(DrawBackdrop draw, uint8_t night) {
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw(c, night);
    return c;
}

// Colours the window, door and sky painting use; the probes and rectangle tests compare against
// them exactly.
constexpr uint32_t day_sky = rgb(140, 200, 245);
constexpr uint32_t night_sky = rgb(20, 25, 60);
constexpr uint32_t sun = rgb(255, 225, 90);
constexpr uint32_t moon = rgb(240, 240, 200);
constexpr uint32_t frame = rgb(250, 250, 250);
constexpr uint32_t doorway = rgb(90, 70, 55);

// --- Window and doorway -------------------------------------------------

TEST(DrawWindow, DayPaneWithSunAndCrossOfBars) {
    Canvas c = filled_canvas(0);
    // A 90 by 70 window at 100,50. The frame reaches 4 pixels beyond the pane on each side, from
    // 96,46 to 193,123, and the pane itself covers 100..189 by 50..119.
    draw_window(c, 100, 50, 90, 70, 0);
    EXPECT_EQ(pixel(c, 96, 46), frame);    // frame's top-left corner
    EXPECT_EQ(pixel(c, 193, 123), frame);  // and bottom-right
    // One pixel past each frame corner is still the black fill, so the frame's extent is exact.
    EXPECT_EQ(pixel(c, 95, 46), 0u);
    EXPECT_EQ(pixel(c, 194, 123), 0u);
    EXPECT_EQ(pixel(c, 100, 50), day_sky);
    EXPECT_EQ(pixel(c, 189, 119), day_sky);
    // The sun's centre is 100 + 90 - 20 = 170 across and 50 + 18 = 68 down.
    EXPECT_EQ(pixel(c, 170, 68), sun);  // centre (x + w - 20, y + 18)
    // The upright bar is 4 wide about the middle: 100 + 90 / 2 = 145, so columns 143 to 146, with
    // sky on either side.
    for (int32_t x = 143; x <= 146; ++x)
        EXPECT_EQ(pixel(c, x, 60), frame) << x;
    EXPECT_EQ(pixel(c, 142, 60), day_sky);
    EXPECT_EQ(pixel(c, 147, 60), day_sky);
    // The level bar likewise: 50 + 70 / 2 = 85, so rows 83 to 86.
    for (int32_t y = 83; y <= 86; ++y)
        EXPECT_EQ(pixel(c, 110, y), frame) << y;
}

TEST(DrawWindow, NightPaneWithMoonOnlyLowestBitCounts) {
    // Odd values 1, 3 and 255 all give the night pane with the moon, centred at 172,66.
    for (uint8_t night : {1, 3, 255}) {
        Canvas c = filled_canvas(0);
        draw_window(c, 100, 50, 90, 70, night);
        EXPECT_EQ(pixel(c, 100, 50), night_sky);
        EXPECT_EQ(pixel(c, 172, 66), moon);       // centre (x + w - 18, y + 16)
        EXPECT_EQ(pixel(c, 181, 66), night_sky);  // the sun's place is empty
    }
    Canvas even = filled_canvas(0);
    draw_window(even, 100, 50, 90, 70, 2);
    Canvas day = filled_canvas(0);
    draw_window(day, 100, 50, 90, 70, 0);
    // Comparing whole canvases shows that 2 draws the day picture in full, sun included.
    EXPECT_EQ(even.pixels, day.pixels);
}

TEST(DrawWindow, OddSizesHalveDownwards) {
    Canvas c = filled_canvas(0);
    // By night, so the moon keeps clear of the probes.
    draw_window(c, 10, 100, 31, 21, 1);
    // Width 31 halves to 15, so the upright bar covers 10 + 15 - 2 .. +1 = 23..26. Height 21
    // halves to 10, so the level bar covers rows 108..111.
    EXPECT_EQ(pixel(c, 22, 101), night_sky);
    for (int32_t x = 23; x <= 26; ++x)
        EXPECT_EQ(pixel(c, x, 101), frame) << x;
    EXPECT_EQ(pixel(c, 27, 101), night_sky);
    for (int32_t y = 108; y <= 111; ++y)
        EXPECT_EQ(pixel(c, 12, y), frame) << y;
    EXPECT_EQ(pixel(c, 12, 107), night_sky);
    EXPECT_EQ(pixel(c, 12, 112), night_sky);
}

TEST(DrawWindow, CutAtTheRightEdgeWithoutWrapping) {
    const uint32_t wall = rgb(7, 7, 7);
    Canvas c = filled_canvas(wall);
    // At x 600 the frame starts at 596 and the pane would run to 644, past the last column, 639.
    draw_window(c, 600, 200, 45, 33, 0);
    EXPECT_EQ(pixel(c, 595, 210), wall);
    EXPECT_EQ(pixel(c, 596, 210), frame);
    // The pane reaches the last column, and the frame's top at row 196 is still drawn there.
    EXPECT_EQ(pixel(c, 600, 201), day_sky);
    EXPECT_EQ(pixel(c, 639, 201), day_sky);
    EXPECT_EQ(pixel(c, 639, 196), frame);
    // Column 0 through the window's rows stays wall, so the cut part did not wrap onto the start
    // of the next row.
    for (int32_t y = 190; y < 250; ++y)
        EXPECT_EQ(pixel(c, 0, y), wall) << y;
}

TEST(DrawWindow, OutlandishPlacesStayOnTheCanvas) {
    // Nothing sensible is drawn, but nothing is written off the canvas or
    // overflows on the way (the sanitizers watch).
    Canvas c = filled_canvas(0);
    // Extreme places and sizes must be clipped without integer overflow or writes off the canvas;
    // of all these calls only the door at -39 leaves a mark.
    draw_window(c, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0);
    draw_window(c, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 1);
    draw_window(c, -50, -50, 20, 20, 0);
    draw_door(c, INT32_MAX);
    draw_door(c, INT32_MIN);
    // The door is 40 wide, so from -39 only column 0 is left on the canvas, and column 1 stays
    // black.
    draw_door(c, -39);
    EXPECT_EQ(pixel(c, 0, 70), doorway);
    EXPECT_EQ(pixel(c, 1, 70), 0u);
}

TEST(DrawDoor, FortyWideOnTheFloorLine) {
    Canvas c = filled_canvas(0);
    // The door covers columns x..x+39 and rows 70..229, and each side is checked one pixel past
    // its edge.
    draw_door(c, 200);
    EXPECT_EQ(pixel(c, 200, 70), doorway);
    EXPECT_EQ(pixel(c, 239, 229), doorway);
    EXPECT_EQ(pixel(c, 240, 150), 0u);
    EXPECT_EQ(pixel(c, 199, 150), 0u);
    EXPECT_EQ(pixel(c, 220, 69), 0u);
    EXPECT_EQ(pixel(c, 220, 230), 0u);
}

// --- Whole backdrops ----------------------------------------------------

struct Probe {
    // A single pixel expected in one room at one night flag; what names it in the failure message.
    DrawBackdrop draw;
    uint8_t night;
    int32_t x, y;
    uint32_t colour;
    const char* what;
};

// Many probes sit on a boundary between two shapes, such as 316 and 317 for the bed post and the
// sheet, or a star covered by the tree. Moving a shape by a pixel, or changing which shape is
// drawn later, fails here.
const Probe probes[] = {
    // Back yard
    {draw_back_yard, 0, 300, 10, day_sky, "day sky"},
    {draw_back_yard, 1, 300, 10, night_sky, "night sky"},
    {draw_back_yard, 0, 560, 45, sun, "sun"},
    {draw_back_yard, 1, 560, 40, moon, "moon"},
    {draw_back_yard, 0, 200, 50, frame, "cloud"},
    {draw_back_yard, 0, 262, 45, frame, "cloud's second puff"},
    {draw_back_yard, 1, 13, 7, rgb(255, 255, 255), "star 0"},
    {draw_back_yard, 1, 110, 60, rgb(255, 255, 255), "star 1"},
    {draw_back_yard, 1, 382, 8, rgb(255, 255, 255), "star 17"},
    {draw_back_yard, 1, 401, 69, rgb(60, 130, 60), "star 4 hidden by the crown"},
    {draw_back_yard, 1, 440, 140, rgb(110, 75, 45), "star 11 hidden by the trunk"},
    {draw_back_yard, 0, 300, 150, rgb(100, 175, 80), "horizon"},
    {draw_back_yard, 0, 5, 259, rgb(225, 210, 180), "wall's foot"},
    {draw_back_yard, 0, 10, 90, rgb(150, 100, 60), "back door"},
    {draw_back_yard, 0, 44, 229, rgb(150, 100, 60), "back door's foot"},
    {draw_back_yard, 0, 435, 234, rgb(110, 75, 45), "trunk's foot"},
    {draw_back_yard, 0, 435, 40, rgb(60, 130, 60), "crown"},
    {draw_back_yard, 0, 577, 200, rgb(100, 175, 80), "gap between pickets"},
    {draw_back_yard, 0, 636, 239, rgb(235, 225, 200), "last picket"},
    {draw_back_yard, 0, 568, 165, rgb(210, 200, 175), "fence rail"},
    // Bedroom
    {draw_bedroom, 0, 10, 10, rgb(200, 215, 235), "wall"},
    {draw_bedroom, 0, 10, 295, rgb(150, 140, 170), "carpet"},
    {draw_bedroom, 0, 600, 70, doorway, "doorway"},
    {draw_bedroom, 0, 301, 118, rgb(120, 80, 50), "headboard over the window frame"},
    {draw_bedroom, 0, 300, 118, frame, "window frame beside the headboard"},
    {draw_bedroom, 0, 317, 160, rgb(240, 240, 245), "sheet"},
    {draw_bedroom, 0, 316, 160, rgb(120, 80, 50), "sheet's first column under the post"},
    {draw_bedroom, 0, 400, 175, rgb(90, 130, 90), "blanket"},
    {draw_bedroom, 0, 321, 155, rgb(255, 255, 255), "pillow"},
    {draw_bedroom, 0, 192, 256, rgb(200, 170, 140), "rug's middle"},
    {draw_bedroom, 0, 192, 270, rgb(120, 70, 50), "rug's rim"},
    {draw_bedroom, 0, 557, 100, rgb(120, 90, 60), "wardrobe's door line"},
    {draw_bedroom, 0, 592, 100, rgb(190, 160, 120), "wardrobe"},
    {draw_bedroom, 1, 270, 50, night_sky, "night pane"},
    // Living room
    {draw_living_room, 0, 300, 20, rgb(225, 210, 180), "wall"},
    {draw_living_room, 0, 30, 240, rgb(160, 110, 70), "floor"},
    {draw_living_room, 0, 616, 299, rgb(140, 95, 60), "last seam"},
    {draw_living_room, 0, 638, 250, rgb(160, 110, 70), "no seam at the right edge"},
    {draw_living_room, 0, 10, 100, doorway, "doorway to the bedroom"},
    {draw_living_room, 0, 396, 100, doorway, "doorway to the bathroom"},
    {draw_living_room, 0, 604, 100, doorway, "doorway to the kitchen"},
    {draw_living_room, 0, 603, 100, frame, "window frame over that doorway"},
    {draw_living_room, 0, 600, 134, doorway, "doorway below the frame"},
    {draw_living_room, 0, 200, 150, rgb(90, 110, 150), "sofa back"},
    {draw_living_room, 0, 140, 200, rgb(75, 95, 135), "sofa seat"},
    {draw_living_room, 0, 139, 200, rgb(70, 90, 130), "left arm over the seat"},
    {draw_living_room, 0, 326, 200, rgb(70, 90, 130), "right arm over the seat"},
    {draw_living_room, 0, 397, 265, rgb(200, 150, 90), "rug's middle"},
    {draw_living_room, 0, 300, 265, rgb(170, 60, 60), "rug's rim"},
    {draw_living_room, 0, 72, 128, rgb(250, 235, 170), "shade over the pole"},
    {draw_living_room, 0, 72, 129, rgb(60, 60, 60), "pole below the shade"},
    // Kitchen
    {draw_kitchen, 0, 300, 20, rgb(240, 235, 200), "wall"},
    {draw_kitchen, 0, 20, 240, rgb(235, 235, 235), "top-left tile"},
    {draw_kitchen, 0, 20, 260, rgb(170, 170, 175), "tile below it"},
    {draw_kitchen, 0, 20, 299, rgb(235, 235, 235), "bottom-left tile"},
    {draw_kitchen, 0, 639, 230, rgb(170, 170, 175), "top-right tile"},
    {draw_kitchen, 0, 39, 229, doorway, "doorway to the living room"},
    {draw_kitchen, 0, 460, 70, doorway, "second doorway"},
    {draw_kitchen, 0, 100, 60, rgb(180, 140, 100), "wall cabinet"},
    {draw_kitchen, 0, 100, 153, rgb(170, 130, 90), "base cabinet below the counter"},
    {draw_kitchen, 0, 45, 145, rgb(90, 90, 95), "counter top"},
    {draw_kitchen, 0, 314, 160, rgb(130, 85, 50), "table top"},
    {draw_kitchen, 0, 445, 229, rgb(120, 80, 45), "table leg"},
    {draw_kitchen, 0, 176, 256, rgb(120, 80, 40), "food's widest row"},
    {draw_kitchen, 0, 175, 256, rgb(200, 60, 50), "bowl beside the food"},
    {draw_kitchen, 0, 212, 256, rgb(150, 200, 245), "water's widest row"},
    {draw_kitchen, 0, 186, 266, rgb(200, 60, 50), "food bowl's rim"},
    {draw_kitchen, 0, 546, 60, rgb(150, 100, 60), "back door"},
    {draw_kitchen, 0, 558, 75, day_sky, "back door's pane"},
    {draw_kitchen, 0, 574, 93, frame, "bars crossing the sun"},
    {draw_kitchen, 0, 579, 98, sun, "sun beside the bars"},
    {draw_kitchen, 1, 559, 76, night_sky, "night pane"},
    {draw_kitchen, 0, 596, 150, rgb(230, 200, 80), "knob"},
    // Laundry room
    {draw_laundry_room, 0, 300, 20, rgb(215, 230, 220), "wall"},
    {draw_laundry_room, 0, 20, 240, rgb(200, 205, 200), "light tile"},
    {draw_laundry_room, 0, 60, 240, rgb(180, 185, 180), "darker tile"},
    {draw_laundry_room, 0, 0, 70, doorway, "doorway"},
    {draw_laundry_room, 0, 471, 41, day_sky, "pane"},
    {draw_laundry_room, 0, 100, 70, rgb(160, 120, 80), "shelf"},
    {draw_laundry_room, 0, 120, 44, rgb(60, 120, 200), "tall box"},
    {draw_laundry_room, 0, 177, 69, rgb(230, 120, 40), "short box"},
    {draw_laundry_room, 0, 115, 249, rgb(245, 245, 248), "washing machine's foot"},
    {draw_laundry_room, 0, 300, 249, rgb(245, 245, 248), "dryer's foot"},
    {draw_laundry_room, 0, 205, 245, rgb(180, 185, 180), "floor between the machines"},
    {draw_laundry_room, 0, 210, 200, rgb(215, 230, 220), "wall between the machines"},
    {draw_laundry_room, 0, 204, 130, rgb(210, 210, 215), "control panel"},
    {draw_laundry_room, 0, 190, 134, rgb(60, 160, 60), "washer's lamp"},
    {draw_laundry_room, 0, 286, 139, rgb(60, 160, 60), "dryer's lamp"},
    {draw_laundry_room, 0, 286, 140, rgb(210, 210, 215), "panel below the dryer's lamp"},
    {draw_laundry_room, 0, 160, 185, rgb(150, 200, 240), "washer's glass"},
    {draw_laundry_room, 0, 256, 185, rgb(60, 60, 70), "dryer's glass"},
    {draw_laundry_room, 0, 256, 160, rgb(150, 150, 160), "dryer's door rim"},
    {draw_laundry_room, 0, 330, 225, rgb(200, 80, 80), "red clothes"},
    {draw_laundry_room, 0, 370, 221, rgb(80, 120, 200), "blue clothes"},
    {draw_laundry_room, 0, 312, 232, rgb(200, 170, 110), "basket rim"},
    {draw_laundry_room, 0, 315, 235, rgb(160, 130, 80), "first slat"},
    {draw_laundry_room, 0, 388, 260, rgb(160, 130, 80), "last slat"},
    {draw_laundry_room, 0, 317, 240, rgb(200, 170, 110), "basket between slats"},
    {draw_laundry_room, 0, 316, 261, rgb(200, 170, 110), "basket below a slat"},
    // Bathroom
    {draw_bathroom, 0, 300, 20, rgb(230, 235, 245), "wall"},
    {draw_bathroom, 0, 60, 120, rgb(205, 220, 235), "wall tile"},
    {draw_bathroom, 0, 59, 130, rgb(230, 235, 245), "grout column"},
    {draw_bathroom, 0, 60, 147, rgb(230, 235, 245), "grout row"},
    {draw_bathroom, 0, 60, 175, rgb(230, 235, 245), "grout row"},
    {draw_bathroom, 0, 60, 203, rgb(230, 235, 245), "grout row"},
    {draw_bathroom, 0, 639, 204, rgb(205, 220, 235), "last tile, cut"},
    {draw_bathroom, 0, 629, 204, rgb(230, 235, 245), "grout before the last tile"},
    {draw_bathroom, 0, 30, 120, doorway, "doorway over the tiles"},
    {draw_bathroom, 0, 0, 230, rgb(240, 240, 240), "top-left floor tile"},
    {draw_bathroom, 0, 629, 230, rgb(200, 210, 225), "top-right floor tile, beside the tub"},
    {draw_bathroom, 0, 628, 247, rgb(250, 250, 252), "tub standing on the floor"},
    {draw_bathroom, 0, 401, 31, day_sky, "pane"},
    {draw_bathroom, 0, 458, 50, day_sky, "pane's last visible column"},
    {draw_bathroom, 0, 459, 50, rgb(250, 200, 210), "curtain over the pane"},
    {draw_bathroom, 0, 467, 50, rgb(230, 235, 245), "gap between strips"},
    {draw_bathroom, 0, 506, 153, rgb(250, 200, 210), "last strip"},
    {draw_bathroom, 0, 459, 30, rgb(170, 170, 180), "curtain rod"},
    {draw_bathroom, 0, 162, 40, rgb(200, 225, 240), "mirror"},
    {draw_bathroom, 0, 158, 36, rgb(150, 150, 160), "bar above the mirror"},
    {draw_bathroom, 0, 184, 229, rgb(240, 240, 245), "pedestal"},
    {draw_bathroom, 0, 155, 145, rgb(245, 245, 250), "basin"},
    {draw_bathroom, 0, 190, 122, rgb(170, 170, 180), "tap"},
    {draw_bathroom, 0, 321, 256, rgb(120, 170, 140), "bath mat"},
    {draw_bathroom, 0, 459, 163, rgb(220, 220, 228), "tub's rim"},
    {draw_bathroom, 0, 628, 164, rgb(250, 250, 252), "tub"},
    {draw_bathroom, 0, 614, 69, rgb(170, 170, 180), "shower pipe"},
};

TEST(Backdrops, PixelProbes) {
    for (const Probe& p : probes) {
        // Each probe draws its room afresh on the odd-coloured canvas, so no probe depends on
        // another.
        const Canvas c = drawn(p.draw, p.night);
        EXPECT_EQ(pixel(c, p.x, p.y), p.colour)
            << p.what << " at " << p.x << "," << p.y << (p.night ? " by night" : " by day");
    }
}

TEST(Backdrops, PaintTheWholeCanvas) {
    // A backdrop is never cleared first: whatever the canvas held before
    // must not show through.
    for (const Backdrop& b : all_backdrops) {
        // Drawing on black and on rgb(1, 2, 3) must give identical pixels. Any pixel the backdrop
        // leaves unpainted keeps its fill and makes the two differ.
        for (uint8_t night : {0, 1}) {
            Canvas black = filled_canvas(0);
            b.draw(black, night);
            Canvas odd = filled_canvas(rgb(1, 2, 3));
            b.draw(odd, night);
            EXPECT_EQ(black.pixels, odd.pixels) << b.name;
        }
    }
}

// Bounds are inclusive on both ends, as the pane rectangles below are written.
struct Rect {
    int32_t x0, x1, y0, y1;
    bool contains(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

TEST(Backdrops, NightChangesOnlyTheWindowPane) {
    const struct {
        DrawBackdrop draw;
        // The only pixels allowed to differ between day and night in that room.
        Rect pane;
    } cases[] = {
        {draw_bedroom, {260, 349, 45, 114}}, {draw_living_room, {500, 599, 50, 129}},
        {draw_kitchen, {558, 593, 75, 114}}, {draw_laundry_room, {470, 539, 40, 94}},
        {draw_bathroom, {400, 458, 30, 79}},
    };
    // For the bedroom pane, 260..349 by 45..114, more than 89 * 69 / 2 = 3070 pixels must change.
    for (const auto& k : cases) {
        const Canvas day = drawn(k.draw, 0);
        const Canvas night = drawn(k.draw, 1);
        int changed = 0;
        for (int32_t y = 0; y < canvas_height; ++y) {
            for (int32_t x = 0; x < canvas_width; ++x) {
                if (pixel(day, x, y) == pixel(night, x, y)) continue;
                ++changed;
                // ASSERT stops at the first stray pixel rather than reporting one failure for
                // every pixel.
                ASSERT_TRUE(k.pane.contains(x, y)) << x << "," << y;
            }
        }
        // The whole sky of the pane changes colour, bars aside.
        EXPECT_GT(changed, (k.pane.x1 - k.pane.x0) * (k.pane.y1 - k.pane.y0) / 2);
        // The pane's top-left corner is sky both by day and by night, so each rectangle starts
        // inside the pane, not on its frame.
        EXPECT_EQ(pixel(night, k.pane.x0, k.pane.y0), night_sky);
        EXPECT_EQ(pixel(day, k.pane.x0, k.pane.y0), day_sky);
    }
}

TEST(BackYard, NightChangesOnlyTheSky) {
    const Canvas day = drawn(draw_back_yard, 0);
    const Canvas night = drawn(draw_back_yard, 1);
    // From row 150, the horizon, downward, the yard is identical by day and night.
    for (int32_t y = 150; y < canvas_height; ++y) {
        for (int32_t x = 0; x < canvas_width; ++x) {
            ASSERT_EQ(pixel(day, x, y), pixel(night, x, y)) << x << "," << y;
        }
    }
    // The wall and the tree above the horizon stay too.
    EXPECT_EQ(pixel(night, 20, 40), pixel(day, 20, 40));
    EXPECT_EQ(pixel(night, 435, 60), pixel(day, 435, 60));
}

TEST(BackYard, SixteenStarsShow) {
    const Canvas c = drawn(draw_back_yard, 1);
    // Pure white appears only as stars: the cloud uses the frame's 250 grey, so the day picture
    // holds none.
    int stars = 0;
    for (uint32_t p : c.pixels)
        stars += p == rgb(255, 255, 255);
    // Probes show stars 4 and 11 covered by the tree, so this counts only star pixels still
    // visible.
    EXPECT_EQ(stars, 16);
    const Canvas day = drawn(draw_back_yard, 0);
    for (uint32_t p : day.pixels)
        ASSERT_NE(p, rgb(255, 255, 255));
}

// Every pixel of a run of a row, from the shape descriptions.
void expect_row(const Canvas& c, int32_t y, int32_t x0, int32_t x1, uint32_t colour,
                const char* what) {
    // The pixels just outside the run must differ, so the run's ends are pinned exactly, not only
    // its inside.
    EXPECT_NE(pixel(c, x0 - 1, y), colour) << what << " row " << y;
    for (int32_t x = x0; x <= x1; ++x)
        EXPECT_EQ(pixel(c, x, y), colour) << what << " " << x;
    EXPECT_NE(pixel(c, x1 + 1, y), colour) << what << " row " << y;
}

TEST(Kitchen, FoodAndWaterRows) {
    const Canvas c = drawn(draw_kitchen, 0);
    const struct {
        int32_t y, x0, x1;
    } rows[] = {{254, 181, 192}, {255, 177, 195}, {256, 176, 197},
                {257, 176, 197}, {258, 177, 195}, {259, 181, 192}};
    for (const auto& r : rows) {
        expect_row(c, r.y, r.x0, r.x1, rgb(120, 80, 40), "food");
        // The water is the same shape shifted 36 pixels right.
        expect_row(c, r.y, r.x0 + 36, r.x1 + 36, rgb(150, 200, 245), "water");
    }
    // Rows 253 and 260 at the middle column lie past the food's top and bottom.
    EXPECT_NE(pixel(c, 186, 253), rgb(120, 80, 40));
    EXPECT_NE(pixel(c, 186, 260), rgb(120, 80, 40));
}

TEST(Kitchen, KnobCoversFiftyTwoPixels) {
    const Canvas c = drawn(draw_kitchen, 0);
    int knob = 0;
    for (int32_t y = 0; y < canvas_height; ++y) {
        for (int32_t x = 0; x < canvas_width; ++x) {
            if (pixel(c, x, y) != rgb(230, 200, 80)) continue;
            ++knob;
            // Every knob pixel must lie in its 8 by 8 box, 592..599 by 146..153.
            EXPECT_TRUE((Rect{592, 599, 146, 153}.contains(x, y))) << x << "," << y;
        }
    }
    // The count of 52 matches the radius-4 disc about the pixel corner 596,150 in the canvas
    // tests.
    EXPECT_EQ(knob, 52);
}

TEST(LaundryRoom, SlatsAndMachines) {
    const Canvas c = drawn(draw_laundry_room, 0);
    const uint32_t slat = rgb(160, 130, 80);
    // Seven slats, each 2 pixels wide and 12 apart from x 315, so the last covers 387..388 over
    // rows 235..260.
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t x = 315 + 12 * i;
        for (int32_t y = 235; y <= 260; ++y) {
            EXPECT_EQ(pixel(c, x, y), slat) << i << " " << y;
            EXPECT_EQ(pixel(c, x + 1, y), slat) << i << " " << y;
        }
        // The pixels above, below and to each side of a slat are basket, so each slat's size is
        // exact.
        EXPECT_NE(pixel(c, x, 234), slat);
        EXPECT_NE(pixel(c, x, 261), slat);
        EXPECT_NE(pixel(c, x - 1, 248), slat);
        EXPECT_NE(pixel(c, x + 2, 248), slat);
    }
    // The washer body is checked only left of its door, at x 115..131 on row 185, so the glass
    // does not interrupt the run.
    expect_row(c, 185, 115, 131, rgb(245, 245, 248), "washer's body left of its door");
    expect_row(c, 240, 211, 300, rgb(245, 245, 248), "dryer's body");
    // The washer's lamp covers rows 134..139 at x 190, and row 133 above it is not lamp.
    for (int32_t y = 134; y <= 139; ++y)
        EXPECT_EQ(pixel(c, 190, y), rgb(60, 160, 60)) << y;
    EXPECT_NE(pixel(c, 190, 133), rgb(60, 160, 60));
}

// The hash of each whole picture pins every pixel: natively and under Wine
// the floats must come out the same.
TEST(Backdrops, WholePictureHashes) {
    const struct {
        DrawBackdrop draw;
        uint8_t night;
        // The hash is FNV-1a over the bytes of the pixel array, so any changed pixel in the
        // picture changes it.
        uint64_t hash;
    } cases[] = {
        {draw_bedroom, 0, 0x9d41cd54cac08c7e},      {draw_bedroom, 1, 0x159559906cb0026e},
        {draw_living_room, 0, 0xa75e93d3f898004d},  {draw_living_room, 1, 0xff722ce0ae5b3c4d},
        {draw_kitchen, 0, 0xa05813a31c225a11},      {draw_kitchen, 1, 0x4b81a7e467f57f35},
        {draw_back_yard, 0, 0x9ad53a5e3dc1f0e0},    {draw_back_yard, 1, 0xeaf08b146313924d},
        {draw_laundry_room, 0, 0xa54981eb87be89e5}, {draw_laundry_room, 1, 0x1d7c3e557fb287a5},
        {draw_bathroom, 0, 0x2b1af35e3bc69f8a},     {draw_bathroom, 1, 0xd050d6166feb3991},
    };
    for (const auto& k : cases) {
        const uint64_t got = canvas_hash(drawn(k.draw, k.night));
        // On a mismatch the hash obtained is printed in hex, in the same form as the table.
        EXPECT_EQ(got, k.hash) << std::hex << "0x" << got;
    }
}

}  // namespace
}  // namespace tw
