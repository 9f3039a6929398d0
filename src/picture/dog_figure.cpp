#include "picture/dog_figure.h"

namespace tw {

FigureAnchors draw_dog(Canvas&, const Pet&, double, bool, float x, float y) {
    return {x, y, x, y};
}

void draw_dog_head(Canvas&, float, float, float, float, uint32_t, uint32_t, uint32_t, bool, bool) {}

bool dog_tail_wags(const Pet&) {
    return true;
}

}  // namespace tw
