/*
 * Decides what the main window shows the first time it opens in a run, and carries that out.
 * first_opening asks first_opening_step while the game is borrowed. Once the borrow ends, it does
 * one of three things: fills the new-version window with the change log since the earlier version,
 * presets the update-policy radios, or starts a silent update check.
 */
#include <windows.h>

#include "base/files.h"
#include "base/utf16_win32.h"
#include "main/app.h"
#include "main/first_opening.h"
#include "main/updates.h"
#include "save/settings.h"
#include "shell/startup_notes.h"
#include "update/apply.h"

namespace tw {

std::string whats_new_since(std::string_view version) {
    const auto own = own_exe_and_folder();
    const auto* files = std::get_if<OwnFiles>(&own);
    // When the program's own folder can't be found, an empty result goes on, so
    // whats_new_from_file receives nullopt instead of text.
    const ReadFileResult file = files ? read_file(join_path(files->folder, change_log_file_name))
                                      : ReadFileResult{};
    return whats_new_from_file(
        file.bytes ? std::optional<std::string>(std::string(file.bytes->begin(), file.bytes->end()))
                   : std::nullopt,
        version);
}

namespace {

void show_whats_new(App& app, std::string_view updated_from) {
    SetWindowTextW(control(app, new_version_label_id), to_utf16(updated_to_label()).c_str());
    SetWindowTextW(control(app, change_log_box_id),
                   to_utf16(change_log_box_text(whats_new_since(updated_from))).c_str());
    SetWindowTextW(control(app, update_now_button_id), L"OK");
    ShowWindow(control(app, not_now_button_id), SW_HIDE);
    {
        GameBorrow game{app};
        // With no offer shown, the button only closes the window.
        if (game) game->updater.offer_shown = false;
    }
    bring_forward(window_of(app, WindowId::new_version));
    SetFocus(control(app, change_log_box_id));
}

void ask_update_policy(App& app) {
    // There is one radio for each option of the updates setting, and index i is cast to
    // UpdatePolicy; index 0 starts checked.
    const auto policies = static_cast<int32_t>(setting_row(SettingKey::updates).options.size());
    for (int32_t i = 0; i < policies; ++i)
        SendMessageW(control(app, policy_radio_id(static_cast<UpdatePolicy>(i))), BM_SETCHECK,
                     i == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    bring_forward(window_of(app, WindowId::update_policy));
    SetFocus(control(app, policy_radio_id(UpdatePolicy::by_themselves)));
}

}  // namespace

void first_opening(App& app) {
    FirstOpening opening;
    {
        GameBorrow game{app};
        if (!game) return;
        // The step is chosen while the game is borrowed, and the block ends the borrow before any
        // window work below. When no game can be borrowed, nothing is shown.
        opening = first_opening_step(app.arguments, game->settings);
    }
    switch (opening.step) {
        case FirstOpeningStep::show_whats_new:
            show_whats_new(app, opening.updated_from);
            break;
        case FirstOpeningStep::ask_update_policy:
            ask_update_policy(app);
            break;
        case FirstOpeningStep::check_silently:
            start_update_check(app, false);
            break;
        case FirstOpeningStep::nothing:
            break;
    }
}

}  // namespace tw
