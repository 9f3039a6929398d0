// The settings window on the window side: radio buttons to settings and back.
#include <windows.h>

#include "main/app.h"
#include "main/commands.h"
#include "main/settings_window.h"
#include "save/settings.h"
#include "shell/settings_choices.h"
#include "shell/tick.h"

namespace tw {

void show_settings_window(App& app) {
    SettingsChoices choices;
    if (GameBorrow game{app}) choices = settings_choices(game->settings);
    for (int g = 0; g < settings_group_count; ++g) {
        const auto group = static_cast<SettingsGroup>(g);
        for (int i = 0; i < settings_option_count(group); ++i)
            SendMessageW(control(app, settings_radio_id(group, i)), BM_SETCHECK,
                         choices.checked[g] == i ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    SendMessageW(control(app, past_pets_box_id), BM_SETCHECK,
                 choices.past_pets ? BST_CHECKED : BST_UNCHECKED, 0);
    bring_forward(window_of(app, WindowId::settings));
    // A screen reader first reads the current growing-up speed.
    const int growth = choices.checked[0].value_or(0);
    SetFocus(control(app, settings_radio_id(SettingsGroup::growth, growth)));
}

void on_settings_ok(App& app) {
    SettingsChoices choices;
    for (int g = 0; g < settings_group_count; ++g) {
        const auto group = static_cast<SettingsGroup>(g);
        for (int i = 0; i < settings_option_count(group); ++i) {
            if (SendMessageW(control(app, settings_radio_id(group, i)), BM_GETCHECK, 0, 0) ==
                BST_CHECKED) {
                choices.checked[g] = i;
                break;
            }
        }
    }
    choices.past_pets =
        SendMessageW(control(app, past_pets_box_id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    {
        GameBorrow game{app};
        if (game) {
            take_settings_choices(game->settings, choices);
            set_master_volume(game->sound_system, master_volume(game->settings));
            (void)save_settings(game->folder, game->settings);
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
