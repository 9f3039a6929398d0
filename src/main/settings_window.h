#pragma once
// The settings window on the window side.
#include "main/app.h"

namespace tw {

// Opens the settings window filled from the settings.
void show_settings_window(App& app);

// The settings window's buttons.
void on_settings_ok(App& app);
void on_settings_cancel(App& app);

}  // namespace tw
