/*
 * Turns what the save writer and the settings save report into lines for the player, and decides
 * whether a quit may go ahead. Background saves reach the writer here, and save_result_lines later
 * collects what it finished. Each failure is passed through newly_failing against a stored reason,
 * so a reason is told once until a save works. Settings failures are queued in settings_lines and
 * lead the next batch of results.
 */
#include "shell/saving.h"

#include <utility>

#include "base/system_text.h"
#include "base/text.h"
#include "pet/say.h"
#include "save/left_pets.h"
#include "save/past_pets.h"
#include "save/save_game.h"
#include "save/settings.h"
#include "shell/game_state.h"

namespace tw {

// Example: with nothing told, "Disk full" gives true and is stored; "Disk full" again gives false;
// a save that worked stores none and gives false, so the next "Disk full" gives true again.
bool newly_failing(std::optional<std::string>& told, const std::optional<std::string>& reason) {
    if (told == reason) return false;
    told = reason;
    return reason.has_value();
}

namespace {

std::string failure_text(const SaveFailure& failure) {
    return fill("The game couldn't be saved: {} ({})", {failure.what, failure.reason});
}

// Urgent: a game that isn't being saved matters even from the tray.
NarrationLine failure_line(std::string text) {
    return say(std::move(text), SoundId::none, 0, true);
}

}  // namespace

// Unlike failure_text, this drops the reason's trailing full stop, because the sentence goes on
// after it.
std::string quit_question(const SaveFailure& failure) {
    return fill("The game couldn't be saved: {} ({}). Exit or Alt+F4 again quits without saving.",
                {failure.what, std::string(without_full_stop(failure.reason))});
}

// Only the reason is compared, so the same reason coming back for a different file is not told
// again.
std::optional<NarrationLine> save_result_line(std::optional<std::string>& told,
                                              const std::optional<SaveFailure>& failure) {
    if (!newly_failing(told, failure ? std::optional{failure->reason} : std::nullopt))
        return std::nullopt;
    return failure_line(failure_text(*failure));
}

namespace {

// Pets whose waiting lines the list holds now: the saves carry them no
// longer, and the past pets shown take them in.
void forget_written_lines(GameState& game, const std::vector<uint64_t>& written) {
    if (written.empty()) return;
    if (game.household) forget_left_pets(game.household->left, written);
    forget_left_pets(game.tick.kept_left, written);
    game.past_pet_list = load_past_pets(game.folder);
}

}  // namespace

// A failure waits in settings_lines, checked against its own told reason and not the game's, until
// save_result_lines hands it on.
void save_changed_settings(GameState& game) {
    std::optional<std::string> failure = save_settings(game.folder, game.settings);
    if (newly_failing(game.saving.settings_failure_told, failure))
        game.saving.settings_lines.push_back(say(std::move(*failure)));
}

void save_in_background(GameState& game) {
    // Nothing is submitted without pets.
    if (!has_pets(game)) return;
    submit_save(game.saving.writer, prepare_save(game.folder, *game.household));
}

void back_up_in_background(GameState& game) {
    if (!has_pets(game)) return;
    submit_save(game.saving.writer, prepare_backups(game.folder, *game.household));
}

Lines save_result_lines(GameState& game) {
    // Settings failures come first, and their queue is left empty.
    Lines lines = std::exchange(game.saving.settings_lines, {});
    for (const SaveResult& result : take_save_results(game.saving.writer)) {
        // Only a game save that worked clears quit_refused, so a later failing quit is refused
        // again; only then are its given-up files and written lines forgotten.
        if (result.kind == SaveKind::game && !result.failure) {
            game.saving.quit_refused = false;
            if (game.household)
                forget_given_up_files(game.folder, *game.household, result.given_up_gone);
            forget_written_lines(game, result.past_lines_written);
        }
        if (auto line = save_result_line(game.saving.failure_told, result.failure))
            lines.push_back(std::move(*line));
    }
    return lines;
}

namespace {

// Saves at once after the writer's saves; their lines go to `lines`.
std::optional<SaveFailure> save_now(GameState& game, Lines& lines) {
    // Waiting first puts the writer's earlier results ahead of this save's own failure; `lines` is
    // replaced here, not added to.
    wait_for_saves(game.saving.writer);
    lines = save_result_lines(game);
    const SaveBatch batch = prepare_save(game.folder, *game.household);
    std::optional<SaveFailure> failure = save_and_wait(game.saving.writer, batch);
    if (!failure) forget_written_lines(game, past_lines_written(batch));
    return failure;
}

}  // namespace

Lines save_before_leaving(GameState& game) {
    if (!has_pets(game)) return {};
    Lines lines;
    const std::optional<SaveFailure> failure = save_now(game, lines);
    if (auto line = save_result_line(game.saving.failure_told, failure))
        lines.push_back(std::move(*line));
    return lines;
}

QuitStep quit_asked(GameState& game) {
    QuitStep step;
    if (!has_pets(game)) return step;
    const std::optional<SaveFailure> failure = save_now(game, step.lines);
    // Reading the flag clears it, so a quit that goes ahead leaves it false.
    const bool asked_before = std::exchange(game.saving.quit_refused, false);
    // A save that worked, or a second quit after a refusal, lets the quit go through with at most
    // the usual failure line.
    if (!failure || asked_before) {
        if (auto line = save_result_line(game.saving.failure_told, failure))
            step.lines.push_back(std::move(*line));
        return step;
    }
    // The failure is told within the question, whether or not the clock's
    // save told it already: said twice in a row would be once too often.
    const std::string told = failure_text(*failure);
    // The background save's line for the same failure may already be among the waiting lines; it
    // is dropped so that only the question says it.
    std::erase_if(step.lines, [&](const NarrationLine& line) { return line.text == told; });
    // Marked as told, so a later result with this reason stays quiet.
    game.saving.failure_told = failure->reason;
    game.saving.quit_refused = true;
    step.lines.push_back(failure_line(quit_question(*failure)));
    step.quit = false;
    return step;
}

}  // namespace tw
