/*
 * Checks changed_area, which compares two pictures and reports the changed pixels as boxes. Each
 * case alters chosen spots of a busy pattern on a 640 by 300 canvas and expects boxes that cover
 * exactly those spots. The cases show that boxes are half-open and reach from the leftmost to the
 * rightmost changed pixel of their rows. Changed rows join when up to seven unchanged rows lie
 * between them. When the spots are too scattered for the boxes, the last box takes in all the
 * rest.
 */
#include "picture/changed_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "picture/canvas.h"

namespace tw {
namespace {

struct Spot {
    int32_t x = 0;
    int32_t y = 0;
};

// A busy picture, so that a change can't hide in a flat colour.
std::vector<uint32_t> pattern() {
    std::vector<uint32_t> pixels(canvas_pixel_count);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    return pixels;
}

std::vector<PixelBox> boxes_after(const std::vector<Spot>& spots) {
    const std::vector<uint32_t> before = pattern();
    std::vector<uint32_t> after = before;
    for (const Spot& s : spots)
        after[static_cast<size_t>(s.y * canvas_width + s.x)] ^= 0x010000u;
    const ChangedArea area = changed_area(before, after, canvas_width, canvas_height);
    return {area.changed().begin(), area.changed().end()};
}

std::vector<Spot> column(int32_t x) {
    std::vector<Spot> spots;
    for (int32_t y = 0; y < canvas_height; ++y)
        spots.push_back({x, y});
    return spots;
}

std::vector<Spot> everywhere() {
    std::vector<Spot> spots;
    for (int32_t y = 0; y < canvas_height; ++y)
        for (int32_t x = 0; x < canvas_width; ++x)
            spots.push_back({x, y});
    return spots;
}

TEST(ChangedArea, BoxesHoldTheChangedPixelsAndNoMore) {
    const struct {
        const char* what;
        std::vector<Spot> spots;
        std::vector<PixelBox> boxes;
    } cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{320, 150}}, {{320, 150, 321, 151}}},
        {"top-left corner", {{0, 0}}, {{0, 0, 1, 1}}},
        {"bottom-right corner", {{639, 299}}, {{639, 299, 640, 300}}},
        {"the other two corners", {{639, 0}, {0, 299}}, {{639, 0, 640, 1}, {0, 299, 1, 300}}},
        {"a row's two ends", {{0, 40}, {639, 40}}, {{0, 40, 640, 41}}},
        {"the right edge", column(639), {{639, 0, 640, 300}}},
        {"the whole picture", everywhere(), {{0, 0, 640, 300}}},
        {"a tail and a Z, close", {{200, 100}, {300, 90}, {250, 97}}, {{200, 90, 301, 101}}},
        {"seven rows between: one box", {{10, 100}, {20, 108}}, {{10, 100, 21, 109}}},
        {"eight rows between: two",
         {{10, 100}, {20, 109}},
         {{10, 100, 11, 101}, {20, 109, 21, 110}}},
        {"more apart than there are boxes: the last takes the rest",
         {{5, 0}, {6, 50}, {7, 100}, {8, 150}, {400, 200}, {1, 299}},
         {{5, 0, 6, 1}, {6, 50, 7, 51}, {7, 100, 8, 101}, {1, 150, 401, 300}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxes_after(c.spots), c.boxes) << c.what;
}

TEST(ChangedArea, WithoutAWholePictureOnOneSideEverythingHasChanged) {
    const std::vector<uint32_t> picture = pattern();
    const std::vector<uint32_t> nothing;
    // Pointers let one loop put the empty vector on each side in turn.
    for (const auto& [before, after] :
         {std::pair{&nothing, &picture}, std::pair{&picture, &nothing}}) {
        const ChangedArea area = changed_area(*before, *after, canvas_width, canvas_height);
        // An empty vector on either side means the whole picture has changed: one box covering the
        // full canvas.
        ASSERT_EQ(area.count, 1u);
        EXPECT_EQ(area.boxes[0], (PixelBox{0, 0, canvas_width, canvas_height}));
    }
    // With a width of zero no boxes come back, even though both pictures are full.
    EXPECT_EQ(changed_area(picture, picture, 0, canvas_height).count, 0u);
}

}  // namespace
}  // namespace tw
