// The updater's jobs and windows on the window side: starts the jobs,
// collects their results in the tick and answers the two update windows.
#include <windows.h>

#include <utility>

#include "main/app.h"
#include "main/narration.h"
#include "main/updates.h"
#include "shell/saving.h"
#include "save/settings.h"
#include "base/utf16_win32.h"
#include "shell/single_copy.h"
#include "shell/tick.h"
#include "shell/updates.h"
#include "update/apply.h"
#include "update/process.h"
#include "update/program_swap.h"

namespace tw {

namespace {

void carry_out(App& app, UpdateStep step) {
    if (!step.list.empty()) add_timed_line(app, step.list);
    if (!step.speak.empty()) speak_now(app, step.speak, true);
    if (step.start_check) {
        auto receiver = start_job<CheckOutcome>([] { return check_for_update(); });
        GameBorrow game{app};
        if (game) game->updater.check_receiver = std::move(receiver);
    }
    if (step.download) start_update_download(app, *step.download);
    if (step.show_offer) show_new_version_window(app);
}

// The program file's own name, without its folder.
std::string file_name_of(const std::string& program) {
    const size_t slash = program.find_last_of("/\\");
    return slash == std::string::npos ? program : program.substr(slash + 1);
}

// Starts the new program file and lets it run on its own; the reason when
// it couldn't be started.
std::optional<std::string> start_new_program(const std::string& program) {
    std::wstring line = to_utf16(quote_command_line(
        {program, std::string(updated_from_argument), std::string(running_version)}));
    STARTUPINFOW info{};
    info.cb = sizeof info;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(to_utf16(program).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &info, &started)) {
        // The system's text names the file ("%1 is not a valid Win32 application.").
        return windows_error_text(GetLastError(), file_name_of(program));
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return std::nullopt;
}

// The download job has already put the new program file in place; the
// window thread only saves, restarts or says why not.
void restart_after_update(App& app, const InstallOutcome& installed) {
    if (auto* failed = std::get_if<UpdateMessage>(&installed)) {
        UpdateStep step;
        {
            GameBorrow game{app};
            if (!game) return;
            step = after_failed_update(*game.game, failed->text);
        }
        carry_out(app, std::move(step));
        return;
    }
    // The new version starts from this save, so it waits for the writer's
    // saves and is said if it fails.
    Lines failures;
    {
        GameBorrow game{app};
        if (game && game->household) failures = save_before_leaving(*game.game);
    }
    if (!failures.empty()) deliver_narration(app, failures, true);
    speak_now(app, "Tailwick was updated. Starting the new version...", true);
    // A copy that can't be started must not leave the player with no game
    // at all: this one goes on running, takes its file's name back and says why.
    const std::string& program = std::get<std::string>(installed);
    if (auto error = start_new_program(program)) {
        const PutBack put_back = put_back_old_program(program_swaps(), program);
        const std::string text = restart_failed_text(*error, put_back, file_name_of(program));
        add_timed_line(app, text);
        speak_now(app, text, true);
        return;
    }
    quit_game(app);
}

}  // namespace

void start_update_check(App& app, bool announce) {
    UpdateStep step;
    {
        GameBorrow game{app};
        if (!game) return;
        step = begin_update_check(*game.game, announce);
    }
    carry_out(app, std::move(step));
}

void start_update_download(App& app, const UpdateInfo& info) {
    auto receiver = start_job<InstallOutcome>([info] { return download_and_apply_update(info); });
    GameBorrow game{app};
    if (game) game->updater.download_receiver = std::move(receiver);
}

void start_sounds_job(App& app) {
    GameBorrow game{app};
    if (!game || game->updater.sounds_receiver || !sounds_file_needed(game->folder)) return;
    game->updater.sounds_receiver = start_job<SoundsOutcome>([] { return fetch_sounds_file(); });
}

void show_new_version_window(App& app) {
    std::string label;
    std::string change_log;
    {
        GameBorrow game{app};
        if (!game || !game->updater.pending_update) return;
        label = offer_label(game->updater.pending_update->version);
        change_log = offer_change_log(*game->updater.pending_update);
        game->updater.offer_shown = true;
    }
    SetWindowTextW(control(app, new_version_label_id), to_utf16(label).c_str());
    SetWindowTextW(control(app, change_log_box_id), to_utf16(change_log).c_str());
    SetWindowTextW(control(app, update_now_button_id), L"&Update now");
    ShowWindow(control(app, not_now_button_id), SW_SHOW);
    bring_forward(window_of(app, WindowId::new_version));
    SetFocus(control(app, change_log_box_id));
}

void collect_update_results(App& app) {
    std::optional<CheckOutcome> checked;
    std::optional<InstallOutcome> installed;
    std::optional<SoundsOutcome> sounds;
    UpdateStep step;
    {
        GameBorrow game{app};
        if (!game) return;
        const auto take = [](auto& receiver, auto& into) {
            if (!receiver) return;
            into = receiver->take();
            if (into) receiver.reset();
        };
        take(game->updater.check_receiver, checked);
        // The check is judged while a download arriving in the same tick
        // still counts as running.
        if (checked) step = after_update_check(*game.game, std::move(*checked));
        take(game->updater.download_receiver, installed);
        take(game->updater.sounds_receiver, sounds);
        if (sounds && sounds->result == SoundsResult::installed) {
            set_looping_sounds(game->sound_system, std::span<const LoopRequest>{});
            game->sound_system =
                start_sound_system(game->folder, master_volume(game->settings));
        }
    }
    carry_out(app, std::move(step));
    if (installed) restart_after_update(app, *installed);
}

void on_update_now(App& app) {
    hide_and_focus_things(app, WindowId::new_version);
    UpdateStep step;
    {
        GameBorrow game{app};
        if (!game) return;
        step = update_now(*game.game);
    }
    carry_out(app, std::move(step));
}

void on_update_not_now(App& app) {
    hide_and_focus_things(app, WindowId::new_version);
    GameBorrow game{app};
    if (game) game->updater.pending_update.reset();
}

void on_update_policy_ok(App& app) {
    uint64_t policy = 0;
    const auto policies = static_cast<int32_t>(setting_row(SettingKey::updates).options.size());
    for (int32_t i = 0; i < policies; ++i) {
        if (SendMessageW(control(app, policy_radio_id(static_cast<UpdatePolicy>(i))), BM_GETCHECK,
                         0, 0) == BST_CHECKED) {
            policy = static_cast<uint64_t>(i);
            break;
        }
    }
    {
        GameBorrow game{app};
        if (game) {
            game->settings.updates = policy;
            game->settings.updates_asked = 1;
            save_changed_settings(*game.game);
        }
    }
    hide_and_focus_things(app, WindowId::update_policy);
    if (static_cast<UpdatePolicy>(policy) != UpdatePolicy::never_check)
        start_update_check(app, false);
}

}  // namespace tw
