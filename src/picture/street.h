#pragma once
// The street of every walk: houses and trees scrolling past a walker who
// holds the leash.
#include "picture/canvas.h"
#include "picture/scene.h"

namespace tw {

// Where the walker's leash hand holds both leashes.
inline constexpr float leash_hand_x = 384.8f;
inline constexpr float leash_hand_y = 160.0f;

// Paints the whole canvas. `moving` swings the walker's legs and back arm;
// the scroll comes from the scene whether or not the walk moves.
void draw_street(Canvas& canvas, const Scene& scene, bool moving);

}  // namespace tw
