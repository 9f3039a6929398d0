/*
 * Paints the street of a walk: the sky, then houses with their trees, then the verge and pavement,
 * then the walker on top. One whole-number scroll taken from walk_scroll drives both bands: houses
 * move one pixel per unit and pavement joints two, each wrapped so its pattern repeats. The walker
 * stays in place, and only his leg and arm swing depends on moving and the animation time.
 */
#include "picture/street.h"

#include <array>

#include "picture/palette.h"
#include "picture/scene_clock.h"

namespace tw {

namespace {

constexpr std::array<uint32_t, 3> house_colors{rgb(200, 120, 100), rgb(180, 190, 210),
                                               rgb(230, 210, 150)};
constexpr int64_t houses_every = 900;  // the five house slots wrap after this much scroll
constexpr int64_t joints_every = 800;  // the joints move twice as fast and wrap after 400
constexpr uint32_t skin = rgb(235, 190, 150);

void draw_houses(Canvas& canvas, int64_t scroll) {
    // Five slots 180 apart fill the 900-unit period exactly, so the row repeats with no gap as the
    // shift grows.
    const int64_t shift = wrap(scroll, houses_every);
    for (int64_t i = 0; i < 5; ++i) {
        const auto hx = static_cast<int32_t>(wrap(180 * i - shift, houses_every));
        fill_rect(canvas, hx - 120, hx - 11, 90, 189, house_colors[static_cast<size_t>(i % 3)]);
        fill_rect(canvas, hx - 80, hx - 55, 140, 189, rgb(110, 80, 60));  // front door
        fill_rect(canvas, hx - 125, hx - 6, 80, 91, rgb(120, 70, 60));    // roof
        fill_rect(canvas, hx + 20, hx + 29, 140, 199, rgb(110, 75, 45));  // tree trunk
        fill_ellipse(canvas, static_cast<float>(hx + 25), 125.0f, 28.0f, 30.0f,
                     rgb(60, 140, 60));  // tree crown
    }
}

void draw_pavement(Canvas& canvas, int64_t scroll) {
    fill_rect(canvas, 0, 639, 190, 219, rgb(100, 175, 80));  // grass verge over the trunks' feet
    fill_rect(canvas, 0, 639, 220, 299, rgb(190, 190, 190));
    // Halving the period before doubling keeps the shift below 800 while the joints move two
    // pixels per unit: a scroll of 150 gives a shift of 300.
    const int64_t shift = 2 * wrap(scroll, joints_every / 2);
    for (int64_t j = 0; j < 10; ++j) {
        const auto jx = static_cast<int32_t>(wrap(80 * j - shift, joints_every));
        // Ten joints 80 apart fill the 800 period, each a two-pixel line.
        fill_rect(canvas, jx - 80, jx - 79, 220, 299, rgb(150, 150, 150));
    }
}

// The walker stands still while the street scrolls; s swings the legs.
void draw_walker(Canvas& canvas, float s) {
    stroke(canvas, 396.8f, 150.0f, 396.8f + s, 270.0f, 6.0f, rgb(50, 60, 110));
    stroke(canvas, 406.8f, 150.0f, 406.8f - s, 270.0f, 6.0f, rgb(45, 55, 100));
    fill_ellipse(canvas, 399.8f + s, 272.0f, 9.0f, 4.0f, rgb(40, 40, 40));
    fill_ellipse(canvas, 409.8f - s, 272.0f, 9.0f, 4.0f, rgb(40, 40, 40));
    fill_rect(canvas, 386, 417, 78, 157, rgb(60, 130, 90));  // shirt
    // The back hand moves the same way as the second leg but 0.6 as far: s of 10 puts it at 408.8.
    const float back_hand_x = 414.8f - 0.6f * s;
    stroke(canvas, 410.8f, 86.0f, back_hand_x, 150.0f, 4.5f, rgb(55, 120, 85));
    fill_ellipse(canvas, back_hand_x, 154.0f, 5.0f, 5.0f, skin);
    fill_rect(canvas, 397, 406, 64, 79, skin);                                    // neck
    fill_ellipse(canvas, 402.8f, 52.0f, 15.0f, 17.0f, skin);                      // head
    fill_ellipse(canvas, 400.8f, 40.0f, 16.0f, 9.0f, rgb(90, 60, 40));            // hair
    fill_ellipse(canvas, 393.8f, 52.0f, 2.0f, 2.0f, rgb(20, 20, 20));             // eye
    // Ends at the shared leash hand point from street.h, so leashes drawn elsewhere meet this
    // hand.
    stroke(canvas, 392.8f, 86.0f, leash_hand_x, 156.0f, 4.5f, rgb(60, 130, 90));  // leash arm
    fill_ellipse(canvas, leash_hand_x, leash_hand_y, 6.0f, 6.0f, skin);
}

}  // namespace

void draw_street(Canvas& canvas, const Scene& scene, bool moving) {
    // Only the low bit of night picks the sky, so any odd value paints the night sky.
    fill_rect(canvas, 0, 639, 0, 229, (scene.night & 1) ? night_sky : day_sky);
    const int64_t scroll = clock_whole(scene.walk_scroll);
    draw_houses(canvas, scroll);
    // The pavement has to follow the houses, since its verge hides the trunks' lower ends down to
    // y 199.
    draw_pavement(canvas, scroll);
    // When the walk is still, s is 0, so the legs stand straight and the back hand rests at 414.8.
    draw_walker(canvas, moving ? 10.0f * wave(6.0, scene.anim_time) : 0.0f);
}

}  // namespace tw
