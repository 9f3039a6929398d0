#include "shell/saving.h"

#include <utility>

#include "base/text.h"
#include "pet/say.h"
#include "save/settings.h"
#include "shell/game_state.h"

namespace tw {

bool newly_failing(std::optional<std::string>& told, const std::optional<std::string>& reason) {
    if (told == reason) return false;
    told = reason;
    return reason.has_value();
}

std::optional<NarrationLine> save_result_line(std::optional<std::string>& told,
                                              const std::optional<SaveFailure>& failure) {
    if (!newly_failing(told, failure ? std::optional{failure->reason} : std::nullopt))
        return std::nullopt;
    // Urgent: a game that isn't being saved matters even from the tray.
    return say(fill("The game couldn't be saved: {} ({})", {failure->what, failure->reason}),
               SoundId::none, 0, true);
}

void save_changed_settings(GameState& game) {
    std::optional<std::string> failure = save_settings(game.folder, game.settings);
    if (newly_failing(game.saving.settings_failure_told, failure))
        game.saving.settings_lines.push_back(say(std::move(*failure)));
}

void save_in_background(GameState& game) {
    if (!has_pets(game)) return;
    submit_save(game.saving.writer, prepare_save(game.folder, *game.household));
}

void back_up_in_background(GameState& game) {
    if (!has_pets(game)) return;
    submit_save(game.saving.writer, prepare_backups(game.folder, *game.household));
}

Lines save_result_lines(GameState& game) {
    Lines lines = std::exchange(game.saving.settings_lines, {});
    for (const SaveResult& result : take_save_results(game.saving.writer)) {
        if (auto line = save_result_line(game.saving.failure_told, result.failure))
            lines.push_back(std::move(*line));
    }
    return lines;
}

Lines save_before_leaving(GameState& game) {
    if (!has_pets(game)) return {};
    wait_for_saves(game.saving.writer);
    Lines lines = save_result_lines(game);
    const std::optional<SaveFailure> failure =
        save_and_wait(game.saving.writer, prepare_save(game.folder, *game.household));
    if (auto line = save_result_line(game.saving.failure_told, failure))
        lines.push_back(std::move(*line));
    return lines;
}

}  // namespace tw
