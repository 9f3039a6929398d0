#include "picture/scale.h"

#include <algorithm>

namespace tw {
namespace {

// Where each output pixel's centre falls in the source, along one side: the
// source pixel at or before it, and how far on towards the next, in 256ths.
struct Tap {
    int32_t first = 0;
    int32_t second = 0;
    uint32_t weight = 0;  // of `second`
};

std::vector<Tap> taps(int32_t in_size, int32_t out_size) {
    std::vector<Tap> out(static_cast<size_t>(out_size));
    for (int32_t i = 0; i < out_size; ++i) {
        // (i + 0.5) * in / out - 0.5, in 256ths of a source pixel.
        const int64_t at = (static_cast<int64_t>(2 * i + 1) * in_size * 128) / out_size - 128;
        Tap& t = out[static_cast<size_t>(i)];
        if (at <= 0) continue;  // before the first centre: the first pixel
        t.first = static_cast<int32_t>(std::min<int64_t>(at >> 8, in_size - 1));
        t.second = std::min(t.first + 1, in_size - 1);
        t.weight = t.first == t.second ? 0 : static_cast<uint32_t>(at & 255);
    }
    return out;
}

// a + (b - a) * w / 256 for each colour channel at once: red and blue side
// by side in one word, green in another, so no channel spills into the next.
inline uint32_t blend(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return rb | g;
}

}  // namespace

void scale_picture(PixelsView in, std::span<uint32_t> out, int32_t out_width, int32_t out_height,
                   std::vector<uint32_t>& rows) {
    if (in.width <= 0 || in.height <= 0 || out_width <= 0 || out_height <= 0) return;
    const size_t in_w = static_cast<size_t>(in.width);
    const size_t out_w = static_cast<size_t>(out_width);
    if (in.pixels.size() < in_w * static_cast<size_t>(in.height) ||
        out.size() < out_w * static_cast<size_t>(out_height))
        return;
    // Every source row stretched across first, then the rows blended down.
    const std::vector<Tap> across = taps(in.width, out_width);
    rows.resize(out_w * static_cast<size_t>(in.height));
    for (size_t y = 0; y < static_cast<size_t>(in.height); ++y) {
        const uint32_t* src = in.pixels.data() + y * in_w;
        uint32_t* row = rows.data() + y * out_w;
        for (size_t x = 0; x < out_w; ++x) {
            const Tap& t = across[x];
            row[x] = blend(src[t.first], src[t.second], t.weight);
        }
    }
    const std::vector<Tap> down = taps(in.height, out_height);
    for (size_t y = 0; y < static_cast<size_t>(out_height); ++y) {
        const Tap& t = down[y];
        const uint32_t* upper = rows.data() + static_cast<size_t>(t.first) * out_w;
        const uint32_t* lower = rows.data() + static_cast<size_t>(t.second) * out_w;
        uint32_t* dst = out.data() + y * out_w;
        for (size_t x = 0; x < out_w; ++x)
            dst[x] = blend(upper[x], lower[x], t.weight);
    }
}

}  // namespace tw
