#pragma once
// A pet at home: its room with the house's state drawn over it (an accident,
// shut doors, the post, the gate, empty crates, the litter box, the props of
// a random event), or the bath while it is being bathed.
#include "picture/canvas.h"
#include "picture/scene.h"

namespace tw {

bool being_bathed(const Pet& pet);

// Paints the whole canvas with the shown pet's place at home.
void draw_home_scene(Canvas& canvas, const Pet& pet, const Scene& scene);

}  // namespace tw
