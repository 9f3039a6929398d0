// Keys, "Things to do", the walk window and the chooser on the window side:
// each handler borrows the game for one step of the portable command code,
// gives it back, and only then carries out the step with window calls.
#include <windows.h>

#include <algorithm>

#include "main/adopt_window.h"
#include "main/app.h"
#include "main/commands.h"
#include "main/narration.h"
#include "main/settings_window.h"
#include "main/tray.h"
#include "main/updates.h"
#include "base/utf16_win32.h"
#include "shell/run_command.h"
#include "shell/saving.h"

namespace tw {

namespace {

HWND things_list(const App& app) {
    return control(app, things_list_id);
}

std::optional<size_t> highlighted_row(HWND list) {
    const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (row < 0) return std::nullopt;
    return static_cast<size_t>(row);
}

std::vector<std::string> list_texts(HWND list) {
    std::vector<std::string> texts;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
        if (length > 0) {
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(text.data()));
        }
        text.resize(static_cast<size_t>(length < 0 ? 0 : length));
        texts.push_back(from_utf16(text));
    }
    return texts;
}

void replace_rows(HWND list, const std::vector<std::string>& rows, size_t highlight) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows) {
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(to_utf16(row).c_str()));
    }
    if (!rows.empty()) SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(highlight), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Turns the shown rows into the new ones touching only the rows whose text
// changed, so a screen reader isn't handed a fresh list every time one entry
// changes; the highlight moves only when it must.
void update_rows(HWND list, const std::vector<std::string>& shown,
                 const std::vector<std::string>& rows, size_t highlight) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    const size_t common = std::min(shown.size(), rows.size());
    for (size_t i = 0; i < common; ++i) {
        if (shown[i] == rows[i]) continue;
        SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(i), 0);
        SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(to_utf16(rows[i]).c_str()));
    }
    for (size_t i = shown.size(); i > rows.size(); --i) {
        SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(i - 1), 0);
    }
    for (size_t i = common; i < rows.size(); ++i) {
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(to_utf16(rows[i]).c_str()));
    }
    const LRESULT current = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (!rows.empty() && current != static_cast<LRESULT>(highlight)) {
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(highlight), 0);
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void set_text(HWND window, const std::string& text) {
    SetWindowTextW(window, to_utf16(text).c_str());
}

// A command key works from either list, and the player stays where they
// were: the window it opens gives the focus back to that list and row.
void remember_return_focus(App& app) {
    HWND happening = control(app, happening_list_id);
    app.return_focus = GetFocus() == happening ? happening : things_list(app);
    app.return_row = SendMessageW(app.return_focus, LB_GETCURSEL, 0, 0);
    app.return_added = app.happening_added;
}

// The lines that came meanwhile went in above the row; "Things to do" keeps
// its own highlight through every refresh.
void reselect_return_row(const App& app, HWND list) {
    if (list != control(app, happening_list_id) || app.return_row < 0) return;
    const uint64_t row = static_cast<uint64_t>(app.return_row) + app.happening_added -
                         app.return_added;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    if (row < static_cast<uint64_t>(std::max<LRESULT>(count, 0)))
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

// The main window comes to the front first: focus set on a control of a
// window in the background doesn't stay there.
void focus_main_list(App& app) {
    HWND main = window_of(app, WindowId::main);
    HWND list = app.return_focus ? app.return_focus : things_list(app);
    reselect_return_row(app, list);
    SetForegroundWindow(main);
    SetFocus(main);
    SetFocus(list);
}

void close_chooser(App& app) {
    if (GameBorrow game{app}) game->commands.pending_choice.reset();
    ShowWindow(window_of(app, WindowId::chooser), SW_HIDE);
    focus_main_list(app);
}

void open_chooser(App& app, ChooserRequest request) {
    {
        GameBorrow game{app};
        if (!game) return;
        game->commands.pending_choice = std::move(request.pending);
    }
    HWND chooser = window_of(app, WindowId::chooser);
    // A chooser that follows another keeps the list the first one came from.
    if (!IsWindowVisible(chooser)) remember_return_focus(app);
    set_text(chooser, request.title);
    set_text(control(app, chooser_prompt_id), chooser_prompt_text(request.prompt));
    replace_rows(control(app, chooser_list_id), request.rows, 0);
    set_text(control(app, chooser_ok_button_id), request.ok);
    set_text(control(app, chooser_cancel_button_id), request.cancel);
    bring_forward(chooser);
    SetFocus(control(app, chooser_ok_button_id));
    SetFocus(control(app, chooser_list_id));
}

void open_walk_window(App& app, uint64_t pet_id, const std::vector<std::string>& rows) {
    if (GameBorrow game{app}) game->commands.walk_pet = pet_id;
    remember_return_focus(app);
    HWND list = control(app, walk_list_id);
    replace_rows(list, rows, 1);  // the regular walk
    bring_forward(window_of(app, WindowId::walk));
    SetFocus(list);
}

void open_adoption_from_game(App& app) {
    if (GameBorrow game{app}) game->adopt.opened_from_game = true;
    HWND adopt = window_of(app, WindowId::adopt);
    SetWindowTextW(adopt, L"Tailwick: adopt a pet");
    show_adopt_page(app);
}

// Carries out a step in its fixed order; the game is not borrowed here.
void carry_out(App& app, ShellStep step) {
    if (step.close_chooser) close_chooser(app);
    if (step.chooser) open_chooser(app, std::move(*step.chooser));
    if (step.refill) {
        set_text(control(app, chooser_prompt_id), step.refill->prompt);
        replace_rows(control(app, chooser_list_id), step.refill->rows, step.refill->highlight);
    }
    switch (step.window) {
        case ShellWindow::walk:
            if (step.walk_pet) open_walk_window(app, *step.walk_pet, step.walk_rows);
            break;
        case ShellWindow::adopt:
            open_adoption_from_game(app);
            break;
        case ShellWindow::settings:
            show_settings_window(app);
            break;
        case ShellWindow::tray:
            hide_in_tray(app);
            break;
        case ShellWindow::update_check:
            start_update_check(app, true);
            break;
        case ShellWindow::quit:
            player_quits(app);
            break;
        case ShellWindow::none:
            break;
    }
    if (!step.spoken.empty()) speak_now(app, step.spoken, true);
    if (!step.lines.empty()) deliver_narration(app, step.lines, step.interrupt);
    if (step.save_game) {
        GameBorrow game{app};
        // A failure is told by the tick that collects it.
        if (game) save_in_background(*game.game);
    }
    if (step.refresh) refresh_things_to_do(app);
    // The lines of the choice went in above the row the player came back to.
    if (step.close_chooser) reselect_return_row(app, app.return_focus);
}

// One step of the command code on the borrowed game.
template <typename Work>
std::optional<ShellStep> with_scope(App& app, Work work) {
    GameBorrow game{app};
    if (!game) return std::nullopt;
    GameState& state = *game.game;
    CommandScope scope{state.household ? &*state.household : nullptr, state.shown_pet,
                       state.settings, state.past_pet_list};
    return work(scope, state);
}

}  // namespace

void run_command(App& app, Command command) {
    auto step = with_scope(app, [command](CommandScope& scope, GameState&) {
        return tw::run_command(scope, command);
    });
    if (step) carry_out(app, std::move(*step));
}

void activate_things_to_do(App& app) {
    const std::optional<size_t> row = highlighted_row(things_list(app));
    if (!row) return;
    Command code = Command::none;
    {
        GameBorrow game{app};
        if (!game) return;
        if (*row < game->commands.things_codes.size()) code = game->commands.things_codes[*row];
    }
    if (code != Command::none) run_command(app, code);
}

void refresh_things_to_do(App& app) {
    std::optional<ThingsToDo> next;
    std::vector<Command> shown_codes;
    {
        GameBorrow game{app};
        if (!game || !game->household) return;
        const bool past = game->settings.past_pets != 0 && !game->past_pet_list.empty();
        next = things_to_do(*game->household, past);
        shown_codes = game->commands.things_codes;
    }
    HWND list = things_list(app);
    const std::vector<std::string> shown = list_texts(list);
    const ThingsRefresh plan =
        plan_things_refresh(shown, highlighted_row(list), shown_codes, *next);
    if (!plan.replace) return;
    update_rows(list, shown, next->texts, plan.highlight);
    if (GameBorrow game{app}) game->commands.things_codes = std::move(next->codes);
}

void on_walk_go(App& app) {
    const std::optional<size_t> row = highlighted_row(control(app, walk_list_id));
    ShowWindow(window_of(app, WindowId::walk), SW_HIDE);
    focus_main_list(app);
    auto step = with_scope(app, [row](CommandScope& scope, GameState& state) {
        const std::optional<uint64_t> pet = state.commands.walk_pet;
        state.commands.walk_pet.reset();
        return walk_go(scope, pet, row);
    });
    if (step) carry_out(app, std::move(*step));
    reselect_return_row(app, app.return_focus);
}

void on_walk_cancel(App& app) {
    if (GameBorrow game{app}) game->commands.walk_pet.reset();
    ShowWindow(window_of(app, WindowId::walk), SW_HIDE);
    focus_main_list(app);
}

void on_chooser_ok(App& app) {
    const std::optional<size_t> row = highlighted_row(control(app, chooser_list_id));
    if (!row) return;
    auto step = with_scope(app, [row](CommandScope& scope, GameState& state) {
        if (!state.commands.pending_choice) return ShellStep{};
        const PendingChoice choice = *state.commands.pending_choice;
        return chooser_ok(scope, choice, *row);
    });
    if (step) carry_out(app, std::move(*step));
}

void on_chooser_cancel(App& app) {
    auto step = with_scope(app, [](CommandScope& scope, GameState& state) {
        ShellStep closed;
        closed.close_chooser = true;
        if (!state.commands.pending_choice) return closed;
        const PendingChoice choice = *state.commands.pending_choice;
        return chooser_cancel(scope, choice);
    });
    if (step) {
        carry_out(app, std::move(*step));
    } else {
        close_chooser(app);
    }
}

void on_chooser_selection(App& app) {
    const std::optional<size_t> row = highlighted_row(control(app, chooser_list_id));
    if (!row) return;
    auto step = with_scope(app, [row](CommandScope& scope, GameState& state) {
        if (!state.commands.pending_choice) return ShellStep{};
        const PendingChoice choice = *state.commands.pending_choice;
        return chooser_selection(scope, choice, *row);
    });
    if (step) carry_out(app, std::move(*step));
}

}  // namespace tw
