#pragma once
// Where a new picture differs from the one on screen, so that a picture in
// which only a tail or a drifting "Z" moved sends just those few pixels to
// the window instead of the whole picture, twenty times a second.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tw {

// Pixels left..right-1 across and top..bottom-1 down.
struct PixelBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelBox&) const = default;
};

// Changes with at least this many unchanged rows between them get boxes of
// their own; closer ones share one, since every box is a call into the system.
inline constexpr int32_t changed_rows_apart = 8;
inline constexpr size_t most_changed_boxes = 4;

// Boxes that between them hold every changed pixel, top to bottom; each is
// as narrow as its own rows' changes allow. Past the last box the remaining
// changes widen it. None when nothing changed.
struct ChangedArea {
    std::array<PixelBox, most_changed_boxes> boxes{};
    size_t count = 0;

    std::span<const PixelBox> changed() const { return {boxes.data(), count}; }
};

// Whether two runs of pixels are the same. It reads every pixel, so that the
// compiler makes vector instructions of it: the C library's memcmp, which
// std::equal calls, takes about twice as long under Wine.
bool same_pixels(std::span<const uint32_t> a, std::span<const uint32_t> b);

// Compares two pictures of `width` x `height` pixels, rows top first. A span
// too short for that size counts as changed everywhere.
ChangedArea changed_area(std::span<const uint32_t> before, std::span<const uint32_t> after,
                         int32_t width, int32_t height);

// Copies the pixels of `box` from one picture to another, both `width`
// pixels across and holding the box.
void copy_box(std::span<const uint32_t> from, std::span<uint32_t> to, int32_t width, PixelBox box);

}  // namespace tw
