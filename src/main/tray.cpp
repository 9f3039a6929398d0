// The notification-area icon: hiding the game there and bringing it back.
#include <windows.h>
// shellapi.h needs the types windows.h declares.
#include <shellapi.h>

#include "main/app.h"
#include "main/narration.h"
#include "main/tray.h"
#include "main/updates.h"
#include "pet/home/household_reports.h"
#include "base/utf16_win32.h"
#include "shell/tray.h"
#include "shell/updates.h"

namespace tw {

namespace {

// The icon's messages reach the main window under this number; tray_callback reads the event from
// the low word of lparam.
constexpr UINT tray_message = WM_APP + 2;

NOTIFYICONDATAW icon_record(App& app, const std::string& tip) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window_of(app, WindowId::main);
    // The icon is known by window and uID 1; remove_tray_icon finds it by the same pair.
    icon.uID = 1;
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
    icon.uCallbackMessage = tray_message;
    icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    // The tip is already cut to what the record holds, never inside a pair.
    const std::wstring wide = to_utf16(tip);
    // One unit is kept for the terminator, so a longer tip is cut at the record's last slot.
    const size_t units = std::min<size_t>(wide.size(), std::size(icon.szTip) - 1);
    wide.copy(icon.szTip, units);
    icon.szTip[units] = L'\0';
    icon.uVersion = NOTIFYICON_VERSION_4;
    return icon;
}

bool add_icon(App& app, const std::string& tip) {
    NOTIFYICONDATAW icon = icon_record(app, tip);
    if (!Shell_NotifyIconW(NIM_ADD, &icon)) return false;
    // uVersion takes effect only through NIM_SETVERSION after the add; without it the callback
    // would get the older message layout.
    if (Shell_NotifyIconW(NIM_SETVERSION, &icon)) return true;
    // No icon stays behind that would send messages we don't understand.
    remove_tray_icon(app);
    return false;
}

}  // namespace

void remove_tray_icon(App& app) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window_of(app, WindowId::main);
    icon.uID = 1;
    Shell_NotifyIconW(NIM_DELETE, &icon);
}

void add_tray_icon(App& app) {
    std::string tip;
    // With no game state to borrow, the icon is added with an empty tip, and a failure is ignored.
    if (GameBorrow game{app}) tip = game->tray.tip;
    (void)add_icon(app, tip);
}

void set_tray_tip(App& app, const std::string& tip) {
    NOTIFYICONDATAW icon = icon_record(app, tip);
    Shell_NotifyIconW(NIM_MODIFY, &icon);
}

void hide_in_tray(App& app) {
    std::optional<TrayHiding> hiding;
    if (GameBorrow game{app}) hiding = tray_hiding(*game.game);
    // Nothing happens when the game can't be borrowed or tray_hiding declines.
    if (!hiding) return;
    const std::string& tip = hiding->tip;
    // The icon comes first: if it can't be added, the window stays shown, so the game is never
    // left out of reach.
    if (!add_icon(app, tip)) {
        speak_now(app, "The game couldn't go into the system tray.", true);
        return;
    }
    {
        GameBorrow game{app};
        if (game) {
            game->tray.in_tray = true;
            game->tray.tip = tip;
            // Looping sounds stop while hidden; an empty request list silences them.
            set_looping_sounds(game->sound_system, std::span<const LoopRequest>{});
        }
    }
    ShowWindow(window_of(app, WindowId::main), SW_HIDE);
    speak_now(app, hiding->notice, true);
}

void restore_from_tray(App& app) {
    bool was_in_tray = false;
    {
        GameBorrow game{app};
        if (game) {
            was_in_tray = game->tray.in_tray;
            // in_tray is read and cleared in one borrow, so a second restore finds no icon to
            // remove and nothing to announce.
            game->tray.in_tray = false;
        }
    }
    if (was_in_tray) remove_tray_icon(app);
    bring_forward(window_of(app, WindowId::main));
    SetFocus(control(app, things_list_id));
    // A window that wasn't in the tray is only brought forward and focused.
    if (!was_in_tray) return;
    std::string where;
    bool offer = false;
    {
        GameBorrow game{app};
        if (game && game->household) where = describe_where_pets_are(*game->household);
        if (game) offer = offer_on_restore(*game.game);
    }
    if (!where.empty()) speak_now(app, where, false);
    if (offer) show_new_version_window(app);
}

void tray_callback(App& app, WPARAM wparam, LPARAM lparam) {
    const UINT event = LOWORD(lparam);
    if (event == NIN_SELECT || event == NIN_KEYSELECT || event == NIN_BALLOONUSERCLICK) {
        restore_from_tray(app);
        return;
    }
    if (event != WM_CONTEXTMENU) return;
    HWND main = window_of(app, WindowId::main);
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    AppendMenuW(menu, MF_STRING, 1, L"&Open Tailwick");
    AppendMenuW(menu, MF_STRING, 2, L"E&xit");
    SetMenuDefaultItem(menu, 1, FALSE);
    // Bringing the main window to the foreground first, and posting WM_NULL after tracking, lets
    // the menu close when the player clicks elsewhere.
    SetForegroundWindow(main);
    // The anchor's x and y are signed: a screen left of the main one is negative.
    const int x = static_cast<int16_t>(LOWORD(wparam));
    const int y = static_cast<int16_t>(HIWORD(wparam));
    // TPM_RETURNCMD returns the chosen item's id, or 0 when none, and TPM_NONOTIFY keeps
    // WM_COMMAND from being sent.
    const int chosen = TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0,
                                      main, nullptr);
    PostMessageW(main, WM_NULL, 0, 0);
    DestroyMenu(menu);
    if (chosen == 1) restore_from_tray(app);
    if (chosen == 2) player_quits(app);
}

}  // namespace tw
