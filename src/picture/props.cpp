#include "picture/props.h"

namespace tw {

void draw_crate_frame(Canvas&, float, float, float, float, uint32_t, bool, bool) {}

void draw_pet_crate(Canvas&, const Pet&, float, float, bool) {}

float crate_spot_x(Room) {
    return 0;
}

void draw_empty_crate(Canvas&, Room, bool, bool) {}

void draw_pet_gate(Canvas&, float, GateKind) {}

void draw_toy(Canvas&, uint64_t, float, float) {}

void draw_bath_backdrop(Canvas&) {}

void draw_bathtub(Canvas&, float, float, double) {}

}  // namespace tw
