// The adoption window on the window side: shows the pages the adoption
// state machine describes and runs its answers.
#include <windows.h>

#include <chrono>

#include "main/adopt_window.h"
#include "main/app.h"
#include "main/commands.h"
#include "main/narration.h"
#include "main/open_main_window.h"
#include "base/utf16_win32.h"
#include "shell/adopt.h"

namespace tw {

namespace {

// Puts a page in the window and says which control takes its focus: the
// name box on the last page, else the list. Null when the game is busy.
HWND fill_page(App& app, AdoptPage page, size_t highlight) {
    AdoptPageView view;
    {
        GameBorrow game{app};
        if (!game) return nullptr;
        game->adopt.page = page;
        view = adopt_page_view(*game.game);
    }
    const std::wstring text = to_utf16(view.text);
    SetWindowTextW(control(app, adopt_prompt_id), text.c_str());
    HWND list = control(app, adopt_list_id);
    ShowWindow(list, view.list_shown ? SW_SHOW : SW_HIDE);
    ShowWindow(control(app, name_label_id), view.list_shown ? SW_HIDE : SW_SHOW);
    HWND name = control(app, name_box_id);
    ShowWindow(name, view.list_shown ? SW_HIDE : SW_SHOW);
    ShowWindow(control(app, back_button_id), view.back_shown ? SW_SHOW : SW_HIDE);
    HWND next = control(app, next_button_id);
    if (view.done_button) {
        SetWindowTextW(next, L"&Done");
        return name;
    }
    SetWindowTextW(next, L"&Next");
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : view.rows) {
        const std::wstring wide = to_utf16(row);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    SendMessageW(list, LB_SETCURSEL, highlight, 0);
    return list;
}

// The list takes the focus by way of Next, so that a screen reader reads
// the new page's list even when the list had the focus already.
void focus_page(App& app, HWND focus) {
    if (focus == control(app, adopt_list_id)) SetFocus(control(app, next_button_id));
    SetFocus(focus);
}

void show_page(App& app, AdoptPage page, size_t highlight = 0) {
    if (HWND focus = fill_page(app, page, highlight)) focus_page(app, focus);
}

void close_to_main(App& app) {
    ShowWindow(window_of(app, WindowId::adopt), SW_HIDE);
    bring_forward(window_of(app, WindowId::main));
    SetFocus(control(app, things_list_id));
}

// The name page again after Done: the focus on the name box with the typed
// name selected, so that what the player types next replaces the name
// instead of running on from its end.
void give_name_back(App& app) {
    HWND name_box = control(app, name_box_id);
    SetFocus(name_box);
    SendMessageW(name_box, EM_SETSEL, 0, -1);
}

uint64_t clock_seed() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    return nanoseconds > 0 ? static_cast<uint64_t>(nanoseconds) : 42;
}

void finish(App& app) {
    HWND name_box = control(app, name_box_id);
    std::wstring typed(static_cast<size_t>(GetWindowTextLengthW(name_box)) + 1, L'\0');
    typed.resize(static_cast<size_t>(
        GetWindowTextW(name_box, typed.data(), static_cast<int>(typed.size()))));
    AdoptFinish done;
    {
        GameBorrow game{app};
        if (!game) return;
        done = finish_adoption(*game.game, from_utf16(typed), clock_seed());
    }
    switch (done.outcome) {
        case AdoptOutcome::stay:
            // The refusal comes last, cutting off whatever a screen reader
            // starts to say of the focus or the selection.
            give_name_back(app);
            speak_now(app, done.speak, true);
            return;
        case AdoptOutcome::refused:
            close_to_main(app);
            speak_now(app, done.speak, true);
            return;
        case AdoptOutcome::joined:
            close_to_main(app);
            deliver_narration(app, done.lines, true);
            refresh_things_to_do(app);
            return;
        case AdoptOutcome::dropped:
            close_to_main(app);
            return;
        case AdoptOutcome::save_failed: {
            const std::wstring error = to_utf16(done.error);
            MessageBoxW(window_of(app, WindowId::adopt), error.c_str(), L"Tailwick",
                        MB_OK | MB_ICONERROR);
            // The window coming back after the message has no focus of its
            // own; the name, still typed, is where the player tries again.
            give_name_back(app);
            return;
        }
        case AdoptOutcome::started:
            SetWindowTextW(name_box, L"");
            ShowWindow(window_of(app, WindowId::adopt), SW_HIDE);
            open_main_window(app, done.note);
            return;
    }
}

}  // namespace

void show_adopt_page(App& app) {
    SetWindowTextW(control(app, name_box_id), L"");
    // The first page is in place before the window comes forward, so that
    // neither a screen reader nor an eye meets the page left from last time.
    HWND focus = fill_page(app, AdoptPage::species, 0);
    bring_forward(window_of(app, WindowId::adopt));
    if (focus) focus_page(app, focus);
}

void on_adopt_next(App& app) {
    const int row = static_cast<int>(SendMessageW(control(app, adopt_list_id), LB_GETCURSEL, 0, 0));
    AdoptStep step;
    AdoptPage page = AdoptPage::species;
    {
        GameBorrow game{app};
        if (!game) return;
        page = game->adopt.page;
        if (page != AdoptPage::name) step = adopt_next(game->adopt, row);
    }
    if (page == AdoptPage::name) return finish(app);
    if (step.show) return show_page(app, *step.show);
    if (!step.speak.empty()) speak_now(app, step.speak, true);
}

void on_adopt_back(App& app) {
    std::optional<AdoptPage> back;
    size_t highlight = 0;
    bool from_game = false;
    {
        GameBorrow game{app};
        if (!game) return;
        back = adopt_back(game->adopt);
        if (back) highlight = adopt_chosen_row(game->adopt, *back);
        from_game = game->adopt.opened_from_game;
    }
    if (back) return show_page(app, *back, highlight);
    if (from_game) on_adopt_window_closed(app);
}

void on_adopt_window_closed(App& app) {
    if (GameBorrow game{app}) game->adopt.opened_from_game = false;
    close_to_main(app);
    speak_now(app, "You decide not to adopt right now.", true);
}

}  // namespace tw
