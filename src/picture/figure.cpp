/*
 * Helpers shared by the dog and cat figures. Each figure measures its extent by folding its shapes
 * into a ReachBox with reach_ellipse, reach_stroke, reach_toy and reach_sleep_mark, then turns the
 * box into a FigureReach with reach_of. pose_reach picks the species' own measure, and
 * figure_reach applies it to the pose the pet's activity calls for. toy_in_play tells a figure
 * which toy to draw, and draw_sleep_mark paints the "Z" over a sleeper.
 */
#include "picture/figure.h"

#include <algorithm>
#include <variant>

#include "pet/tricks.h"
#include "picture/cat_figure.h"
#include "picture/dog_figure.h"

namespace tw {

std::optional<ToyKind> toy_in_play(const Pet& pet) {
    const Playing* playing = std::get_if<Playing>(&pet.activity);
    // A with_toy of 0 means no toy. The index is checked against the lent toys so a stale index
    // yields none rather than reading past the list.
    if (playing == nullptr || playing->with_toy == 0) return std::nullopt;
    if (playing->toy >= pet.supplies.toys.size()) return std::nullopt;
    return pet.supplies.toys[playing->toy].kind;
}

// Grows the box only left, right and upward (y grows downward, so up is min_y). The box has no
// lower edge, and since it starts at zero the anchor point is always inside it.
void reach_ellipse(ReachBox& box, float cx, float cy, float rx, float ry) {
    box.min_x = std::min(box.min_x, cx - rx);
    box.max_x = std::max(box.max_x, cx + rx);
    box.min_y = std::min(box.min_y, cy - ry);
}

void reach_stroke(ReachBox& box, float x0, float y0, float x1, float y1, float radius) {
    // Covering both round ends is enough, because the box is axis-aligned and the segment lies
    // between them.
    reach_ellipse(box, x0, y0, radius, radius);
    reach_ellipse(box, x1, y1, radius, radius);
}

void reach_toy(ReachBox& box, float x, float y) {
    // The rope's knots reach furthest across, the duck's head highest.
    reach_ellipse(box, x, y, 19.0f, 11.0f);
}

// Both ends of the climb are added, and the box spans everything between them. Example: zx 10,
// lowest_zy -50, size 8 gives centres (14, -46) and (14, -76) with radius 5, so min_y becomes -81.
void reach_sleep_mark(ReachBox& box, float zx, float lowest_zy, float size) {
    // It climbs 30 pixels; its strokes are a pixel wide either side.
    reach_ellipse(box, zx + size / 2.0f, lowest_zy + size / 2.0f, size / 2.0f + 1.0f,
                  size / 2.0f + 1.0f);
    reach_ellipse(box, zx + size / 2.0f, lowest_zy - 30.0f + size / 2.0f, size / 2.0f + 1.0f,
                  size / 2.0f + 1.0f);
}

FigureReach reach_of(const ReachBox& box) {
    return {-box.min_x + 0.5f, box.max_x + 0.5f, -box.min_y + 0.5f};
}

// Any species other than cat is measured as a dog.
FigureReach pose_reach(const Pet& pet, PetPose pose, bool facing_right) {
    return pet.species == Species::cat ? cat_reach(pet, pose, facing_right)
                                       : dog_reach(pet, pose, facing_right);
}

FigureReach figure_reach(const Pet& pet, bool facing_right) {
    return pose_reach(pet, pose_for_picture(pet), facing_right);
}

void draw_sleep_mark(Canvas& canvas, float zx, float zy, float size) {
    const uint32_t white = rgb(250, 250, 255);
    // The top bar, the diagonal from top right to bottom left, then the bottom bar, together
    // forming the Z; the 1-pixel width does not scale.
    stroke(canvas, zx, zy, zx + size, zy, 1.0f, white);
    stroke(canvas, zx + size, zy, zx, zy + size, 1.0f, white);
    stroke(canvas, zx, zy + size, zx + size, zy + size, 1.0f, white);
}

}  // namespace tw
