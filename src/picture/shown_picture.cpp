/*
 * Decides what a newly painted canvas would change on screen compared with the last shown picture,
 * and records what was shown. picture_change picks either a whole redraw or changed_area's boxes,
 * and remember_change must then get that same change, so the stored pixels end up equal to the
 * canvas.
 */
#include "picture/shown_picture.h"

#include <algorithm>

namespace tw {

bool picture_differs(const ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                     int32_t width, int32_t height) {
    // The four-iterator std::equal is false when the lengths differ, so the empty pixels before
    // the first show always differ from a painted canvas.
    return shown.width != width || shown.height != height || shown.caption != caption ||
           !std::equal(shown.pixels.begin(), shown.pixels.end(), canvas.pixels.begin(),
                       canvas.pixels.end());
}

PictureChange picture_change(const ShownPicture& shown, const Canvas& canvas,
                             std::string_view caption, int32_t width, int32_t height) {
    PictureChange change;
    // A length mismatch, including the empty buffer before the first show, makes the change whole,
    // so changed_area only ever compares two buffers of equal length.
    change.whole = shown.width != width || shown.height != height || shown.caption != caption ||
                   shown.pixels.size() != canvas.pixels.size();
    if (!change.whole)
        change.area = changed_area(shown.pixels, canvas.pixels, canvas_width, canvas_height);
    return change;
}

void remember_picture(ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                      int32_t width, int32_t height) {
    shown.pixels.assign(canvas.pixels.begin(), canvas.pixels.end());
    shown.caption.assign(caption);
    shown.width = width;
    shown.height = height;
}

void remember_change(ShownPicture& shown, const Canvas& canvas, std::string_view caption,
                     int32_t width, int32_t height, const PictureChange& change) {
    if (change.whole) {
        remember_picture(shown, canvas, caption, width, height);
        return;
    }
    // Only the boxes are copied, so this change must come from picture_change for this same shown
    // and canvas, or pixels outside its boxes stay stale.
    for (const PixelBox& box : change.area.changed())
        copy_box(canvas.pixels, shown.pixels, canvas_width, box);
}

}  // namespace tw
