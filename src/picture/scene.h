#pragma once
// The picture's scene: everything the picture needs besides the pets
// themselves. The game tick moves the clocks, the facing and night; painting
// copies the house's state in before every draw.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pet/pet.h"
#include "picture/canvas.h"

namespace tw {

// Marks in `crates_by_room`, combined with OR.
inline constexpr uint8_t crate_mark_dog_open = 1;
inline constexpr uint8_t crate_mark_cat = 2;
inline constexpr uint8_t crate_mark_dog_shut = 4;

struct Scene {
    // Double, so the animation never freezes in a game left running for days.
    double anim_time = 0;
    double walk_scroll = 0;  // pixels the street has scrolled
    uint8_t scratching_post = 0;
    uint8_t has_litter_box = 0;
    uint8_t bedroom_door_closed = 0;
    uint8_t litter_box_dirty = 0;
    uint8_t bathroom_door_closed = 0;
    Room litter_box_room = Room::living_room;
    uint8_t gate_shown = 0;  // 0 none, 1 pet gate, 2 extra-tall pet gate
    std::array<uint8_t, room_count> crates_by_room{};
    uint8_t facing_right = 1;
    uint8_t night = 0;
    // The household's toys, copied in by painting: a pet's own lent toys are
    // empty outside an action, and a playing pet's toy is looked up here.
    std::vector<Toy> toys;
};

// Show kinds and show levels past their tables count as the last row (the
// cat show, the national level), as the game's own show code reads them.
inline uint8_t clamped_show_kind(uint8_t kind) {
    return std::min<uint8_t>(kind, show_kind_count - 1);
}
inline uint8_t clamped_show_level(uint8_t level) {
    return std::min<uint8_t>(level, 3);
}

// Where the picture of a pet is set, by what it is doing. A job's room is a
// living room or the bath.
enum class ScenePlace : uint8_t {
    walk,        // the street, on the pet's own walk
    job_street,  // the street, walking the neighbor's dog
    job_room,
    job_park,
    show_ring,
    pet_store,
    vet,
    home,  // its room, or the bath while it is bathed
    count,  // not a place: how many there are
};
ScenePlace scene_place(const Pet& pet);

// Paints the whole canvas anew: the place, the figures, what goes over them,
// and by night the shading. Reads only its arguments and changes nothing.
// Draws the shown pet where it is, with the other pets that share its place.
void draw_scene(Canvas& canvas, const Pet& shown, std::span<const Pet* const> others,
                const Scene& scene);

enum class NightShade : uint8_t { none, indoors, outdoors };

// The picture as painted frame after frame, with what it was before the
// night's shading. Shading every pixel is most of a frame's cost by night,
// while from one frame to the next only a few rows change (a tail, a
// drifting "Z"), so only those are shaded again.
struct PaintedScene {
    Canvas canvas;      // the picture to show
    Canvas drawn;       // scratch: this frame before the shading
    Canvas last_drawn;  // the last frame before the shading, when `shaded` isn't none
    NightShade shaded = NightShade::none;  // how `canvas` was shaded from `last_drawn`
};

// Paints `painted.canvas` as draw_scene would, to the same pixels.
void paint_scene(PaintedScene& painted, const Pet& shown, std::span<const Pet* const> others,
                 const Scene& scene);

}  // namespace tw
