#pragma once
// The two errands away from home: the pet store and the vet's examination
// room. Both are fixed: whoever comes and whatever happens there.
#include "picture/canvas.h"

namespace tw {

// Shelves of food bags, boxes and toys on the left, the counter and till
// under a paw-print sign on the right. Paints the whole canvas.
void draw_pet_store(Canvas& canvas);

// A red cross, a cabinet, the examination table and the vet. Paints the
// whole canvas.
void draw_vet_room(Canvas& canvas);

}  // namespace tw
