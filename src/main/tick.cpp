// The 50 ms tick on the window side: runs the tick's logic on the borrowed
// game state, gives the state back, then does the window work it asked for.
#include <windows.h>

#include "main/adopt_window.h"
#include "main/app.h"
#include "main/commands.h"
#include "main/narration.h"
#include "main/paint_picture.h"
#include "main/tick.h"
#include "main/tray.h"
#include "main/updates.h"
#include "base/utf16_win32.h"
#include "shell/tick.h"

namespace tw {

namespace {

void end_goodbye(App& app) {
    ShowWindow(window_of(app, WindowId::main), SW_HIDE);
    HWND adopt = window_of(app, WindowId::adopt);
    SetWindowTextW(adopt, L"Tailwick: choose your pet");
    show_adopt_page(app);
}

// The last pet has gone: the main window stays up through the goodbye, with
// nothing to do in it.
void begin_goodbye(App& app, bool was_in_tray) {
    ShowWindow(window_of(app, WindowId::chooser), SW_HIDE);
    ShowWindow(window_of(app, WindowId::walk), SW_HIDE);
    // An adoption begun from the game can't finish without a household; the
    // goodbye ends in a fresh adoption window instead.
    if (GameBorrow game{app}) game->adopt.opened_from_game = false;
    ShowWindow(window_of(app, WindowId::adopt), SW_HIDE);
    if (was_in_tray) remove_tray_icon(app);
    HWND main = window_of(app, WindowId::main);
    bring_forward(main);
    InvalidateRect(main, nullptr, FALSE);
    HWND things = control(app, things_list_id);
    SendMessageW(things, LB_RESETCONTENT, 0, 0);
    SendMessageW(things, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"(Saying goodbye)"));
    SendMessageW(things, LB_SETCURSEL, 0, 0);
    SetFocus(things);
}

// The picture is drawn again every tick but reaches the screen only when it
// changed, and not at all while the window is out of sight.
void refresh_picture(App& app) {
    HWND main = window_of(app, WindowId::main);
    if (!IsWindowVisible(main) || IsIconic(main)) return;
    HDC dc = GetDC(main);
    if (!dc) return;
    paint_main_window(app, dc, PresentWhen::changed);
    ReleaseDC(main, dc);
}

}  // namespace

void on_tick(App& app) {
    if (!watch_new_version(app)) return;
    TickFirstPart first;
    {
        GameBorrow game{app};
        if (!game) return;  // a handler up the stack holds it; the next tick catches up
        first = run_tick(*game.game, std::chrono::steady_clock::now(), local_time_now());
    }
    if (first.goodbye_over) {
        end_goodbye(app);
        return;
    }
    if (!first.ran) return;

    if (first.new_tray_tip) set_tray_tip(app, *first.new_tray_tip);
    if (first.new_chooser_prompt) {
        SetWindowTextW(control(app, chooser_prompt_id), to_utf16(*first.new_chooser_prompt).c_str());
    }
    collect_update_results(app);
    if (first.start_update_check) start_update_check(app, false);
    deliver_narration(app, first.lines, false);

    Departures departed;
    bool in_tray = false;
    {
        GameBorrow game{app};
        if (game) {
            departed = take_departed_pets(*game.game);
            in_tray = game->tray.in_tray;
        }
    }
    for (const std::string& error : departed.errors)
        add_timed_line(app, error);
    if (departed.last_pet_gone) {
        begin_goodbye(app, departed.was_in_tray);
    } else if (departed.any || !first.lines.empty() || first.answers_changed) {
        refresh_things_to_do(app);
    }
    if (!in_tray) refresh_picture(app);
}

}  // namespace tw
