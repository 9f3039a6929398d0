#include "picture/shown_picture.h"

#include <algorithm>

namespace tw {

bool picture_differs(const ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                     int32_t width, int32_t height) {
    return shown.width != width || shown.height != height || shown.caption != caption ||
           !std::equal(shown.pixels.begin(), shown.pixels.end(), canvas.pixels.begin(),
                       canvas.pixels.end());
}

void remember_picture(ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                      int32_t width, int32_t height) {
    shown.pixels.assign(canvas.pixels.begin(), canvas.pixels.end());
    shown.caption.assign(caption);
    shown.width = width;
    shown.height = height;
}

}  // namespace tw
