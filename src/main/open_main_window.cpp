#include <windows.h>

#include "main/app.h"
#include "main/commands.h"
#include "main/first_opening.h"
#include "main/narration.h"
#include "main/open_main_window.h"

namespace tw {

void open_main_window(App& app, std::string_view notes) {
    refresh_things_to_do(app);
    HWND things = control(app, things_list_id);
    SendMessageW(things, LB_SETCURSEL, 0, 0);

    bool opened_before = false;
    {
        GameBorrow game{app};
        if (game) {
            // The pet doesn't turn at the first tick, and the time before the
            // window opened isn't counted.
            if (has_pets(*game.game) && game->shown_pet < game->household->pets.size()) {
                const Pet& shown = game->household->pets[game->shown_pet];
                game->picture.facing_last_x = shown.x;
                game->picture.facing_last_room = shown.room;
            }
            game->tick.last = std::chrono::steady_clock::now();
        }
    }
    // The opening line is in the list before the window comes forward, so
    // the window never shows without it; it is spoken once the window is up.
    add_timed_line(app, notes);
    bring_forward(window_of(app, WindowId::main));
    SetFocus(things);
    speak_now(app, notes, false);

    {
        GameBorrow game{app};
        if (!game) return;
        opened_before = game->opened_once;
        game->opened_once = true;
    }
    if (!opened_before) first_opening(app);
}

}  // namespace tw
