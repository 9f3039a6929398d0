#include "picture/present_win32.h"

#include <gtest/gtest.h>

#include "picture/backdrops.h"
#include "picture/canvas_probe.h"

namespace tw {
namespace {

// A stand-in for the window: a memory device context drawing into a 32-bit
// top-down bitmap whose pixels the test reads back.
struct Target {
    int width = 0, height = 0;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t* bits = nullptr;

    Target(int w, int h, uint32_t fill) : width(w), height(h) {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<uint32_t*>(p);
        old = SelectObject(dc, bitmap);
        for (int i = 0; i < w * h; ++i)
            bits[i] = fill;
    }
    ~Target() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    uint32_t at(int x, int y) const {
        GdiFlush();
        return bits[y * width + x] & 0xFFFFFFu;
    }
    std::vector<uint32_t> all() const {
        GdiFlush();
        return std::vector<uint32_t>(bits, bits + width * height);
    }
};

constexpr uint32_t grey = rgb(100, 100, 100);
constexpr char caption[] = "Biscuit is sleeping   (Living room)";

bool is_white(uint32_t p) {
    return (p & 0xFFFFFFu) == 0xFFFFFFu;
}
bool is_black(uint32_t p) {
    return (p & 0xFFFFFFu) == 0;
}

TEST(PresentPicture, SameSizeCopiesTheCanvasWithTheCaption) {
    Target target(640, 300, rgb(9, 9, 9));
    ASSERT_NE(target.bits, nullptr);
    const Canvas canvas = test::filled_canvas(grey);
    present_picture(target.dc, canvas, caption, RECT{0, 0, 640, 300});

    // Away from the caption the picture is copied as it is.
    EXPECT_EQ(target.at(0, 0), grey);
    EXPECT_EQ(target.at(639, 0), grey);
    EXPECT_EQ(target.at(320, 150), grey);
    EXPECT_EQ(target.at(639, 299), grey);
    // The caption sits near the bottom-left corner: white with a black shadow.
    int white = 0, black = 0;
    for (int y = 265; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            white += is_white(target.at(x, y));
            black += is_black(target.at(x, y));
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(black, 50);
    for (int y = 0; y < 260; ++y)
        EXPECT_EQ(target.at(10, y), grey) << y;
}

TEST(PresentPicture, CaptionGoesOnTheShownCopyOnly) {
    Canvas canvas = new_canvas();
    draw_living_room(canvas, 0);
    const Canvas before = canvas;
    Target target(640, 300, 0);
    present_picture(target.dc, canvas, caption, RECT{0, 0, 640, 300});
    EXPECT_EQ(canvas.pixels, before.pixels);
    const std::vector<uint32_t> once = target.all();
    present_picture(target.dc, canvas, caption, RECT{0, 0, 640, 300});
    EXPECT_EQ(canvas.pixels, before.pixels);
    EXPECT_EQ(target.all(), once);  // not thickened by a second paint
}

TEST(PresentPicture, StretchesToFillAnyRectangle) {
    // Left half red, right half blue, so the seam shows where the picture
    // lands; the target around the rectangle keeps its own colour.
    Canvas canvas = test::filled_canvas(rgb(200, 0, 0));
    fill_rect(canvas, 320, 639, 0, 299, rgb(0, 0, 200));
    const uint32_t outside = rgb(0, 90, 0);
    const struct {
        RECT dest;
    } cases[] = {{{0, 0, 320, 150}}, {{40, 20, 1320, 620}}, {{10, 30, 110, 330}}};
    for (const auto& k : cases) {
        const RECT& r = k.dest;
        Target target(1400, 700, outside);
        present_picture(target.dc, canvas, "", r);
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        EXPECT_EQ(target.at(r.left + 2, r.top + 2), rgb(200, 0, 0));
        EXPECT_EQ(target.at(r.left + w / 2 - 3, r.top + h / 2), rgb(200, 0, 0));
        EXPECT_EQ(target.at(r.left + w / 2 + 3, r.top + h / 2), rgb(0, 0, 200));
        EXPECT_EQ(target.at(r.right - 1, r.bottom - 1), rgb(0, 0, 200));
        EXPECT_EQ(target.at(r.right, r.bottom - 1), outside);
        EXPECT_EQ(target.at(r.right - 1, r.bottom), outside);
        if (r.left > 0) {
            EXPECT_EQ(target.at(r.left - 1, r.top), outside);
        }
        if (r.top > 0) {
            EXPECT_EQ(target.at(r.left, r.top - 1), outside);
        }
    }
}

TEST(PresentPicture, NonAsciiCaptionIsDrawn) {
    Target target(640, 300, 0);
    const Canvas canvas = test::filled_canvas(grey);
    present_picture(target.dc, canvas, "Zo\xC3\xAB is \xE2\x80\x9Cplaying\xE2\x80\x9D",
                    RECT{0, 0, 640, 300});
    int white = 0;
    for (int y = 265; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            white += is_white(target.at(x, y));
    EXPECT_GT(white, 20);
}

}  // namespace
}  // namespace tw
