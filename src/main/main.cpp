// Tailwick.exe: start-up, the single running copy, the windows and the
// message loop. Everything that can be decided without a window lives in
// src/shell; this file turns messages into those decisions and back.
#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/font_win32.h"
#include "base/utf16_win32.h"
#include "main/adopt_window.h"
#include "main/app.h"
#include "main/commands.h"
#include "main/open_main_window.h"
#include "main/paint_picture.h"
#include "main/settings_window.h"
#include "main/tick.h"
#include "main/tray.h"
#include "main/updates.h"
#include "save/load_game.h"
#include "save/settings.h"
#include "shell/routes.h"
#include "shell/saving.h"
#include "shell/single_copy.h"
#include "shell/startup_notes.h"
#include "shell/tick.h"
#include "shell/window_layouts.h"
#include "update/apply.h"
#include "update/process.h"
#include "update/program_swap.h"

namespace tw {

namespace {

constexpr UINT_PTR tick_timer_id = 7;
constexpr UINT tick_period_ms = 50;
constexpr UINT tray_message = WM_APP + 2;

// The App is reached by the handlers through this non-owning pointer; once
// it is cleared at the end, every handler does nothing.
App* running_app = nullptr;

WindowId window_id_of(HWND window) {
    return static_cast<WindowId>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::vector<std::string> command_line_arguments() {
    std::vector<std::string> out;
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments) return out;
    for (int i = 1; i < count; ++i)
        out.push_back(from_utf16(arguments[i]));
    LocalFree(arguments);
    return out;
}

// The program's folder as UTF-8: the game folder.
std::string program_folder() {
    const auto own = own_exe_and_folder();
    const auto* files = std::get_if<OwnFiles>(&own);
    return files ? files->folder : ".";
}

// Set while an old copy that started this one after an update waits for
// this one's window.
HANDLE old_copy_waiting = nullptr;

// Answers true when this copy may run. A mutex that can't be made at all
// counts as no other copy; the handle stays open for the life of the process.
bool become_the_only_copy() {
    const std::string folder = program_folder();
    const std::wstring name = to_utf16(single_copy_mutex_name(folder));
    const int attempts = single_copy_attempts(command_line_arguments());
    // The old copy that started this one holds the mutex until this one's
    // window is up: this one runs beside it, and keeps the mutex after it.
    if (attempts > 1) {
        old_copy_waiting =
            OpenEventW(EVENT_MODIFY_STATE, FALSE, to_utf16(new_version_sign_name(folder)).c_str());
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
        if (!mutex || GetLastError() != ERROR_ALREADY_EXISTS || old_copy_waiting) return true;
        CloseHandle(mutex);
        Sleep(single_copy_pause_ms);
    }
    // Our own class as well as the title: the chooser window is titled
    // "Tailwick" too.
    const std::wstring class_name = to_utf16(window_layout(WindowId::main).class_name);
    if (HWND first = FindWindowW(class_name.c_str(), L"Tailwick"))
        PostMessageW(first, come_forward_message, 0, 0);
    return false;
}

// This copy's window is up: the update's set becomes its own, an old copy
// waiting for it leaves, and only now does its program file go: had this one
// not come up, the old copy would have taken its name back and gone on. An
// old copy that gave up on this one first has put the set back: it gets no
// sign, and it ends this copy. A record another program holds just now
// costs this copy nothing: it is up, and gives its sign all the same.
void now_running() {
    (void)clean_up_after_update([] {
        if (old_copy_waiting) SetEvent(old_copy_waiting);
    });
    if (old_copy_waiting) {
        CloseHandle(old_copy_waiting);
        old_copy_waiting = nullptr;
    }
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

bool register_classes(HINSTANCE instance) {
    for (const WindowLayout& layout : window_layouts()) {
        const std::wstring class_name = to_utf16(layout.class_name);
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = window_procedure;
        window_class.hInstance = instance;
        window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The main window paints its own background (the picture) and
        // never erases it; the others look like dialogs.
        window_class.hbrBackground =
            layout.id == WindowId::main ? nullptr : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window_class.lpszClassName = class_name.c_str();
        if (!RegisterClassExW(&window_class)) return false;
    }
    return true;
}

void centre_in_work_area(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& work = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = work.left + (work.right - work.left - width) / 2;
    const int y = work.top + (work.bottom - work.top - height) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

struct ControlClass {
    const wchar_t* name;
    DWORD style;
};

ControlClass control_class(const ControlLayout& layout) {
    // Every control but a radio button ends the radio group before it.
    const DWORD group = WS_GROUP;
    switch (layout.kind) {
        case ControlKind::label:
            return {L"STATIC", SS_LEFT | group};
        case ControlKind::list_box:
            return {L"LISTBOX", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                                    LBS_NOINTEGRALHEIGHT | group |
                                    (layout.scrolls_sideways ? WS_HSCROLL : 0u)};
        case ControlKind::line_box:
            return {L"EDIT", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | group};
        case ControlKind::multiline_box:
            return {L"EDIT", WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL | group};
        case ControlKind::button:
            return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | group};
        case ControlKind::radio:
            return {L"BUTTON",
                    BS_AUTORADIOBUTTON | (layout.starts_group ? WS_GROUP | WS_TABSTOP : 0u)};
        case ControlKind::group_box:
            return {L"BUTTON", BS_GROUPBOX | group};
        case ControlKind::check_box:
            return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | group};
    }
    return {L"STATIC", 0};
}

// Builds every window hidden, with its controls. Gives the system's error
// text when something can't be made.
std::wstring build_windows(App& app, HINSTANCE instance, HFONT font) {
    for (const WindowLayout& layout : window_layouts()) {
        DWORD style = WS_CAPTION | WS_SYSMENU;
        if (layout.id == WindowId::main) style |= WS_MINIMIZEBOX;
        RECT frame{0, 0, layout.width, layout.height};
        AdjustWindowRectEx(&frame, style, FALSE, 0);
        const std::wstring class_name = to_utf16(layout.class_name);
        const std::wstring title = to_utf16(layout.title);
        HWND window = CreateWindowExW(0, class_name.c_str(), title.c_str(), style, 300, 300,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      nullptr, instance, nullptr);
        if (!window) return to_utf16(windows_error_text(GetLastError()));
        SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(layout.id));
        app.windows[static_cast<size_t>(layout.id)] = window;
    }
    for (const ControlLayout& layout : control_layouts()) {
        const ControlClass kind = control_class(layout);
        const std::wstring text = to_utf16(layout.text);
        HWND parent = window_of(app, layout.window);
        HWND made = CreateWindowExW(0, kind.name, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                    layout.x, layout.y, layout.width, layout.height, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.id)),
                                    instance, nullptr);
        if (!made) return to_utf16(windows_error_text(GetLastError()));
        if (font) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (layout.text_limit > 0) SendMessageW(made, EM_LIMITTEXT, layout.text_limit, 0);
        app.controls[layout.id] = made;
    }
    for (HWND window : app.windows)
        centre_in_work_area(window);
    // Painting the picture never paints over the lists.
    HWND main = window_of(app, WindowId::main);
    SetWindowLongPtrW(main, GWL_STYLE, GetWindowLongPtrW(main, GWL_STYLE) | WS_CLIPCHILDREN);
    return {};
}

void run_action(App& app, ShellAction action) {
    switch (action) {
        case ShellAction::none:
            break;
        case ShellAction::adopt_back:
            on_adopt_back(app);
            break;
        case ShellAction::adopt_next:
            on_adopt_next(app);
            break;
        case ShellAction::adopt_window_closed:
            on_adopt_window_closed(app);
            break;
        case ShellAction::walk_go:
            on_walk_go(app);
            break;
        case ShellAction::walk_cancel:
            on_walk_cancel(app);
            break;
        case ShellAction::hide_walk:
            on_walk_cancel(app);
            break;
        case ShellAction::settings_ok:
            on_settings_ok(app);
            break;
        case ShellAction::settings_cancel:
            on_settings_cancel(app);
            break;
        case ShellAction::hide_settings:
            ShowWindow(window_of(app, WindowId::settings), SW_HIDE);
            SetFocus(control(app, things_list_id));
            break;
        case ShellAction::chooser_ok:
            on_chooser_ok(app);
            break;
        case ShellAction::chooser_cancel:
            on_chooser_cancel(app);
            break;
        case ShellAction::chooser_selection:
            on_chooser_selection(app);
            break;
        case ShellAction::update_now:
            on_update_now(app);
            break;
        case ShellAction::update_not_now:
            on_update_not_now(app);
            break;
        case ShellAction::update_policy_ok:
            on_update_policy_ok(app);
            break;
        case ShellAction::activate_things_to_do:
            activate_things_to_do(app);
            break;
        case ShellAction::quit_game:
            player_quits(app);
            break;
        case ShellAction::quit_at_once:
            PostQuitMessage(0);
            break;
    }
}

// The main window's own messages; false leaves them to DefWindowProc.
bool main_window_message(App& app, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                         LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            if (dc) paint_main_window(app, dc);
            EndPaint(window, &paint);
            return true;
        }
        case WM_ERASEBKGND:
            result = 1;
            return true;
        case WM_COMMAND:
            if (lparam != 0) return false;  // a control's notification
            if (LOWORD(wparam) == IDOK) {
                if (GetFocus() == control(app, things_list_id)) activate_things_to_do(app);
                return true;
            }
            if (LOWORD(wparam) == IDCANCEL) {
                hide_in_tray(app);
                return true;
            }
            return false;
        case WM_SYSCOMMAND:
            if ((wparam & 0xFFF0) == SC_MINIMIZE) {
                hide_in_tray(app);
                return true;
            }
            return false;
        case WM_TIMER:
            if (wparam != tick_timer_id) return false;
            on_tick(app);
            return true;
        case tray_message:
            tray_callback(app, wparam, lparam);
            return true;
        case come_forward_message: {
            // Out of sight for the new version, which takes the request itself.
            if (new_version_starting(app)) return true;
            bool has_household = false;
            if (GameBorrow game{app}) has_household = has_pets(*game.game);
            // With no household yet the adoption window is the game.
            if (has_household) {
                restore_from_tray(app);
            } else {
                HWND adopt = window_of(app, WindowId::adopt);
                if (IsIconic(adopt)) ShowWindow(adopt, SW_RESTORE);
                ShowWindow(adopt, SW_SHOW);
                SetForegroundWindow(adopt);
            }
            return true;
        }
        case WM_ACTIVATE:
            if (LOWORD(wparam) != WA_INACTIVE) {
                SetFocus(app.saved_focus ? app.saved_focus : control(app, things_list_id));
                return true;
            }
            if (HWND focus = GetFocus(); focus && IsChild(window, focus)) app.saved_focus = focus;
            return false;
        case WM_QUERYENDSESSION:
            app.session_ending = true;
            return false;
        case WM_ENDSESSION:
            app.session_ending = wparam != 0;
            if (wparam) {
                // Windows is signing out or shutting down: the save must be on
                // the disk and the program file whole before this returns;
                // there's no one left to tell.
                // A new version that is up has the files; one still
                // starting is ended first, and this program has its name back.
                if (!new_version_took_over(app)) {
                    GameBorrow game{app};
                    if (game) (void)save_before_leaving(*game.game);
                }
                end_program_swaps(program_swaps());
                end_child_starts(child_starts());
            }
            return false;
        default:
            if (app.taskbar_created && message == app.taskbar_created) {
                bool in_tray = false;
                if (GameBorrow game{app}) in_tray = game->tray.in_tray;
                if (in_tray) add_tray_icon(app);
            }
            return false;
    }
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    App* app = running_app;
    if (!app) return DefWindowProcW(window, message, wparam, lparam);
    const WindowId id = window_id_of(window);

    if (message == WM_CLOSE) {
        bool opened_from_game = false;
        if (GameBorrow game{*app}) opened_from_game = game->adopt.opened_from_game;
        const CloseRoute route = window_close_route(id, opened_from_game);
        run_action(*app, route.action);
        return 0;  // never destroyed here: the loop's end drops every window
    }
    if (message == WM_COMMAND && lparam != 0) {
        const int32_t control_id = LOWORD(wparam);
        const WORD code = HIWORD(wparam);
        ShellAction action = ShellAction::none;
        const HWND source = reinterpret_cast<HWND>(lparam);
        wchar_t kind[16] = {};
        GetClassNameW(source, kind, 16);
        if (lstrcmpiW(kind, L"ListBox") == 0) {
            if (code == LBN_DBLCLK)
                action = control_event_action(control_id, ControlEvent::double_click);
            if (code == LBN_SELCHANGE)
                action = control_event_action(control_id, ControlEvent::selection_change);
        } else if (lstrcmpiW(kind, L"Button") == 0 && code == BN_CLICKED) {
            action = control_event_action(control_id, ControlEvent::button_click);
        }
        run_action(*app, action);
        return 0;
    }
    if (id == WindowId::main) {
        LRESULT result = 0;
        if (main_window_message(*app, window, message, wparam, lparam, result)) return result;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (message == WM_COMMAND) {
        const ShellAction action = dialog_command_action(id, LOWORD(wparam));
        if (action != ShellAction::none) {
            run_action(*app, action);
            return 0;
        }
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

ListKeyMessage key_message_kind(UINT message) {
    if (message == WM_KEYDOWN) return ListKeyMessage::key_down;
    if (message == WM_CHAR) return ListKeyMessage::character;
    return ListKeyMessage::other;
}

bool key_held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// A screen reader reads the highlighted row as the focus arrives, and
// "What's happening" has none until an arrow is pressed: the newest row
// takes it. Done before the list box itself hears of the focus, so what it
// announces is that row.
void select_newest_when_none(const App& app, HWND list) {
    if (list != control(app, happening_list_id)) return;
    if (SendMessageW(list, LB_GETCURSEL, 0, 0) != LB_ERR) return;
    if (SendMessageW(list, LB_GETCOUNT, 0, 0) > 0) SendMessageW(list, LB_SETCURSEL, 0, 0);
}

// The handlers are unbound before the App goes, so the App is always there
// while these run; the checks only guard the order of a future change.
LRESULT CALLBACK list_key_procedure(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
    App* app = running_app;
    if (!app) return DefWindowProcW(list, message, wparam, lparam);
    if (message == WM_SETFOCUS) select_newest_when_none(*app, list);
    const ListKeyAnswer answer =
        route_list_key(key_message_kind(message), static_cast<uint32_t>(wparam),
                       key_held(VK_CONTROL), key_held(VK_MENU), key_to_command);
    if (answer.command != Command::none) run_command(*app, answer.command);
    if (answer.handled) return 0;
    const WNDPROC own =
        GetDlgCtrlID(list) == things_list_id ? app->things_proc : app->happening_proc;
    return CallWindowProcW(own, list, message, wparam, lparam);
}

LRESULT CALLBACK change_log_key_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    App* app = running_app;
    if (!app) return DefWindowProcW(box, message, wparam, lparam);
    const bool not_now_visible = IsWindowVisible(control(*app, not_now_button_id));
    switch (route_change_log_key(key_message_kind(message), static_cast<uint32_t>(wparam),
                                 key_held(VK_SHIFT), not_now_visible)) {
        case ChangeLogAnswer::not_handled:
            break;
        case ChangeLogAnswer::swallowed:
            return 0;
        case ChangeLogAnswer::update_now:
            on_update_now(*app);
            return 0;
        case ChangeLogAnswer::update_not_now:
            on_update_not_now(*app);
            return 0;
        case ChangeLogAnswer::focus_update_now:
            SetFocus(control(*app, update_now_button_id));
            return 0;
        case ChangeLogAnswer::focus_not_now:
            SetFocus(control(*app, not_now_button_id));
            return 0;
    }
    return CallWindowProcW(app->change_log_proc, box, message, wparam, lparam);
}

WNDPROC subclass(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void bind_handlers(App& app) {
    app.things_proc = subclass(control(app, things_list_id), list_key_procedure);
    app.happening_proc = subclass(control(app, happening_list_id), list_key_procedure);
    app.change_log_proc = subclass(control(app, change_log_box_id), change_log_key_procedure);
    app.taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
}

void unbind_handlers(App& app) {
    subclass(control(app, things_list_id), app.things_proc);
    subclass(control(app, happening_list_id), app.happening_proc);
    subclass(control(app, change_log_box_id), app.change_log_proc);
}

void run_message_loop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab, Enter and Escape work as in a dialog in every window.
        if (message.hwnd) {
            HWND top = GetAncestor(message.hwnd, GA_ROOT);
            if (top && IsDialogMessageW(top, &message)) continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int run_game(HINSTANCE instance) {
    if (!become_the_only_copy()) return 0;
    // Before anything reads the sounds: an update cut short leaves this
    // program its own files.
    restore_cut_update();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // for the system voice; failure is fine

    if (!register_classes(instance)) {
        std::fputs("The window library couldn't start\n", stderr);
        return 1;
    }
    HFONT font = make_control_font();

    auto app = std::make_unique<App>();
    if (const std::wstring error = build_windows(*app, instance, font); !error.empty()) {
        const std::wstring text = L"The game's window couldn't be made: " + error;
        MessageBoxW(nullptr, text.c_str(), L"Tailwick", MB_OK | MB_ICONINFORMATION);
        return 1;
    }

    app->arguments = command_line_arguments();
    GameState& game = app->game;
    game.folder = program_folder();
    game.settings = load_settings(game.folder);
    LoadedGame loaded = load_game(game.folder);
    if (const auto* error = std::get_if<LoadError>(&loaded)) {
        // Nothing has been written; the player can put the file right.
        const std::wstring text =
            to_utf16(error->text + "\n\nThe file is in the \"My pets\" folder next to the game.");
        MessageBoxW(window_of(*app, WindowId::main), text.c_str(), L"Tailwick",
                    MB_OK | MB_ICONERROR);
        return 1;
    }
    std::vector<std::string> notices;
    if (auto* game_loaded = std::get_if<Loaded>(&loaded)) {
        game.household = std::move(game_loaded->household);
        notices = std::move(game_loaded->notices);
    }
    game.sound_system = start_sound_system(game.folder, master_volume(game.settings));
    game.speech = load_speech();
    game.tick.last = std::chrono::steady_clock::now();
    game.past_pet_list = load_past_pets(game.folder);

    running_app = app.get();
    bind_handlers(*app);
    SetTimer(window_of(*app, WindowId::main), tick_timer_id, tick_period_ms, nullptr);

    if (has_pets(game)) {
        std::string notes;
        {
            GameBorrow borrowed{*app};
            notes = startup_notes(*borrowed.game);
        }
        open_main_window(*app, notes);
        now_running();
        {
            // The cleared notice flags reach the files here; a failure is told
            // by the first tick. Not before the window is up: an old copy
            // waiting for it would go on from its own save had it not come up.
            GameBorrow borrowed{*app};
            save_in_background(*borrowed.game);
            back_up_in_background(*borrowed.game);
        }
        start_sounds_job(*app);
        HWND main = window_of(*app, WindowId::main);
        for (const std::string& notice : notices) {
            const std::wstring text = to_utf16(notice);
            MessageBoxW(main, text.c_str(), L"Tailwick", MB_OK | MB_ICONINFORMATION);
        }
    } else {
        show_adopt_page(*app);
        now_running();
        start_sounds_job(*app);
    }

    run_message_loop();
    // The program file must be whole when the process ends, and no tool
    // may be left suspended outside the job that ends it.
    end_program_swaps(program_swaps());
    end_child_starts(child_starts());

    KillTimer(window_of(*app, WindowId::main), tick_timer_id);
    unbind_handlers(*app);
    running_app = nullptr;
    for (HWND window : app->windows)
        DestroyWindow(window);
    app.reset();
    if (font) DeleteObject(font);
    CoUninitialize();
    return 0;
}

}  // namespace

}  // namespace tw

// The command line is read as UTF-16 by the single-copy check itself.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return tw::run_game(instance);
}
