#pragma once
// The show ring: spectators, the banner of the show's kind with a gold disc
// per level, the ring's rail and the judge. Fixed for a kind and level.
#include <cstdint>

#include "picture/canvas.h"

namespace tw {

// Paints the whole canvas. Kinds above the cat show and levels above the
// national one count as those.
void draw_show_ring(Canvas& canvas, uint8_t kind, uint8_t level);

}  // namespace tw
