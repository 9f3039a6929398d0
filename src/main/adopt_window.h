#pragma once
// The adoption window on the window side.
#include "main/app.h"

namespace tw {

// Starts the adoption window over at its first page and brings it forward.
void show_adopt_page(App& app);

// The adoption window's buttons.
void on_adopt_back(App& app);
void on_adopt_next(App& app);
void on_adopt_window_closed(App& app);

}  // namespace tw
