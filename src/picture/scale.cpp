#include "picture/scale.h"

#include <algorithm>
#include <utility>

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

// The output pixels along one side whose blend takes a source pixel from
// first..last-1. Both taps only grow along the side, so they are one run.
std::pair<int32_t, int32_t> reach(const std::vector<Tap>& side, int32_t first, int32_t last) {
    const auto begin =
        std::find_if(side.begin(), side.end(), [&](const Tap& t) { return t.second >= first; });
    const auto end = std::find_if(begin, side.end(), [&](const Tap& t) { return t.first >= last; });
    return {static_cast<int32_t>(begin - side.begin()), static_cast<int32_t>(end - side.begin())};
}

bool fits(PixelsView in, std::span<uint32_t> out, int32_t out_width, int32_t out_height) {
    if (in.width <= 0 || in.height <= 0 || out_width <= 0 || out_height <= 0) return false;
    return in.pixels.size() >= static_cast<size_t>(in.width) * static_cast<size_t>(in.height) &&
           out.size() >= static_cast<size_t>(out_width) * static_cast<size_t>(out_height);
}

// Fills the output pixels of `part` (inside the output): the source rows
// they blend are stretched across first, only as wide as the part, then
// blended down.
void scale_part(PixelsView in, std::span<uint32_t> out, int32_t out_width, PixelBox part,
                const std::vector<Tap>& across, const std::vector<Tap>& down,
                std::vector<uint32_t>& rows) {
    const auto in_w = static_cast<size_t>(in.width);
    const auto out_w = static_cast<size_t>(out_width);
    const auto width = static_cast<size_t>(part.right - part.left);
    const int32_t first_row = down[static_cast<size_t>(part.top)].first;
    const int32_t last_row = down[static_cast<size_t>(part.bottom - 1)].second;
    rows.resize(width * static_cast<size_t>(last_row - first_row + 1));
    for (int32_t y = first_row; y <= last_row; ++y) {
        const uint32_t* src = in.pixels.data() + static_cast<size_t>(y) * in_w;
        uint32_t* row = rows.data() + static_cast<size_t>(y - first_row) * width;
        for (size_t x = 0; x < width; ++x) {
            const Tap& t = across[static_cast<size_t>(part.left) + x];
            row[x] = blend(src[t.first], src[t.second], t.weight);
        }
    }
    for (int32_t y = part.top; y < part.bottom; ++y) {
        const Tap& t = down[static_cast<size_t>(y)];
        const uint32_t* upper = rows.data() + static_cast<size_t>(t.first - first_row) * width;
        const uint32_t* lower = rows.data() + static_cast<size_t>(t.second - first_row) * width;
        uint32_t* dst =
            out.data() + static_cast<size_t>(y) * out_w + static_cast<size_t>(part.left);
        for (size_t x = 0; x < width; ++x)
            dst[x] = blend(upper[x], lower[x], t.weight);
    }
}

}  // namespace

void scale_picture(PixelsView in, std::span<uint32_t> out, int32_t out_width, int32_t out_height,
                   std::vector<uint32_t>& rows) {
    if (!fits(in, out, out_width, out_height)) return;
    scale_part(in, out, out_width, PixelBox{0, 0, out_width, out_height}, taps(in.width, out_width),
               taps(in.height, out_height), rows);
}

PixelBox scale_picture_change(PixelsView in, std::span<uint32_t> out, int32_t out_width,
                              int32_t out_height, PixelBox changed, std::vector<uint32_t>& rows) {
    if (changed.empty() || !fits(in, out, out_width, out_height)) return {};
    const std::vector<Tap> across = taps(in.width, out_width);
    const std::vector<Tap> down = taps(in.height, out_height);
    const auto [left, right] = reach(across, changed.left, changed.right);
    const auto [top, bottom] = reach(down, changed.top, changed.bottom);
    const PixelBox part{left, top, right, bottom};
    if (part.empty()) return {};
    scale_part(in, out, out_width, part, across, down, rows);
    return part;
}

}  // namespace tw
