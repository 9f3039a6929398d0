#pragma once
// The font every control of the game's windows is drawn in.
#include <windows.h>

namespace tw {

// The system's message font in the face "Segoe UI"; the caller deletes it.
// The end-to-end driver makes the same one to measure what the lists show.
HFONT make_control_font();

}  // namespace tw
