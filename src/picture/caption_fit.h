#pragma once
// The caption under the picture, made to fit inside it: a smaller font when
// the whole caption is too wide, then the place shortened with an ellipsis,
// then the phrase alone, shortened the same way. Whole words are dropped, so
// no word is ever cut by the picture's edge.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "picture/canvas.h"

namespace tw {

// What the pet is doing and where: "Rex is eating" and "Kitchen".
struct CaptionParts {
    std::string_view phrase;
    std::string_view place;  // empty: the phrase alone
};

struct FittedCaption {
    int32_t font_height = 0;
    std::string text;
};

// The caption starts this far in from the left edge and keeps as far from the
// right one, its shadow a pixel right of the text.
inline constexpr int32_t caption_left = 10;
inline constexpr int32_t caption_max_width = canvas_width - 2 * caption_left - 1;

// Largest first; the caption takes the first it fits in.
inline constexpr std::array<int32_t, 4> caption_font_heights{22, 20, 18, 16};

// The width in pixels of a text (UTF-8) in the caption's font of that height.
using MeasureCaption = std::function<int32_t(std::string_view text, int32_t font_height)>;

// "{phrase}   ({place})", or the phrase alone when there is no place.
std::string caption_text(CaptionParts parts);

FittedCaption fit_caption(CaptionParts parts, const MeasureCaption& measure);

}  // namespace tw
