/*
 * Supplies the program folder and the settings window's Cancel, which hides that window and
 * focuses Things to do.
 */
#include "main/seams.h"

#include "update/apply.h"

namespace tw {

namespace {

void hide_and_focus_things(App& app, WindowId id) {
    ShowWindow(window_of(app, id), SW_HIDE);
    SetFocus(control(app, things_list_id));
}

}  // namespace

std::string program_folder() {
    const auto own = own_exe_and_folder();
    const auto* files = std::get_if<OwnFiles>(&own);
    // Without the program's own files, the current directory stands in.
    return files ? files->folder : ".";
}

void on_settings_cancel(App& app) {
    hide_and_focus_things(app, WindowId::settings);
}

}  // namespace tw
