#pragma once
// The picture's scene: everything the picture needs besides the pets
// themselves. The game tick moves the clocks, the facing and night; painting
// copies the house's state in before every draw.

#include <array>
#include <cstdint>
#include <span>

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
};

// Draws the shown pet where it is, with the other pets that share its place.
void draw_scene(Canvas& canvas, const Pet& shown, std::span<const Pet* const> others,
                const Scene& scene);

}  // namespace tw
