#pragma once
// Painting the picture area of the main window.
#include <windows.h>

#include "main/app.h"
#include "picture/present_win32.h"

namespace tw {

// Paints the picture area of the main window: in full for a paint message,
// or, from the tick, only when the picture has changed.
void paint_main_window(App& app, HDC dc, PresentWhen when = PresentWhen::always);

}  // namespace tw
