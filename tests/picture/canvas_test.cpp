#include "picture/canvas.h"

#include <gtest/gtest.h>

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

// A stroke gathers its discs row by row; whatever the ends and radius, it
// must set exactly the pixels its discs set one at a time.
TEST(Stroke, SetsExactlyThePixelsOfItsDiscs) {
    uint64_t state = 12345;
    const auto next = [&](float lo, float hi) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const float unit = static_cast<float>(state >> 40) / 16777216.0f;
        return lo + unit * (hi - lo);
    };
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
        Canvas laid = new_canvas();
        stroke(laid, x0, y0, x1, y1, r, 0xFFFFFFu);
        Canvas discs = new_canvas();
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
