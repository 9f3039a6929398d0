#include "shell/updates.h"

#include <utility>

#include "base/text.h"
#include "shell/game_state.h"

namespace tw {

namespace {

constexpr std::string_view already_downloading = "A new version is already being downloaded.";

}  // namespace

UpdateStep begin_update_check(GameState& game, bool announce) {
    UpdateStep step;
    if (game.updater.download_receiver) {
        if (announce) step.speak = already_downloading;
        return step;
    }
    if (game.updater.check_receiver) {
        if (announce) step.speak = "Already checking for a new version.";
        return step;
    }
    if (announce) step.speak = "Checking for a new version...";
    game.updater.announced = announce;
    game.updater.check_announced = announce;
    game.updater.countdown = update_check_period;
    step.start_check = true;
    return step;
}

UpdateStep after_update_check(GameState& game, CheckOutcome outcome) {
    UpdateStep step;
    if (game.updater.download_receiver) {
        // A check started before "Update now" must not offer again, speak or
        // start a second download; it only keeps the newest version waiting.
        if (auto* info = std::get_if<UpdateInfo>(&outcome))
            game.updater.pending_update = std::move(*info);
        if (game.updater.check_announced) step.speak = already_downloading;
        return step;
    }
    if (std::holds_alternative<NoNewerVersion>(outcome)) {
        if (game.updater.announced) {
            step.speak = fill("You have the newest version, {}.", {version_label(running_version)});
        }
    } else if (auto* message = std::get_if<UpdateMessage>(&outcome)) {
        if (game.updater.announced) step.speak = std::move(message->text);
    } else {
        UpdateInfo& info = std::get<UpdateInfo>(outcome);
        if (update_policy(game.settings) == UpdatePolicy::by_themselves &&
            !game.updater.announced) {
            step.list = fill("Putting in the new version of Tailwick, {}.", {version_label(info.version)});
            step.download = std::move(info);
        } else {
            game.updater.pending_update = std::move(info);
            step.show_offer = !game.tray.in_tray;
        }
    }
    return step;
}

UpdateStep after_failed_update(const GameState& game, std::string_view message) {
    UpdateStep step;
    step.list = fill("The new version couldn't be put in: {}", {std::string(message)});
    if (game.updater.announced) step.speak = std::string(message);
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
    std::optional<UpdateInfo> offer = std::exchange(game.updater.pending_update, std::nullopt);
    if (!offer) return step;
    step.speak = fill("Downloading {}...", {version_label(offer->version)});
    game.updater.announced = true;
    step.download = std::move(offer);
    return step;
}

std::string offer_label(std::string_view version) {
    std::string label = version_label(version);
    if (!label.empty() && label[0] >= 'a' && label[0] <= 'z') label[0] = char(label[0] - 'a' + 'A');
    return fill("&{} of Tailwick is ready. What's new:", {label});
}

std::string offer_change_log(const UpdateInfo& offer) {
    return change_log_since(normalize_update_text(offer.change_log), running_version);
}

std::string restart_failed_text(std::string_view error, PutBack put_back,
                                std::string_view program_name) {
    while (!error.empty() && error.back() == '.') error.remove_suffix(1);
    if (put_back == PutBack::done) {
        return fill("The new version couldn't be started: {}. The update couldn't be used, so this "
                    "version goes on.",
                    {std::string(error)});
    }
    // Started again, the program's name would only run the new file.
    return fill("The new version couldn't be started: {}. This version goes on, but its program "
                "file couldn't be put back: it is \"{}\" in the game's folder. Rename it to \"{}\" "
                "before starting Tailwick again.",
                {std::string(error), old_file_path(program_name), std::string(program_name)});
}

}  // namespace tw
