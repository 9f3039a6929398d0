#include "picture/backdrops.h"
#include "picture/palette.h"

namespace tw {

void draw_window(Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t night) {
    const bool dark = (night & 1) != 0;
    const int64_t left = x;
    const int64_t top = y;
    const int64_t width = w;
    const int64_t height = h;
    fill_rect_wide(canvas, left - 4, left + width + 3, top - 4, top + height + 3, frame_white);
    fill_rect_wide(canvas, left, left + width - 1, top, top + height - 1,
                   dark ? night_sky : day_sky);
    if (dark) {
        fill_ellipse(canvas, static_cast<float>(left + width - 18), static_cast<float>(top + 16),
                     9.0f, 9.0f, moon_colour);
    } else {
        fill_ellipse(canvas, static_cast<float>(left + width - 20), static_cast<float>(top + 18),
                     11.0f, 11.0f, sun_colour);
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

}  // namespace tw
