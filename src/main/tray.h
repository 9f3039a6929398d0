/*
 * Declares the notification-area operations: hiding the game in the tray, restoring it, answering
 * the icon's messages and keeping its tip.
 */
#pragma once
// The notification area.
#include <windows.h>

#include <string>

#include "main/app.h"

namespace tw {

void hide_in_tray(App& app);
void restore_from_tray(App& app);
void tray_callback(App& app, WPARAM wparam, LPARAM lparam);
void add_tray_icon(App& app);
void remove_tray_icon(App& app);
void set_tray_tip(App& app, const std::string& tip);

}  // namespace tw
