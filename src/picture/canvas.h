#pragma once
// The 640 x 300 picture and the three primitives every backdrop, figure and
// prop is made of. Everything computes in float, in exactly the order written,
// so the same picture comes out bit for bit on every build.
#include <cstdint>
#include <vector>

namespace tw {

inline constexpr int32_t canvas_width = 640;
inline constexpr int32_t canvas_height = 300;
inline constexpr int32_t canvas_pixel_count = canvas_width * canvas_height;

// Row-major, top row first, each pixel 0x00RRGGBB: the layout of a 32-bit
// top-down DIB, so presenting copies it without conversion. The member
// initialiser keeps every Canvas full-sized, which the primitives rely on.
struct Canvas {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(canvas_pixel_count, 0u);
};

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r & 0xFFu) << 16 | (g & 0xFFu) << 8 | (b & 0xFFu);
}

// Float to int32 rounding towards zero; out-of-range values take the nearest
// end and NaN becomes 0, so no coordinate can reach undefined behaviour.
int32_t saturate_to_i32(float value);
int64_t saturate_to_i64(float value);

// The most steps a stroke takes (it lays one disc more than its steps),
// whatever its ends. Real strokes stay under 2000 discs; the cap only stops
// absurd or non-finite ends from laying billions of them.
inline constexpr int64_t stroke_max_steps = 8192;

Canvas new_canvas();

// Sets the pixels whose centres fall inside the ellipse; radii of 0 or less
// draw nothing. Pixels off the canvas are skipped.
void fill_ellipse(Canvas& canvas, float cx, float cy, float rx, float ry, uint32_t colour);

// The n of a stroke: it lays n + 1 discs, both ends included.
int64_t stroke_steps(float x0, float y0, float x1, float y1);

// A round-brush line: a row of filled circles of the given radius from one
// end to the other, at most two thirds of a pixel apart.
void stroke(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, uint32_t colour);

// Whole pixels x0..x1, y0..y1, both ends included, clipped to the canvas.
void fill_rect(Canvas& canvas, int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t colour);

// The same for bounds worked out in 64 bits (a position plus a size), brought
// back into range before clipping, so no caller's numbers can overflow.
void fill_rect_wide(Canvas& canvas, int64_t x0, int64_t x1, int64_t y0, int64_t y1,
                    uint32_t colour);

}  // namespace tw
