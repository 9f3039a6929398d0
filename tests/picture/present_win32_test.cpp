/*
 * Exercises present_picture on a Windows memory device context. A canvas is copied or stretched
 * into a rectangle, and a caption with a dark shadow is drawn near the bottom-left; the pixels are
 * then read straight from a DIB section. The stateless overload serves as the reference. Tests
 * with a Presenter kept across paints check three things under PresentWhen::changed: a repeat of
 * picture, caption and rectangle is skipped, a change repaints only differing pixels, and the
 * window always ends up as a fresh presentation would leave it. A fixed colour written over the
 * target between paints shows which pixels a paint touched.
 */
#include "picture/present_win32.h"

#include <gtest/gtest.h>

#include "picture/backdrops.h"
#include "picture/canvas_probe.h"
#include "pet/activity_start.h"
#include "shell/picture_caption.h"

namespace tw {
namespace {

// A stand-in for the window: a memory device context drawing into a 32-bit
// top-down bitmap whose pixels the test reads back.
struct Target {
    // dc has the DIB section selected into it, and bits points at that section's pixel memory. old
    // is the object the DC held before, which is put back before deletion.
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
        // A negative height makes the bitmap top-down, so bits[y * width + x] is row y counted
        // from the top, the same layout as the canvas.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<uint32_t*>(p);
        // Once the bitmap is selected, GDI drawing on dc writes into bits.
        old = SelectObject(dc, bitmap);
        // Pre-filled so any pixel the presentation leaves alone keeps a known colour.
        for (int i = 0; i < w * h; ++i)
            bits[i] = fill;
    }
    ~Target() {
        // The bitmap is deselected first because GDI will not delete a bitmap that is still
        // selected into a DC.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // A copy would release the same handles twice.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    uint32_t at(int x, int y) const {
        // GDI may batch drawing calls, so the flush makes them land in bits before the read. The
        // unused top byte of a 32-bit pixel is masked off.
        GdiFlush();
        return bits[y * width + x] & 0xFFFFFFu;
    }
    std::vector<uint32_t> all() const {
        GdiFlush();
        // Unmasked, so comparing with canvas pixels also checks the top byte.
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
    present_picture(target.dc, canvas, {caption, ""}, RECT{0, 0, 640, 300});

    // Away from the caption the picture is copied as it is.
    EXPECT_EQ(target.at(0, 0), grey);
    EXPECT_EQ(target.at(639, 0), grey);
    EXPECT_EQ(target.at(320, 150), grey);
    EXPECT_EQ(target.at(639, 299), grey);
    // The caption sits near the bottom-left corner: white with a black shadow.
    int white = 0, black = 0;
    // Rows 265-299 and columns 0-399 bound the caption wherever the font places it. More than 50
    // of each colour only requires that both text and shadow appear.
    for (int y = 265; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            white += is_white(target.at(x, y));
            black += is_black(target.at(x, y));
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(black, 50);
    // Column 10 sits over the caption's left end, so every row above 260 there must stay
    // untouched.
    for (int y = 0; y < 260; ++y)
        EXPECT_EQ(target.at(10, y), grey) << y;
}

// The longest name at the show with the longest place: the caption is made
// smaller and shortened until it ends inside the picture, in the real font.
TEST(PresentPicture, LongestCaptionEndsInsideThePicture) {
    Pet pet;
    // Thirty copies of a wide letter push the caption well past the allowed width.
    pet.name = std::string(30, 'W');
    pet.activity = Away{10, 1, AwayPlace::show, 1, 0};
    const std::string phrase = activity_phrase(pet);
    const std::string place = picture_place_text(pet);
    ASSERT_EQ(place, "Neighborhood trick contest");
    Target target(640, 300, 0);
    const Canvas canvas = test::filled_canvas(grey);
    Presenter presenter;
    present_picture(presenter, target.dc, canvas, {phrase, place}, RECT{0, 0, 640, 300},
                    PresentWhen::always);
    // fitted records what the presenter actually drew: the shortened text and the font height
    // chosen for it.
    EXPECT_LE(caption_width(presenter, presenter.fitted.text, presenter.fitted.font_height),
              caption_max_width)
        << presenter.fitted.text;
    // Shortening keeps the whole name at the front, so whatever was cut came after it.
    EXPECT_EQ(presenter.fitted.text.substr(0, 30), pet.name);
    int white = 0;
    for (int y = 240; y < 300; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The rightmost eight columns must stay grey, leaving a margin at the picture's right
            // edge.
            if (x >= 632) {
                EXPECT_EQ(target.at(x, y), grey) << x << "," << y;
            }
            white += is_white(target.at(x, y));
        }
    }
    EXPECT_GT(white, 200);
}

TEST(PresentPicture, CaptionGoesOnTheShownCopyOnly) {
    Canvas canvas = new_canvas();
    draw_living_room(canvas, 0);
    const Canvas before = canvas;
    Target target(640, 300, 0);
    present_picture(target.dc, canvas, {caption, ""}, RECT{0, 0, 640, 300});
    // Drawing the caption must not change the canvas passed in.
    EXPECT_EQ(canvas.pixels, before.pixels);
    // Painting a second time over the first must reproduce it exactly.
    const std::vector<uint32_t> once = target.all();
    present_picture(target.dc, canvas, {caption, ""}, RECT{0, 0, 640, 300});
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
        present_picture(target.dc, canvas, {"", ""}, r);
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        // Probes stay three pixels or more from the seam at w / 2, where scaling may blend red and
        // blue.
        EXPECT_EQ(target.at(r.left + 2, r.top + 2), rgb(200, 0, 0));
        EXPECT_EQ(target.at(r.left + w / 2 - 3, r.top + h / 2), rgb(200, 0, 0));
        EXPECT_EQ(target.at(r.left + w / 2 + 3, r.top + h / 2), rgb(0, 0, 200));
        EXPECT_EQ(target.at(r.right - 1, r.bottom - 1), rgb(0, 0, 200));
        // RECT's right and bottom are exclusive, so that column and that row lie outside and keep
        // the target's colour.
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
    // Multi-byte UTF-8 text; some white pixels show it was converted and drawn rather than
    // dropped.
    present_picture(target.dc, canvas, {"Zo\xC3\xAB is \xE2\x80\x9Cplaying\xE2\x80\x9D", ""},
                    RECT{0, 0, 640, 300});
    int white = 0;
    for (int y = 265; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            white += is_white(target.at(x, y));
    EXPECT_GT(white, 20);
}

// Paints into the target through one presenter kept across paints, as the
// main window does; the target is scribbled over in between, so a paint that
// was skipped shows.
TEST(Presenter, AChangedPaintHappensOnlyWhenThePictureCaptionOrAreaChanged) {
    Canvas canvas = new_canvas();
    draw_living_room(canvas, 0);
    for (const RECT dest : {RECT{0, 0, 640, 300}, RECT{0, 0, 820, 366}}) {
        Presenter presenter;
        Target target(900, 400, 0);
        // The pixels inside the destination; outside, the scribble stays.
        const auto shown = [&] {
            std::vector<uint32_t> inside;
            for (LONG y = dest.top; y < dest.bottom; ++y)
                for (LONG x = dest.left; x < dest.right; ++x)
                    inside.push_back(target.at(x, y));
            return inside;
        };
        const auto scribble = [&] {
            GdiFlush();
            for (int i = 0; i < target.width * target.height; ++i)
                target.bits[i] = rgb(1, 2, 3);
        };
        // The first paint through a new presenter happens and returns true.
        EXPECT_TRUE(
            present_picture(presenter, target.dc, canvas, {caption, ""}, dest, PresentWhen::changed));
        const std::vector<uint32_t> first = shown();
        scribble();
        // Same canvas, caption and rectangle: the call returns false and leaves the scribble in
        // place.
        EXPECT_FALSE(
            present_picture(presenter, target.dc, canvas, {caption, ""}, dest, PresentWhen::changed));
        EXPECT_EQ(target.at(5, 5), rgb(1, 2, 3)) << "the same picture is not sent again";
        // The window asking for it gets the same picture as before.
        EXPECT_TRUE(
            present_picture(presenter, target.dc, canvas, {caption, ""}, dest, PresentWhen::always));
        EXPECT_EQ(shown(), first);

        Canvas moved = canvas;
        // One small changed block is enough for the next changed paint to happen and differ from
        // the first.
        fill_rect(moved, 300, 301, 100, 101, rgb(250, 0, 0));
        scribble();
        EXPECT_TRUE(
            present_picture(presenter, target.dc, moved, {caption, ""}, dest, PresentWhen::changed));
        EXPECT_NE(shown(), first);
        scribble();
        // Only the caption differs this time, and that alone also forces a paint.
        EXPECT_TRUE(present_picture(presenter, target.dc, moved, {"Rex is eating", ""}, dest,
                                    PresentWhen::changed));
        EXPECT_NE(target.at(5, 5), rgb(1, 2, 3));
        scribble();
        // Only the rectangle differs. The last pixel inside it must be painted, and the first
        // pixel past its corner keeps the scribble.
        EXPECT_TRUE(present_picture(presenter, target.dc, moved, {"Rex is eating", ""},
                                    RECT{0, 0, 700, 350}, PresentWhen::changed))
            << "a new size";
        EXPECT_NE(target.at(699, 349), rgb(1, 2, 3));
        EXPECT_EQ(target.at(700, 350), rgb(1, 2, 3));
    }
}

TEST(Presenter, KeptAcrossPaintsItShowsWhatAFreshOneShows) {
    // Two pictures in turn through one presenter, each compared with a
    // presentation made from nothing, at the canvas's size and stretched.
    Canvas room = new_canvas();
    draw_living_room(room, 0);
    Canvas yard = new_canvas();
    draw_back_yard(yard, 1);
    for (const RECT dest : {RECT{0, 0, 640, 300}, RECT{10, 20, 830, 386}}) {
        Presenter presenter;
        // Returning to the room after the yard checks that nothing kept from one picture leaks
        // into a later one.
        for (const Canvas* canvas : {&room, &yard, &room}) {
            Target kept(900, 400, 0);
            Target fresh(900, 400, 0);
            // Both targets start black, so the kept and fresh paints begin from the same pixels.
            present_picture(presenter, kept.dc, *canvas, {caption, ""}, dest, PresentWhen::always);
            present_picture(fresh.dc, *canvas, {caption, ""}, dest);
            EXPECT_EQ(kept.all(), fresh.all());
        }
    }
}

TEST(Presenter, AtTheCanvasSizeThePictureIsCopiedPixelForPixel) {
    Canvas canvas = new_canvas();
    draw_bathroom(canvas, 0);
    Presenter presenter;
    Target target(640, 300, 0);
    present_picture(presenter, target.dc, canvas, {"", ""}, RECT{0, 0, 640, 300}, PresentWhen::always);
    // With no caption and no stretching, the window must hold the canvas values exactly.
    EXPECT_EQ(target.all(), canvas.pixels);
}

// The window's pixels inside `dest`, row by row.
std::vector<uint32_t> inside(const Target& target, const RECT& dest) {
    std::vector<uint32_t> out;
    for (LONG y = dest.top; y < dest.bottom; ++y)
        for (LONG x = dest.left; x < dest.right; ++x)
            out.push_back(target.at(x, y));
    return out;
}

// Reference result from the stateless overload into a new black target, cut down to dest.
std::vector<uint32_t> fresh_presentation(const Canvas& canvas, const RECT& dest) {
    Target fresh(900, 400, 0);
    present_picture(fresh.dc, canvas, {caption, ""}, dest);
    return inside(fresh, dest);
}

TEST(Presenter, AChangedPaintSendsTheChangedPixelsAlone) {
    Canvas before = new_canvas();
    draw_living_room(before, 0);
    Canvas after = before;
    fill_rect(after, 300, 305, 100, 104, rgb(250, 0, 0));  // a "Z" that moved
    fill_rect(after, 20, 23, 280, 285, rgb(0, 250, 0));    // under the caption
    const uint32_t scribble = rgb(1, 2, 3);
    for (const RECT dest : {RECT{0, 0, 640, 300}, RECT{10, 20, 830, 386}}) {
        Presenter presenter;
        Target target(900, 400, 0);
        present_picture(presenter, target.dc, before, {caption, ""}, dest, PresentWhen::changed);
        // Flushed first, so no pending GDI drawing can land over the scribble afterwards.
        GdiFlush();
        for (int i = 0; i < target.width * target.height; ++i)
            target.bits[i] = scribble;
        EXPECT_TRUE(
            present_picture(presenter, target.dc, after, {caption, ""}, dest, PresentWhen::changed));

        const std::vector<uint32_t> old_picture = fresh_presentation(before, dest);
        const std::vector<uint32_t> new_picture = fresh_presentation(after, dest);
        const std::vector<uint32_t> sent = inside(target, dest);
        size_t count = 0;
        // Every pixel that was sent must match a fresh presentation of the new canvas. Every pixel
        // left scribbled must be one whose fresh presentation is the same for both canvases.
        for (size_t i = 0; i < sent.size(); ++i) {
            if (sent[i] != scribble) {
                ++count;
                EXPECT_EQ(sent[i], new_picture[i]) << i;
            } else {
                EXPECT_EQ(old_picture[i], new_picture[i]) << i << " changed but wasn't sent";
            }
        }
        // Something must be sent, but far less than the whole picture.
        EXPECT_GT(count, 0u);
        EXPECT_LT(count, 200u) << "only the two boxes and their blended edges";
        // Nothing outside dest is painted, so the far corner keeps the scribble.
        EXPECT_EQ(target.at(899, 399), scribble);
    }
}

TEST(Presenter, PaintedChangeByChangeItShowsWhatAFreshOneShows) {
    // Changes at the corners, across the caption, a whole row, and the
    // whole picture, each sent alone into the window kept from before.
    Canvas canvas = new_canvas();
    draw_living_room(canvas, 0);
    Canvas yard = new_canvas();
    draw_back_yard(yard, 1);
    // Boxes at three corners, across the caption area, one full row, a small one inside the
    // caption, and finally the whole picture.
    const std::vector<PixelBox> changes{
        {0, 0, 3, 2},       {637, 298, 640, 300}, {0, 297, 2, 300}, {5, 262, 90, 300},
        {0, 150, 640, 151}, {120, 275, 124, 277}, {0, 0, 640, 300}};
    // The smaller rectangle, like the stretched one, has different scale factors along its two
    // axes.
    for (const RECT dest : {RECT{0, 0, 640, 300}, RECT{10, 20, 830, 386}, RECT{0, 0, 501, 233}}) {
        Presenter presenter;
        Target target(900, 400, 0);
        Canvas shown = canvas;
        present_picture(presenter, target.dc, shown, {caption, ""}, dest, PresentWhen::changed);
        for (const PixelBox& box : changes) {
            // Copies the yard's pixels inside the box into the shown canvas, so each step changes
            // only that box. The target is never cleared, so a pixel missed at one step stays
            // wrong in the comparison.
            copy_box(yard.pixels, shown.pixels, canvas_width, box);
            present_picture(presenter, target.dc, shown, {caption, ""}, dest, PresentWhen::changed);
            EXPECT_EQ(inside(target, dest), fresh_presentation(shown, dest))
                << dest.right << " wide, change at " << box.left << "," << box.top;
        }
    }
}

}  // namespace
}  // namespace tw
