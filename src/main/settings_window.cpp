// The settings window on the window side: radio buttons to settings and back.
#include <windows.h>

#include <vector>

#include "main/app.h"
#include "main/commands.h"
#include "main/settings_window.h"
#include "save/settings.h"
#include "shell/saving.h"
#include "shell/settings_choices.h"
#include "shell/window_layouts.h"

namespace tw {

void show_settings_window(App& app) {
    const std::vector<SettingButton>& buttons = setting_buttons();
    std::vector<bool> checked(buttons.size(), false);
    if (GameBorrow game{app}) checked = checked_buttons(game->settings);
    for (size_t i = 0; i < buttons.size(); ++i)
        SendMessageW(control(app, buttons[i].id), BM_SETCHECK,
                     checked[i] ? BST_CHECKED : BST_UNCHECKED, 0);
    bring_forward(window_of(app, WindowId::settings));
    // A screen reader first reads the current growing-up speed.
    SetFocus(control(app, settings_focus_id(checked)));
}

void on_settings_ok(App& app) {
    std::vector<bool> checked;
    for (const SettingButton& button : setting_buttons())
        checked.push_back(SendMessageW(control(app, button.id), BM_GETCHECK, 0, 0) == BST_CHECKED);
    {
        GameBorrow game{app};
        if (game) {
            take_checked_buttons(game->settings, checked);
            set_master_volume(game->sound_system, master_volume(game->settings));
            // A failure is told by the tick that collects it.
            save_changed_settings(*game.game);
        }
    }
    ShowWindow(window_of(app, WindowId::settings), SW_HIDE);
    // The main window comes forward first, or the focus would stay behind
    // in the hidden window.
    bring_forward(window_of(app, WindowId::main));
    SetFocus(control(app, things_list_id));
    refresh_things_to_do(app);
}

void on_settings_cancel(App& app) {
    hide_and_focus_things(app, WindowId::settings);
}

}  // namespace tw
