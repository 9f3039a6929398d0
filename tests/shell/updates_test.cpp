#include "shell/updates.h"

#include <gtest/gtest.h>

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
        {0, false, false, false, false}, {0, true, false, true, true}, {1, false, false, true, true},
        {1, false, true, true, false},   {2, true, false, true, true},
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
        const UpdateStep failed = after_failed_update(game, "The update couldn't be unpacked.");
        EXPECT_EQ(failed.list, "The new version couldn't be put in: The update couldn't be unpacked.");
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
        PutBack put_back;
        std::string_view said;
    } cases[] = {
        {"Bad EXE format for Tailwick.exe.", PutBack::done,
         "The new version couldn't be started: Bad EXE format for Tailwick.exe. The update couldn't "
         "be used, so this version goes on."},
        {"Bad EXE format for Tailwick.exe", PutBack::done,
         "The new version couldn't be started: Bad EXE format for Tailwick.exe. The update couldn't "
         "be used, so this version goes on."},
        {"Access denied.", PutBack::failed,
         "The new version couldn't be started: Access denied. This version goes on, but its program "
         "file couldn't be put back: it is \"Tailwick.exe.old\" in the game's folder. Rename it to "
         "\"Tailwick.exe\" before starting Tailwick again."},
    };
    for (const auto& c : cases) {
        const std::string said = restart_failed_text(c.error, c.put_back, "Tailwick.exe");
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(said.find("start it again"), std::string::npos);
    }
}

TEST(Updates, JobHandsBackItsOneResult) {
    auto receiver = start_job<int>([] { return 42; });
    ASSERT_TRUE(receiver);
    std::optional<int> result;
    EXPECT_TRUE(test::wait_until([&] { return (result = receiver->take()).has_value(); }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(receiver->take(), std::nullopt);
}

}  // namespace
}  // namespace tw
