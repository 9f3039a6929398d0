#include "shell/tick.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "base/files.h"
#include "pet/home/household_reports.h"
#include "pet/home/household_tick.h"
#include "pet/shows/odd_job_table.h"
#include "save/left_pets.h"
#include "save/paths.h"
#include "save/save_game.h"
#include "shell/commands.h"
#include "shell/game_state.h"
#include "shell/saving.h"

namespace tw {

namespace {

// The smallest moves that count: across the room for the facing, and to a
// spot in the yard for the footsteps.
constexpr double facing_threshold = 0.0005;
constexpr double yard_spot_threshold = 0.005;
constexpr double scroll_per_second = 60;

float pan_of(const Pet& pet) {
    const double pan = 2 * pet.x - 1;
    if (!(pan == pan)) return 0;  // NaN
    return static_cast<float>(std::clamp(pan, -1.0, 1.0));
}

void add_request(std::vector<LoopRequest>& requests, SoundId sound, float volume, float pan) {
    for (const LoopRequest& request : requests)
        if (request.sound == sound) return;  // the first one wins
    requests.push_back(LoopRequest{pan, sound, volume});
}

void add_walk_loops(std::vector<LoopRequest>& requests) {
    add_request(requests, SoundId::birds, 0.25f, 0);
    add_request(requests, SoundId::outdoor_steps, 0.4f, 0.25f);
    add_request(requests, SoundId::walking, 0.5f, -0.2f);
}

void add_pet_loops(std::vector<LoopRequest>& requests, const Pet& pet) {
    const float pan = pan_of(pet);
    const bool in_yard = pet.room == Room::back_yard;
    if (const auto* moving = std::get_if<Moving>(&pet.activity)) {
        if (moving->running) {
            add_request(requests, SoundId::pawsteps, in_yard ? 0.5f : 0.8f, pan);
        } else {
            add_request(requests, SoundId::walking, in_yard ? 0.35f : 0.6f, pan);
        }
    } else if (std::holds_alternative<Eating>(pet.activity)) {
        add_request(requests, SoundId::eating, 0.8f, pan);
    } else if (std::holds_alternative<Drinking>(pet.activity)) {
        add_request(requests, SoundId::drinking, 0.8f, pan);
    } else if (const auto* yard = std::get_if<InYard>(&pet.activity)) {
        if (std::abs(pet.x - yard->target_x) > yard_spot_threshold)
            add_request(requests, SoundId::walking, 0.35f, pan);
    } else if (const auto* walk = std::get_if<OnWalk>(&pet.activity)) {
        if (walk->pose_for > 0) {
            add_request(requests, SoundId::birds, 0.25f, 0);
        } else {
            add_walk_loops(requests);
        }
    } else if (const auto* job = std::get_if<OnOddJob>(&pet.activity)) {
        const OddJobPlace place = odd_job_info(job->job).place;
        if (place == OddJobPlace::park) add_request(requests, SoundId::birds, 0.2f, 0);
        if (place == OddJobPlace::street) add_walk_loops(requests);
    }
}

}  // namespace

TickContext tick_context(const Settings& settings, const LocalTime& now, bool in_tray) {
    TickContext context;
    context.growth_factor = setting_factor(settings, SettingKey::growth);
    context.hour = now.hour;
    context.speed_factor = setting_factor(settings, SettingKey::speed);
    context.events_factor = setting_factor(settings, SettingKey::events);
    context.year = now.year;
    context.month = now.month;
    context.day = now.day;
    context.in_tray = in_tray ? 1 : 0;
    context.day_night = day_night(settings) == DayNight::sped_up_dog_days ? 1 : 0;
    return context;
}

double tick_step(MonotonicTime last, MonotonicTime now) {
    const double seconds = std::chrono::duration<double>(now - last).count();
    if (!(seconds > 0)) return 0;  // also NaN
    return std::min(seconds, longest_step);
}

bool count_down_goodbye(std::optional<double>& goodbye_left) {
    if (!goodbye_left) return false;
    *goodbye_left -= countdown_per_tick;
    if (*goodbye_left > 0) return false;
    goodbye_left.reset();
    return true;
}

SaveDue advance_save_clocks(double& autosave_in, double& backup_in, double step) {
    SaveDue due;
    autosave_in -= step;
    backup_in -= step;
    if (autosave_in <= 0) {
        autosave_in = autosave_period;
        due.save = true;
    }
    if (backup_in <= 0) {
        backup_in = backup_period;
        due.backup = true;
    }
    return due;
}

bool count_down_update_check(double& update_countdown, const Settings& settings) {
    update_countdown -= countdown_per_tick;
    return update_countdown <= 0 && update_policy(settings) != UpdatePolicy::never_check &&
           settings.updates_asked != 0;
}

std::vector<LoopRequest> looping_requests(const std::vector<Pet>& pets, bool in_tray) {
    std::vector<LoopRequest> requests;
    if (in_tray) return requests;
    for (const Pet& pet : pets)
        add_pet_loops(requests, pet);
    return requests;
}

void advance_scene(GameState& game, double step) {
    const std::vector<Pet>& pets = game.household->pets;
    game.shown_pet = std::min(game.shown_pet, pets.size() - 1);
    const Pet& shown = pets[game.shown_pet];
    Scene& scene = game.picture.scene;

    if (shown.room == game.picture.facing_last_room) {
        if (std::abs(shown.x - game.picture.facing_last_x) > facing_threshold)
            scene.facing_right = shown.x > game.picture.facing_last_x ? 1 : 0;
    } else {
        scene.facing_right =
            static_cast<uint8_t>(shown.room) > static_cast<uint8_t>(game.picture.facing_last_room)
                ? 1
                : 0;
    }
    game.picture.facing_last_x = shown.x;
    game.picture.facing_last_room = shown.room;

    scene.anim_time += step;
    scene.night = shown.hour < 7 || shown.hour >= 22 ? 1 : 0;

    if (const auto* walk = std::get_if<OnWalk>(&shown.activity)) {
        if (walk->pose_for <= 0) scene.walk_scroll += scroll_per_second * step;
        scene.facing_right = 1;
    } else if (const auto* job = std::get_if<OnOddJob>(&shown.activity); job && odd_job_info(job->job).place == OddJobPlace::street) {
        scene.walk_scroll += scroll_per_second * step;
        scene.facing_right = 1;
    }
}

std::vector<std::pair<uint64_t, std::string>> dead_pets(const std::vector<Pet>& pets) {
    std::vector<std::pair<uint64_t, std::string>> dead;
    for (const Pet& pet : pets)
        if (pet.death) dead.emplace_back(pet.id, pet.death->cause);
    return dead;
}

std::string tray_tip_text(const Household& household) {
    // Cut as the icon holds it, so an unchanged tip never counts as changed.
    return tray_tip(household);
}

TickFirstPart run_tick(GameState& game, MonotonicTime now, const LocalTime& local) {
    TickFirstPart out;
    if (count_down_goodbye(game.tick.goodbye_left)) {
        out.goodbye_over = true;
        return out;
    }
    const double step = tick_step(game.tick.last, now);
    game.tick.last = now;
    if (!has_pets(game)) return out;
    out.ran = true;
    Household& household = *game.household;

    // A dog stopped on its way to its mischief (a door shut ahead of it)
    // leaves its answers without a word: Things to do still follows.
    const std::optional<size_t> answers_before = first_answerable_pet(household.pets);
    out.lines = household_tick(household, step, tick_context(game.settings, local, game.tray.in_tray));
    out.answers_changed = first_answerable_pet(household.pets) != answers_before;
    // Answers that came to the top since the last tick (an event ahead ran
    // out, or its pet left the household) are prompted here; an answer the
    // player gives prompts the next ones itself.
    for (NarrationLine& line : prompt_answers_at_top(household.pets))
        out.lines.push_back(std::move(line));
    advance_scene(game, step);

    const std::vector<LoopRequest> loops = looping_requests(household.pets, game.tray.in_tray);
    set_looping_sounds(game.sound_system, loops);

    // The writer's thread puts the files on the disk; a failure comes back
    // in a later tick's lines.
    const SaveDue due = advance_save_clocks(game.saving.autosave_in, game.saving.backup_in, step);
    if (due.save) save_in_background(game);
    if (due.backup) back_up_in_background(game);
    for (NarrationLine& line : save_result_lines(game))
        out.lines.push_back(std::move(line));

    if (game.tray.in_tray) {
        std::string tip = tray_tip_text(household);
        if (tip != game.tray.tip) {
            game.tray.tip = tip;
            out.new_tray_tip = std::move(tip);
        }
    }
    if (game.commands.pending_choice) {
        out.new_chooser_prompt = restated_prompt(*game.commands.pending_choice, household);
    }
    out.start_update_check = count_down_update_check(game.updater.countdown, game.settings);
    return out;
}

Departures take_departed_pets(GameState& game) {
    Departures out;
    if (!game.household) return out;
    const auto dead = dead_pets(game.household->pets);
    if (dead.empty()) return out;
    out.any = true;
    Household& household = *game.household;
    const Supplies supplies = household.supplies;

    // The pets' files go only once no save of them is still being written.
    wait_for_saves(game.saving.writer);
    bool waiting = false;
    for (const auto& [id, cause] : dead) {
        std::optional<Pet> pet = remove_pet(household, id);
        if (!pet) continue;
        if (auto error = record_departed_pet(game.folder, household, *pet, cause)) {
            out.errors.push_back(*error);
            waiting = true;
        }
    }
    game.past_pet_list = load_past_pets(game.folder);
    game.shown_pet = 0;

    // A pet whose line waits is kept out by the household files alone: the
    // backups say so too, should the household file be lost.
    if (!household.pets.empty()) {
        save_in_background(game);
        if (waiting) back_up_in_background(game);
        return out;
    }
    out.last_pet_gone = true;
    game.tick.kept_supplies = supplies;
    if (household.left.empty()) {
        (void)remove_file(household_path(game.folder));
    } else {
        // A household file with no pets carries them until the list can
        // be written or the next game's first save takes them over.
        add_left_pets(game.tick.kept_left, household.left);
        submit_save(game.saving.writer, prepare_save(game.folder, household));
        if (waiting) submit_save(game.saving.writer, prepare_backups(game.folder, household));
    }
    game.household.reset();
    set_looping_sounds(game.sound_system, {});
    // The chooser goes with the household; its rows would name pets that are gone.
    game.commands.pending_choice.reset();
    game.tick.goodbye_left = goodbye_length;
    game.tick.said_goodbye = true;
    out.was_in_tray = game.tray.in_tray;
    game.tray.in_tray = false;
    return out;
}

}  // namespace tw
