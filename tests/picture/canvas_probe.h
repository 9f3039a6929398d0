#pragma once
// Small helpers the picture tests share: reading pixels back and hashing a
// whole canvas.
#include <cstdint>
#include <string_view>

#include "base/hash.h"
#include "picture/canvas.h"

namespace tw::test {

inline uint32_t pixel(const Canvas& c, int32_t x, int32_t y) {
    return c.pixels[static_cast<size_t>(y) * canvas_width + static_cast<size_t>(x)];
}

inline uint64_t canvas_hash(const Canvas& c) {
    return fnv1a64(std::string_view(reinterpret_cast<const char*>(c.pixels.data()),
                                    c.pixels.size() * sizeof(uint32_t)));
}

inline Canvas filled_canvas(uint32_t colour) {
    Canvas c = new_canvas();
    c.pixels.assign(c.pixels.size(), colour);
    return c;
}

}  // namespace tw::test
