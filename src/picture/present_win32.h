#pragma once
#include <windows.h>

#include <string_view>
#include <vector>

#include <array>
#include <string>

#include "picture/canvas.h"
#include "picture/caption_fit.h"
#include "picture/shown_picture.h"

namespace tw {

// What presenting keeps from one paint to the next: the picture with its
// caption as last shown, and the same stretched to the window, with the
// memory contexts and the caption's font that made them. A paint then only
// redoes what changed; nothing is made or freed per paint.
struct Presenter {
    HDC memory = nullptr;       // holds `picture`, the font selected
    HBITMAP picture = nullptr;  // canvas-sized: the canvas with the caption
    void* picture_bits = nullptr;
    HGDIOBJ old_picture = nullptr;
    // The caption's font in each of its heights, by `caption_font_heights`.
    std::array<HFONT, caption_font_heights.size()> fonts{};
    HGDIOBJ old_font = nullptr;  // the context's own, while one of ours is selected
    std::string fitted_for;      // the caption as asked for, whole...
    FittedCaption fitted;        // ...and as it fits
    HDC scaled_memory = nullptr;  // holds `scaled`
    HBITMAP scaled = nullptr;     // the picture stretched to the window's area
    void* scaled_bits = nullptr;
    HGDIOBJ old_scaled = nullptr;
    SIZE scaled_size{};
    std::vector<uint32_t> scale_rows;  // scratch of the stretch
    ShownPicture shown;                // what `picture` and `scaled` hold

    Presenter() = default;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();
};

enum class PresentWhen {
    always,   // the window needs the picture (it was uncovered or shown)
    changed,  // only if it differs from what the window shows
};

// Shows the canvas stretched into `dest` (client pixels of the window that
// `dc` draws on) with the caption in its bottom-left corner, in a smaller
// font or shortened where it would not fit (`fit_caption`), copied without
// stretching when `dest` is the canvas's size. The caption goes on a copy;
// the canvas itself is never changed, so presenting the same picture again
// doesn't thicken it. When only some pixels changed since the last paint,
// only they are redone and, unless the window asked for all of it, sent.
// If the copy can't be made the window keeps what it showed before. Returns
// whether anything was drawn.
bool present_picture(Presenter& presenter, HDC dc, const Canvas& canvas, CaptionParts caption,
                     const RECT& dest, PresentWhen when);

// The same with a presenter of its own, freed at once.
void present_picture(HDC dc, const Canvas& canvas, CaptionParts caption, const RECT& dest);

// How wide the caption's text is in its font of that height; 0 when the
// presenter has no picture yet.
int32_t caption_width(Presenter& presenter, std::string_view text, int32_t font_height);

}  // namespace tw
