#include "picture/scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "picture/canvas_probe.h"

namespace tw {
namespace {

using ::testing::ElementsAre;

std::vector<uint32_t> scaled(const std::vector<uint32_t>& in, int32_t w, int32_t h, int32_t out_w,
                             int32_t out_h) {
    std::vector<uint32_t> out(static_cast<size_t>(out_w * out_h), 0xDEADBEEFu);
    std::vector<uint32_t> rows;
    scale_picture(PixelsView{in, w, h}, out, out_w, out_h, rows);
    return out;
}

TEST(ScalePicture, AtTheSameSizeEveryPixelIsCopied) {
    Canvas canvas = new_canvas();
    for (size_t i = 0; i < canvas.pixels.size(); ++i)
        canvas.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    EXPECT_EQ(scaled(canvas.pixels, 640, 300, 640, 300), canvas.pixels);
}

TEST(ScalePicture, PixelsBetweenTwoCentresBlendByDistanceChannelByChannel) {
    // Black to white across, doubled: the new pixels' centres lie a quarter
    // and three quarters of the way; the ends keep the end colours.
    EXPECT_THAT(scaled({0x000000, 0xFFFFFF}, 2, 1, 4, 1),
                ElementsAre(0x000000u, 0x3F3F3Fu, 0xBFBFBFu, 0xFFFFFFu));
    // Down as across; red, green and blue don't spill into each other, and
    // a top byte is dropped.
    EXPECT_THAT(scaled({0xFF00FF00u, 0x0000FFu}, 1, 2, 1, 4),
                ElementsAre(0x00FF00u, 0x00BF3Fu, 0x003FBFu, 0x0000FFu));
}

TEST(ScalePicture, TheCanvasFillsTheWindowsPictureArea) {
    // Left half red, right half blue, as the main window shows it larger.
    Canvas canvas = test::filled_canvas(rgb(200, 0, 0));
    fill_rect(canvas, 320, 639, 0, 299, rgb(0, 0, 200));
    const std::vector<uint32_t> out = scaled(canvas.pixels, 640, 300, 820, 366);
    const auto at = [&](int x, int y) { return out[static_cast<size_t>(y * 820 + x)]; };
    EXPECT_EQ(at(0, 0), rgb(200, 0, 0));
    EXPECT_EQ(at(408, 200), rgb(200, 0, 0));
    EXPECT_EQ(at(411, 200), rgb(0, 0, 200));
    EXPECT_EQ(at(819, 365), rgb(0, 0, 200));
    // Two blended columns at the seam, nothing else in between.
    for (int x = 0; x < 820; ++x) {
        const uint32_t p = at(x, 100);
        if (x != 409 && x != 410) {
            EXPECT_TRUE(p == rgb(200, 0, 0) || p == rgb(0, 0, 200)) << x;
        }
    }
}

TEST(ScalePicture, SizesItCannotFillLeaveTheOutputAlone) {
    const std::vector<uint32_t> in(4, 0x123456u);
    EXPECT_THAT(scaled(in, 2, 2, 0, 3), ElementsAre());
    std::vector<uint32_t> out(6, 7u);
    std::vector<uint32_t> rows;
    scale_picture(PixelsView{in, 2, 3}, out, 3, 2, rows);  // the input is a row short
    scale_picture(PixelsView{in, 2, 2}, out, 3, 3, rows);  // the output is 3 pixels short
    EXPECT_THAT(out, ElementsAre(7u, 7u, 7u, 7u, 7u, 7u));
}

}  // namespace
}  // namespace tw
