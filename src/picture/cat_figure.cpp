#include "picture/cat_figure.h"

namespace tw {

CatLook cat_look(const Pet&, bool facing_right) {
    CatLook look;
    look.H = facing_right ? 1.0f : -1.0f;
    return look;
}

FigureAnchors draw_cat(Canvas&, const Pet&, double, bool, float x, float y) {
    return {x, y, x, y};
}

void draw_cat_head(Canvas&, const CatLook&, float, float, bool) {}

void draw_tabby_stripes(Canvas&, const CatLook&, float, float, float) {}

}  // namespace tw
