#include "picture/canvas.h"

#include <algorithm>
#include <cmath>

namespace tw {

int32_t saturate_to_i32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int64_t saturate_to_i64(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0f) return INT64_MAX;
    if (value <= -9223372036854775808.0f) return INT64_MIN;
    return static_cast<int64_t>(value);
}

Canvas new_canvas() {
    return Canvas{};
}

void fill_ellipse(Canvas& canvas, float cx, float cy, float rx, float ry, uint32_t colour) {
    if (!(rx > 0.0f) || !(ry > 0.0f)) return;
    // The box in 64 bits so that clamping it to the canvas cannot overflow.
    const int64_t top = std::max<int64_t>(saturate_to_i32(std::floor(cy - ry)), 0);
    const int64_t bottom =
        std::min<int64_t>(saturate_to_i32(std::ceil(cy + ry)), canvas_height - 1);
    const int64_t left = std::max<int64_t>(saturate_to_i32(std::floor(cx - rx)), 0);
    const int64_t right = std::min<int64_t>(saturate_to_i32(std::ceil(cx + rx)), canvas_width - 1);
    if (top > bottom || left > right) return;

    uint32_t* const pixels = canvas.pixels.data();
    for (int64_t y = top; y <= bottom; ++y) {
        const float dy = ((static_cast<float>(y) + 0.5f) - cy) / ry;
        const float dy2 = dy * dy;
        const auto inside = [&](int64_t x) {
            const float dx = ((static_cast<float>(x) + 0.5f) - cx) / rx;
            return dx * dx + dy2 <= 1.0f;
        };
        // Adding a square never brings the sum below dy2: no pixel passes.
        if (!(dy2 <= 1.0f)) continue;
        // Each step of the test is monotonic in x, so the pixels that pass
        // form one run: find its ends and fill between them untested.
        int64_t first = left;
        while (first <= right && !inside(first))
            ++first;
        if (first > right) continue;
        int64_t last = right;
        while (last > first && !inside(last))
            --last;
        uint32_t* const row = pixels + y * canvas_width;
        std::fill(row + first, row + last + 1, colour);
    }
}

int64_t stroke_steps(float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A NaN length counts as short; its discs then land nowhere.
    const float longer = length > 1.0f ? length : 1.0f;
    const int64_t steps = saturate_to_i64(longer * 1.5f);
    return std::min(steps, stroke_max_steps - 1) + 1;
}

void stroke(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, uint32_t colour) {
    if (!(radius > 0.0f)) return;
    const int64_t n = stroke_steps(x0, y0, x1, y1);
    const float nf = static_cast<float>(n);
    for (int64_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / nf;
        fill_ellipse(canvas, x0 + t * (x1 - x0), y0 + t * (y1 - y0), radius, radius, colour);
    }
}

void fill_rect(Canvas& canvas, int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint32_t colour) {
    const int32_t left = std::max(x0, 0);
    const int32_t right = std::min(x1, canvas_width - 1);
    const int32_t top = std::max(y0, 0);
    const int32_t bottom = std::min(y1, canvas_height - 1);
    if (left > right || top > bottom) return;
    uint32_t* const pixels = canvas.pixels.data();
    for (int32_t y = top; y <= bottom; ++y) {
        uint32_t* const row = pixels + static_cast<int64_t>(y) * canvas_width;
        std::fill(row + left, row + right + 1, colour);
    }
}

namespace {

int32_t clamp_to_i32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void fill_rect_wide(Canvas& canvas, int64_t x0, int64_t x1, int64_t y0, int64_t y1,
                    uint32_t colour) {
    fill_rect(canvas, clamp_to_i32(x0), clamp_to_i32(x1), clamp_to_i32(y0), clamp_to_i32(y1),
              colour);
}

}  // namespace tw
