#include "picture/odd_job_scene.h"

#include "pet/shows/odd_job_table.h"
#include "picture/backdrops.h"
#include "picture/palette.h"
#include "picture/props.h"
#include "picture/street.h"

namespace tw {

// Picks an odd job's backdrop from the place its entry in odd_job_info records, and paints the
// park. job_in_park reads the same entry, so it agrees with the park case of draw_odd_job_place.
// The living-room case passes only the night value.
bool job_in_park(OddJob job) {
    return odd_job_info(job).place == OddJobPlace::park;
}

void draw_odd_job_place(Canvas& canvas, const Scene& scene, OddJob job) {
    switch (odd_job_info(job).place) {
        case OddJobPlace::street:
            draw_street(canvas, scene, true);
            return;
        case OddJobPlace::bath:
            draw_bath_backdrop(canvas);
            return;
        case OddJobPlace::park:
            draw_park(canvas, scene.night);
            return;
        case OddJobPlace::living_room:  // pet-sitting, feeding a neighbor's cat, the cat room
            draw_living_room(canvas, scene.night);
            return;
    }
}

void draw_park(Canvas& canvas, uint8_t night) {
    // Only the low bit of night selects the dark sky and hides the sun.
    const bool dark = (night & 1) != 0;
    fill_rect(canvas, 0, 639, 0, 229, dark ? night_sky : day_sky);
    if (!dark) fill_ellipse(canvas, 90.0f, 45.0f, 22.0f, 22.0f, sun_colour);
    // The lawn overlaps the lower sky from y 140, and the path is painted over the lawn.
    fill_rect(canvas, 0, 639, 140, 299, rgb(100, 175, 80));   // lawn
    fill_rect(canvas, 0, 639, 240, 269, rgb(210, 190, 150));  // path
    // Three trees, each with an 18-px trunk from y 90 whose top is hidden under a canopy centred
    // at y 80.
    for (const int32_t c : {60, 300, 560}) {
        fill_rect(canvas, c - 9, c + 8, 90, 159, rgb(110, 75, 45));
        fill_ellipse(canvas, static_cast<float>(c), 80.0f, 45.0f, 40.0f, rgb(60, 135, 60));
    }
    const uint32_t wood = rgb(140, 95, 55);
    fill_rect(canvas, 380, 489, 170, 177, wood);  // seat
    fill_rect(canvas, 380, 489, 150, 155, wood);  // back
    // Bench legs hanging from the seat at y 178.
    fill_rect(canvas, 388, 393, 178, 207, rgb(90, 90, 90));
    fill_rect(canvas, 476, 481, 178, 207, rgb(90, 90, 90));
}

}  // namespace tw
