#pragma once
// Where the shell calls into parts of the game that are still being built.
// Each one holds the least behaviour its callers rely on today; each is
// replaced by the real operation when that part of the game arrives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "main/app.h"
#include "picture/present_win32.h"
#include "update/update_info.h"

namespace tw {

// The program's folder as UTF-8: the game folder.
std::string program_folder();

// The updater's jobs and windows.
void start_sounds_job(App& app);
void start_update_check(App& app, bool announce);
void start_update_download(App& app, const UpdateInfo& info);
void show_new_version_window(App& app);
// In the tick: acts on whatever result a job has handed back.
void collect_update_results(App& app);

// What "Change log.txt" beside the program says is new since `version`.
std::string whats_new_since(std::string_view version);

// The first opening of the main window in a run: what's new after an
// update, the question how new versions are handled, or a silent check.
void first_opening(App& app);

// Starts the adoption window over at its first page and brings it forward.
void show_adopt_page(App& app);

// Paints the picture area of the main window: in full for a paint message,
// or, from the tick, only when the picture has changed.
void paint_main_window(App& app, HDC dc, PresentWhen when = PresentWhen::always);

// Keys and commands of the main window.
uint8_t key_to_command(uint32_t key);
void run_command(App& app, uint8_t command);
void activate_things_to_do(App& app);
void refresh_things_to_do(App& app);

// The notification area.
void hide_in_tray(App& app);
void restore_from_tray(App& app);
void tray_callback(App& app, WPARAM wparam, LPARAM lparam);
void add_tray_icon(App& app);
void remove_tray_icon(App& app);
void set_tray_tip(App& app, const std::string& tip);

// The other windows' buttons.
void on_adopt_back(App& app);
void on_adopt_next(App& app);
void on_adopt_window_closed(App& app);
void on_walk_go(App& app);
void on_walk_cancel(App& app);
void on_settings_ok(App& app);
// Opens the settings window filled from the settings.
void show_settings_window(App& app);
void on_settings_cancel(App& app);
void on_chooser_ok(App& app);
void on_chooser_cancel(App& app);
void on_chooser_selection(App& app);
void on_update_now(App& app);
void on_update_not_now(App& app);
void on_update_policy_ok(App& app);

}  // namespace tw
