// The updater's jobs and windows on the window side: starts the jobs,
// collects their results in the tick and answers the two update windows.
#include <windows.h>

#include <chrono>
#include <utility>

#include "base/utf16_win32.h"
#include "main/app.h"
#include "main/narration.h"
#include "main/tray.h"
#include "main/updates.h"
#include "save/settings.h"
#include "shell/saving.h"
#include "shell/single_copy.h"
#include "shell/tick.h"
#include "shell/updates.h"
#include "update/apply.h"
#include "update/folders.h"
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

// How long an ended new program may take to go before its file is taken back.
constexpr DWORD new_program_end_wait_ms = 10000;

// The sign the new program gives once its window is up; nothing and the
// reason when it couldn't be made.
HANDLE make_up_sign(const std::string& folder, std::string& error) {
    HANDLE sign =
        CreateEventW(nullptr, TRUE, FALSE, to_utf16(new_version_sign_name(folder)).c_str());
    if (!sign) {
        error = windows_error_text(GetLastError());
        return nullptr;
    }
    // Only a copy of this game could have left it, and this start is a new one.
    ResetEvent(sign);
    return sign;
}

// Starts the new program file, which runs on its own; nothing and the
// reason when it couldn't be started.
HANDLE start_new_program(const std::string& program, std::string& error) {
    std::wstring line = to_utf16(quote_command_line(
        {program, std::string(updated_from_argument), std::string(running_version)}));
    STARTUPINFOW info{};
    info.cb = sizeof info;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(to_utf16(program).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &info, &started)) {
        // The system's text names the file ("%1 is not a valid Win32 application.").
        error = windows_error_text(GetLastError(), file_name_of(program));
        return nullptr;
    }
    CloseHandle(started.hThread);
    return started.hProcess;
}

// Says why the new program couldn't be started, once the running one took
// its file's name back (or not); `remember` when the new version was at fault.
void tell_put_back(App& app, const std::string& program, std::string_view reason,
                   const PutBackOutcome& put_back, bool remember, bool said) {
    UpdateStep step;
    {
        GameBorrow game{app};
        if (!game) return;
        step = after_failed_start(*game.game, reason, put_back, file_name_of(program), remember);
    }
    if (said) carry_out(app, std::move(step));
}

// No new program runs: the running one takes its file's name back and says why.
void go_on_without(App& app, const std::string& program, std::string_view reason, bool remember) {
    PutBackOutcome put_back =
        put_back_old_program(program_swaps(), program, own_files_of(program).folder);
    // Only a record gone from under it says so; nothing runs the new file.
    if (put_back.code == PutBack::taken_over) put_back.code = PutBack::done;
    tell_put_back(app, program, reason, put_back, remember, true);
}

// While the new version starts, this copy is out of sight: no key reaches
// its game, which stands still, and nothing of it is saved.
void step_aside(App& app, NewVersionWatch& watch) {
    for (size_t i = 0; i < window_count; ++i) {
        watch.shown[i] = IsWindowVisible(app.windows[i]) != FALSE;
        ShowWindow(app.windows[i], SW_HIDE);
    }
    bool in_tray = false;
    if (GameBorrow game{app}) {
        in_tray = game->tray.in_tray;
        // The tick sets them again when the game goes on.
        set_looping_sounds(game->sound_system, std::span<const LoopRequest>{});
    }
    if (in_tray) remove_tray_icon(app);
}

void step_back(App& app, const NewVersionWatch& watch) {
    for (size_t i = 0; i < window_count; ++i)
        if (watch.shown[i]) ShowWindow(app.windows[i], SW_SHOW);
    bool in_tray = false;
    if (GameBorrow game{app}) in_tray = game->tray.in_tray;
    if (in_tray) add_tray_icon(app);
    if (watch.shown[static_cast<size_t>(WindowId::main)])
        bring_forward(window_of(app, WindowId::main));
}

// Looks at the new version once and acts on what is seen. Giving up on it
// is settled under the update set's lock: a new version that took its set
// over in the meantime is up after all, and is neither ended nor put back.
NewVersionStart settle_new_version(App& app, bool leaving) {
    NewVersionWatch& watch = *app.new_version;
    NewVersionSeen seen;
    seen.up = WaitForSingleObject(watch.up_sign, 0) == WAIT_OBJECT_0;
    seen.ended = WaitForSingleObject(watch.process, 0) == WAIT_OBJECT_0;
    seen.leaving = leaving;
    seen.session_ending = app.session_ending;
    seen.waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - watch.began).count();
    NewVersionStart start = judge_new_version(seen);
    if (start == NewVersionStart::waiting) return start;
    const NewVersionRow& row = new_version_row(start);
    PutBackOutcome put_back;
    if (start != NewVersionStart::up) {
        PutBackHooks hooks;
        hooks.came_up = [&] { return WaitForSingleObject(watch.up_sign, 0) == WAIT_OBJECT_0; };
        hooks.before_moving = [&] {
            if (!row.end_it) return;
            TerminateProcess(watch.process, 1);
            WaitForSingleObject(watch.process, new_program_end_wait_ms);
        };
        put_back = put_back_old_program(program_swaps(), watch.program,
                                        own_files_of(watch.program).folder, hooks);
        if (put_back.code == PutBack::taken_over) start = NewVersionStart::up;
    }
    CloseHandle(watch.process);
    CloseHandle(watch.up_sign);
    const NewVersionWatch ended = std::move(watch);
    app.new_version.reset();
    if (start == NewVersionStart::up) {
        app.handed_over = true;
        return start;
    }
    // Shown again even when leaving: a quit refused for a failing save
    // leaves the game open.
    step_back(app, ended);
    // Nothing is said of an end that wasn't the version's: the player is
    // leaving, or Windows is ending the session.
    tell_put_back(app, ended.program, row.reason, put_back, row.remember, !row.reason.empty());
    return start;
}

// The download job has already put the new program file in place; the
// window thread only saves, starts the new version or says why not.
void restart_after_update(App& app, const InstallOutcome& installed) {
    if (auto* failed = std::get_if<UpdateMessage>(&installed)) {
        UpdateStep step;
        {
            GameBorrow game{app};
            if (!game) return;
            step = after_failed_update(*game.game, *failed);
        }
        carry_out(app, std::move(step));
        return;
    }
    // The new version starts from this save, so it waits for the writer's
    // saves and is said if it fails.
    Lines failures;
    std::string folder;
    {
        GameBorrow game{app};
        if (!game) return;
        if (game->household) failures = save_before_leaving(*game.game);
        folder = game->folder;
    }
    if (!failures.empty()) deliver_narration(app, failures, true);
    speak_now(app, "Tailwick was updated. Starting the new version...", true);
    // A copy that can't be started must not leave the player with no game
    // at all: this one goes on running, takes its file's name back and says why.
    const std::string& program = std::get<std::string>(installed);
    std::string error;
    HANDLE sign = make_up_sign(folder, error);
    if (!sign) {
        go_on_without(app, program, error, false);
        return;
    }
    HANDLE process = start_new_program(program, error);
    if (!process) {
        CloseHandle(sign);
        go_on_without(app, program, error, true);
        return;
    }
    NewVersionWatch watch{process, sign, program, std::chrono::steady_clock::now(), {}};
    step_aside(app, watch);
    app.new_version = std::move(watch);
}

}  // namespace

bool watch_new_version(App& app) {
    if (app.handed_over) return false;
    if (!app.new_version) return true;
    switch (settle_new_version(app, false)) {
        case NewVersionStart::waiting:
            return false;
        case NewVersionStart::up:
            // Its files are the new version's now: nothing is saved.
            PostQuitMessage(0);
            return false;
        default:
            return true;
    }
}

bool new_version_took_over(App& app) {
    if (!app.handed_over && app.new_version) (void)settle_new_version(app, true);
    return app.handed_over;
}

bool new_version_starting(const App& app) {
    return app.new_version || app.handed_over;
}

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
            game->sound_system = start_sound_system(game->folder, master_volume(game->settings));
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
