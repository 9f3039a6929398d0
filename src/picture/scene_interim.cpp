#include "picture/backdrops.h"
#include "picture/scene.h"

namespace tw {

// Interim: the scene composer comes later. Until then the picture is the
// backdrop of the shown pet's room (the back yard outdoors), day or night.
void draw_scene(Canvas& canvas, const Pet& shown, std::span<const Pet* const>, const Scene& scene) {
    switch (shown.room) {
        case Room::bedroom:
            draw_bedroom(canvas, scene.night);
            return;
        case Room::living_room:
            draw_living_room(canvas, scene.night);
            return;
        case Room::kitchen:
            draw_kitchen(canvas, scene.night);
            return;
        case Room::back_yard:
            draw_back_yard(canvas, scene.night);
            return;
        case Room::laundry_room:
            draw_laundry_room(canvas, scene.night);
            return;
        case Room::bathroom:
            draw_bathroom(canvas, scene.night);
            return;
    }
    draw_living_room(canvas, scene.night);
}

}  // namespace tw
