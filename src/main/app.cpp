/*
 * Looks up the app's windows and controls, hands out the single borrow of the game state, and runs
 * both ways of quitting through one shared path that saves, speaks any lines and posts the quit
 * message.
 */
#include "main/app.h"

#include <windows.h>

#include "main/narration.h"
#include "main/tray.h"
#include "main/updates.h"
#include "shell/saving.h"

namespace tw {

HWND window_of(const App& app, WindowId id) {
    return app.windows[static_cast<size_t>(id)];
}

HWND control(const App& app, int32_t id) {
    const auto found = app.controls.find(id);
    // An id with no registered control gives null instead of inserting an entry as operator[]
    // would.
    return found == app.controls.end() ? nullptr : found->second;
}

GameBorrow::GameBorrow(App& owner) : app(owner) {
    // A second borrow while one is held leaves game null, and its destructor then leaves the flag
    // set for the first.
    if (app.borrowed) return;
    app.borrowed = true;
    game = &app.game;
}

GameBorrow::~GameBorrow() {
    if (game) app.borrowed = false;
}

void bring_forward(HWND window) {
    // A minimised window is restored first, since SW_SHOW alone leaves it minimised.
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

namespace {

void leave_after(App& app, QuitStep (*save)(GameState&)) {
    // The files are the new version's once it is up; one still starting is
    // ended, and this copy leaves as it always does.
    if (new_version_took_over(app)) {
        PostQuitMessage(0);
        return;
    }
    bool in_tray = false;
    QuitStep step;
    {
        // The borrow ends before narration and the tray call, which are window calls.
        GameBorrow game{app};
        if (game) {
            step = save(*game.game);
            in_tray = game->tray.in_tray;
        }
    }
    if (!step.lines.empty()) deliver_narration(app, step.lines, true);
    if (!step.quit) return;
    if (in_tray) remove_tray_icon(app);
    PostQuitMessage(0);
}

}  // namespace

void quit_game(App& app) {
    leave_after(app, [](GameState& game) { return QuitStep{save_before_leaving(game)}; });
}

void player_quits(App& app) {
    leave_after(app, quit_asked);
}

void hide_and_focus_things(App& app, WindowId id) {
    ShowWindow(window_of(app, id), SW_HIDE);
    SetFocus(control(app, things_list_id));
}

}  // namespace tw
