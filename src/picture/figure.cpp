#include "picture/figure.h"

#include <variant>

namespace tw {

std::optional<ToyKind> toy_in_play(const Pet& pet) {
    const Playing* playing = std::get_if<Playing>(&pet.activity);
    if (playing == nullptr || playing->with_toy == 0) return std::nullopt;
    if (playing->toy >= pet.supplies.toys.size()) return std::nullopt;
    return pet.supplies.toys[playing->toy].kind;
}

void draw_sleep_mark(Canvas& canvas, float zx, float zy, float size) {
    const uint32_t white = rgb(250, 250, 255);
    stroke(canvas, zx, zy, zx + size, zy, 1.0f, white);
    stroke(canvas, zx + size, zy, zx, zy + size, 1.0f, white);
    stroke(canvas, zx, zy + size, zx + size, zy + size, 1.0f, white);
}

}  // namespace tw
