#pragma once
#include <windows.h>

#include <string_view>

#include "picture/canvas.h"

namespace tw {

// Shows the canvas stretched into `dest` (client pixels of the window that
// `dc` draws on) with the caption in its bottom-left corner. The caption goes
// on a copy made for this call; the canvas itself is never changed, so
// presenting the same picture again doesn't thicken it. If the copy can't
// be made the window keeps what it showed before.
void present_picture(HDC dc, const Canvas& canvas, std::string_view caption, const RECT& dest);

}  // namespace tw
