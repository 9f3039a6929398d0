#pragma once
// Stretching the finished picture to the size of the window's picture area.
// The system's own smooth stretch costs several milliseconds a picture under
// Wine; this one is a blend of the four nearest pixels, in whole numbers.
#include <cstdint>
#include <span>
#include <vector>

#include "picture/changed_area.h"

namespace tw {

// A picture of 0x00RRGGBB pixels, rows top first.
struct PixelsView {
    std::span<const uint32_t> pixels;
    int32_t width = 0;
    int32_t height = 0;
};

// Fills `out` (out_width x out_height pixels) with the picture stretched to
// that size, each pixel blended from the four source pixels nearest to its
// centre. `rows` is scratch kept by the caller between calls. Sizes of 0 or
// less, or spans too short for them, leave `out` as it was.
void scale_picture(PixelsView in, std::span<uint32_t> out, int32_t out_width, int32_t out_height,
                   std::vector<uint32_t>& rows);

// Brings `out`, the picture as stretched before its pixels inside `changed`
// changed, up to date with `in` by redoing only the output pixels blended
// from that box, and returns those (empty when none: a picture made smaller
// leaves some pixels out of every blend). Sizes it can't fill change nothing.
PixelBox scale_picture_change(PixelsView in, std::span<uint32_t> out, int32_t out_width,
                              int32_t out_height, PixelBox changed, std::vector<uint32_t>& rows);

}  // namespace tw
