#pragma once
// A thunderstorm in the picture: rain falling through a box of the canvas
// (the whole picture outdoors, a window's glass indoors) and the lightning.
#include <cstdint>

#include "picture/canvas.h"

namespace tw {

// Pixels x left..left + width - 1, y top..top + height - 1.
struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The storm outside, passed to every window; `t` is the animation clock.
struct Weather {
    bool storm = false;
    double t = 0;
};

inline constexpr uint32_t rain_colour = rgb(170, 190, 230);

// Streaks falling through the box, as many as `streaks`, moving with the
// clock t (seconds). Nothing is drawn outside the box.
void draw_rain(Canvas& canvas, PixelRect box, int32_t streaks, double t);

// Lightning shows for 0.3 of every 4 / 1.3 seconds.
bool lightning_flashes(double t);

// The bolt from the sky outdoors.
void draw_lightning(Canvas& canvas);

// A small bolt inside a window's glass.
void draw_lightning_in(Canvas& canvas, PixelRect pane);

// Every pixel lightened, as a room lit by the flash through its window.
void light_up(Canvas& canvas);

}  // namespace tw
