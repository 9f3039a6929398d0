#include "main/seams.h"

#include <shellapi.h>

#include "picture/present_win32.h"
#include "picture/scene.h"
#include "save/utf16_win32.h"

namespace tw {

namespace {

void hide_and_focus_things(App& app, WindowId id) {
    ShowWindow(window_of(app, id), SW_HIDE);
    SetFocus(control(app, things_list_id));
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

void start_sounds_job(App&) {}
void start_update_check(App&, bool) {}
void start_update_download(App&, const UpdateInfo&) {}
void show_new_version_window(App&) {}
AppliedUpdate apply_update(const std::vector<uint8_t>&) {
    return {std::nullopt, "The update couldn't be put in."};
}

void first_opening(App&) {}

void show_adopt_page(App& app) {
    HWND adopt = window_of(app, WindowId::adopt);
    ShowWindow(adopt, SW_SHOW);
    SetForegroundWindow(adopt);
    SetFocus(control(app, adopt_list_id));
}

void paint_main_window(App& app, HDC dc) {
    RECT client{};
    GetClientRect(window_of(app, WindowId::main), &client);
    RECT label{};
    GetWindowRect(control(app, things_label_id), &label);
    MapWindowPoints(nullptr, window_of(app, WindowId::main), reinterpret_cast<POINT*>(&label), 2);
    // The picture runs from the top down to 6 pixels above the labels; the
    // band below it is the dialog colour, the lists clipped out of it.
    const RECT picture{0, 0, client.right, label.top - 6};
    const RECT band{0, picture.bottom, client.right, client.bottom};
    FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
    GameBorrow game{app};
    if (!game) return;
    if (!has_pets(*game.game)) {
        FillRect(dc, &picture, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    const std::vector<Pet>& pets = game->household->pets;
    const Pet& shown = pets[std::min(game->shown_pet, pets.size() - 1)];
    draw_scene(game->canvas, shown, {}, game->scene);
    present_picture(dc, game->canvas, "", picture);
}

uint8_t key_to_command(uint32_t) {
    return 255;
}
void run_command(App&, uint8_t) {}
void activate_things_to_do(App&) {}
void refresh_things_to_do(App&) {}

void hide_in_tray(App&) {}

void restore_from_tray(App& app) {
    bring_forward(window_of(app, WindowId::main));
}

void tray_callback(App&, LPARAM) {}
void add_tray_icon(App&) {}
void remove_tray_icon(App& app) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window_of(app, WindowId::main);
    icon.uID = 1;
    Shell_NotifyIconW(NIM_DELETE, &icon);
}
void set_tray_tip(App&, const std::string&) {}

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
