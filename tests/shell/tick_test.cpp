#include "shell/tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "../save/temp_folder.h"

#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/events/answers.h"
#include "pet/events/dog_events.h"
#include "pet/home/pet_actions_reports.h"
#include "pet/home/with_pet.h"
#include "pet/pet.h"
#include "pet/tricks.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_game.h"
#include "save/settings.h"
#include "shell/commands.h"
#include "shell/game_state.h"
#include "shell/run_command.h"
#include "shell/saving.h"
#include "shell/updates.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

Pet dog(const char* name, uint64_t seed = 12345) {
    return new_pet(Species::dog, name, Sex::boy, 0, false, 0, "black", 1, seed);
}

Pet cat(const char* name, uint64_t seed = 777) {
    return new_pet(Species::cat, name, Sex::girl, 0, false, 0, "", 1, seed);
}

// The game's files go to a fresh folder of each test.
class GameTick : public TempFolderTest {
protected:
    GameState game_with(std::vector<Pet> pets) {
        GameState game;
        game.household = new_household(std::move(pets.front()));
        for (size_t i = 1; i < pets.size(); ++i)
            add_pet(*game.household, std::move(pets[i]));
        game.tick.last = MonotonicTime{} + 1000s;
        game.folder = root_;
        return game;
    }
    bool saved(const char* file) const { return file_exists(join_path(pets_folder(root_), file)); }
    bool backed_up(const char* file) const {
        return file_exists(join_path(join_path(pets_folder(root_), "Backups"), file));
    }
};

TEST(TickContext, FromSettingsAndLocalTime) {
    struct Case {
        uint64_t growth, speed, events, day_night;
        double growth_factor, speed_factor, events_factor;
        uint8_t day_night_flag;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1, 1.0 / 3.0, 0}, {1, 1, 1, 1, 7, 2, 1, 1},   {2, 2, 2, 0, 30, 4, 3, 0},
        {3, 3, 2, 1, 150, 10, 3, 1},      {4, 0, 1, 0, 350, 1, 1, 0}, {5, 0, 1, 0, 2100, 1, 1, 0},
    };
    LocalTime now;
    now.year = 2024;
    now.month = 2;
    now.day = 29;
    now.hour = 21;
    for (const Case& c : cases) {
        Settings settings;
        settings.growth = c.growth;
        settings.speed = c.speed;
        settings.events = c.events;
        settings.day_night = c.day_night;
        const TickContext context = tick_context(settings, now, true);
        EXPECT_EQ(context.growth_factor, c.growth_factor) << c.growth;
        EXPECT_EQ(context.speed_factor, c.speed_factor) << c.speed;
        EXPECT_EQ(context.events_factor, c.events_factor) << c.events;
        EXPECT_EQ(context.day_night, c.day_night_flag) << c.day_night;
        EXPECT_EQ(context.hour, 21u);
        EXPECT_EQ(context.year, 2024);
        EXPECT_EQ(context.month, 2);
        EXPECT_EQ(context.day, 29);
        EXPECT_EQ(context.in_tray, 1);
    }
}

TEST(TickStep, RealSecondsCappedAtThree) {
    const MonotonicTime t0 = MonotonicTime{} + 100s;
    EXPECT_DOUBLE_EQ(tick_step(t0, t0 + 50ms), 0.05);
    EXPECT_DOUBLE_EQ(tick_step(t0, t0 + 2999ms), 2.999);
    EXPECT_EQ(tick_step(t0, t0 + 1h), 3.0);  // after the computer slept
    EXPECT_EQ(tick_step(t0, t0 - 1s), 0.0);
}

TEST(Goodbye, LastsThreeHundredTicks) {
    std::optional<double> left = goodbye_length;
    int ticks = 0;
    while (!count_down_goodbye(left))
        ++ticks;
    EXPECT_EQ(ticks + 1, 300);
    EXPECT_FALSE(left.has_value());
    EXPECT_FALSE(count_down_goodbye(left));  // no goodbye: nothing happens
}

TEST(SaveClocks, SaveEveryMinuteBackupEveryHalfHour) {
    double autosave_in = autosave_period;
    double backup_in = backup_period;
    int saves = 0;
    int backups = 0;
    int first_save = 0;
    int first_backup = 0;
    // Quarter-second steps are exact, so the clocks run out on the very tick.
    for (int tick = 1; tick <= 4 * 3600; ++tick) {
        const SaveDue due = advance_save_clocks(autosave_in, backup_in, 0.25);
        if (due.save && ++saves == 1) first_save = tick;
        if (due.backup && ++backups == 1) first_backup = tick;
    }
    EXPECT_EQ(first_save, 240);
    EXPECT_EQ(first_backup, 7200);
    EXPECT_EQ(saves, 60);
    EXPECT_EQ(backups, 2);
}

TEST(SaveClocks, CountSecondsOfTicksNotTicks) {
    double autosave_in = autosave_period;
    double backup_in = backup_period;
    int saves = 0;
    for (int tick = 0; tick < 20; ++tick)  // twenty 3-second ticks
        saves += advance_save_clocks(autosave_in, backup_in, 3).save;
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(autosave_in, 60);
    EXPECT_EQ(backup_in, 1800 - 60);
}

TEST(UpdateCountdown, StartsACheckOnlyWhenAnsweredAndAllowed) {
    struct Case {
        uint64_t updates;
        uint8_t asked;
        bool starts;
    };
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        Settings settings;
        settings.updates = c.updates;
        settings.updates_asked = c.asked;
        double countdown = 0.1;
        EXPECT_FALSE(count_down_update_check(countdown, settings));
        EXPECT_EQ(count_down_update_check(countdown, settings), c.starts) << c.updates;
        // Without a check the countdown stays run out and asks again.
        EXPECT_EQ(count_down_update_check(countdown, settings), c.starts);
        EXPECT_LT(countdown, 0);
    }
}

TEST(LoopingSounds, FollowWhatThePetsDo) {
    Pet a = dog("Rex");
    Pet b = cat("Misty");
    a.x = 0.75;
    b.x = 0.1;
    a.activity = Eating{10};
    b.activity = Eating{10};
    // Two pets eating make one loop, at the first pet's pan.
    auto loops = looping_requests({a, b}, false);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].sound, SoundId::eating);
    EXPECT_FLOAT_EQ(loops[0].pan, 0.5f);
    EXPECT_FLOAT_EQ(loops[0].volume, 0.8f);
    EXPECT_TRUE(looping_requests({a, b}, true).empty());  // none in the tray

    // Running in the back yard, and a walk that moves.
    Moving run;
    run.running = 1;
    a.activity = run;
    a.room = Room::back_yard;
    a.x = 2;  // beyond the room: the pan stays within -1..1
    b.activity = OnWalk{};
    loops = looping_requests({a, b}, false);
    ASSERT_EQ(loops.size(), 4u);
    EXPECT_EQ(loops[0].sound, SoundId::pawsteps);
    EXPECT_FLOAT_EQ(loops[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(loops[0].pan, 1.0f);
    EXPECT_EQ(loops[1].sound, SoundId::birds);
    EXPECT_EQ(loops[2].sound, SoundId::outdoor_steps);
    EXPECT_FLOAT_EQ(loops[2].pan, 0.25f);
    EXPECT_EQ(loops[3].sound, SoundId::walking);
    EXPECT_FLOAT_EQ(loops[3].pan, -0.2f);
    EXPECT_FLOAT_EQ(loops[3].volume, 0.5f);

    // A stop on the walk keeps only the birds; a park job's birds are quieter.
    OnWalk stop;
    stop.pose_for = 4;
    a.activity = stop;
    OnOddJob park;
    park.job = OddJob::puppy_class;
    b.activity = park;
    loops = looping_requests({b, a}, false);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].sound, SoundId::birds);
    EXPECT_FLOAT_EQ(loops[0].volume, 0.2f);

    // In the yard: footsteps only while heading for a spot.
    InYard yard;
    yard.target_x = 0.5;
    a.x = 0.504;
    a.activity = yard;
    EXPECT_TRUE(looping_requests({a}, false).empty());
    a.x = 0.506;
    loops = looping_requests({a}, false);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].sound, SoundId::walking);
    EXPECT_FLOAT_EQ(loops[0].volume, 0.35f);
}

TEST_F(GameTick, SceneFacingFollowsTheShownPet) {
    GameState game = game_with({dog("Rex")});
    Pet& rex = game.household->pets[0];
    rex.activity = Idle{};
    rex.room = Room::living_room;
    game.picture.facing_last_room = Room::living_room;
    game.picture.facing_last_x = 0.5;

    rex.x = 0.4;
    advance_scene(game, 0.05);
    EXPECT_EQ(game.picture.scene.facing_right, 0);
    rex.x = 0.4004;  // too small a move to turn
    advance_scene(game, 0.05);
    EXPECT_EQ(game.picture.scene.facing_right, 0);
    rex.room = Room::kitchen;  // a room with a greater number: right
    advance_scene(game, 0.05);
    EXPECT_EQ(game.picture.scene.facing_right, 1);
    rex.room = Room::bedroom;
    advance_scene(game, 0.05);
    EXPECT_EQ(game.picture.scene.facing_right, 0);
    EXPECT_EQ(game.picture.facing_last_room, Room::bedroom);
    EXPECT_DOUBLE_EQ(game.picture.scene.anim_time, 0.2);
    EXPECT_EQ(game.picture.scene.walk_scroll, 0);

    rex.activity = OnWalk{};
    advance_scene(game, 0.5);
    EXPECT_EQ(game.picture.scene.facing_right, 1);
    EXPECT_DOUBLE_EQ(game.picture.scene.walk_scroll, 30);
    OnWalk stop;
    stop.pose_for = 5;
    rex.activity = stop;
    advance_scene(game, 0.5);
    EXPECT_DOUBLE_EQ(game.picture.scene.walk_scroll, 30);

    rex.hour = 6;
    advance_scene(game, 0);
    EXPECT_EQ(game.picture.scene.night, 1);
    rex.hour = 7;
    advance_scene(game, 0);
    EXPECT_EQ(game.picture.scene.night, 0);
    rex.hour = 22;
    advance_scene(game, 0);
    EXPECT_EQ(game.picture.scene.night, 1);

    game.shown_pet = 5;  // past the last pet: the last pet, stored back
    advance_scene(game, 0);
    EXPECT_EQ(game.shown_pet, 0u);
}

TEST_F(GameTick, RunTickAfterAnHourAsleepTheHouseholdMovesThreeSeconds) {
    GameState game = game_with({dog("Rex")});
    const MonotonicTime t0 = game.tick.last;
    const TickFirstPart part = run_tick(game, t0 + 1h, LocalTime{});
    EXPECT_TRUE(part.ran);
    EXPECT_DOUBLE_EQ(game.picture.scene.anim_time, 3);
    EXPECT_DOUBLE_EQ(game.saving.autosave_in, 57);
    EXPECT_EQ(game.tick.last, t0 + 1h);
}

TEST_F(GameTick, RunTickSavesOnItsClockWithAnInjectedClock) {
    GameState game = game_with({dog("Rex"), cat("Misty")});
    MonotonicTime now = game.tick.last;
    LocalTime local;
    local.hour = 10;
    // 59.75 seconds of quarter-second ticks: nothing saved yet; the next
    // tick saves the game.
    for (int i = 0; i < 239; ++i) {
        now += 250ms;
        run_tick(game, now, local);
    }
    EXPECT_FALSE(saved("Household.txt"));
    now += 250ms;
    run_tick(game, now, local);
    wait_for_saves(game.saving.writer);  // the writer's thread puts them on the disk
    EXPECT_TRUE(saved("Household.txt"));
    EXPECT_TRUE(saved("Rex.pet"));
    EXPECT_TRUE(saved("Misty.pet"));
    EXPECT_FALSE(backed_up("Household 1.txt"));
    EXPECT_DOUBLE_EQ(game.saving.autosave_in, 60);
    EXPECT_NEAR(game.updater.countdown, 43200 - 240 * 0.05, 1e-6);  // per tick, not per second

    // Half an hour of ticks writes the first backup generation, on the tick.
    for (int i = 240; i < 7199; ++i) {
        now += 250ms;
        run_tick(game, now, local);
    }
    EXPECT_FALSE(backed_up("Household 1.txt"));
    now += 250ms;
    run_tick(game, now, local);
    wait_for_saves(game.saving.writer);
    EXPECT_TRUE(backed_up("Household 1.txt"));
    EXPECT_TRUE(backed_up("Rex 1.pet"));
    EXPECT_DOUBLE_EQ(game.saving.backup_in, 1800);
}

TEST(RunTick, WithoutPetsOnlyTheClockAndTheGoodbyeRun) {
    GameState game;
    game.tick.last = MonotonicTime{} + 10s;
    game.tick.goodbye_left = 0.1;
    TickFirstPart part = run_tick(game, game.tick.last + 1s, LocalTime{});
    EXPECT_FALSE(part.ran);
    EXPECT_FALSE(part.goodbye_over);
    EXPECT_EQ(game.tick.last, MonotonicTime{} + 11s);
    EXPECT_DOUBLE_EQ(game.saving.autosave_in, 60);
    EXPECT_DOUBLE_EQ(game.updater.countdown, 43200);
    part = run_tick(game, game.tick.last + 1s, LocalTime{});
    EXPECT_TRUE(part.goodbye_over);
    EXPECT_EQ(game.tick.last, MonotonicTime{} + 11s);  // the tick ended at once
}

TEST_F(GameTick, RunTickTrayTipOnlyWhenHiddenAndChanged) {
    GameState game = game_with({dog("Rex")});
    TickFirstPart part = run_tick(game, game.tick.last + 50ms, LocalTime{});
    EXPECT_FALSE(part.new_tray_tip);
    game.tray.in_tray = true;
    part = run_tick(game, game.tick.last + 50ms, LocalTime{});
    ASSERT_TRUE(part.new_tray_tip);
    EXPECT_EQ(*part.new_tray_tip, tray_tip_text(*game.household));
    EXPECT_EQ(game.tray.tip, *part.new_tray_tip);
    part = run_tick(game, game.tick.last + 50ms, LocalTime{});
    EXPECT_FALSE(part.new_tray_tip);
}

// The store stays open through purchases; its prompt keeps up with the
// money, and so does any chooser whose prompt says how much there is.
TEST_F(GameTick, AnOpenChoosersPromptFollowsTheMoneyItStates) {
    GameState game = game_with({dog("Rex")});
    Settings settings;
    std::vector<PastPet> past;
    CommandScope scope{&*game.household, game.shown_pet, settings, past};
    const uint64_t rex = game.household->pets[0].id;

    ShellStep step = run_command_for_pet(scope, Command::store, rex);
    ASSERT_TRUE(step.chooser);
    game.commands.pending_choice = step.chooser->pending;
    EXPECT_FALSE(run_tick(game, game.tick.last + 50ms, LocalTime{}).new_chooser_prompt);
    for (int i = 0; i < 3; ++i)
        chooser_ok(scope, *game.commands.pending_choice, 0);
    const int64_t left = game.household->supplies.money;
    ASSERT_LT(left, 210);
    TickFirstPart part = run_tick(game, game.tick.last + 50ms, LocalTime{});
    ASSERT_TRUE(part.new_chooser_prompt);
    EXPECT_EQ(*part.new_chooser_prompt,
              "&The pet store. You have " + money_text(left) +
                  ". Enter buys; Escape leaves the store.");
    EXPECT_FALSE(run_tick(game, game.tick.last + 50ms, LocalTime{}).new_chooser_prompt);

    game.household->pets[0].activity = Idle{};  // home from the store
    step = run_command_for_pet(scope, Command::vet, rex);
    ASSERT_TRUE(step.chooser);
    game.commands.pending_choice = step.chooser->pending;
    game.household->supplies.money += 7;  // the pets' pay comes in while it is open
    part = run_tick(game, game.tick.last + 50ms, LocalTime{});
    ASSERT_TRUE(part.new_chooser_prompt);
    EXPECT_EQ(*part.new_chooser_prompt, "&The vet. What should the vet do for Rex? You have " +
                                            money_text(left + 7) + ".");

    // A prompt that states no money is left as it is.
    step = run_command_for_pet(scope, Command::trophies, rex);
    ASSERT_TRUE(step.chooser);
    game.commands.pending_choice = step.chooser->pending;
    game.household->supplies.money += 7;
    EXPECT_FALSE(run_tick(game, game.tick.last + 50ms, LocalTime{}).new_chooser_prompt);
}

// A disk that won't take the game is told of once, not every minute, and
// again once a save has worked in between.
TEST_F(GameTick, AFailingSaveIsToldOncePerReason) {
    GameState game = game_with({dog("Rex")});
    // A file where the "My pets" folder should be: nothing can be saved.
    ASSERT_FALSE(write_file_safely(pets_folder(root_), "not a folder"));
    MonotonicTime now = game.tick.last;
    const LocalTime local;
    const auto lines_of_a_minute = [&] {
        std::vector<std::string> told;
        for (int i = 0; i < 20; ++i) {
            now += 3s;
            for (const NarrationLine& line : run_tick(game, now, local).lines)
                if (line.text.starts_with("The game couldn't be saved")) told.push_back(line.text);
            wait_for_saves(game.saving.writer);
        }
        for (const NarrationLine& line : run_tick(game, now, local).lines)
            if (line.text.starts_with("The game couldn't be saved")) told.push_back(line.text);
        return told;
    };
    std::vector<std::string> told = lines_of_a_minute();
    ASSERT_EQ(told.size(), 1u);
    const std::optional<std::string> reason = make_folders(pets_folder(root_));
    ASSERT_TRUE(reason);
    EXPECT_EQ(told[0], "The game couldn't be saved: the \"My pets\" folder couldn't be made (" +
                           *reason + ")");
    EXPECT_TRUE(lines_of_a_minute().empty());  // the same reason isn't said again

    std::error_code ignored;
    std::filesystem::remove(pets_folder(root_), ignored);
    EXPECT_TRUE(lines_of_a_minute().empty());  // it works again
    std::filesystem::remove_all(pets_folder(root_), ignored);
    ASSERT_FALSE(write_file_safely(pets_folder(root_), "not a folder"));
    EXPECT_EQ(lines_of_a_minute(), told);  // failing again after a save that worked
}

// Quitting when the game can't be saved: the first quit stays and says so,
// the next goes without the save.
class FailingQuit : public GameTick {
protected:
    void block_saves() {
        std::error_code ignored;
        std::filesystem::remove_all(pets_folder(root_), ignored);
        ASSERT_FALSE(write_file_safely(pets_folder(root_), "not a folder"));
    }
    void unblock_saves() {
        std::error_code ignored;
        std::filesystem::remove(pets_folder(root_), ignored);
    }
    // The game save on the clock, its result taken as the tick takes it.
    std::vector<std::string> clock_save(GameState& game) {
        save_in_background(game);
        wait_for_saves(game.saving.writer);
        return texts(save_result_lines(game));
    }
    static std::vector<std::string> texts(const Lines& lines) {
        std::vector<std::string> out;
        for (const NarrationLine& line : lines)
            out.push_back(line.text);
        return out;
    }
    std::string question() const {
        // Windows ends its reason in a full stop ("File already exists."),
        // where the question has its own.
        std::string reason = make_folders(pets_folder(root_)).value_or("?");
        if (reason.ends_with('.')) reason.pop_back();
        return "The game couldn't be saved: the \"My pets\" folder couldn't be made (" + reason +
               "). Exit or Alt+F4 again quits without saving.";
    }
};

TEST_F(FailingQuit, TheFirstQuitStaysAndTheSecondGoes) {
    GameState game = game_with({dog("Rex")});
    block_saves();
    QuitStep first = quit_asked(game);
    EXPECT_FALSE(first.quit);
    ASSERT_EQ(texts(first.lines), std::vector<std::string>{question()});
    EXPECT_TRUE(first.lines[0].urgent) << "heard from the tray too";
    EXPECT_TRUE(clock_save(game).empty()) << "the clock's save doesn't say it again";
    const QuitStep second = quit_asked(game);
    EXPECT_TRUE(second.quit);
    EXPECT_TRUE(second.lines.empty());
}

// The clock's save told the failure just before: the question holds it,
// and it isn't said twice, whether the clock's line came before or is
// still waiting in the writer's results.
TEST_F(FailingQuit, TheQuestionIsAskedAfterTheClocksFailureOnce) {
    for (const bool taken : {true, false}) {
        GameState game = game_with({dog("Rex")});
        block_saves();
        if (taken) {
            ASSERT_EQ(clock_save(game).size(), 1u);
        } else {
            save_in_background(game);
        }
        const QuitStep step = quit_asked(game);
        EXPECT_FALSE(step.quit) << taken;
        EXPECT_EQ(texts(step.lines), std::vector<std::string>{question()}) << taken;
    }
}

// The second quit saves again: when that works, the game is left saved.
TEST_F(FailingQuit, ASaveThatWorksOnTheSecondQuitQuitsSaved) {
    GameState game = game_with({dog("Rex")});
    block_saves();
    ASSERT_FALSE(quit_asked(game).quit);
    unblock_saves();
    const QuitStep step = quit_asked(game);
    EXPECT_TRUE(step.quit);
    EXPECT_TRUE(step.lines.empty());
    EXPECT_TRUE(saved("Household.txt"));
    EXPECT_TRUE(saved("Rex.pet"));
}

// A save that worked after the refused quit: the next failing quit asks
// again, and only the second after it goes.
TEST_F(FailingQuit, ASaveThatWorksMeanwhileMakesTheNextQuitAskAgain) {
    GameState game = game_with({dog("Rex")});
    block_saves();
    ASSERT_FALSE(quit_asked(game).quit);
    unblock_saves();
    EXPECT_TRUE(clock_save(game).empty());
    block_saves();
    EXPECT_FALSE(quit_asked(game).quit);
    EXPECT_TRUE(quit_asked(game).quit);
}

// The clock's save that removed a file the pet gave up lets the pet forget
// it; one that failed leaves it to the next.
TEST_F(FailingQuit, AGivenUpFileIsForgottenOnceTheClocksSaveRemovedIt) {
    GameState game = game_with({dog("Rex")});
    game.household->pets[0].file_name = "Household.pet";
    const std::vector<std::string> given_up{"Household.pet"};
    block_saves();
    ASSERT_EQ(clock_save(game).size(), 1u);
    EXPECT_EQ(game.household->pets[0].given_up_files, given_up);
    unblock_saves();
    ASSERT_FALSE(write_file_safely(join_path(pets_folder(root_), "Household.pet"),
                                   write_pet_file(game.household->pets[0])));
    EXPECT_TRUE(clock_save(game).empty());
    EXPECT_FALSE(saved("Household.pet"));
    EXPECT_TRUE(saved("Rex.pet"));
    EXPECT_TRUE(game.household->pets[0].given_up_files.empty());
}

// The reason changes between the two quits: the second still goes, as it
// said it would, and tells the new reason on the way out.
TEST_F(FailingQuit, ANewReasonOnTheSecondQuitStillQuits) {
    GameState game = game_with({dog("Rex")});
    block_saves();
    ASSERT_FALSE(quit_asked(game).quit);
    unblock_saves();
    ASSERT_FALSE(make_folders(join_path(join_path(pets_folder(root_), "Household.txt"), "in the way")));
    const QuitStep step = quit_asked(game);
    EXPECT_TRUE(step.quit);
    ASSERT_EQ(step.lines.size(), 1u);
    EXPECT_TRUE(step.lines[0].text.starts_with("The game couldn't be saved: ")) << step.lines[0].text;
    EXPECT_FALSE(step.lines[0].text.ends_with("without saving.")) << step.lines[0].text;
}

// Settings the player changed and the disk wouldn't take are told of with
// the system's reason, once for each reason like the game's saves, and
// hold for the rest of the run all the same.
TEST_F(GameTick, AFailingSettingsSaveIsToldOncePerReason) {
    GameState game = game_with({dog("Rex")});
    const std::string file = join_path(root_, "Settings.txt");
    const std::string in_the_way = join_path(file, "in the way");
    // A folder where the settings file should be: they can't be put in place.
    ASSERT_FALSE(make_folders(in_the_way));
    const std::optional<std::string> reason = write_file_safely(file, "");
    ASSERT_TRUE(reason);
    const auto told_on_saving = [&] {
        save_changed_settings(game);
        std::vector<std::string> told;
        for (const NarrationLine& line : run_tick(game, game.tick.last + 50ms, LocalTime{}).lines)
            if (line.text.starts_with("Settings")) told.push_back(line.text);
        return told;
    };
    game.settings.volume = 2;
    const std::vector<std::string> told = told_on_saving();
    EXPECT_EQ(told, std::vector<std::string>{"Settings couldn't be saved: " + *reason});
    EXPECT_EQ(game.settings.volume, 2u);
    EXPECT_TRUE(told_on_saving().empty());  // the same reason isn't said again

    std::error_code ignored;
    std::filesystem::remove_all(file, ignored);
    EXPECT_TRUE(told_on_saving().empty());  // it works again
    EXPECT_EQ(load_settings(root_).volume, 2u);
    std::filesystem::remove(file, ignored);
    ASSERT_FALSE(make_folders(in_the_way));
    EXPECT_EQ(told_on_saving(), told);  // failing again after a save that worked
    wait_for_saves(game.saving.writer);
}

TEST(SaveResultLine, SaidOncePerReasonAndAgainAfterASaveThatWorked) {
    std::optional<std::string> told;
    const auto failure = [](std::string reason) {
        return std::optional<SaveFailure>{
            SaveFailure{"message", std::move(reason), "Rex's file couldn't be written"}};
    };
    const std::optional<NarrationLine> first = save_result_line(told, failure("Disk full"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "The game couldn't be saved: Rex's file couldn't be written (Disk full)");
    EXPECT_TRUE(first->urgent);
    EXPECT_FALSE(save_result_line(told, failure("Disk full")));
    EXPECT_TRUE(save_result_line(told, failure("Access is denied")));  // a new reason
    EXPECT_FALSE(save_result_line(told, std::nullopt));
    EXPECT_TRUE(save_result_line(told, failure("Access is denied")));  // after one that worked
}

// The system's reason for a failure may end in a full stop of its own
// ("Access denied." from Windows, "Not a directory" from Linux). Where a
// line puts one before a full stop, the line still has only the one.
TEST(SystemReasonInALine, EndsInOneFullStop) {
    const auto failure = [](std::string reason) {
        return SaveFailure{"message", std::move(reason), "Rex's file couldn't be written"};
    };
    const auto clock_line = [](const SaveFailure& f) {
        std::optional<std::string> told;
        return save_result_line(told, f).value_or(NarrationLine{}).text;
    };
    const std::string restarted = "The new version couldn't be started: Access denied. ";
    const struct {
        const char* where;
        std::string said;
        std::string want;
    } cases[] = {
        {"the quit question", quit_question(failure("Access denied.")),
         "The game couldn't be saved: Rex's file couldn't be written (Access denied). Exit or "
         "Alt+F4 again quits without saving."},
        {"the quit question, a reason without a stop", quit_question(failure("Disk full")),
         "The game couldn't be saved: Rex's file couldn't be written (Disk full). Exit or Alt+F4 "
         "again quits without saving."},
        {"the clock's save, where the reason ends the line", clock_line(failure("Access denied.")),
         "The game couldn't be saved: Rex's file couldn't be written (Access denied.)"},
        {"a new version not started, put back",
         restart_failed_text("Access denied.", {PutBack::done, {}}, "Tailwick.exe"),
         restarted + "The update couldn't be used, so this version goes on."},
        {"a new version not started, not put back",
         restart_failed_text("Access denied.", {PutBack::failed, "Tailwick.exe.old"}, "Tailwick.exe"),
         restarted + "This version goes on, but its program file couldn't be put back: it is "
                     "\"Tailwick.exe.old\" in the game's folder. Rename it to \"Tailwick.exe\" "
                     "before starting Tailwick again."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.said, c.want) << c.where;
        EXPECT_EQ(c.said.find(".."), std::string::npos) << c.where;
        EXPECT_EQ(c.said.find(".)."), std::string::npos) << c.where;
    }
}

TEST_F(GameTick, DeparturesAPetDiesWhileAnotherRemains) {
    GameState game = game_with({dog("Rex"), cat("Misty")});
    game.household->pets[1].death = Death{"Misty died.", "old age"};
    game.household->supplies.money = 77;
    game.shown_pet = 1;
    EXPECT_EQ(
        dead_pets(game.household->pets),
        (std::vector<std::pair<uint64_t, std::string>>{{game.household->pets[1].id, "old age"}}));
    const Departures out = take_departed_pets(game);
    EXPECT_TRUE(out.any);
    EXPECT_FALSE(out.last_pet_gone);
    ASSERT_TRUE(game.household);
    ASSERT_EQ(game.household->pets.size(), 1u);
    EXPECT_EQ(game.household->pets[0].name, "Rex");
    EXPECT_EQ(game.shown_pet, 0u);
    EXPECT_FALSE(game.tick.goodbye_left);
    EXPECT_FALSE(game.tick.kept_supplies);
    wait_for_saves(game.saving.writer);
    EXPECT_TRUE(saved("Rex.pet"));  // the game is saved with the pets that remain
}

TEST_F(GameTick, DeparturesTheLastPetDiesInTheTray) {
    GameState game = game_with({dog("Rex")});
    game.household->pets[0].death = Death{"Rex died.", "illness"};
    game.household->supplies.money = 123;
    game.tray.in_tray = true;
    game.commands.pending_choice = PendingChoice{};  // the chooser was open
    ASSERT_FALSE(save_game(root_, *game.household));
    ASSERT_TRUE(saved("Household.txt"));
    const Departures out = take_departed_pets(game);
    EXPECT_FALSE(saved("Household.txt"));
    EXPECT_TRUE(out.last_pet_gone);
    EXPECT_TRUE(out.was_in_tray);
    EXPECT_FALSE(game.tray.in_tray);
    EXPECT_FALSE(game.household);
    ASSERT_TRUE(game.tick.kept_supplies);
    EXPECT_EQ(game.tick.kept_supplies->money, 123);
    ASSERT_TRUE(game.tick.goodbye_left);
    EXPECT_DOUBLE_EQ(*game.tick.goodbye_left, 15);
    EXPECT_TRUE(game.tick.said_goodbye);
    EXPECT_FALSE(game.commands.pending_choice);
}

// Starts a dog's event as its tick would: with the house facts lent.
std::string start_event(GameState& game, size_t pet, EventKind kind) {
    Lines lines = with_pet(*game.household, pet, [kind](Pet& dog) {
        Lines started;
        run_dog_event(dog, kind, 0, started);
        dog.next_event_in = 1e9;  // no other event gets in the way
        return started;
    });
    return lines.empty() ? std::string() : lines.front().text;
}

bool says(const Lines& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const NarrationLine& line) { return line.text == text; });
}

Lines next_tick(GameState& game, std::chrono::milliseconds step = 50ms,
                const LocalTime& local = LocalTime{}) {
    return run_tick(game, game.tick.last + step, local).lines;
}

Lines answer_first(GameState& game) {
    CommandScope scope{&*game.household, game.shown_pet, game.settings, game.past_pet_list};
    return run_command(scope, Command::answer_first).lines;
}

constexpr const char* rex_sock =
    "Rex runs past with one of your socks in his mouth, play-bowing and waiting for you to "
    "chase him! At the top of the Things to do list: Take the sock back, or Chase Rex for the "
    "sock.";
constexpr const char* max_prompt =
    "At the top of the Things to do list: Scold Max, or Give Max a toy instead.";

// Two dogs up to mischief at once: the top rows of Things to do answer the
// first dog's, so the second dog's line doesn't name its answers. They are
// named once, when they come to the top: the first dog's answered, run out,
// or gone with the dog.
TEST_F(GameTick, ASecondPetsAnswersArePromptedWhenTheyComeToTheTop) {
    enum class Then { answered, runs_out, leaves };
    for (const Then then : {Then::answered, Then::runs_out, Then::leaves}) {
        GameState game = game_with({dog("Rex", 5), dog("Max", 6)});
        EXPECT_EQ(start_event(game, 0, EventKind::sock), rex_sock);
        EXPECT_EQ(start_event(game, 1, EventKind::shoe),
                  "Max found one of your shoes and is chewing on it!");
        game.household->pets[1].event.left = 1e6;
        for (int tick = 0; tick < 10; ++tick) {
            EXPECT_FALSE(says(next_tick(game), max_prompt));
        }
        EXPECT_TRUE(with_pet_report(*game.household, 1, PetReport::status)
                        .ends_with("Max is chewing one of your shoes!"));

        Lines lines;
        if (then == Then::answered) {
            lines = answer_first(game);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0].text, "You take your sock back. Rex looks a little disappointed.");
        } else if (then == Then::runs_out) {
            for (int tick = 0; tick < 1000 && lines.empty(); ++tick) {
                const Lines said = next_tick(game, 3s);
                if (says(said, "Rex drops your sock and wanders off.")) {
                    lines = said;
                } else {
                    ASSERT_FALSE(says(said, max_prompt)) << tick;
                }
            }
            ASSERT_FALSE(lines.empty());
        } else {
            game.household->pets[0].death = Death{"Rex died.", "illness"};
            take_departed_pets(game);
            lines = next_tick(game);
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text, max_prompt);
        EXPECT_EQ(lines.back().sound, SoundId::none);
        EXPECT_FALSE(lines.back().urgent);
        for (int tick = 0; tick < 10; ++tick) {
            EXPECT_FALSE(says(next_tick(game), max_prompt));
        }
        wait_for_saves(game.saving.writer);
    }
}

// Answers pushed down by another dog's mischief are named again when they
// come back to the top.
TEST_F(GameTick, AnswersPushedDownArePromptedAgainWhenTheyComeBack) {
    GameState game = game_with({dog("Rex", 5), dog("Max", 6)});
    EXPECT_EQ(start_event(game, 1, EventKind::shoe),
              std::string("Max found one of your shoes and is chewing on it! ") + max_prompt);
    game.household->pets[1].event.left = 1e6;
    EXPECT_FALSE(says(next_tick(game), max_prompt));
    EXPECT_EQ(start_event(game, 0, EventKind::sock), rex_sock);
    EXPECT_FALSE(says(next_tick(game), max_prompt));
    const Lines lines = answer_first(game);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, max_prompt);
    wait_for_saves(game.saving.writer);
}

// While a pet is dying its vet visit heads Things to do and the answers come
// just after it, so Home and Enter would pay the vet: the prompt says where
// the answers are, as the mischief starts, in the dog's status and when
// another dog's answers come up, and is back to "At the top" once no pet is
// dying.
TEST_F(GameTick, WhileAPetIsDyingTheAnswersAreJustAfterTheVetVisit) {
    GameState game = game_with({dog("Rex", 5), dog("Max", 6), cat("Mia")});
    Household& h = *game.household;
    h.pets[2].dying = 3000.0;
    const std::string max_after_vet =
        "Just after the vet visit in the Things to do list: Scold Max, or Give Max a toy instead.";
    EXPECT_EQ(start_event(game, 0, EventKind::sock),
              "Rex runs past with one of your socks in his mouth, play-bowing and waiting for you "
              "to chase him! Just after the vet visit in the Things to do list: Take the sock "
              "back, or Chase Rex for the sock.");
    EXPECT_EQ(start_event(game, 1, EventKind::shoe),
              "Max found one of your shoes and is chewing on it!");
    h.pets[1].event.left = 1e6;
    const std::vector<Command> codes = things_to_do_codes(h, false);
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[0], Command::vet);
    EXPECT_EQ(codes[1], Command::answer_first);

    // Rex leaves the household: the tick tells of Max's answers.
    h.pets[0].death = Death{"Rex died.", "illness"};
    take_departed_pets(game);
    const Lines lines = next_tick(game);
    EXPECT_TRUE(says(lines, max_after_vet));
    EXPECT_FALSE(says(lines, max_prompt));
    Household& now = *game.household;
    EXPECT_TRUE(with_pet_report(now, 0, PetReport::status)
                    .ends_with("Max is chewing one of your shoes! " + max_after_vet));

    now.pets[1].dying.reset();
    EXPECT_TRUE(with_pet_report(now, 0, PetReport::status)
                    .ends_with(std::string("Max is chewing one of your shoes! ") + max_prompt));
    wait_for_saves(game.saving.writer);
}

// What a dog at its mischief shows: where it is, what it does and its pose.
struct AtIt {
    Room room = Room::living_room;
    size_t doing = 0;
    PetPose pose = PetPose::standing;
    bool operator==(const AtIt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AtIt& at) {
    return out << "room " << static_cast<int>(at.room) << ", activity " << at.doing << ", pose "
               << static_cast<int>(at.pose);
}

AtIt at_it(const Pet& pet) {
    return {pet.room, pet.activity.index(), pose_for_picture(pet)};
}

// Two dogs at their mischief, Rex's answers at the top of Things to do. Rex
// leaves his: his potty need falls below 40 and he heads for the back door,
// or he loses a scuffle with Max and runs off to his crate. His answers go as
// he leaves, and Max's, still at his, come to the top; whether the player
// answers or lets Max's run out, no answer is ever for a dog that has left
// its mischief, at speed 1 as at speed 10.
TEST_F(GameTick, AnswersAreOnlyForADogStillAtItsMischief) {
    enum class Leaves { potty, scuffle };
    struct Case {
        Leaves how;
        EventKind rex_does, max_does;
        const char* leaving;  // part of the line that tells Rex leaves
        const char* max_prompt, *max_answer, *max_runs_out;
    };
    const Case cases[] = {
        {Leaves::potty, EventKind::trash_can, EventKind::shoe, "Rex needs to go out.", max_prompt,
         "You say \"No!\" and take the shoe away. Max drops his ears.",
         "Max gets bored of the shoe and wanders off."},
        {Leaves::scuffle, EventKind::begging, EventKind::sock,
         "but Rex runs off to his crate in the living room to be alone for a while.",
         "At the top of the Things to do list: Take the sock back, or Chase Max for the sock.",
         "You take your sock back. Max looks a little disappointed.",
         "Max drops your sock and wanders off."},
        {Leaves::scuffle, EventKind::shoe, EventKind::sock,
         "but Rex runs off to his crate in the living room to be alone for a while.",
         "At the top of the Things to do list: Take the sock back, or Chase Max for the sock.",
         "You take your sock back. Max looks a little disappointed.",
         "Max drops your sock and wanders off."},
    };
    LocalTime noon;
    noon.hour = 12;
    for (const Case& c : cases) {
        for (const uint64_t speed : {0, 3}) {  // game speed 1 and 10
            for (const bool answered : {true, false}) {
                SCOPED_TRACE(std::string(c.leaving) + (speed ? ", speed 10" : ", speed 1") +
                             (answered ? ", answered" : ", not answered"));
                GameState game = game_with({dog("Rex", 5), dog("Max", 6)});
                game.settings.speed = speed;
                Household& h = *game.household;
                for (Pet& pet : h.pets) {
                    pet.needs = {95, 95, 95, 95, 95, 95, 95};
                    pet.issues.clear();
                }
                Pet& rex = h.pets[0];
                rex.adult_weight = 5;  // the lighter one runs off from a scuffle
                rex.crate_door_open = 1;
                rex.crate_room = Room::living_room;
                // Rex is at his mischief, in the kitchen, where the trash and
                // the table are; Max at his in the kitchen too when they
                // scuffle, else in the bedroom.
                rex.room = Room::kitchen;
                rex.x = c.rex_does == EventKind::trash_can ? 0.15 : 0.55;
                Pet& max = h.pets[1];
                max.room = c.how == Leaves::scuffle ? Room::kitchen : Room::bedroom;
                start_event(game, 0, c.rex_does);
                start_event(game, 1, c.max_does);
                const AtIt rex_at = at_it(rex);
                const AtIt max_at = at_it(max);
                ASSERT_TRUE(std::holds_alternative<Idle>(rex.activity) ||
                            std::holds_alternative<Busy>(rex.activity));
                if (c.how == Leaves::potty) {
                    rex.needs[static_cast<size_t>(Need::potty)] = 40.001;
                } else {
                    h.rels[0].score = 10;
                    h.rels[0].next_moment = 1;
                    // The moment's timer, then the draw for a scuffle.
                    for (uint64_t seed = 1;; ++seed) {
                        uint64_t s = seed;
                        random_fraction(s);
                        if (random_fraction(s) < 0.3f) {
                            h.seed = seed;
                            break;
                        }
                    }
                }

                // Whatever the tick does, a dog whose answers wait is at it.
                auto still_at_it = [&](const std::string& when) {
                    const Pet& r = game.household->pets[0];
                    const Pet& m = game.household->pets[1];
                    if (event_waits_for_answer(r.event.kind)) {
                        EXPECT_EQ(at_it(r), rex_at) << "Rex, " << when;
                    }
                    if (event_waits_for_answer(m.event.kind)) {
                        EXPECT_EQ(at_it(m), max_at) << "Max, " << when;
                    }
                };
                Lines lines;
                for (int tick = 0; tick < 2000 && lines.empty(); ++tick) {
                    const Lines said = next_tick(game, 50ms, noon);
                    for (const NarrationLine& line : said) {
                        if (line.text.find(c.leaving) != std::string::npos) lines = said;
                    }
                    still_at_it("tick " + std::to_string(tick));
                }
                ASSERT_FALSE(lines.empty());
                EXPECT_EQ(game.household->pets[0].event.kind, EventKind::none);
                EXPECT_EQ(game.household->pets[1].event.kind, c.max_does);
                EXPECT_TRUE(says(lines, c.max_prompt));

                if (answered) {
                    lines = answer_first(game);
                    ASSERT_FALSE(lines.empty());
                    EXPECT_EQ(lines[0].text, c.max_answer);
                    EXPECT_EQ(answer_first(game)[0].text, "That's all over now.");
                } else {
                    bool over = false;
                    for (int tick = 0; tick < 100 && !over; ++tick) {
                        const Lines said = next_tick(game, 3s, noon);
                        over = says(said, c.max_runs_out);
                        still_at_it("after " + std::to_string(3 * tick) + " s");
                    }
                    EXPECT_TRUE(over);
                }
                wait_for_saves(game.saving.writer);
            }
        }
    }
}

// A door shut ahead of a dog on its way to the trash stops it short of its
// mischief: its answers go with nothing said, and the tick says the list
// must follow.
TEST_F(GameTick, ADogStoppedShortOfItsMischiefTakesItsAnswersFromTheList) {
    GameState game = game_with({dog("Rex", 5)});
    Pet& rex = game.household->pets[0];
    rex.room = Room::bedroom;
    rex.x = 0.5;
    start_event(game, 0, EventKind::trash_can);
    ASSERT_TRUE(std::holds_alternative<Moving>(rex.activity));
    EXPECT_FALSE(run_tick(game, game.tick.last + 50ms, LocalTime{}).answers_changed);
    game.household->door_open = 0;
    const TickFirstPart tick = run_tick(game, game.tick.last + 50ms, LocalTime{});
    EXPECT_EQ(rex.event.kind, EventKind::none);
    EXPECT_TRUE(tick.answers_changed);
    wait_for_saves(game.saving.writer);
}

TEST_F(GameTick, DeparturesNobodyDied) {
    GameState game = game_with({dog("Rex")});
    EXPECT_FALSE(take_departed_pets(game).any);
    EXPECT_EQ(game.household->pets.size(), 1u);
}

}  // namespace
}  // namespace tw
