#include "picture/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "picture/canvas_probe.h"

namespace tw {
namespace {

using test::pixel;

constexpr uint32_t ink = rgb(10, 200, 30);
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

int count_ink(const Canvas& c) {
    int n = 0;
    for (uint32_t p : c.pixels)
        n += p == ink;
    return n;
}

TEST(Canvas, NewCanvasIsBlackAndFullSized) {
    const Canvas c = new_canvas();
    ASSERT_EQ(c.pixels.size(), 192000u);
    for (uint32_t p : c.pixels)
        ASSERT_EQ(p, 0u);
}

TEST(Canvas, ColoursPackAsRedGreenBlue) {
    EXPECT_EQ(rgb(0x12, 0x34, 0x56), 0x00123456u);
    EXPECT_EQ(rgb(255, 255, 255), 0x00FFFFFFu);
}

TEST(Canvas, FloatToIntegerSaturates) {
    EXPECT_EQ(saturate_to_i32(nan), 0);
    EXPECT_EQ(saturate_to_i32(inf), INT32_MAX);
    EXPECT_EQ(saturate_to_i32(-inf), INT32_MIN);
    EXPECT_EQ(saturate_to_i32(3e9f), INT32_MAX);
    EXPECT_EQ(saturate_to_i32(-3e9f), INT32_MIN);
    EXPECT_EQ(saturate_to_i32(-2.7f), -2);
    EXPECT_EQ(saturate_to_i32(2.7f), 2);
    EXPECT_EQ(saturate_to_i64(1e30f), INT64_MAX);
    EXPECT_EQ(saturate_to_i64(nan), 0);
}

TEST(FillEllipse, NoRadiusDrawsNothing) {
    const struct {
        float rx, ry;
    } cases[] = {{0, 5}, {5, 0}, {0, 0}, {-3, 5}, {5, -3}, {nan, 5}, {5, nan}};
    for (const auto& k : cases) {
        Canvas c = new_canvas();
        fill_ellipse(c, 100, 100, k.rx, k.ry, ink);
        EXPECT_EQ(count_ink(c), 0) << k.rx << " x " << k.ry;
    }
}

TEST(FillEllipse, HalfPixelRadiusOnAPixelCentreSetsThatPixelOnly) {
    const struct { int32_t x, y; } cases[] = {{0, 0}, {17, 42}, {639, 0}, {0, 299}, {639, 299}};
    for (const auto& k : cases) {
        Canvas c = new_canvas();
        fill_ellipse(c, static_cast<float>(k.x) + 0.5f, static_cast<float>(k.y) + 0.5f, 0.5f, 0.5f,
                     ink);
        EXPECT_EQ(count_ink(c), 1);
        EXPECT_EQ(pixel(c, k.x, k.y), ink) << k.x << "," << k.y;
    }
}

TEST(FillEllipse, CountsThePixelCentresInside) {
    // Radius 4 about a pixel corner: rows of 4, 8, 8, 8, 8, 8, 8, 4 less the
    // corners that fall just outside gives 52.
    Canvas c = new_canvas();
    fill_ellipse(c, 596, 150, 4, 4, ink);
    EXPECT_EQ(count_ink(c), 52);
    for (int32_t y = 146; y <= 153; ++y) {
        EXPECT_EQ(pixel(c, 591, y), 0u);
        EXPECT_EQ(pixel(c, 600, y), 0u);
    }
    EXPECT_EQ(pixel(c, 592, 149), ink);
    EXPECT_EQ(pixel(c, 592, 146), 0u);  // a corner, just outside
}

// A shape pushed past an edge must show exactly the part of the same shape
// drawn whole in the middle that still lies on the canvas, and nothing may
// wrap round to the far side or the next row.
struct EdgeCase {
    const char* name;
    float dx, dy;  // how far the shape moves from the middle of the canvas
};

constexpr EdgeCase edge_cases[] = {
    {"left", -320, 0},  {"right", 320, 0},        {"top", 0, -150},
    {"bottom", 0, 150}, {"top-left", -320, -150}, {"bottom-right", 320, 150},
};

void expect_clipped_copy(const Canvas& whole, const Canvas& moved, const EdgeCase& k) {
    const int32_t sx = static_cast<int32_t>(k.dx);
    const int32_t sy = static_cast<int32_t>(k.dy);
    int expected = 0;
    for (int32_t y = 0; y < canvas_height; ++y) {
        for (int32_t x = 0; x < canvas_width; ++x) {
            const int32_t tx = x + sx;
            const int32_t ty = y + sy;
            if (pixel(whole, x, y) != ink) continue;
            if (tx >= 0 && tx < canvas_width && ty >= 0 && ty < canvas_height) {
                ++expected;
                ASSERT_EQ(pixel(moved, tx, ty), ink) << k.name << " at " << tx << "," << ty;
            }
        }
    }
    EXPECT_GT(expected, 0) << k.name;
    EXPECT_EQ(count_ink(moved), expected) << k.name;
}

TEST(FillEllipse, ClipsAtEveryEdgeWithoutWrapping) {
    for (const EdgeCase& k : edge_cases) {
        Canvas whole = new_canvas();
        fill_ellipse(whole, 320.3f, 150.7f, 25.0f, 12.5f, ink);
        Canvas moved = new_canvas();
        fill_ellipse(moved, 320.3f + k.dx, 150.7f + k.dy, 25.0f, 12.5f, ink);
        expect_clipped_copy(whole, moved, k);
    }
}

TEST(Stroke, ClipsAtEveryEdgeWithoutWrapping) {
    for (const EdgeCase& k : edge_cases) {
        Canvas whole = new_canvas();
        stroke(whole, 300.0f, 140.0f, 340.5f, 161.0f, 3.0f, ink);
        Canvas moved = new_canvas();
        stroke(moved, 300.0f + k.dx, 140.0f + k.dy, 340.5f + k.dx, 161.0f + k.dy, 3.0f, ink);
        expect_clipped_copy(whole, moved, k);
    }
}

TEST(FillEllipse, FarOffOrNonFiniteDrawsNothingAndHugeFillsAll) {
    Canvas c = new_canvas();
    fill_ellipse(c, -1e9f, 100, 50, 50, ink);
    fill_ellipse(c, 100, 1e9f, 50, 50, ink);
    fill_ellipse(c, nan, 100, 5, 5, ink);
    fill_ellipse(c, inf, 100, 5, 5, ink);
    EXPECT_EQ(count_ink(c), 0);
    fill_ellipse(c, 320, 150, 1e30f, 1e30f, ink);
    EXPECT_EQ(count_ink(c), canvas_pixel_count);
}

TEST(Stroke, StepsFollowTheLength) {
    const struct {
        float x0, y0, x1, y1;
        int64_t steps;
    } cases[] = {
        {5, 5, 5, 5, 2},         // same point: three discs
        {0, 0, 0.5f, 0, 2},      // shorter than a pixel counts as one
        {10, 10, 110, 10, 151},  // 100 pixels: 152 discs
        {0, 0, 30, 40, 76},      // 50 pixels along a slant
        {0, 0, 2, 0, 4},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(stroke_steps(k.x0, k.y0, k.x1, k.y1), k.steps)
            << k.x0 << "," << k.y0 << " to " << k.x1 << "," << k.y1;
    }
}

TEST(Stroke, AbsurdEndsAreCapped) {
    EXPECT_EQ(stroke_steps(0, 0, 1e30f, 0), stroke_max_steps);
    EXPECT_EQ(stroke_steps(-inf, 0, inf, 0), stroke_max_steps);
    EXPECT_EQ(stroke_steps(0, 0, 0, inf), stroke_max_steps);
    EXPECT_EQ(stroke_steps(nan, 0, 10, 0), 2);
    // Drawing them ends quickly and touches nothing off the canvas.
    Canvas c = new_canvas();
    stroke(c, -inf, 100, inf, 100, 2, ink);
    stroke(c, nan, nan, 10, 10, 2, ink);
    stroke(c, -1e30f, -1e30f, 1e30f, 1e30f, 2, ink);
    SUCCEED();
}

TEST(Stroke, OnePixelLineCoversItsRowExactly) {
    Canvas c = new_canvas();
    stroke(c, 10.5f, 20.5f, 30.5f, 20.5f, 0.5f, ink);
    EXPECT_EQ(count_ink(c), 21);
    for (int32_t x = 10; x <= 30; ++x)
        EXPECT_EQ(pixel(c, x, 20), ink) << x;
}

TEST(Stroke, ZeroLengthIsARoundDot) {
    Canvas dot = new_canvas();
    stroke(dot, 100, 100, 100, 100, 4, ink);
    Canvas circle = new_canvas();
    fill_ellipse(circle, 100, 100, 4, 4, ink);
    EXPECT_EQ(dot.pixels, circle.pixels);
}

TEST(Stroke, NoRadiusDrawsNothing) {
    Canvas c = new_canvas();
    stroke(c, 10, 10, 200, 100, 0, ink);
    stroke(c, 10, 10, 200, 100, -1, ink);
    stroke(c, 10, 10, 200, 100, nan, ink);
    EXPECT_EQ(count_ink(c), 0);
}

// What a stroke means: its discs laid one at a time. The two canvases are
// kept from one stroke to the next, as fresh ones cost more than the drawing.
struct StrokeCheck {
    Canvas laid = new_canvas();
    Canvas discs = new_canvas();

    void expect_same_as_discs(float x0, float y0, float x1, float y1, float r, int trial) {
        std::fill(laid.pixels.begin(), laid.pixels.end(), 0u);
        std::fill(discs.pixels.begin(), discs.pixels.end(), 0u);
        stroke(laid, x0, y0, x1, y1, r, 0xFFFFFFu);
        const int64_t n = stroke_steps(x0, y0, x1, y1);
        const float nf = static_cast<float>(n);
        for (int64_t i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / nf;
            fill_ellipse(discs, x0 + t * (x1 - x0), y0 + t * (y1 - y0), r, r, 0xFFFFFFu);
        }
        ASSERT_EQ(laid.pixels, discs.pixels)
            << "trial " << trial << ": " << x0 << "," << y0 << " to " << x1 << "," << y1 << " r "
            << r;
    }
};

// A fixed-seed stream of fractions in [0, 1).
struct Draws {
    uint64_t state;
    float unit() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(state >> 40) / 16777216.0f;
    }
    float between(float lo, float hi) { return lo + unit() * (hi - lo); }
    // Ends on a grid of halves, quarters or eighths put disc rims exactly on
    // pixel centres, where the float sums decide.
    float snapped(float lo, float hi, float grid) {
        return std::round(between(lo, hi) * grid) / grid;
    }
};

// A stroke gathers its discs row by row; whatever the ends and radius, it
// must set exactly the pixels its discs set one at a time.
TEST(Stroke, SetsExactlyThePixelsOfItsDiscs) {
    Draws draw{12345};
    const auto next = [&](float lo, float hi) { return draw.between(lo, hi); };
    StrokeCheck check;
    const float radii[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.5f, 3.5f, 7.0f, 13.0f};
    for (int trial = 0; trial < 400; ++trial) {
        const float r = trial % 3 == 0 ? next(0.3f, 20.0f) : radii[trial % 8];
        float x0 = next(-30.0f, 670.0f);
        float y0 = next(-30.0f, 330.0f);
        float x1 = x0 + next(-120.0f, 120.0f);
        float y1 = y0 + next(-120.0f, 120.0f);
        if (trial % 5 == 1) y1 = y0;  // level
        if (trial % 5 == 2) x1 = x0;  // upright
        if (trial % 7 == 3) {         // short
            x1 = x0 + next(-1.0f, 1.0f);
            y1 = y0 + next(-1.0f, 1.0f);
        }
        if (trial % 11 == 4) x0 = next(-300000.0f, -20000.0f);  // far off: discs lie apart
        check.expect_same_as_discs(x0, y0, x1, y1, r, trial);
    }
}

// The same against a table of kinds of stroke: each kind makes its ends and
// radius from the draws, so every run of the suite sees the same strokes.
TEST(Stroke, EveryKindOfStrokeSetsThePixelsOfItsDiscs) {
    struct Ends {
        float x0, y0, x1, y1, r;
    };
    // A start in the box, the other end up to `reach` away each way.
    struct Around {
        float x_lo, x_hi, y_lo, y_hi, reach, r_lo, r_hi;
        Ends make(Draws& d) const {
            const float x0 = d.between(x_lo, x_hi), y0 = d.between(y_lo, y_hi);
            return Ends{x0, y0, x0 + d.between(-reach, reach), y0 + d.between(-reach, reach),
                        d.between(r_lo, r_hi)};
        }
    };
    const struct {
        const char* name;
        Ends (*make)(Draws&);
    } kinds[] = {
        {"figure-sized, sub-pixel ends",
         [](Draws& d) { return Around{100, 540, 60, 240, 80, 0.4f, 16}.make(d); }},
        {"ends and radius on a half, quarter or eighth grid",
         [](Draws& d) {
             const float grid = d.unit() < 0.5f ? 2.0f : (d.unit() < 0.5f ? 4.0f : 8.0f);
             return Ends{d.snapped(50, 590, grid), d.snapped(40, 260, grid),
                         d.snapped(50, 590, grid), d.snapped(40, 260, grid),
                         std::max(0.5f, d.snapped(0, 12, 2))};
         }},
        {"whole-number radius about pixel centres",
         [](Draws& d) {
             const float x0 = std::floor(d.between(40, 600)) + 0.5f;
             const float y0 = std::floor(d.between(40, 260)) + 0.5f;
             return Ends{x0, y0, x0 + std::round(d.between(-30, 30)),
                         y0 + std::round(d.between(-30, 30)), std::round(d.between(1, 10))};
         }},
        {"across the left or right edge",
         [](Draws& d) {
             const float r = d.between(0.5f, 12);
             const float edge = d.unit() < 0.5f ? 0.0f : 640.0f;
             return Ends{edge + d.between(-r - 4, r + 4), d.between(-20, 320),
                         edge + d.between(-r - 4, r + 4), d.between(-20, 320), r};
         }},
        {"across the top or bottom edge",
         [](Draws& d) {
             const float r = d.between(0.5f, 12);
             const float edge = d.unit() < 0.5f ? 0.0f : 300.0f;
             return Ends{d.between(-20, 660), edge + d.between(-r - 4, r + 4),
                         d.between(-20, 660), edge + d.between(-r - 4, r + 4), r};
         }},
        {"through a corner",
         [](Draws& d) {
             const float cx = d.unit() < 0.5f ? 0.0f : 640.0f;
             const float cy = d.unit() < 0.5f ? 0.0f : 300.0f;
             return Ends{cx + d.between(-15, 15), cy + d.between(-15, 15), cx + d.between(-15, 15),
                         cy + d.between(-15, 15), d.between(0.5f, 9)};
         }},
        {"wholly off the canvas, just past an edge",
         [](Draws& d) {
             const float r = d.between(0.5f, 8);
             const float x = d.unit() < 0.5f ? -r - d.between(0.01f, 2) : 640 + r + d.between(0, 2);
             return Ends{x, d.between(0, 300), x, d.between(0, 300), r};
         }},
        {"zero length",
         [](Draws& d) {
             const float x = d.between(-10, 650), y = d.between(-10, 310);
             return Ends{x, y, x, y, d.between(0.2f, 20)};
         }},
        {"shorter than a pixel",
         [](Draws& d) { return Around{0, 640, 0, 300, 0.9f, 0.3f, 6}.make(d); }},
        {"nearly level or nearly upright",
         [](Draws& d) {
             const float x0 = d.between(20, 620), y0 = d.between(20, 280);
             const float along = d.between(-300, 300), across = d.between(-0.6f, 0.6f);
             return d.unit() < 0.5f ? Ends{x0, y0, x0 + along, y0 + across, d.between(0.5f, 8)}
                                    : Ends{x0, y0, x0 + across, y0 + along, d.between(0.5f, 8)};
         }},
        {"level or upright, a row of centres on the scallops between its discs",
         [](Draws& d) {
             // The discs' union dips between neighbours by under (1/3)^2 / 2r;
             // a row that deep inside the radius meets the discs only in turn.
             const float r = d.between(0.5f, 12);
             const float inside = r - d.between(0, 0.06f / r);
             const float along = d.between(-200, 200);
             const float x = std::floor(d.between(40, 600)) + 0.5f;
             const float y = std::floor(d.between(40, 260)) + 0.5f;
             return d.unit() < 0.5f ? Ends{x, y + inside, x + along, y + inside, r}
                                    : Ends{x + inside, y, x + inside, y + along, r};
         }},
        {"across the whole canvas (more discs than one block)",
         [](Draws& d) {
             return Ends{d.between(-60, 20), d.between(-40, 340), d.between(620, 700),
                         d.between(-40, 340), d.between(0.5f, 6)};
         }},
        {"thin brushes",
         [](Draws& d) { return Around{0, 640, 0, 300, 40, 0.001f, 0.5f}.make(d); }},
        {"radius far wider than the canvas",
         [](Draws& d) { return Around{-5000, 5000, -5000, 5000, 4, 300, 6000}.make(d); }},
        {"ends near the largest laid row by row",
         [](Draws& d) {
             const float x0 = d.unit() < 0.5f ? -1048575.0f : 1048575.0f;
             return Ends{x0, d.between(0, 300), 320 + d.between(-5, 5), d.between(0, 300),
                         d.between(0.5f, 3)};
         }},
    };
    StrokeCheck check;
    Draws draw{20261215};
    int trial = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        for (int i = 0; i < 60; ++i, ++trial) {
            const Ends e = kind.make(draw);
            check.expect_same_as_discs(e.x0, e.y0, e.x1, e.y1, e.r, trial);
            if (HasFatalFailure()) return;
        }
    }
}

// Discs whose rim passes within a few parts in 2^24 of a pixel centre: the
// float sums set that pixel though its exact distance is a hair beyond the
// radius, and a stroke starting there must set it too.
TEST(Stroke, RimPixelsFollowTheFloatSums) {
    const struct {
        float cx, cy, r;
        int32_t x, y;  // the pixel on the rim
    } cases[] = {
        {399.405334f, 123.311462f, 7.94747162f, 403, 116},
        {470.98111f, 206.333908f, 1.73275232f, 472, 205},
        {349.962952f, 98.6158295f, 11.2933903f, 344, 108},
        {257.141632f, 84.4577179f, 8.22496319f, 249, 87},
        {124.070023f, 151.697098f, 8.57228851f, 115, 151},
    };
    StrokeCheck check;
    int trial = 0;
    for (const auto& k : cases) {
        for (const float dx : {0.0f, 9.0f, -9.0f}) {
            check.expect_same_as_discs(k.cx, k.cy, k.cx + dx, k.cy + 5.0f, k.r, trial++);
            EXPECT_EQ(pixel(check.laid, k.x, k.y), 0xFFFFFFu) << k.x << "," << k.y;
        }
    }
}

TEST(FillRect, IncludesBothEndsAndClips) {
    const struct {
        int32_t x0, x1, y0, y1;
        int count;
    } cases[] = {
        {5, 5, 7, 7, 1},
        {10, 19, 20, 24, 50},
        {-5, 3, -5, 2, 4 * 3},
        {636, 700, 298, 400, 4 * 2},
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, canvas_pixel_count},
        {11, 10, 0, 5, 0},  // inverted across
        {0, 5, 9, 8, 0},    // inverted down
        {640, 700, 0, 10, 0},
        {-20, -1, 0, 10, 0},
        {0, 10, 300, 310, 0},
    };
    for (const auto& k : cases) {
        Canvas c = new_canvas();
        fill_rect(c, k.x0, k.x1, k.y0, k.y1, ink);
        EXPECT_EQ(count_ink(c), k.count) << k.x0 << ".." << k.x1 << ", " << k.y0 << ".." << k.y1;
    }
    Canvas c = new_canvas();
    fill_rect(c, 636, 700, 298, 400, ink);
    EXPECT_EQ(pixel(c, 636, 298), ink);
    EXPECT_EQ(pixel(c, 639, 299), ink);
    EXPECT_EQ(pixel(c, 0, 299), 0u);  // the row's end does not spill into the next
}

}  // namespace
}  // namespace tw
