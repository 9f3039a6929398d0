#include "main/seams.h"

#include <utility>

#include "base/text.h"
#include "save/settings.h"
#include "base/utf16_win32.h"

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

void on_settings_cancel(App& app) {
    hide_and_focus_things(app, WindowId::settings);
}
void on_update_now(App& app) {
    hide_and_focus_things(app, WindowId::new_version);
    std::optional<UpdateInfo> offer;
    {
        GameBorrow game{app};
        // After an update the window only told what was new.
        if (!game || !game->update_offer_shown) return;
        offer = std::exchange(game->pending_update, std::nullopt);
        if (!offer) return;
        game->update_announced = true;
    }
    speak_now(app, fill("Downloading {}...", {version_label(offer->version)}), true);
    start_update_download(app, *offer);
}

void on_update_not_now(App& app) {
    hide_and_focus_things(app, WindowId::new_version);
    GameBorrow game{app};
    if (game) game->pending_update.reset();
}

void on_update_policy_ok(App& app) {
    uint64_t policy = 0;
    for (int32_t i = 0; i < 3; ++i) {
        if (SendMessageW(control(app, policy_radio_first_id + i), BM_GETCHECK, 0, 0) ==
            BST_CHECKED) {
            policy = static_cast<uint64_t>(i);
            break;
        }
    }
    {
        GameBorrow game{app};
        if (game) {
            game->settings.updates = policy;
            game->settings.updates_asked = 1;
            (void)save_settings(game->folder, game->settings);
        }
    }
    hide_and_focus_things(app, WindowId::update_policy);
    if (policy != 2) start_update_check(app, false);
}

}  // namespace tw
