#include "shell/updates.h"

#include <gtest/gtest.h>

#include <limits>

#include "game_folder.h"
#include "save/paths.h"
#include "shell/game_state.h"
#include "wait_until.h"

namespace tw {
namespace {

UpdateInfo alpha_9() {
    return {"0.9.0", "Tailwick-0.9.zip", std::string(64, 'a'),
            "Version 0.9.0 - more toys\nA ball.\n\nVersion 0.8.0 - first\nOld.\n", 10};
}

template <typename T>
JobReceiver<T> running_job() {
    return {std::make_shared<JobChannel<T>>()};
}

TEST(Updates, OneCheckAtATime) {
    GameState game;
    game.updater.countdown = -1;
    const UpdateStep first = begin_update_check(game, true);
    EXPECT_EQ(first.speak, "Checking for a new version...");
    EXPECT_TRUE(first.start_check);
    EXPECT_TRUE(game.updater.announced);
    EXPECT_EQ(game.updater.countdown, update_check_period);

    game.updater.check_receiver = running_job<CheckOutcome>();
    const UpdateStep second = begin_update_check(game, true);
    EXPECT_EQ(second.speak, "Already checking for a new version.");
    EXPECT_FALSE(second.start_check);

    // A download counts as a check running; a silent request says nothing and
    // leaves the countdown run out, so the tick asks again.
    game.updater.check_receiver.reset();
    game.updater.download_receiver = running_job<DownloadOutcome>();
    game.updater.countdown = -1;
    const UpdateStep silent = begin_update_check(game, false);
    EXPECT_EQ(silent.speak, "");
    EXPECT_FALSE(silent.start_check);
    EXPECT_EQ(game.updater.countdown, -1);
}

// The player asking while a job runs hears what runs: a download is no check.
TEST(Updates, CheckAskedForWhileAJobRunsSaysWhichJob) {
    const struct {
        bool checking;
        bool downloading;
        std::string_view said;
    } cases[] = {
        {true, false, "Already checking for a new version."},
        {false, true, "A new version is already being downloaded."},
        {true, true, "A new version is already being downloaded."},
    };
    for (const auto& c : cases) {
        GameState game;
        if (c.checking) game.updater.check_receiver = running_job<CheckOutcome>();
        if (c.downloading) game.updater.download_receiver = running_job<DownloadOutcome>();
        const UpdateStep step = begin_update_check(game, true);
        EXPECT_EQ(step.speak, c.said) << c.checking << c.downloading;
        EXPECT_FALSE(step.start_check);
    }
}

TEST(Updates, NewerVersionIsOfferedOrPutInByPolicy) {
    struct Case {
        uint64_t policy;
        bool announced;
        bool in_tray;
        bool offered;
        bool shown;
    };
    const Case cases[] = {
        {0, false, false, false, false}, {0, true, false, true, true},
        {1, false, false, true, true},   {1, false, true, true, false},
        {2, true, false, true, true},
    };
    for (const Case& c : cases) {
        GameState game;
        game.settings.updates = c.policy;
        game.updater.announced = c.announced;
        game.tray.in_tray = c.in_tray;
        const UpdateStep step = after_update_check(game, alpha_9());
        EXPECT_EQ(game.updater.pending_update.has_value(), c.offered)
            << c.policy << c.announced << c.in_tray;
        EXPECT_EQ(step.show_offer, c.shown);
        EXPECT_EQ(step.download.has_value(), !c.offered);
        EXPECT_EQ(step.list, c.offered ? "" : "Putting in the new version of Tailwick, alpha 9.");
    }
}

TEST(Updates, CheckResultsAreSpokenOnlyWhenThePlayerAsked) {
    for (const bool announced : {false, true}) {
        GameState game;
        game.updater.announced = announced;
        EXPECT_EQ(after_update_check(game, NoNewerVersion{}).speak,
                  announced ? "You have the newest version, alpha 8." : "");
        EXPECT_EQ(after_update_check(game, UpdateMessage{"Couldn't reach."}).speak,
                  announced ? "Couldn't reach." : "");
        const UpdateStep failed = after_failed_update(game, {"The update couldn't be unpacked."});
        EXPECT_EQ(failed.list,
                  "The new version couldn't be put in: The update couldn't be unpacked.");
        EXPECT_EQ(failed.speak, announced ? "The update couldn't be unpacked." : "");
    }
}

TEST(Updates, CheckEndingDuringADownloadOnlyKeepsTheVersionWaiting) {
    const CheckOutcome outcomes[] = {alpha_9(), NoNewerVersion{}, UpdateMessage{"Couldn't reach."}};
    for (const uint64_t policy : {0, 1}) {
        for (const CheckOutcome& outcome : outcomes) {
            GameState game;
            game.settings.updates = policy;
            game.updater.announced = true;  // "Update now" announced the download
            game.updater.download_receiver = running_job<DownloadOutcome>();
            const UpdateStep step = after_update_check(game, outcome);
            EXPECT_FALSE(step.show_offer) << policy << outcome.index();
            EXPECT_FALSE(step.download);
            EXPECT_EQ(step.speak, "");
            EXPECT_EQ(step.list, "");
            EXPECT_EQ(game.updater.pending_update.has_value(),
                      std::holds_alternative<UpdateInfo>(outcome));
        }
    }
}

// The player asks for a check while an offer is open, then takes the offer:
// the check ends during the download, and only the check the player asked
// for is answered, whatever it found.
TEST(Updates, CheckAskedForEndsDuringADownloadWithAnAnswer) {
    const CheckOutcome outcomes[] = {alpha_9(), NoNewerVersion{}, UpdateMessage{"Couldn't reach."}};
    for (const bool asked : {false, true}) {
        for (const CheckOutcome& outcome : outcomes) {
            GameState game;
            game.updater.pending_update = alpha_9();
            game.updater.offer_shown = true;
            ASSERT_TRUE(begin_update_check(game, asked).start_check);
            game.updater.check_receiver = running_job<CheckOutcome>();
            ASSERT_TRUE(update_now(game).download);
            game.updater.download_receiver = running_job<DownloadOutcome>();
            game.updater.check_receiver.reset();
            const UpdateStep step = after_update_check(game, outcome);
            EXPECT_EQ(step.speak, asked ? "A new version is already being downloaded." : "")
                << asked << outcome.index();
            EXPECT_FALSE(step.show_offer);
            EXPECT_FALSE(step.download);
            EXPECT_EQ(step.list, "");
        }
    }
}

// A check ending while "Update now" downloads keeps the newer version
// waiting; coming back from the tray must not offer it again until that
// download has ended, whichever way.
TEST(Updates, RestoringReopensTheOfferOnlyWhenNoDownloadRuns) {
    GameState game;
    game.tray.in_tray = true;
    EXPECT_FALSE(offer_on_restore(game)) << "nothing waiting";

    game.updater.download_receiver = running_job<DownloadOutcome>();
    (void)after_update_check(game, alpha_9());
    ASSERT_TRUE(game.updater.pending_update);
    EXPECT_FALSE(offer_on_restore(game)) << "during the download";

    game.updater.download_receiver.reset();
    EXPECT_TRUE(offer_on_restore(game)) << "after the download";
}

TEST(Updates, UpdateNowDownloadsTheOfferOnce) {
    GameState game;
    game.updater.pending_update = alpha_9();
    EXPECT_FALSE(update_now(game).download) << "the window showed what's new, not an offer";

    game.updater.offer_shown = true;
    game.updater.download_receiver = running_job<DownloadOutcome>();
    const UpdateStep refused = update_now(game);
    EXPECT_EQ(refused.speak, "A new version is already being downloaded.");
    EXPECT_FALSE(refused.download);
    EXPECT_TRUE(game.updater.pending_update);

    game.updater.download_receiver.reset();
    const UpdateStep step = update_now(game);
    EXPECT_EQ(step.speak, "Downloading alpha 9...");
    ASSERT_TRUE(step.download);
    EXPECT_EQ(step.download->version, "0.9.0");
    EXPECT_TRUE(game.updater.announced);
    EXPECT_FALSE(game.updater.pending_update);
}

TEST(Updates, OfferWindowText) {
    EXPECT_EQ(offer_label("0.9.0"), "&Alpha 9 of Tailwick is ready. What's new:");
    EXPECT_EQ(offer_label("1.2"), "&Version 1.2 of Tailwick is ready. What's new:");
    UpdateInfo offer = alpha_9();
    offer.change_log = "Version 0.9.0 - more toys\r\nA ball.\r\nVersion 0.8.0 - first\r\nOld.";
    EXPECT_EQ(offer_change_log(offer), "Version 0.9.0 - more toys\r\nA ball.");
}

// Telling the player to start again after a new program that can't start
// only ran that program again: the text says what is true of the files.
TEST(Updates, RestartFailureSaysWhichVersionGoesOn) {
    const struct {
        std::string_view error;
        PutBackOutcome put_back;
        std::string_view said;
    } cases[] = {
        {"Bad EXE format for Tailwick.exe.", {PutBack::done, {}},
         "The new version couldn't be started: Bad EXE format for Tailwick.exe. The update "
         "couldn't "
         "be used, so this version goes on."},
        {"Bad EXE format for Tailwick.exe", {PutBack::done, {}},
         "The new version couldn't be started: Bad EXE format for Tailwick.exe. The update "
         "couldn't "
         "be used, so this version goes on."},
        {"Access denied.", {PutBack::failed, "Tailwick.exe.old"},
         "The new version couldn't be started: Access denied. This version goes on, but its "
         "program "
         "file couldn't be put back: it is \"Tailwick.exe.old\" in the game's folder. Rename it to "
         "\"Tailwick.exe\" before starting Tailwick again."},
    };
    for (const auto& c : cases) {
        const std::string said = restart_failed_text(c.error, c.put_back, "Tailwick.exe");
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(said.find("start it again"), std::string::npos);
    }
}

UpdateInfo alpha_10() {
    UpdateInfo info = alpha_9();
    info.version = "0.10.0";
    info.zip = "Tailwick-0.10.zip";
    return info;
}

constexpr std::string_view alpha_9_failed_here =
    "The newest version, alpha 9, couldn't be started here, so you still have alpha 8.";

// A version whose program couldn't be started here is found again by every
// check: it is never put in or offered by itself, the player's own check
// says why nothing comes, and a newer one goes as any newer version does.
TEST(Updates, AVersionThatCouldntBeStartedHereIsPassedOver) {
    const struct {
        uint64_t policy;
        bool announced;
        UpdateInfo found;
        bool downloaded;
        bool offered;
        std::string_view said;
    } cases[] = {
        {0, false, alpha_9(), false, false, ""},
        {1, false, alpha_9(), false, false, ""},
        {0, true, alpha_9(), false, false, alpha_9_failed_here},
        {2, true, alpha_9(), false, false, alpha_9_failed_here},
        {0, false, alpha_10(), true, false, ""},
        {1, false, alpha_10(), false, true, ""},
        {0, true, alpha_10(), false, true, ""},
    };
    for (const auto& c : cases) {
        GameState game;
        game.settings.updates = c.policy;
        game.settings.failed_version = "0.9.0";
        game.updater.announced = c.announced;
        const UpdateStep step = after_update_check(game, c.found);
        const std::string what = c.found.version + " policy " + std::to_string(c.policy) +
                                 (c.announced ? " asked" : " silent");
        EXPECT_EQ(step.download.has_value(), c.downloaded) << what;
        EXPECT_EQ(game.updater.pending_update.has_value(), c.offered) << what;
        EXPECT_EQ(step.show_offer, c.offered) << what;
        EXPECT_EQ(step.speak, c.said) << what;
        EXPECT_EQ(step.list,
                  c.downloaded ? "Putting in the new version of Tailwick, alpha 10." : "")
            << what;
        if (c.downloaded) {
            EXPECT_EQ(game.updater.installing, "0.10.0");
        }
    }
}

// A check that ends during a download keeps a newer version waiting, but
// never the one that couldn't be started.
TEST(Updates, AVersionThatCouldntBeStartedHereNeverWaits) {
    GameState game;
    game.settings.failed_version = "0.9.0";
    game.updater.download_receiver = running_job<DownloadOutcome>();
    (void)after_update_check(game, alpha_9());
    EXPECT_FALSE(game.updater.pending_update);
    (void)after_update_check(game, alpha_10());
    EXPECT_TRUE(game.updater.pending_update);
}

// Only what the version does by itself counts against it: an end brought
// about by this copy leaving, or by Windows ending the session (which closes
// the new program's windows, an error box among them, before this copy is
// told to leave), puts the game back and remembers nothing.
TEST(Updates, TheNewVersionsStartIsJudgedByWhatIsSeen) {
    using S = NewVersionStart;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double late = new_version_patience + 5;
    const struct {
        bool up;
        bool ended;
        bool leaving;
        bool session_ending;
        double waited;
        S judged;
    } cases[] = {
        {false, false, false, false, 0, S::waiting},
        {false, false, false, false, new_version_patience - 0.1, S::waiting},
        {false, false, false, false, new_version_patience, S::too_slow},
        {false, false, false, false, nan, S::too_slow},
        {false, true, false, false, 0.5, S::ended_early},
        {false, true, false, false, late, S::ended_early},
        // Ended from outside as this copy leaves (a quit, Alt+F4).
        {false, true, true, false, 1, S::given_up},
        {false, true, true, false, late, S::given_up},
        {false, false, true, false, 1, S::given_up},
        {false, false, true, false, late, S::given_up},
        // Windows ends the session: it may end the new program first.
        {false, true, false, true, 1, S::given_up},
        {false, false, false, true, late, S::given_up},
        {false, false, false, true, nan, S::given_up},
        {false, false, false, true, 1, S::waiting},
        {false, true, true, true, 1, S::given_up},
        // Up, then ended (the player closed it at once): it had the files.
        {true, true, false, false, 2, S::up},
        {true, false, true, false, 2, S::up},
        {true, true, false, true, 2, S::up},
        {true, false, false, false, late, S::up},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(judge_new_version({c.up, c.ended, c.leaving, c.session_ending, c.waited}),
                  c.judged)
            << c.up << c.ended << c.leaving << c.session_ending << " " << c.waited;
    }
}

TEST(Updates, EachFailedStartSaysWhyAndOnlyTheVersionsFaultIsRemembered) {
    using S = NewVersionStart;
    const struct {
        S start;
        bool end_it;
        bool remember;
        std::string_view said;
    } cases[] = {
        {S::ended_early, false, true,
         "The new version couldn't be started: it closed before its window opened. The update "
         "couldn't be used, so this version goes on."},
        {S::too_slow, true, true,
         "The new version couldn't be started: its window didn't open within a minute. The update "
         "couldn't be used, so this version goes on."},
        {S::given_up, true, false, ""},
    };
    for (const auto& c : cases) {
        const NewVersionRow& row = new_version_row(c.start);
        EXPECT_EQ(row.end_it, c.end_it) << int(c.start);
        EXPECT_EQ(row.remember, c.remember) << int(c.start);
        if (!c.said.empty()) {
            EXPECT_EQ(restart_failed_text(row.reason, {PutBack::done, {}}, "Tailwick.exe"), c.said);
        }
    }
    EXPECT_FALSE(new_version_row(S::up).end_it);
}

class FailedStart : public GameFolderTest {
protected:
    // A silent check put alpha 9 in by itself.
    void put_in_alpha_9() {
        game.settings.updates = 0;
        ASSERT_TRUE(after_update_check(game, alpha_9()).download);
    }
};

// The bad version, remembered in the settings file, is passed over at the
// next start, where nothing else remembers it.
TEST_F(FailedStart, TheVersionIsRememberedAcrossStarts) {
    put_in_alpha_9();
    const NewVersionRow& row = new_version_row(NewVersionStart::ended_early);
    const UpdateStep step =
        after_failed_start(game, row.reason, {PutBack::done, {}}, "Tailwick.exe", row.remember);
    EXPECT_EQ(step.speak, step.list);
    EXPECT_TRUE(step.speak.starts_with("The new version couldn't be started: it closed"));
    EXPECT_TRUE(save_result_lines(game).empty()) << "the settings were saved";

    GameState next_start;
    next_start.settings = load_settings(root_);
    EXPECT_EQ(next_start.settings.failed_version, "0.9.0");
    EXPECT_EQ(next_start.settings.updates, 0u);
    const UpdateStep again = after_update_check(next_start, alpha_9());
    EXPECT_FALSE(again.download);
    EXPECT_EQ(again.list, "");
    EXPECT_FALSE(next_start.updater.pending_update);
    EXPECT_TRUE(after_update_check(next_start, alpha_10()).download);
}

// Windows ending the session, or a quit, while the new one starts says
// nothing against the version: it is tried again next time.
TEST_F(FailedStart, GivingUpForgetsNothingAndWritesNothing) {
    put_in_alpha_9();
    const NewVersionRow& row = new_version_row(NewVersionStart::given_up);
    (void)after_failed_start(game, row.reason, {PutBack::done, {}}, "Tailwick.exe", row.remember);
    EXPECT_EQ(game.settings.failed_version, "");
    EXPECT_FALSE(file_exists(settings_path(root_)));
    EXPECT_TRUE(after_update_check(game, alpha_9()).download);
}

// The settings can't be saved: the player hears why, as for any settings
// save, and this run still passes the version over.
TEST_F(FailedStart, ASettingsSaveThatFailsIsToldAndTheRunStillPassesTheVersionOver) {
    ASSERT_FALSE(make_folders(settings_path(root_)));
    put_in_alpha_9();
    game.updater.pending_update = alpha_9();  // a check during the download kept it waiting
    (void)after_failed_start(game, "Bad EXE format for Tailwick.exe.", {PutBack::done, {}},
                             "Tailwick.exe", true);
    const Lines told = save_result_lines(game);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].text.starts_with("Settings couldn't be saved: ")) << told[0].text;
    EXPECT_FALSE(game.updater.pending_update);
    EXPECT_FALSE(offer_on_restore(game));
    EXPECT_FALSE(after_update_check(game, alpha_9()).download);
}

TEST(Updates, JobHandsBackItsOneResult) {
    auto receiver = start_job<int>([] { return 42; });
    ASSERT_TRUE(receiver);
    std::optional<int> result;
    EXPECT_TRUE(test::wait_until([&] { return (result = receiver->take()).has_value(); }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(receiver->take(), std::nullopt);
}

// A message the player has to act on is said unasked, once a run: a check
// every twelve hours would otherwise list it again and again. Asked for,
// it is always said.
TEST(Updates, APressingMessageIsSaidUnaskedOnceARun) {
    const UpdateMessage pressing{"A file is in the way.", true};
    GameState game;
    const UpdateStep first = after_failed_update(game, pressing);
    EXPECT_EQ(first.speak, "A file is in the way.");
    EXPECT_EQ(first.list, "The new version couldn't be put in: A file is in the way.");
    const UpdateStep again = after_failed_update(game, pressing);
    EXPECT_EQ(again.speak, "");
    EXPECT_EQ(again.list, "");
    game.updater.announced = true;
    EXPECT_EQ(after_failed_update(game, pressing).speak, "A file is in the way.");
}

}  // namespace
}  // namespace tw
