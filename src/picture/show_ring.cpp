#include "picture/show_ring.h"

#include <array>

#include "picture/scene.h"

namespace tw {

namespace {

// By show kind: dog show blue, trick contest pink, cat show green.
constexpr std::array<uint32_t, 3> show_ring_colors{rgb(60, 90, 200), rgb(200, 80, 160),
                                                   rgb(120, 170, 90)};
constexpr std::array<uint32_t, 4> spectator_shirt_colors{rgb(200, 60, 60), rgb(60, 120, 200),
                                                         rgb(90, 160, 90), rgb(230, 180, 60)};
constexpr std::array<uint32_t, 5> spectator_head_colors{rgb(235, 190, 150), rgb(200, 150, 110),
                                                        rgb(150, 100, 70), rgb(240, 205, 170),
                                                        rgb(110, 75, 50)};

// Back row first, so each row's heads cover the shirts behind them; the
// middle row sits half a seat to the right.
void draw_spectators(Canvas& canvas) {
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t s = 0; s < 22; ++s) {
            const int32_t cx = 15 + 29 * s + (r == 1 ? 14 : 0);
            const int32_t cy = 120 + 24 * r;
            fill_rect(canvas, cx - 10, cx + 9, cy + 6, cy + 23,
                      spectator_shirt_colors[static_cast<size_t>((r + s) % 4)]);
            fill_ellipse(canvas, static_cast<float>(cx), static_cast<float>(cy), 9.0f, 10.0f,
                         spectator_head_colors[static_cast<size_t>((3 * s + r) % 5)]);
        }
    }
}

void draw_judge(Canvas& canvas) {
    stroke(canvas, 422.4f, 160.0f, 422.4f, 260.0f, 6.0f, rgb(40, 40, 60));
    stroke(canvas, 434.4f, 160.0f, 434.4f, 260.0f, 6.0f, rgb(40, 40, 60));
    fill_rect(canvas, 410, 445, 90, 165, rgb(50, 50, 70));                  // jacket
    fill_rect(canvas, 423, 432, 76, 91, rgb(220, 170, 130));                // neck
    fill_ellipse(canvas, 428.4f, 64.0f, 14.0f, 16.0f, rgb(220, 170, 130));  // head
    fill_ellipse(canvas, 428.4f, 52.0f, 15.0f, 8.0f, rgb(150, 150, 150));   // hair
    fill_rect(canvas, 392, 411, 112, 137, rgb(180, 140, 90));               // clipboard
    fill_rect(canvas, 395, 408, 116, 133, rgb(250, 250, 250));              // its paper
}

}  // namespace

void draw_show_ring(Canvas& canvas, uint8_t kind, uint8_t level) {
    const uint8_t k = clamped_show_kind(kind);
    const int32_t l = clamped_show_level(level);
    fill_rect(canvas, 0, 639, 0, 229, rgb(235, 225, 205));  // wall
    draw_spectators(canvas);
    fill_rect(canvas, 170, 469, 20, 69, show_ring_colors[k]);  // banner
    for (int32_t i = 0; i <= l; ++i)
        fill_ellipse(canvas, static_cast<float>(320 - 18 * l + 36 * i), 45.0f, 11.0f, 11.0f,
                     rgb(255, 225, 90));
    fill_rect(canvas, 0, 639, 190, 299, rgb(60, 140, 70));    // ring floor
    fill_rect(canvas, 0, 639, 186, 189, rgb(240, 240, 240));  // rail
    for (int32_t k8 = 0; k8 <= 8; ++k8)                       // posts; the ninth lies past the edge
        fill_rect(canvas, 80 * k8, 80 * k8 + 5, 170, 191, rgb(180, 140, 90));
    draw_judge(canvas);
}

}  // namespace tw
