/*
 * Paints two fixed backdrops, the pet store and the vet's examination room, each covering the
 * canvas with wall then floor before its fixtures. Every helper paints back to front, because a
 * later fill covers an earlier one: the shelves go before the counter, and the cabinet and table
 * go before the vet who stands in front of them. Nothing depends on state, so each call paints the
 * same pixels.
 */
#include "picture/store_and_vet.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "picture/props.h"

namespace tw {

namespace {

// Indexed modulo 6 by shelf place, so with nine places the colours repeat from the seventh package
// on: place 6 takes index 0 again.
constexpr std::array<uint32_t, 6> store_package_colors{rgb(200, 60, 50),  rgb(60, 120, 200),
                                                       rgb(230, 180, 60), rgb(90, 160, 90),
                                                       rgb(170, 90, 170), rgb(240, 120, 40)};
constexpr uint32_t shelf_wood = rgb(140, 100, 60);

// Places on a shelf, 41 apart.
constexpr int32_t shelf_places = 9;

// Three shelves 55 apart, each full; each board goes down before what stands
// on it.
void draw_shelves(Canvas& canvas) {
    fill_rect(canvas, 20, 399, 80, 85, shelf_wood);
    for (int32_t i = 0; i < shelf_places; ++i) {
        // Place i spans x 30+41i to 59+41i, 30 wide with an 11 gap, so place 8 ends at 387, inside
        // the board's 399. The bottom at 79 sits just above the board's top at 80.
        fill_rect(canvas, 30 + 41 * i, 59 + 41 * i, 42, 79, store_package_colors[i % 6]);
        fill_rect(canvas, 34 + 41 * i, 55 + 41 * i, 52, 61, rgb(250, 250, 240));  // label
    }
    fill_rect(canvas, 20, 399, 135, 140, shelf_wood);
    for (int32_t i = 0; i < shelf_places; ++i)
        fill_rect(canvas, 32 + 41 * i, 57 + 41 * i, 111, 134, store_package_colors[(i + 2) % 6]);
    fill_rect(canvas, 20, 399, 190, 195, shelf_wood);
    // The toy kinds in their order, as many as the shelf has places for.
    for (int32_t i = 0; i < std::min(shelf_places, static_cast<int32_t>(toy_kind_count)); ++i)
        draw_toy(canvas, static_cast<ToyKind>(i), static_cast<float>(45 + 41 * i), 180.0f);
}

void draw_counter(Canvas& canvas) {
    fill_rect(canvas, 450, 619, 140, 229, rgb(150, 110, 80));   // front
    fill_rect(canvas, 445, 624, 135, 142, rgb(110, 80, 55));    // top
    fill_rect(canvas, 520, 569, 105, 134, rgb(60, 60, 70));     // till
    fill_rect(canvas, 528, 561, 110, 119, rgb(140, 220, 140));  // its display
    const uint32_t paw = rgb(120, 80, 50);
    // A pad with four toes above it, mirrored about x 560: 546 with 574 and 555 with 565.
    fill_ellipse(canvas, 560.0f, 45.0f, 16.0f, 13.0f, paw);
    fill_ellipse(canvas, 546.0f, 29.0f, 5.0f, 6.0f, paw);
    fill_ellipse(canvas, 555.0f, 23.0f, 5.0f, 6.0f, paw);
    fill_ellipse(canvas, 565.0f, 23.0f, 5.0f, 6.0f, paw);
    fill_ellipse(canvas, 574.0f, 29.0f, 5.0f, 6.0f, paw);
}

void draw_vet(Canvas& canvas) {
    const uint32_t skin = rgb(220, 170, 130);
    // The legs go first, so the coat covers their tops from y 160 to 169.
    stroke(canvas, 430.0f, 160.0f, 430.0f, 260.0f, 6.0f, rgb(60, 70, 110));
    stroke(canvas, 442.0f, 160.0f, 442.0f, 260.0f, 6.0f, rgb(60, 70, 110));
    fill_rect(canvas, 418, 453, 80, 169, rgb(250, 250, 250));                 // coat
    // Runs from the shoulder to the hand at (403, 154), which lies within the table top's band of
    // y 150 to 161.
    stroke(canvas, 424.0f, 90.0f, 404.0f, 150.0f, 4.5f, rgb(245, 245, 245));  // sleeve
    fill_ellipse(canvas, 403.0f, 154.0f, 5.0f, 5.0f, skin);                   // hand on the table
    fill_rect(canvas, 432, 441, 66, 81, skin);                                // neck
    fill_ellipse(canvas, 436.0f, 54.0f, 14.0f, 16.0f, skin);
    fill_ellipse(canvas, 436.0f, 42.0f, 15.0f, 8.0f, rgb(60, 40, 30));     // hair
    stroke(canvas, 426.0f, 82.0f, 432.0f, 120.0f, 1.0f, rgb(40, 40, 40));  // stethoscope
    stroke(canvas, 446.0f, 82.0f, 440.0f, 120.0f, 1.0f, rgb(40, 40, 40));
    fill_ellipse(canvas, 436.0f, 122.0f, 4.0f, 4.0f, rgb(150, 150, 160));
}

}  // namespace

void draw_pet_store(Canvas& canvas) {
    fill_rect(canvas, 0, 639, 0, 229, rgb(235, 240, 225));    // wall
    fill_rect(canvas, 0, 639, 230, 299, rgb(200, 200, 190));  // floor
    // Ten seams, each two pixels wide and 64 apart, from x 0 to the last at 576.
    for (int32_t k = 0; k < 10; ++k)
        fill_rect(canvas, 64 * k, 64 * k + 1, 230, 299, rgb(180, 180, 170));
    draw_shelves(canvas);
    draw_counter(canvas);
}

void draw_vet_room(Canvas& canvas) {
    fill_rect(canvas, 0, 639, 0, 229, rgb(215, 235, 235));    // wall
    fill_rect(canvas, 0, 639, 230, 299, rgb(190, 205, 210));  // floor
    // Both bars centre on x 87.5 and y 64.5: the upright is 16 wide and 50 tall, the crossbar 50
    // wide and 16 tall.
    fill_rect(canvas, 80, 95, 40, 89, rgb(210, 40, 40));      // red cross
    fill_rect(canvas, 63, 112, 57, 72, rgb(210, 40, 40));
    fill_rect(canvas, 500, 599, 60, 229, rgb(240, 240, 240));  // cabinet
    fill_rect(canvas, 548, 550, 60, 229, rgb(180, 180, 180));
    fill_rect(canvas, 500, 599, 140, 142, rgb(180, 180, 180));
    fill_rect(canvas, 330, 469, 150, 161, rgb(170, 180, 190));  // table top
    // The leg spans x 395 to 404, under the table's middle at 399.5.
    fill_rect(canvas, 395, 404, 162, 229, rgb(120, 130, 140));  // its leg
    draw_vet(canvas);
}

}  // namespace tw
