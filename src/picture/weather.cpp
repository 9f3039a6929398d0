/*
 * Weather over the picture: rain streaks kept inside a box, a timed lightning flash, a bolt in the
 * corner or inside a window pane, and a brightening of the canvas. lightning_flashes(t) tells the
 * caller when to draw a bolt and call light_up. light_up only lifts pixels already painted, so
 * anything drawn after it stays unlit.
 */
#include "picture/weather.h"

#include <array>
#include <cmath>

#include "picture/scene_clock.h"

namespace tw {

namespace {

constexpr uint32_t bolt_colour = rgb(255, 240, 120);

// A disc of radius 0.75 sets only pixels within 1.25 of its centre, so a
// centre this far inside the box keeps it inside.
bool inside(PixelRect box, float x, float y) {
    const auto left = static_cast<float>(box.left);
    const auto top = static_cast<float>(box.top);
    return x >= left + 0.75f && x <= left + static_cast<float>(box.width) - 0.75f &&
           y >= top + 0.75f && y <= top + static_cast<float>(box.height) - 0.75f;
}

}  // namespace

void draw_rain(Canvas& canvas, PixelRect box, int32_t streaks, double t) {
    // Returning here keeps the wraps below from using a zero or negative width or height.
    if (box.width <= 0 || box.height <= 0) return;
    // Offsets drift 220 pixels a second across and 300 down, wrapped into the box.
    const int64_t a = wrap(clock_whole(220.0 * t), box.width);
    const int64_t b = wrap(clock_whole(300.0 * t), box.height);
    for (int64_t i = 0; i < streaks; ++i) {
        // The steps of 53 and 37 scatter the streak starts, and wrapping keeps every start inside
        // the box.
        const auto x0 = static_cast<float>(box.left + wrap(53 * i + a, box.width));
        const auto y0 = static_cast<float>(box.top + wrap(37 * i + b, box.height));
        // Twenty dots along a segment 4 left and 12 down. Dots too near an edge are skipped, so
        // streaks at the border are cut rather than wrapped.
        for (int j = 0; j <= 19; ++j) {
            const float u = static_cast<float>(j) / 19.0f;
            const float x = x0 - 4.0f * u;
            const float y = y0 + 12.0f * u;
            if (inside(box, x, y)) fill_ellipse(canvas, x, y, 0.75f, 0.75f, rain_colour);
        }
    }
}

bool lightning_flashes(double t) {
    // Period 4/1.3, about 3.08 seconds, of which the first 0.3/1.3, about 0.23 seconds, flashes.
    return std::fmod(1.3 * t, 4.0) < 0.3;
}

void draw_lightning(Canvas& canvas) {
    // A fixed zigzag near the top-left corner, from (90, 0) down to (65, 95).
    stroke(canvas, 90.0f, 0.0f, 70.0f, 40.0f, 2.0f, bolt_colour);
    stroke(canvas, 70.0f, 40.0f, 95.0f, 40.0f, 2.0f, bolt_colour);
    stroke(canvas, 95.0f, 40.0f, 65.0f, 95.0f, 2.0f, bolt_colour);
}

void draw_lightning_in(Canvas& canvas, PixelRect pane) {
    const auto x = static_cast<float>(pane.left);
    const auto y = static_cast<float>(pane.top);
    const auto w = static_cast<float>(pane.width);
    const auto h = static_cast<float>(pane.height);
    // Kept 1.5 pixels inside the glass, the bolt's own half width.
    stroke(canvas, x + 0.55f * w, y + 2.0f, x + 0.35f * w, y + 0.45f * h, 1.5f, bolt_colour);
    stroke(canvas, x + 0.35f * w, y + 0.45f * h, x + 0.6f * w, y + 0.45f * h, 1.5f, bolt_colour);
    // Ends 3 pixels above the pane's bottom, one and a half bolt half widths.
    stroke(canvas, x + 0.6f * w, y + 0.45f * h, x + 0.3f * w, y + h - 3.0f, 1.5f, bolt_colour);
}

void light_up(Canvas& canvas) {
    std::array<uint32_t, 256> lit{};
    for (uint32_t c = 0; c < 256; ++c)
        lit[c] = c + (255 - c) * 2 / 5;
    // Each of the three low bytes goes through the table on its own.
    for (uint32_t& pixel : canvas.pixels)
        pixel = lit[(pixel >> 16) & 0xFFu] << 16 | lit[(pixel >> 8) & 0xFFu] << 8 |
                lit[pixel & 0xFFu];
}

}  // namespace tw
