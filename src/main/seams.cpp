#include "main/seams.h"

#include "save/utf16_win32.h"

namespace tw {

namespace {

void hide_and_focus_things(App& app, WindowId id) {
    ShowWindow(window_of(app, id), SW_HIDE);
    SetFocus(control(app, things_list_id));
}

}  // namespace

std::string program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return ".";
        if (length < path.size()) {
            path.resize(length);
            const size_t slash = path.find_last_of(L"\\/");
            if (slash == std::wstring::npos) return ".";
            path.resize(slash);
            return from_utf16(path);
        }
        path.resize(path.size() * 2);
    }
    return ".";
}

void clean_up_after_update() {}

void start_sounds_job(App&) {}
void start_update_check(App&, bool) {}
void start_update_download(App&, const UpdateInfo&) {}
void show_new_version_window(App&) {}
AppliedUpdate apply_update(const std::vector<uint8_t>&) {
    return {std::nullopt, "The update couldn't be put in."};
}

void first_opening(App&) {}

void on_settings_cancel(App& app) {
    hide_and_focus_things(app, WindowId::settings);
}
void on_update_now(App&) {}
void on_update_not_now(App& app) {
    ShowWindow(window_of(app, WindowId::new_version), SW_HIDE);
}
void on_update_policy_ok(App& app) {
    ShowWindow(window_of(app, WindowId::update_policy), SW_HIDE);
}

}  // namespace tw
