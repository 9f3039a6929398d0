#pragma once
// What the window shows, so that a picture drawn again the same is not sent
// to the screen again: a game left open with nothing moving then costs
// almost nothing to keep on screen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "picture/changed_area.h"

namespace tw {

struct ShownPicture {
    std::vector<uint32_t> pixels;  // the canvas as last shown; empty before the first
    std::string caption;
    int32_t width = 0;  // the area it was shown in
    int32_t height = 0;
};

// Whether showing this canvas with this caption in an area of this size
// would change anything.
bool picture_differs(const ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                     int32_t width, int32_t height);

// Takes note of what is being shown now.
void remember_picture(ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                      int32_t width, int32_t height);

// What showing a canvas would change: all of it (nothing shown yet, another
// caption or another area), or the boxes of its pixels that differ, or nothing.
struct PictureChange {
    bool whole = false;
    ChangedArea area;

    bool any() const { return whole || area.count > 0; }
};
PictureChange picture_change(const ShownPicture& shown, const Canvas& canvas,
                             std::string_view caption, int32_t width, int32_t height);

// Takes note of what is shown after that change, copying only the pixels it
// changed.
void remember_change(ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                     int32_t width, int32_t height, const PictureChange& change);

}  // namespace tw
