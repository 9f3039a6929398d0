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

// Beyond these the float sums of a disc test can be off by half a pixel,
// and the shared-run shortcut could set a pixel outside a disc's box; such
// strokes are laid disc by disc.
bool stroke_is_ordinary(float x0, float y0, float x1, float y1, float radius) {
    constexpr float limit = 1048576.0f;  // 2^20
    return std::fabs(x0) < limit && std::fabs(y0) < limit && std::fabs(x1) < limit &&
           std::fabs(y1) < limit && radius < limit;
}

// A stroke tests each disc against the pixels beside it on many rows, and
// the float divisions of the disc test would cost most of a figure. The
// float test's sum lies within 5 parts in 2^24 of the exact squared distance
// over the squared radius, and the exact one is cheap in double (the squares
// of floats are exact there), so a pixel well inside or well outside a disc
// is settled without the divisions; only those within a millionth of the
// rim take the float test itself, which keeps every answer the float one.
struct Brush {
    float radius;
    double sure_inside;   // squared distances below this pass
    double sure_outside;  // and above this fail
    // fl(d / radius) > 1 exactly when d > radius (1 + 2^-24): the row test
    // without its division.
    double reach;
};

Brush brush_for(float radius) {
    const double r = radius;
    return {radius, r * r * (1.0 - 1e-6), r * r * (1.0 + 1e-6), r + r * 0x1p-24};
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
    double dy_squared;

    float offset(int64_t x) const { return (static_cast<float>(x) + 0.5f) - cx; }

    bool inside(const Brush& brush, int64_t x) const {
        const float dx_pixels = offset(x);
        const double distance2 = static_cast<double>(dx_pixels) * dx_pixels + dy_squared;
        if (distance2 < brush.sure_inside) return true;
        if (distance2 > brush.sure_outside) return false;
        const float dx = dx_pixels / brush.radius;
        const float dy_r = dy / brush.radius;
        const float dy2 = dy_r * dy_r;
        return dx * dx + dy2 <= 1.0f;
    }
};

// Row by row, a stroke's discs overlap heavily: the pixels one disc sets on
// a row are mostly set already by its neighbours. `StrokeRow` gathers the
// run the discs share on one row and tests only the pixels just outside
// it, so each disc costs two tests instead of a scan of its whole width.
// Every pixel is still decided by the disc test of `fill_ellipse`, so the
// stroke sets exactly the pixels its discs would set one by one.
struct StrokeRow {
    uint32_t* row;
    uint32_t colour;
    const Brush& brush;
    int64_t first = 0;
    int64_t last = -1;  // empty while last < first

    // The disc's own run, filled at once. Within the disc's box (clipped to
    // the canvas) the passing pixels form one run, which holds the pixel
    // nearest the centre if it holds any; from there the ends are stepped
    // to, starting where exact arithmetic puts them, so only a few pixels
    // are tested however wide the disc.
    void fill_alone(const RowDisc& d) {
        // Any bounds holding the disc's box will do: no pixel beyond it passes.
        const double cx = d.cx;
        const double radius = brush.radius;
        const int64_t left = std::max<int64_t>(floor_small(cx - radius) - 1, 0);
        const int64_t right = std::min<int64_t>(floor_small(cx + radius) + 1, canvas_width - 1);
        if (left > right) return;
        const int64_t middle = std::clamp<int64_t>(floor_small(cx), left, right);
        if (!d.inside(brush, middle)) return;
        const double half = std::sqrt(std::max(0.0, brush.sure_inside - d.dy_squared));
        int64_t a = std::clamp<int64_t>(floor_small(cx - half + 0.5), left, middle);
        while (a > left && d.inside(brush, a - 1))
            --a;
        while (!d.inside(brush, a))
            ++a;
        int64_t b = std::clamp<int64_t>(floor_small(cx + half - 0.5), middle, right);
        while (b < right && d.inside(brush, b + 1))
            ++b;
        while (!d.inside(brush, b))
            --b;
        if (last < first) {
            first = a;
            last = b;
        } else {
            std::fill(row + a, row + b + 1, colour);
        }
    }

    void add(const RowDisc& d) {
        if (last < first) {
            fill_alone(d);
            return;
        }
        const bool grows_left = first > 0 && d.inside(brush, first - 1);
        const bool grows_right = last < canvas_width - 1 && d.inside(brush, last + 1);
        if (grows_left) {
            --first;
            while (first > 0 && d.inside(brush, first - 1))
                --first;
        }
        if (grows_right) {
            ++last;
            while (last < canvas_width - 1 && d.inside(brush, last + 1))
                ++last;
        }
        if (grows_left || grows_right) return;
        // Neither neighbour passes. The run is contiguous around the disc's
        // centre, so it lies inside the shared run unless the centre is past
        // one of those failing neighbours: then it lies wholly beyond it.
        const bool beyond_left = first > 0 && d.offset(first - 1) > 0.0f;
        const bool beyond_right = last < canvas_width - 1 && d.offset(last + 1) < 0.0f;
        if (beyond_left || beyond_right) fill_alone(d);
    }

    // Pixels whose centres lie from `from` to `to` are known to be set by
    // some disc; they join the shared run when they touch it.
    void cover(double from, double to) {
        const int64_t lo = std::max<int64_t>(-floor_small(0.5 - from), 0);  // ceil(from - 0.5)
        const int64_t hi = std::min<int64_t>(floor_small(to - 0.5), canvas_width - 1);
        if (lo > hi) return;
        if (last < first) {
            first = lo;
            last = hi;
        } else if (lo <= last + 1 && hi >= first - 1) {
            first = std::min(first, lo);
            last = std::max(last, hi);
        } else {
            std::fill(row + lo, row + hi + 1, colour);
        }
    }

    // Whether every pixel that can pass for a disc centred from `from` to
    // `to`, reaching `half` across, is already in the shared run.
    bool holds(double from, double to, double half) const {
        return first <= last && from - half > static_cast<double>(first) - 0.5 &&
               to + half < static_cast<double>(last) + 1.5;
    }

    void finish() {
        if (last >= first) std::fill(row + first, row + last + 1, colour);
    }
};

// How far across from a centre a passing pixel's centre can lie, on a row
// where the disc's squared reach is `outer2` (the float offsets are within
// a part in 2^24 of the exact ones).
double reach_across(double outer2) {
    return std::sqrt(outer2) * (1.0 + 1e-6) + 1e-6;
}

// Consecutive discs looked at together against one row.
constexpr int64_t discs_per_group = 4;

// Discs whose centres run down the canvas (`cy` never decreasing), laid row
// by row: the discs a row meets form a window that only slides forward.
// Most of a row's discs add nothing to what their neighbours set, so they
// are settled a group at a time: first the stretch a group's discs surely
// cover between them, then whether anything a group could set lies outside
// what is known to be set; only groups at the run's ends test their discs.
// `step_x` is at least the distance across between consecutive centres.
void lay_discs(Canvas& canvas, const Brush& brush, const float* cx, const float* cy,
               int64_t count, double step_x, uint32_t colour) {
    const int64_t top = std::max<int64_t>(saturate_to_i32(std::floor(cy[0] - brush.radius)), 0);
    const int64_t bottom = std::min<int64_t>(
        saturate_to_i32(std::ceil(cy[count - 1] + brush.radius)), canvas_height - 1);
    int64_t start = 0;    // the first disc not wholly above the row
    int64_t end = 0;      // the first disc wholly below the row
    for (int64_t y = top; y <= bottom; ++y) {
        const float centre_y = static_cast<float>(y) + 0.5f;
        const auto dy_of = [&](int64_t k) { return centre_y - cy[k]; };
        while (start < count && dy_of(start) > brush.reach)
            ++start;
        end = std::max(end, start);
        while (end < count && !(dy_of(end) < -brush.reach))
            ++end;
        if (start == end) continue;
        StrokeRow row{canvas.pixels.data() + y * canvas_width, colour, brush};
        const auto add = [&](int64_t k) {
            const float dy = dy_of(k);
            row.add(RowDisc{cx[k], dy, static_cast<double>(dy) * dy});
        };
        for (int64_t g = start; g < end; g += discs_per_group) {
            const int64_t g_last = std::min(g + discs_per_group, end) - 1;
            const double dy_a = dy_of(g);
            const double dy_b = dy_of(g_last);
            const double far2 = std::max(dy_a * dy_a, dy_b * dy_b);
            const double inner2 = brush.sure_inside - far2;
            if (!(inner2 > 0.0)) continue;
            const double half = std::sqrt(inner2) * (1.0 - 1e-6) - 1e-6;
            if (!(half > 0.0) || 2.0 * half < step_x) continue;
            row.cover(std::min(cx[g], cx[g_last]) - half, std::max(cx[g], cx[g_last]) + half);
        }
        for (int64_t g = start; g < end; g += discs_per_group) {
            const int64_t g_last = std::min(g + discs_per_group, end) - 1;
            const double dy_a = dy_of(g);
            const double dy_b = dy_of(g_last);
            const double near2 = dy_a > 0.0 && dy_b < 0.0 ? 0.0 : std::min(dy_a * dy_a, dy_b * dy_b);
            const double outer2 = brush.sure_outside - near2;
            if (outer2 < 0.0) continue;  // no pixel of the row passes for these discs
            if (row.holds(std::min(cx[g], cx[g_last]), std::max(cx[g], cx[g_last]),
                          reach_across(outer2)))
                continue;
            // The same question for each disc alone, with its own reach.
            for (int64_t k = g; k <= g_last; ++k) {
                const double dy = dy_of(k);
                const double own2 = brush.sure_outside - dy * dy;
                if (own2 < 0.0 || row.holds(cx[k], cx[k], reach_across(own2))) continue;
                add(k);
            }
        }
        row.finish();
    }
}

// Discs worked out at once, so no row recomputes a centre; a fixed block
// keeps the stroke from allocating.
constexpr int64_t discs_per_block = 512;

}  // namespace

void stroke(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, uint32_t colour) {
    if (!(radius > 0.0f)) return;
    const int64_t n = stroke_steps(x0, y0, x1, y1);
    const float nf = static_cast<float>(n);
    const auto disc_x = [&](int64_t i) { return x0 + (static_cast<float>(i) / nf) * (x1 - x0); };
    const auto disc_y = [&](int64_t i) { return y0 + (static_cast<float>(i) / nf) * (y1 - y0); };
    if (!stroke_is_ordinary(x0, y0, x1, y1, radius)) {
        for (int64_t i = 0; i <= n; ++i)
            fill_ellipse(canvas, disc_x(i), disc_y(i), radius, radius, colour);
        return;
    }
    // The discs' centres move monotonically down or up; visit them in the
    // order that runs down the canvas.
    const bool downwards = disc_y(n) >= disc_y(0);
    const Brush brush = brush_for(radius);
    // Rounding moves each centre by a few parts in 2^24 of the coordinates.
    const double step_x = std::fabs(static_cast<double>(x1 - x0)) / static_cast<double>(n) *
                              (1.0 + 1e-6) +
                          1e-6 * (std::fabs(static_cast<double>(x0)) +
                                  std::fabs(static_cast<double>(x1)) + 1.0);
    float cx[discs_per_block];
    float cy[discs_per_block];
    for (int64_t block = 0; block <= n; block += discs_per_block) {
        const int64_t count = std::min(discs_per_block, n + 1 - block);
        for (int64_t k = 0; k < count; ++k) {
            const int64_t i = downwards ? block + k : n - (block + k);
            cx[k] = disc_x(i);
            cy[k] = disc_y(i);
        }
        lay_discs(canvas, brush, cx, cy, count, step_x, colour);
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
