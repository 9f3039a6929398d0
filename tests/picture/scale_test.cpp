#include "picture/scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "picture/canvas_probe.h"

#include <string>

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

// A change stretched on its own must leave the window's pixels as a whole
// new stretch would, and every pixel that differs must lie in the returned
// box, which is all that is sent to the window.
TEST(ScalePictureChange, RedoesJustWhatTheChangeReaches) {
    std::vector<uint32_t> before(canvas_pixel_count);
    for (size_t i = 0; i < before.size(); ++i)
        before[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    const struct {
        int32_t w, h;
    } sizes[] = {{820, 366}, {640, 300}, {400, 190}, {1283, 517}, {213, 101}};
    const PixelBox changes[] = {{320, 150, 321, 151}, {0, 0, 1, 1},     {639, 299, 640, 300},
                                {0, 280, 640, 300},   {0, 0, 640, 300}, {370, 190, 386, 212}};
    for (const auto& size : sizes) {
        const std::vector<uint32_t> old_out = scaled(before, 640, 300, size.w, size.h);
        for (const PixelBox& change : changes) {
            std::vector<uint32_t> after = before;
            for (int32_t y = change.top; y < change.bottom; ++y)
                for (int32_t x = change.left; x < change.right; ++x)
                    after[static_cast<size_t>(y * 640 + x)] ^= 0x804020u;
            const std::vector<uint32_t> new_out = scaled(after, 640, 300, size.w, size.h);
            std::vector<uint32_t> out = old_out;
            std::vector<uint32_t> rows;
            const PixelBox part = scale_picture_change(PixelsView{after, 640, 300}, out, size.w,
                                                       size.h, change, rows);
            const std::string what = std::to_string(size.w) + "x" + std::to_string(size.h) +
                                     ", change at " + std::to_string(change.left) + "," +
                                     std::to_string(change.top);
            EXPECT_EQ(out, new_out) << what;
            for (int32_t y = 0; y < size.h; ++y) {
                for (int32_t x = 0; x < size.w; ++x) {
                    const auto i = static_cast<size_t>(y * size.w + x);
                    const bool inside =
                        x >= part.left && x < part.right && y >= part.top && y < part.bottom;
                    if (old_out[i] != new_out[i] && !inside) {
                        ADD_FAILURE() << what << ": " << x << "," << y << " outside the box";
                        break;
                    }
                }
            }
        }
        // A one-pixel change redoes a few pixels, not the picture.
        std::vector<uint32_t> out = old_out;
        std::vector<uint32_t> rows;
        const PixelBox part = scale_picture_change(PixelsView{before, 640, 300}, out, size.w,
                                                   size.h, PixelBox{320, 150, 321, 151}, rows);
        EXPECT_LE(part.right - part.left, size.w / 640 + 3);
        EXPECT_LE(part.bottom - part.top, size.h / 300 + 3);
    }
}

TEST(ScalePictureChange, NothingChangedOrNoRoomRedoesNothing) {
    const std::vector<uint32_t> in(4, 0x123456u);
    std::vector<uint32_t> out(6, 7u);
    std::vector<uint32_t> rows;
    EXPECT_TRUE(
        scale_picture_change(PixelsView{in, 2, 2}, out, 3, 2, PixelBox{1, 1, 1, 2}, rows).empty());
    EXPECT_TRUE(
        scale_picture_change(PixelsView{in, 2, 2}, out, 3, 3, PixelBox{0, 0, 2, 2}, rows).empty());
    EXPECT_THAT(out, ElementsAre(7u, 7u, 7u, 7u, 7u, 7u));
}

}  // namespace
}  // namespace tw
