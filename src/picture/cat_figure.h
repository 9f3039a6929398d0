#pragma once
// The cat, drawn in the pose its activity calls for: darker points for a
// pointed coat, stripes for a tabby, fluffier for a long coat.
#include <cstdint>

#include "pet/pet.h"
#include "picture/canvas.h"
#include "picture/figure.h"

namespace tw {

// What every part of one cat figure is drawn with.
struct CatLook {
    float h = 1;  // figure scale
    float H = 1;  // 1 facing right, -1 facing left
    float F = 14; // fur radius
    uint32_t C = 0;  // coat
    uint32_t L = 0;  // light: chest, belly, paws
    uint32_t P = 0;  // points: ears, tail (and more on a pointed coat)
    bool pointed = false;
    bool tabby = false;
};

CatLook cat_look(const Pet& pet, bool facing_right);

// As `draw_dog`: (x, y) the middle of the figure and its ground line.
FigureAnchors draw_cat(Canvas& canvas, const Pet& pet, double t, bool facing_right, float x,
                       float y);

// How far the cat reaches in that pose, at any moment of its animation.
FigureReach cat_reach(const Pet& pet, PetPose pose, bool facing_right);

void draw_cat_head(Canvas& canvas, const CatLook& look, float hx, float hy, bool eyes_shut);

// Four stripes across the back; nothing unless the coat is a tabby.
void draw_tabby_stripes(Canvas& canvas, const CatLook& look, float cx, float cy, float width);

}  // namespace tw
