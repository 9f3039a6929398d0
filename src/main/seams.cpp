#include "main/seams.h"

#include <shellapi.h>

#include "picture/present_win32.h"
#include "save/utf16_win32.h"

namespace tw {

namespace {

void hide_and_focus_things(App& app, WindowId id) {
    ShowWindow(window_of(app, id), SW_HIDE);
    SetFocus(control(app, things_list_id));
}

void bring_forward(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

}  // namespace

std::string program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return ".";
        if (length < path.size()) {
            path.resize(length);
            const size_t slash = path.find_last_of(L"\\/");
            if (slash == std::wstring::npos) return ".";
            path.resize(slash);
            return from_utf16(path);
        }
        path.resize(path.size() * 2);
    }
    return ".";
}

void clean_up_after_update() {}

std::string load_saved_game(GameState& game) {
    game.has_household = false;
    return {};
}

void start_sound_system(GameState&) {}
void start_sounds_job(GameState&) {}

void open_saved_game(App& app) {
    HWND main = window_of(app, WindowId::main);
    ShowWindow(main, SW_SHOW);
    SetForegroundWindow(main);
    if (GameBorrow game{app}) game->opened_once = true;
}

void show_adopt_page(App& app) {
    HWND adopt = window_of(app, WindowId::adopt);
    ShowWindow(adopt, SW_SHOW);
    SetForegroundWindow(adopt);
    SetFocus(control(app, adopt_list_id));
}

void on_tick(App& app) {
    GameBorrow game{app};
    if (!game) return;
    game->last_tick = std::chrono::steady_clock::now();
}

void paint_main_window(App& app, HDC dc) {
    // The picture area runs from the top down to 6 pixels above the labels.
    RECT client{};
    GetClientRect(window_of(app, WindowId::main), &client);
    const RECT picture{0, 0, client.right, 372 - 6};
    GameBorrow game{app};
    if (!game) return;
    present_picture(dc, game->canvas, "", picture);
}

uint8_t key_to_command(uint32_t) {
    return 255;
}
void run_command(App&, uint8_t) {}
void activate_things_to_do(App&) {}

void hide_in_tray(App&) {}

void restore_from_tray(App& app) {
    bring_forward(window_of(app, WindowId::main));
}

void tray_callback(App&, LPARAM) {}
void add_tray_icon(App&) {}

void save_game_now(GameState&) {}

void on_adopt_back(App&) {}
void on_adopt_next(App&) {}
void on_adopt_window_closed(App&) {}
void on_walk_go(App&) {}
void on_walk_cancel(App& app) {
    hide_and_focus_things(app, WindowId::walk);
}
void on_settings_ok(App&) {}
void on_settings_cancel(App& app) {
    hide_and_focus_things(app, WindowId::settings);
}
void on_chooser_ok(App&) {}
void on_chooser_cancel(App& app) {
    hide_and_focus_things(app, WindowId::chooser);
}
void on_chooser_selection(App&) {}
void on_update_now(App&) {}
void on_update_not_now(App& app) {
    ShowWindow(window_of(app, WindowId::new_version), SW_HIDE);
}
void on_update_policy_ok(App& app) {
    ShowWindow(window_of(app, WindowId::update_policy), SW_HIDE);
}

}  // namespace tw
