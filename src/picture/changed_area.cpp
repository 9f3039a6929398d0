/*
 * Finds which rows of a new picture differ from the old one, groups them into at most
 * most_changed_boxes boxes from top to bottom, and copies such boxes between pictures.
 * changed_area walks the rows, skips equal ones with same_pixels, and finds a changed row's first
 * and last differing columns; add_row then widens the last box with them or starts a new one.
 */
#include "picture/changed_area.h"

#include <algorithm>

namespace tw {

namespace {

// Takes in the changes of row `y`, columns left..right-1.
void add_row(ChangedArea& area, int32_t y, int32_t left, int32_t right) {
    if (area.count > 0) {
        PixelBox& last = area.boxes[area.count - 1];
        // Merges when the gap below the last box is under changed_rows_apart or no box is left:
        // with the last box ending before row 11, row 17 joins it (gap 6) and row 19 opens a new
        // one (gap 8); the unchanged rows between join the box too.
        if (y - last.bottom < changed_rows_apart || area.count == most_changed_boxes) {
            last.left = std::min(last.left, left);
            last.right = std::max(last.right, right);
            last.bottom = y + 1;
            return;
        }
    }
    area.boxes[area.count++] = PixelBox{left, y, right, y + 1};
}

}  // namespace

bool same_pixels(std::span<const uint32_t> a, std::span<const uint32_t> b) {
    if (a.size() != b.size()) return false;
    uint32_t differences = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differences |= a[i] ^ b[i];
    return differences == 0;
}

ChangedArea changed_area(std::span<const uint32_t> before, std::span<const uint32_t> after,
                         int32_t width, int32_t height) {
    ChangedArea area;
    if (width <= 0 || height <= 0) return area;
    const auto w = static_cast<size_t>(width);
    const size_t count = w * static_cast<size_t>(height);
    // Too short a span can't be compared row by row, so the whole picture is reported as one box.
    if (before.size() < count || after.size() < count) {
        area.boxes[0] = PixelBox{0, 0, width, height};
        area.count = 1;
        return area;
    }
    for (int32_t y = 0; y < height; ++y) {
        // Whole rows compare fastest; only a changed row is searched for its ends.
        const auto old_row = before.subspan(static_cast<size_t>(y) * w, w);
        const auto new_row = after.subspan(static_cast<size_t>(y) * w, w);
        if (same_pixels(old_row, new_row)) continue;
        const auto first = std::mismatch(old_row.begin(), old_row.end(), new_row.begin()).first;
        // The reverse mismatch sits on the last differing pixel, and rend() minus it is that index
        // plus one: in a row of 10 differing at 3 and 6 the box gets left 3 and right 7.
        const auto last = std::mismatch(old_row.rbegin(), old_row.rend(), new_row.rbegin()).first;
        add_row(area, y, static_cast<int32_t>(first - old_row.begin()),
                static_cast<int32_t>(old_row.rend() - last));
    }
    return area;
}

void copy_box(std::span<const uint32_t> from, std::span<uint32_t> to, int32_t width, PixelBox box) {
    const auto across = static_cast<size_t>(box.right - box.left);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const size_t at =
            static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(box.left);
        std::copy_n(from.begin() + static_cast<ptrdiff_t>(at), across,
                    to.begin() + static_cast<ptrdiff_t>(at));
    }
}

}  // namespace tw
