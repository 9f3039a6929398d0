#pragma once
// Where the shell calls into game logic that is still being built. Each one
// holds the least behaviour its callers rely on today; each is replaced by
// the real operation when that part of the game arrives.
#include <cstdint>
#include <string>

#include "main/app.h"

namespace tw {

// The program's folder as UTF-8 (later the save code's game_folder).
std::string program_folder();

// Finishes what an update left behind (later the updater's clean-up).
void clean_up_after_update();

// Loads the settings and the saved game. Gives an error text when a pet file
// can't be read and has no good backup; today there never is a saved game.
std::string load_saved_game(GameState& game);

// Sound output (later the mixer and the sounds archive): silent today.
void start_sound_system(GameState& game);
void start_sounds_job(GameState& game);

// Start-up notes, saving and opening the main window for a saved household.
void open_saved_game(App& app);

// Fills the adoption window's first page; today it only shows the window
// and puts the focus on its list.
void show_adopt_page(App& app);

// The 50 ms tick.
void on_tick(App& app);

// Paints the picture area of the main window.
void paint_main_window(App& app, HDC dc);

// Keys and commands of the main window.
uint8_t key_to_command(uint32_t key);
void run_command(App& app, uint8_t command);
void activate_things_to_do(App& app);

// The notification area.
void hide_in_tray(App& app);
void restore_from_tray(App& app);
void tray_callback(App& app, LPARAM lparam);
void add_tray_icon(App& app);

// Saves the game when there is one (quitting, Windows signing out).
void save_game_now(GameState& game);

// The other windows' buttons.
void on_adopt_back(App& app);
void on_adopt_next(App& app);
void on_adopt_window_closed(App& app);
void on_walk_go(App& app);
void on_walk_cancel(App& app);
void on_settings_ok(App& app);
void on_settings_cancel(App& app);
void on_chooser_ok(App& app);
void on_chooser_cancel(App& app);
void on_chooser_selection(App& app);
void on_update_now(App& app);
void on_update_not_now(App& app);
void on_update_policy_ok(App& app);

}  // namespace tw
