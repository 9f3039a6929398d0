#pragma once
// Where an odd job takes the pet: the street (walking the neighbor's dog),
// a living room, the bath, or the park.
#include <cstdint>

#include "picture/canvas.h"
#include "picture/scene.h"

namespace tw {

// The puppy training class and handing out flyers.
bool job_in_park(OddJob job);

// Paints the whole canvas with the place of the job (clamped to the table).
// A job's living room is the bare backdrop: none of the house's fixtures.
void draw_odd_job_place(Canvas& canvas, const Scene& scene, OddJob job);

// The park: lawn, path, three trees and a bench; by night a dark sky and
// no sun. Nothing in it moves.
void draw_park(Canvas& canvas, uint8_t night);

}  // namespace tw
