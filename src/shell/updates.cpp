/*
 * Decides each step of the updater's work from the game state: starting a check, reading its
 * outcome, handling a failed download, the player's "Update now", and a new program that couldn't
 * start or take over. Each function changes the updater's share of the state and returns an
 * UpdateStep for the window side to carry out. The `announced` flag decides whether an outcome is
 * spoken. A running download receiver blocks new checks and downloads. A version remembered in the
 * settings as failed here is never offered or put in.
 */
#include "shell/updates.h"

#include <utility>

#include "base/code_table.h"
#include "base/system_text.h"
#include "base/text.h"
#include "shell/game_state.h"

namespace tw {

namespace {

// Shared by begin_update_check, after_update_check and update_now, so the refusal reads the same
// wherever it comes from.
constexpr std::string_view already_downloading = "A new version is already being downloaded.";

// The version found is the one put in here before whose program couldn't be
// started. Compared as versions, so "0.9.0" and "0.9.00" are one.
bool failed_here(const Settings& settings, std::string_view version) {
    // A failed_version that doesn't parse as a version gives none, and then no version found
    // counts as failed.
    const auto failed = parse_version(settings.failed_version);
    return failed && failed == parse_version(version);
}

std::string failed_here_text(std::string_view version) {
    return fill("The newest version, {}, couldn't be started here, so you still have {}.",
                {version_label(version), version_label(running_version)});
}

using Start = NewVersionStart;

// clang-format off
constexpr auto new_version_rows = one_row_per_code<Start, NewVersionRow>({
    //                   end it  remember
    {Start::waiting},
    {Start::up},
    {Start::ended_early, false,  true,  "it closed before its window opened"},
    {Start::too_slow,    true,   true,  "its window didn't open within a minute"},
    // Not the version's fault; the player is leaving and isn't told.
    {Start::given_up,    true,   false},
}, &NewVersionRow::code);
// clang-format on

}  // namespace

UpdateStep begin_update_check(GameState& game, bool announce) {
    UpdateStep step;
    // The download is tested first: while it runs no check starts, whether or not a check is also
    // running.
    if (game.updater.download_receiver) {
        if (announce) step.speak = already_downloading;
        return step;
    }
    if (game.updater.check_receiver) {
        if (announce) step.speak = "Already checking for a new version.";
        return step;
    }
    if (announce) step.speak = "Checking for a new version...";
    // Both flags are set together here; update_now later sets only `announced`, which is why
    // after_update_check reads check_announced while a download runs.
    game.updater.announced = announce;
    game.updater.check_announced = announce;
    // Every check that starts resets the countdown, silent or asked for, so a check the player
    // asks for also pushes the next automatic one a full period away.
    game.updater.countdown = update_check_period;
    step.start_check = true;
    return step;
}

UpdateStep after_update_check(GameState& game, CheckOutcome outcome) {
    UpdateStep step;
    // `found` is null for NoNewerVersion and UpdateMessage, so `failed` is false for them and only
    // a found version reaches the last two branches below.
    auto* found = std::get_if<UpdateInfo>(&outcome);
    // Known not to start here: it never waits and is never put in.
    const bool failed = found && failed_here(game.settings, found->version);
    if (game.updater.download_receiver) {
        // A check started before "Update now" must not offer again, speak or
        // start a second download; it only keeps the newest version waiting.
        if (found && !failed) game.updater.pending_update = std::move(*found);
        if (game.updater.check_announced) step.speak = already_downloading;
        return step;
    }
    if (failed) {
        if (game.updater.announced) step.speak = failed_here_text(found->version);
        return step;
    }
    if (std::holds_alternative<NoNewerVersion>(outcome)) {
        if (game.updater.announced) {
            step.speak = fill("You have the newest version, {}.", {version_label(running_version)});
        }
    } else if (auto* message = std::get_if<UpdateMessage>(&outcome)) {
        if (game.updater.announced) step.speak = std::move(message->text);
    } else if (update_policy(game.settings) == UpdatePolicy::by_themselves &&
               !game.updater.announced) {
        step.list =
            fill("Putting in the new version of Tailwick, {}.", {version_label(found->version)});
        game.updater.installing = found->version;
        step.download = std::move(*found);
    } else {
        game.updater.pending_update = std::move(*found);
        // The offer is kept even in the tray; offer_on_restore reopens the window on it when the
        // game comes back.
        step.show_offer = !game.tray.in_tray;
    }
    return step;
}

UpdateStep after_failed_update(GameState& game, const UpdateMessage& message) {
    UpdateStep step;
    // A pressing message equal to the one last said unasked is dropped for a silent job. For
    // example, two silent failures with the same pressing text: the first is listed and spoken and
    // remembered, the second returns an empty step.
    const bool said_before = message.pressing && game.updater.said_unasked == message.text;
    if (said_before && !game.updater.announced) return step;
    step.list = fill("The new version couldn't be put in: {}", {message.text});
    // A message that isn't pressing is only listed unless the player asked for the job.
    if (game.updater.announced || message.pressing) step.speak = message.text;
    if (message.pressing) game.updater.said_unasked = message.text;
    return step;
}

bool offer_on_restore(const GameState& game) {
    return game.updater.pending_update && !game.updater.download_receiver;
}

UpdateStep update_now(GameState& game) {
    UpdateStep step;
    // After an update the window only told what was new.
    if (!game.updater.offer_shown) return step;
    if (game.updater.download_receiver) {
        // One download at a time; the offer stays for a later answer.
        step.speak = already_downloading;
        return step;
    }
    // Taking the offer out means a second press finds nothing and starts no second download.
    std::optional<UpdateInfo> offer = std::exchange(game.updater.pending_update, std::nullopt);
    if (!offer) return step;
    step.speak = fill("Downloading {}...", {version_label(offer->version)});
    game.updater.announced = true;
    game.updater.installing = offer->version;
    step.download = std::move(offer);
    return step;
}

std::string offer_label(std::string_view version) {
    std::string label = version_label(version);
    // Only a lowercase ASCII first letter is raised, so "alpha 9" becomes "Alpha 9" and anything
    // else stays as it is.
    if (!label.empty() && label[0] >= 'a' && label[0] <= 'z') label[0] = char(label[0] - 'a' + 'A');
    return fill("&{} of Tailwick is ready. What's new:", {label});
}

std::string offer_change_log(const UpdateInfo& offer) {
    return change_log_since(normalize_update_text(offer.change_log), running_version);
}

std::string restart_failed_text(std::string_view error, const PutBackOutcome& put_back,
                                std::string_view program_name) {
    // The error sits mid-sentence before ". ", so its own full stop would double it.
    error = without_full_stop(error);
    if (put_back.code != PutBack::failed) {
        return fill(
            "The new version couldn't be started: {}. The update couldn't be used, so this "
            "version goes on.",
            {std::string(error)});
    }
    // Started again, the program's name would only run the new file.
    return fill("The new version couldn't be started: {}. {}",
                {std::string(error), program_not_back_text(put_back.kept_program, program_name)});
}

NewVersionStart judge_new_version(const NewVersionSeen& seen) {
    if (seen.up) return NewVersionStart::up;
    if (seen.leaving) return NewVersionStart::given_up;
    // Not a number (a clock gone wrong) waits no longer than the patience.
    const bool past_patience = !(seen.waited < new_version_patience);
    // While the session ends, an end or a timeout is blamed on the session, so it gives up rather
    // than judging the version at fault.
    if (seen.session_ending) {
        return seen.ended || past_patience ? NewVersionStart::given_up : NewVersionStart::waiting;
    }
    if (seen.ended) return NewVersionStart::ended_early;
    if (past_patience) return NewVersionStart::too_slow;
    return NewVersionStart::waiting;
}

const NewVersionRow& new_version_row(NewVersionStart start) {
    // Indexed by the outcome's number, the table holding one row per outcome.
    return new_version_rows[static_cast<size_t>(start)];
}

UpdateStep after_failed_start(GameState& game, std::string_view reason,
                              const PutBackOutcome& put_back,
                              std::string_view program_name, bool remember) {
    UpdateStep step;
    if (remember) {
        // An installing version that doesn't parse is not remembered and nothing is saved, but the
        // failure is still told.
        if (const auto version = parse_version(game.updater.installing)) {
            // Stored in the form version_text gives, and compared through parse_version in
            // failed_here, so a different spelling of the same version still matches.
            game.settings.failed_version = version_text(*version);
            // A waiting offer of that very version is dropped, so it can't be reopened or put in
            // by "Update now".
            if (game.updater.pending_update &&
                parse_version(game.updater.pending_update->version) == version) {
                game.updater.pending_update.reset();
            }
            save_changed_settings(game);
        }
    }
    step.speak = restart_failed_text(reason, put_back, program_name);
    step.list = step.speak;
    return step;
}

}  // namespace tw
