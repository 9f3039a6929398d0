#include "shell/saving.h"

#include "base/text.h"
#include "pet/say.h"
#include "shell/game_state.h"

namespace tw {

std::optional<NarrationLine> save_result_line(std::optional<std::string>& told,
                                              const std::optional<SaveFailure>& failure) {
    if (!failure) {
        told.reset();
        return std::nullopt;
    }
    if (told == failure->reason) return std::nullopt;
    told = failure->reason;
    // Urgent: a game that isn't being saved matters even from the tray.
    return say(fill("The game couldn't be saved: {} ({})", {failure->what, failure->reason}),
               SoundId::none, 0, true);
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
    Lines lines;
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
