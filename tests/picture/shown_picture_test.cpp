/*
 * Tests the record of the last shown picture. `picture_differs` and `remember_picture` give a
 * yes-or-no answer for a canvas, caption and area size. `picture_change` and `remember_change`
 * give either a whole-picture change or the pixel boxes that differ. An empty `ShownPicture`
 * always counts as changed.
 */
#include "picture/shown_picture.h"

#include <gtest/gtest.h>

#include "picture/canvas_probe.h"

namespace tw {
namespace {

TEST(ShownPicture, OnlyAPictureThatChangedAnywhereCountsAsNew) {
    ShownPicture shown;
    const Canvas canvas = test::filled_canvas(rgb(10, 20, 30));
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping", 820, 366)) << "nothing shown yet";
    remember_picture(shown, canvas, "Rex is sleeping", 820, 366);
    EXPECT_FALSE(picture_differs(shown, canvas, "Rex is sleeping", 820, 366));

    // One pixel anywhere, the caption, or the area's size is a change.
    for (const size_t at :
         {size_t{0}, size_t{canvas_pixel_count / 2}, size_t{canvas_pixel_count - 1}}) {
        Canvas other = canvas;
        // Flipping the lowest bit changes one channel by one, the smallest possible change.
        other.pixels[at] ^= 1;
        EXPECT_TRUE(picture_differs(shown, other, "Rex is sleeping", 820, 366)) << at;
    }
    // A trailing space alone makes a different caption.
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping ", 820, 366));
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping", 640, 366));
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping", 820, 300));
}

TEST(ShownPicture, AChangeIsTheWholePictureOrTheBoxesThatDiffer) {
    ShownPicture shown;
    Canvas canvas = test::filled_canvas(rgb(10, 20, 30));
    PictureChange change = picture_change(shown, canvas, "Rex is sleeping", 820, 366);
    EXPECT_TRUE(change.whole) << "nothing shown yet";
    remember_change(shown, canvas, "Rex is sleeping", 820, 366, change);
    EXPECT_FALSE(picture_change(shown, canvas, "Rex is sleeping", 820, 366).any());

    // A new caption or area is a new picture, even with the same pixels.
    EXPECT_TRUE(picture_change(shown, canvas, "Rex is eating", 820, 366).whole);
    EXPECT_TRUE(picture_change(shown, canvas, "Rex is sleeping", 640, 300).whole);

    // The arguments read as x from, x to, y from, y to, with both ends included. Boxes end one
    // past, so 300..309 by 100..104 becomes {300, 100, 310, 105}.
    fill_rect(canvas, 300, 309, 100, 104, rgb(250, 0, 0));
    // This is a single pixel at x 0, y 299, reported as its own one-pixel box.
    fill_rect(canvas, 0, 0, 299, 299, rgb(250, 0, 0));
    change = picture_change(shown, canvas, "Rex is sleeping", 820, 366);
    EXPECT_FALSE(change.whole);
    ASSERT_EQ(change.area.count, 2u);
    EXPECT_EQ(change.area.boxes[0], (PixelBox{300, 100, 310, 105}));
    EXPECT_EQ(change.area.boxes[1], (PixelBox{0, 299, 1, 300}));
    remember_change(shown, canvas, "Rex is sleeping", 820, 366, change);
    // Remembering only the changed boxes still leaves the stored pixels equal to the whole canvas.
    EXPECT_EQ(shown.pixels, canvas.pixels);
    EXPECT_FALSE(picture_change(shown, canvas, "Rex is sleeping", 820, 366).any());
}

}  // namespace
}  // namespace tw
