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

namespace {

// Beyond these the float sums of a disc test can be off by half a pixel, and
// a pixel passing it could lie outside the disc's box, which the runs worked
// out below take no account of; such strokes are laid disc by disc.
bool stroke_is_ordinary(float x0, float y0, float x1, float y1, float radius) {
    constexpr float limit = 1048576.0f;  // 2^20
    return std::fabs(x0) < limit && std::fabs(y0) < limit && std::fabs(x1) < limit &&
           std::fabs(y1) < limit && radius < limit;
}

// The float divisions of the disc test would cost most of a figure. The
// float test's sum lies within 5 parts in 2^24 of the exact squared distance
// over the squared radius, and the exact one is cheap in double (the squares
// of floats are exact there), so a pixel well inside or well outside a disc
// is settled without the divisions; only those within a millionth of the
// rim take the float test itself, which keeps every answer the float one.
struct Brush {
    float radius;
    double sure_inside;   // squared distances below this pass
    double sure_outside;  // and above this fail
};

Brush brush_for(float radius) {
    const double r = radius;
    return {radius, r * r * (1.0 - 1e-6), r * r * (1.0 + 1e-6)};
}

// floor for the bounded values of a stroke's search (well inside int64),
// without the library call.
int64_t floor_small(double v) {
    const auto t = static_cast<int64_t>(v);
    return static_cast<double>(t) > v ? t - 1 : t;
}

// One disc as seen from one row of pixel centres.
struct RowDisc {
    float cx;
    float dy;  // the row's centre less the disc's, as `fill_ellipse` has it

    bool inside(const Brush& brush, int64_t x) const {
        const float dx_pixels = (static_cast<float>(x) + 0.5f) - cx;
        const double distance2 = static_cast<double>(dx_pixels) * dx_pixels +
                                 static_cast<double>(dy) * dy;
        if (distance2 < brush.sure_inside) return true;
        if (distance2 > brush.sure_outside) return false;
        const float dx = dx_pixels / brush.radius;
        const float dy_r = dy / brush.radius;
        const float dy2 = dy_r * dy_r;
        return dx * dx + dy2 <= 1.0f;
    }
};

// A stroke's discs seen as exact geometry. Their centres lie on the segment
// between the ends, L / n apart, each moved by its float rounding; so every
// pixel centre within `inner` of the segment lies well inside some disc, and
// none farther than `outer` lies in any. The union of the discs is nearly the
// capsule round the segment: each row's run of pixels is worked out from the
// capsule in closed form, and only the pixels between the two capsules, near
// the run's ends, are put to the discs themselves.
struct StrokeShape {
    float x0, y0, x1, y1;
    float nf;  // n, the number of steps
    Brush brush;
    double ax, ay;  // the first end
    double bx, by;  // the last
    double ux, uy;  // the unit way from first to last; nothing for a dot
    double over_ux, over_uy;  // their reciprocals, or nothing where they are 0
    double length;
    double outer;
    double inner;  // none surely inside while not above zero
};

StrokeShape shape_of(float x0, float y0, float x1, float y1, float radius) {
    const auto n = static_cast<float>(stroke_steps(x0, y0, x1, y1));
    StrokeShape s{x0, y0, x1, y1, n, brush_for(radius), x0, y0, x1, y1, 0, 0, 0, 0, 0, 0, 0};
    const double dx = s.bx - s.ax;
    const double dy = s.by - s.ay;
    s.length = std::sqrt(dx * dx + dy * dy);
    if (s.length > 0.0) {
        s.ux = dx / s.length;
        s.uy = dy / s.length;
    }
    if (s.ux != 0.0) s.over_ux = 1.0 / s.ux;
    if (s.uy != 0.0) s.over_uy = 1.0 / s.uy;
    // Each centre is within 6e-7 of the largest coordinate of where exact
    // arithmetic would put it; the rest of the slack covers this file's own
    // double sums.
    const double largest =
        std::max({std::fabs(s.ax), std::fabs(s.ay), std::fabs(s.bx), std::fabs(s.by)});
    const double r = radius;
    const double slack = 1e-6 * (largest + r + 1.0);
    s.outer = r * (1.0 + 1e-6) + slack;
    // A pixel centre's nearest point on the segment is at most half a step
    // from a disc's exact centre.
    const double half_step = s.length / static_cast<double>(n) / 2.0;
    const double sure = r * (1.0 - 1e-6) - slack;
    const double inner2 = sure * sure - half_step * half_step;
    s.inner = sure > 0.0 && inner2 > 0.0 ? std::sqrt(inner2) : 0.0;
    return s;
}

// Pixel centres on one row, from `lo` to `hi` across; none while !(lo <= hi).
struct Span {
    double lo;
    double hi;
};

Span hull(const Span& a, const Span& b) {
    if (!(a.lo <= a.hi)) return b;
    if (!(b.lo <= b.hi)) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// One row against the lines across the segment through its two ends: the
// stretch between them, as offsets across from the first end, and which end
// lies beyond each side of it.
struct Between {
    Span span;
    bool first_end_at_lo;
};

// The ends' lines cross the row where along = q ux + v uy is 0 and length.
Between between_ends(const StrokeShape& s, double v) {
    const double at_first = v * s.uy;
    if (s.ux == 0.0) {
        const bool crosses = at_first >= 0.0 && at_first <= s.length;
        return {crosses ? Span{-INFINITY, INFINITY} : Span{INFINITY, -INFINITY}, true};
    }
    const double p = -at_first * s.over_ux;
    const double q = (s.length - at_first) * s.over_ux;
    return s.ux > 0.0 ? Between{{p, q}, true} : Between{{q, p}, false};
}

// The row's chord of the disc of the given reach round one end.
Span end_chord(const StrokeShape& s, bool first_end, double reach, double v) {
    const double dy = first_end ? v : v - (s.by - s.ay);
    const double w2 = reach * reach - dy * dy;
    if (!(w2 >= 0.0)) return {INFINITY, -INFINITY};
    const double cx = first_end ? s.ax : s.bx;
    const double w = std::sqrt(w2);
    return {cx - w, cx + w};
}

// Where the row `v` below the first end crosses the capsule of the given
// reach. Within the lines through the ends the capsule is the band of that
// reach about the segment; past them, the end discs. Where the band bounds
// the row's run the discs reach no further, and where an end's line does,
// that end's disc reaches furthest, so each side takes one of them.
Span row_span(const StrokeShape& s, double reach, double v) {
    if (s.length == 0.0) return end_chord(s, true, reach, v);
    const Between between = between_ends(s, v);
    // aside = v ux - q uy, within the reach
    Span band{-INFINITY, INFINITY};
    const double level = v * s.ux;
    if (s.uy == 0.0) {
        if (!(std::fabs(level) <= reach)) band = {INFINITY, -INFINITY};
    } else {
        const double p = (level - reach) * s.over_uy;
        const double q = (level + reach) * s.over_uy;
        band = s.uy > 0.0 ? Span{p, q} : Span{q, p};
    }
    const Span& ends = between.span;
    if (!(std::max(band.lo, ends.lo) <= std::min(band.hi, ends.hi))) {
        // The row misses the band; it may still cross one end's disc.
        return hull(end_chord(s, true, reach, v), end_chord(s, false, reach, v));
    }
    const bool first_lo = between.first_end_at_lo;
    return {ends.lo > band.lo ? end_chord(s, first_lo, reach, v).lo : s.ax + band.lo,
            ends.hi < band.hi ? end_chord(s, !first_lo, reach, v).hi : s.ax + band.hi};
}

// The pixels of a row whose centres lie within a span, clipped to the canvas.
struct Pixels {
    int64_t first;
    int64_t last;  // none while last < first
};

Pixels pixels_of(const Span& span) {
    // ceil(lo - 0.5) and floor(hi - 0.5), on values kept small and not
    // negative, where truncation is floor.
    const double a = std::min(std::max(span.lo - 0.5, 0.0), canvas_width + 1.0);
    const double b = std::min(std::max(span.hi + 0.5, 0.0), canvas_width + 1.0);
    auto first = static_cast<int64_t>(a);
    first += static_cast<double>(first) < a;
    const int64_t last = static_cast<int64_t>(b) - 1;
    return {first, std::min<int64_t>(last, canvas_width - 1)};
}

// Whether any of the stroke's discs sets pixel x on the row whose centre is
// `centre_y`, `v` below the first end. Only the discs whose exact centres lie
// within reach along the segment can.
bool discs_set(const StrokeShape& s, int64_t x, float centre_y, double v) {
    const double q = (static_cast<double>(x) + 0.5) - s.ax;
    const double along = q * s.ux + v * s.uy;
    const double aside = v * s.ux - q * s.uy;
    const double w2 = s.outer * s.outer - aside * aside;
    if (w2 < 0.0) return false;
    int64_t first = 0;
    int64_t last = 0;  // a dot's discs all lie on its first
    if (s.length > 0.0) {
        const double w = std::sqrt(w2) + 1e-6;
        const double nd = s.nf;
        const double per_pixel = nd / s.length;
        const double lo = std::clamp((along - w) * per_pixel, 0.0, nd);
        const double hi = std::clamp((along + w) * per_pixel, 0.0, nd);
        first = static_cast<int64_t>(lo);
        first += static_cast<double>(first) < lo;
        last = static_cast<int64_t>(hi);
    }
    for (int64_t i = first; i <= last; ++i) {
        const float t = static_cast<float>(i) / s.nf;
        const RowDisc disc{s.x0 + t * (s.x1 - s.x0), centre_y - (s.y0 + t * (s.y1 - s.y0))};
        if (disc.inside(s.brush, x)) return true;
    }
    return false;
}

// Whether pixel x's centre lies within `inner` of the segment, on the row
// `v` below the first end.
bool surely_set(const StrokeShape& s, int64_t x, double v) {
    const double q = (static_cast<double>(x) + 0.5) - s.ax;
    const double along = q * s.ux + v * s.uy;
    double distance2;
    if (along <= 0.0) {
        distance2 = q * q + v * v;
    } else if (along >= s.length) {
        const double qb = q - (s.bx - s.ax);
        const double vb = v - (s.by - s.ay);
        distance2 = qb * qb + vb * vb;
    } else {
        const double aside = v * s.ux - q * s.uy;
        distance2 = aside * aside;
    }
    return distance2 < s.inner * s.inner;
}

// The capsule of the outer reach bounds the row's run. From each end of it
// the pixels are put to the discs until one lies surely inside; the inner
// capsule is convex, so every pixel between those two is set.
void lay_row(Canvas& canvas, const StrokeShape& s, int64_t y, uint32_t colour) {
    const float centre_y = static_cast<float>(y) + 0.5f;
    const double v = static_cast<double>(centre_y) - s.ay;
    const Pixels outer = pixels_of(row_span(s, s.outer, v));
    uint32_t* const row = canvas.pixels.data() + y * canvas_width;
    int64_t first = outer.first;
    for (; first <= outer.last && !surely_set(s, first, v); ++first)
        if (discs_set(s, first, centre_y, v)) row[first] = colour;
    int64_t last = outer.last;
    for (; last > first && !surely_set(s, last, v); --last)
        if (discs_set(s, last, centre_y, v)) row[last] = colour;
    if (first <= last) std::fill(row + first, row + last + 1, colour);
}

}  // namespace

void stroke(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, uint32_t colour) {
    if (!(radius > 0.0f)) return;
    if (!stroke_is_ordinary(x0, y0, x1, y1, radius)) {
        const int64_t n = stroke_steps(x0, y0, x1, y1);
        const float nf = static_cast<float>(n);
        for (int64_t i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / nf;
            fill_ellipse(canvas, x0 + t * (x1 - x0), y0 + t * (y1 - y0), radius, radius, colour);
        }
        return;
    }
    const StrokeShape s = shape_of(x0, y0, x1, y1, radius);
    const double top = std::min(s.ay, s.by) - s.outer;
    const double bottom = std::max(s.ay, s.by) + s.outer;
    const int64_t first = std::max<int64_t>(floor_small(top), 0);
    const int64_t last = std::min<int64_t>(floor_small(bottom) + 1, canvas_height - 1);
    for (int64_t y = first; y <= last; ++y)
        lay_row(canvas, s, y, colour);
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
