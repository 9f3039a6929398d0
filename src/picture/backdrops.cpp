#include "picture/backdrops.h"
#include "picture/palette.h"

#include <algorithm>

namespace tw {

namespace {

// The glass in a storm: a grey sky with rain running down it, and the bolt
// while the lightning flashes.
void draw_storm_pane(Canvas& canvas, PixelRect pane, bool dark, double t) {
    fill_rect_wide(canvas, pane.left, static_cast<int64_t>(pane.left) + pane.width - 1, pane.top,
                   static_cast<int64_t>(pane.top) + pane.height - 1,
                   dark ? storm_night_sky : storm_sky);
    // About one streak for every 150 pixels of glass, so a small pane still
    // shows rain.
    const int64_t streaks = static_cast<int64_t>(pane.width) * pane.height / 150;
    draw_rain(canvas, pane, static_cast<int32_t>(std::max<int64_t>(4, streaks)), t);
    if (lightning_flashes(t)) draw_lightning_in(canvas, pane);
}

}  // namespace

void draw_window(Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t night,
                 const Weather& weather) {
    const bool dark = (night & 1) != 0;
    const int64_t left = x;
    const int64_t top = y;
    const int64_t width = w;
    const int64_t height = h;
    fill_rect_wide(canvas, left - 4, left + width + 3, top - 4, top + height + 3, frame_white);
    if (weather.storm) {
        draw_storm_pane(canvas, PixelRect{x, y, w, h}, dark, weather.t);
    } else {
        fill_rect_wide(canvas, left, left + width - 1, top, top + height - 1,
                       dark ? night_sky : day_sky);
        if (dark) {
            fill_ellipse(canvas, static_cast<float>(left + width - 18),
                         static_cast<float>(top + 16), 9.0f, 9.0f, moon_colour);
        } else {
            fill_ellipse(canvas, static_cast<float>(left + width - 20),
                         static_cast<float>(top + 18), 11.0f, 11.0f, sun_colour);
        }
    }
    // The bars go over the sun or moon: in a small pane they cross it.
    const int64_t mid_x = left + width / 2;
    const int64_t mid_y = top + height / 2;
    fill_rect_wide(canvas, mid_x - 2, mid_x + 1, top, top + height - 1, frame_white);
    fill_rect_wide(canvas, left, left + width - 1, mid_y - 2, mid_y + 1, frame_white);
}

void draw_door(Canvas& canvas, int32_t x) {
    fill_rect_wide(canvas, x, static_cast<int64_t>(x) + 39, 70, 229, rgb(90, 70, 55));
}

void draw_back_yard(Canvas& canvas, uint8_t night) {
    const bool dark = (night & 1) != 0;
    fill_rect(canvas, 0, 639, 0, 229, dark ? night_sky : day_sky);
    if (dark) {
        fill_ellipse(canvas, 560.0f, 40.0f, 16.0f, 16.0f, moon_colour);
        // Scattered by two co-prime steps; the grass, the wall and the tree
        // come later and hide the stars that land on them.
        for (int32_t i = 0; i < 18; ++i) {
            const int32_t sx = (97 * i + 13) % 640;
            const int32_t sy = (53 * i + 7) % 150;
            fill_rect(canvas, sx, sx, sy, sy, rgb(255, 255, 255));
        }
    } else {
        fill_ellipse(canvas, 560.0f, 45.0f, 22.0f, 22.0f, sun_colour);
        fill_ellipse(canvas, 200.0f, 50.0f, 40.0f, 14.0f, frame_white);
        fill_ellipse(canvas, 235.0f, 45.0f, 30.0f, 14.0f, frame_white);
    }
    fill_rect(canvas, 0, 639, 150, 299, rgb(100, 175, 80));               // grass
    fill_rect(canvas, 0, 49, 30, 259, rgb(225, 210, 180));                // back wall of the house
    fill_rect(canvas, 10, 44, 90, 229, back_door_colour);                 // back door
    fill_rect(canvas, 425, 444, 100, 234, rgb(110, 75, 45));              // tree trunk
    fill_ellipse(canvas, 435.2f, 85.0f, 60.0f, 50.0f, rgb(60, 130, 60));  // crown
    for (int32_t k = 0; k < 7; ++k) {
        fill_rect(canvas, 570 + 10 * k, 576 + 10 * k, 140, 239, rgb(235, 225, 200));
    }
    fill_rect(canvas, 568, 639, 165, 169, rgb(210, 200, 175));  // fence rail
}

namespace {

// The floor line of every room: walls end at y 229, floors start at 230.
constexpr int32_t floor_top = 230;

// Three bands of tiles below the floor line, in a checkerboard.
void draw_tiled_floor(Canvas& canvas, int32_t tile_width, uint32_t light, uint32_t dark) {
    constexpr int32_t band_top[3] = {230, 254, 278};
    constexpr int32_t band_bottom[3] = {253, 277, 299};
    const int32_t columns = canvas_width / tile_width;
    for (int32_t b = 0; b < 3; ++b) {
        for (int32_t i = 0; i < columns; ++i) {
            fill_rect(canvas, tile_width * i, tile_width * i + tile_width - 1, band_top[b],
                      band_bottom[b], (i + b) % 2 == 0 ? light : dark);
        }
    }
}

}  // namespace

void draw_bedroom(Canvas& canvas, uint8_t night) {
    draw_bedroom(canvas, night, Weather{});
}

void draw_bedroom(Canvas& canvas, uint8_t night, const Weather& weather) {
    fill_rect(canvas, 0, 639, 0, floor_top - 1, rgb(200, 215, 235));  // wall
    fill_rect(canvas, 0, 639, floor_top, 299, rgb(150, 140, 170));    // carpet
    draw_door(canvas, 600);
    draw_window(canvas, 260, 45, 90, 70, night, weather);
    fill_ellipse(canvas, 192.0f, 260.0f, 60.0f, 16.0f, rgb(120, 70, 50));   // rug, rim
    fill_ellipse(canvas, 192.0f, 256.0f, 48.0f, 9.0f, rgb(200, 170, 140));  // rug, middle
    fill_rect(canvas, 316, 485, 150, 229, rgb(240, 240, 245));              // sheet
    fill_rect(canvas, 316, 485, 175, 229, rgb(90, 130, 90));                // blanket
    fill_rect(canvas, 301, 316, 110, 229, rgb(120, 80, 50));                // headboard post
    fill_rect(canvas, 321, 365, 155, 172, rgb(255, 255, 255));              // pillow
    fill_rect(canvas, 523, 592, 50, 229, rgb(190, 160, 120));               // wardrobe
    fill_rect(canvas, 557, 558, 50, 229, rgb(120, 90, 60));  // line between its doors
}

void draw_living_room(Canvas& canvas, uint8_t night) {
    draw_living_room(canvas, night, Weather{});
}

void draw_living_room(Canvas& canvas, uint8_t night, const Weather& weather) {
    fill_rect(canvas, 0, 639, 0, floor_top - 1, rgb(225, 210, 180));  // wall
    fill_rect(canvas, 0, 639, floor_top, 299, rgb(160, 110, 70));     // wooden floor
    for (int32_t k = 0; k < 12; ++k) {
        fill_rect(canvas, 56 * k, 56 * k + 1, floor_top, 299, rgb(140, 95, 60));  // seams
    }
    // From the left: to the bedroom, to the kitchen, to the bathroom.
    draw_door(canvas, 0);
    draw_door(canvas, 600);
    draw_door(canvas, 357);
    draw_window(canvas, 500, 50, 100, 80, night, weather);
    fill_rect(canvas, 133, 332, 135, 189, rgb(90, 110, 150));               // sofa, back
    fill_rect(canvas, 123, 342, 170, 229, rgb(75, 95, 135));                // sofa, seat
    fill_rect(canvas, 118, 139, 150, 229, rgb(70, 90, 130));                // left arm
    fill_rect(canvas, 326, 347, 150, 229, rgb(70, 90, 130));                // right arm
    fill_ellipse(canvas, 396.8f, 265.0f, 110.0f, 18.0f, rgb(170, 60, 60));  // rug, rim
    fill_ellipse(canvas, 396.8f, 265.0f, 90.0f, 12.0f, rgb(200, 150, 90));  // rug, middle
    fill_rect(canvas, 70, 75, 120, 229, rgb(60, 60, 60));                   // lamp pole
    fill_ellipse(canvas, 73.0f, 115.0f, 22.0f, 14.0f, rgb(250, 235, 170));  // lamp shade
}

void draw_kitchen(Canvas& canvas, uint8_t night) {
    draw_kitchen(canvas, night, Weather{});
}

void draw_kitchen(Canvas& canvas, uint8_t night, const Weather& weather) {
    fill_rect(canvas, 0, 639, 0, floor_top - 1, rgb(240, 235, 200));  // wall
    draw_tiled_floor(canvas, 40, rgb(235, 235, 235), rgb(170, 170, 175));
    draw_door(canvas, 0);  // to the living room, where the gate stands
    draw_door(canvas, 460);
    fill_rect(canvas, 50, 169, 40, 89, rgb(180, 140, 100));   // wall cabinet
    fill_rect(canvas, 50, 169, 150, 229, rgb(170, 130, 90));  // base cabinet
    fill_rect(canvas, 45, 174, 145, 152, rgb(90, 90, 95));    // counter top
    fill_rect(canvas, 314, 453, 160, 169, rgb(130, 85, 50));  // table top
    fill_rect(canvas, 322, 329, 170, 229, rgb(120, 80, 45));  // table legs
    fill_rect(canvas, 438, 445, 170, 229, rgb(120, 80, 45));
    fill_ellipse(canvas, 186.8f, 260.0f, 16.0f, 7.0f, rgb(200, 60, 50));    // food bowl
    fill_ellipse(canvas, 186.8f, 257.0f, 11.0f, 3.0f, rgb(120, 80, 40));    // food
    fill_ellipse(canvas, 222.8f, 260.0f, 16.0f, 7.0f, rgb(60, 90, 200));    // water bowl
    fill_ellipse(canvas, 222.8f, 257.0f, 11.0f, 3.0f, rgb(150, 200, 245));  // water
    fill_rect(canvas, 546, 605, 60, 229, back_door_colour);                 // back door
    draw_window(canvas, 558, 75, 36, 40, night, weather);                            // its glass
    fill_ellipse(canvas, 596.0f, 150.0f, 4.0f, 4.0f, rgb(230, 200, 80));    // knob
}

void draw_laundry_room(Canvas& canvas, uint8_t night) {
    draw_laundry_room(canvas, night, Weather{});
}

void draw_laundry_room(Canvas& canvas, uint8_t night, const Weather& weather) {
    fill_rect(canvas, 0, 639, 0, floor_top - 1, rgb(215, 230, 220));  // wall
    draw_tiled_floor(canvas, 40, rgb(200, 205, 200), rgb(180, 185, 180));
    draw_door(canvas, 0);
    draw_window(canvas, 470, 40, 70, 55, night, weather);
    fill_rect(canvas, 100, 299, 70, 77, rgb(160, 120, 80));  // shelf
    fill_rect(canvas, 120, 141, 44, 69, rgb(60, 120, 200));  // tall box
    fill_rect(canvas, 160, 177, 50, 69, rgb(230, 120, 40));  // short box

    // The washing machine and the dryer share one shape, centred at a
    // quarter and at two fifths of the width.
    struct Machine {
        float place;
        uint32_t glass;
    };
    constexpr Machine machines[2] = {{0.25f, rgb(150, 200, 240)}, {0.4f, rgb(60, 60, 70)}};
    for (const Machine& m : machines) {
        const int32_t c = saturate_to_i32(m.place * static_cast<float>(canvas_width));
        const float cf = static_cast<float>(c);
        fill_rect(canvas, c - 45, c + 44, 130, 249, rgb(245, 245, 248));         // body
        fill_rect(canvas, c - 45, c + 44, 130, 143, rgb(210, 210, 215));         // control panel
        fill_ellipse(canvas, cf + 30.0f, 137.0f, 3.0f, 3.0f, rgb(60, 160, 60));  // lamp
        fill_ellipse(canvas, cf, 185.0f, 28.0f, 28.0f, rgb(150, 150, 160));      // door rim
        fill_ellipse(canvas, cf, 185.0f, 21.0f, 21.0f, m.glass);                 // glass
    }

    // Clothes first, so only their tops show above the basket's rim.
    fill_ellipse(canvas, 342.0f, 232.0f, 22.0f, 12.0f, rgb(200, 80, 80));
    fill_ellipse(canvas, 366.0f, 230.0f, 18.0f, 10.0f, rgb(80, 120, 200));
    fill_rect(canvas, 312, 391, 232, 263, rgb(200, 170, 110));  // basket
    for (int32_t i = 0; i < 7; ++i) {
        const float x = static_cast<float>(316 + 12 * i);
        stroke(canvas, x, 236.0f, x, 260.0f, 1.5f / 2.0f, rgb(160, 130, 80));  // slats
    }
}

void draw_bathroom(Canvas& canvas, uint8_t night) {
    draw_bathroom(canvas, night, Weather{});
}

void draw_bathroom(Canvas& canvas, uint8_t night, const Weather& weather) {
    fill_rect(canvas, 0, 639, 0, floor_top - 1, rgb(230, 235, 245));  // wall
    // Square wall tiles; the one-pixel gaps between them are the wall showing
    // through as grout. The last row reaches into the floor, which covers it.
    for (int32_t r = 0; r < 4; ++r) {
        for (int32_t t = 0; t < 22; ++t) {
            fill_rect(canvas, 30 * t, 30 * t + 28, 120 + 28 * r, 146 + 28 * r, rgb(205, 220, 235));
        }
    }
    draw_tiled_floor(canvas, 32, rgb(240, 240, 240), rgb(200, 210, 225));
    draw_door(canvas, 0);
    draw_window(canvas, 400, 30, 60, 50, night, weather);
    fill_rect(canvas, 162, 221, 40, 99, rgb(200, 225, 240));                 // mirror
    fill_rect(canvas, 158, 225, 36, 39, rgb(150, 150, 160));                 // bar above it
    fill_rect(canvas, 184, 199, 150, 229, rgb(240, 240, 245));               // sink pedestal
    fill_ellipse(canvas, 192.0f, 145.0f, 40.0f, 12.0f, rgb(245, 245, 250));  // basin
    fill_rect(canvas, 190, 193, 122, 137, rgb(170, 170, 180));               // tap
    fill_rect(canvas, 321, 420, 256, 269, rgb(120, 170, 140));               // bath mat
    fill_rect(canvas, 459, 628, 160, 247, rgb(250, 250, 252));               // bathtub
    fill_rect(canvas, 459, 628, 156, 163, rgb(220, 220, 228));               // its rim
    fill_rect(canvas, 459, 628, 30, 33, rgb(170, 170, 180));                 // curtain rod
    for (int32_t k = 0; k < 5; ++k) {
        fill_rect(canvas, 459 + 10 * k, 466 + 10 * k, 34, 153, rgb(250, 200, 210));  // curtain
    }
    fill_rect(canvas, 614, 617, 40, 69, rgb(170, 170, 180));  // shower pipe
}

}  // namespace tw
