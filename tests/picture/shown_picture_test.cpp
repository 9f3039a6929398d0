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
        other.pixels[at] ^= 1;
        EXPECT_TRUE(picture_differs(shown, other, "Rex is sleeping", 820, 366)) << at;
    }
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping ", 820, 366));
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping", 640, 366));
    EXPECT_TRUE(picture_differs(shown, canvas, "Rex is sleeping", 820, 300));
}

}  // namespace
}  // namespace tw
