// The updater's own files beside the player's: a player who keeps files
// named like the ones an update keeps aside ("bark.wav.old") keeps them,
// byte for byte, through starts, updates, put-backs and clean-ups; a
// clean-up that can't delete a kept file never lets the old set back; a
// copy that fails stops the update whole; and whichever copy of the game
// decides about an update, the other leaves the set alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <map>
#include <ranges>
#include <thread>

#include "base/files.h"
#include "save/temp_folder.h"
#include "update/files_under.h"
#include "update/apply.h"
#include "update/kept_aside.h"
#include "update/program_swap.h"

namespace tw {
namespace {

using Files = std::map<std::string, std::string>;

class KeptSet : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        own_ = own_files_of(join_path(join_path(root_, "game"), "Tailwick.exe"));
        unpacked_ = join_path(root_, "unpacked");
        lay_out();
    }
    void TearDown() override {
        set_file_call_hook_for_test(nullptr);
        clear_file_failure_for_test();
        TempFolderTest::TearDown();
    }

    void write(const std::string& path, std::string_view data) {
        ASSERT_FALSE(write_and_flush(path, data)) << path;
    }
    void write_all(const std::string& folder, const Files& files) {
        for (const auto& [name, data] : files) write(folder + name, data);
    }

    // The old version with the player's own files beside it, and the new
    // version unpacked.
    void lay_out() {
        signed_ = false;
        ended_ = 0;
        (void)remove_tree(own_.folder);
        (void)remove_tree(unpacked_);
        write_all(own_.folder, old_set_);
        write_all(unpacked_, new_set_);
    }

    // Every plain file in the game's folder, by its path there, with its bytes.
    Files files() const {
        return files_under(own_.folder);
    }

    // As the update does, the work folder goes afterwards.
    std::optional<UpdateMessage> put_in() {
        auto failed = put_new_version_in_place(swaps_, own_, unpacked_ + "/Tailwick.exe");
        (void)remove_tree(join_path(own_.folder, work_folder_name));
        return failed;
    }

    // The old copy gives up on the new version and puts its own back,
    // unless it has had the new version's sign.
    PutBackOutcome put_back_outcome() {
        PutBackHooks hooks;
        hooks.came_up = [this] { return signed_.load(); };
        hooks.before_moving = [this] { ++ended_; };
        hooks.record_retry_pause = std::chrono::milliseconds(1);
        return put_back_old_program(swaps_, own_.program, own_.folder, hooks);
    }
    PutBack put_back() { return put_back_outcome().code; }

    // The new version's window is up: it takes the set over, gives the old
    // copy its sign unless refused, and cleans up.
    TakeOver come_up() {
        const TakeOver taken = take_over_update(own_, [this] { signed_ = true; });
        if (taken != TakeOver::refused) finish_clean_up(own_, std::chrono::milliseconds(1));
        return taken;
    }

    // A start of whatever program has the game's name: before its sounds
    // are read, then once its window is up.
    void start() {
        restore_cut_update_at(own_);
        (void)come_up();
    }

    // The new set stands whole, and the starts after finish the update.
    void expect_new_set_then_updated() {
        expect_new_set();
        start();
        start();
        EXPECT_EQ(files(), updated_);
    }
    void expect_new_set() {
        for (const std::string& name : new_set_ | std::views::keys)
            EXPECT_EQ(files()[name], new_set_.at(name)) << name;
    }

    static Files with_players(Files set) {
        set.insert(players_.begin(), players_.end());
        return set;
    }

    // The player's own files, named as the updater's kept ones once were.
    inline static const Files players_{
        {"/Sounds/bark.wav.old", "the player's old bark"},
        {"/Sounds/purr.wav.added", ""},
        {"/README.txt.old", "the player's old readme"},
    };
    const Files old_set_ = with_players({
        {"/Tailwick.exe", "old program"},
        {"/sounds.dat", "old sounds"},
        {"/README.txt", "old readme"},
        {"/Sounds/purr.wav", "old purr"},
        {"/Sounds/bark.wav", "the player's new bark"},
    });
    const Files new_set_{
        {"/Tailwick.exe", "new program"}, {"/sounds.dat", "new sounds"},
        {"/README.txt", "new readme"},    {"/Change log.txt", "new log"},
        {"/Sounds/purr.wav", "new purr"}, {"/Sounds/bark.wav", "new bark"},
    };
    const Files updated_ = with_players(new_set_);

    OwnFiles own_;
    std::string unpacked_;
    ProgramSwaps swaps_;
    std::atomic<bool> signed_{false};  // the new version's sign to the old copy
    int ended_ = 0;                    // times the old copy ended the new program
};

TEST_F(KeptSet, ThePlayersFilesNamedLikeKeptOnesAreLeftAlone) {
    enum class Path : uint8_t { plain_starts, new_version_up, put_back };
    const struct {
        Path path;
        const Files& expected;
    } cases[] = {
        {Path::plain_starts, old_set_},
        {Path::new_version_up, updated_},
        {Path::put_back, old_set_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.path));
        lay_out();
        if (c.path != Path::plain_starts) {
            ASSERT_FALSE(put_in());
        }
        if (c.path == Path::put_back) {
            EXPECT_EQ(put_back(), PutBack::done);
        }
        start();
        start();
        EXPECT_EQ(files(), c.expected);
    }
}

// A file of the player's at the record's name isn't a record: no start
// reads anything into it, and no update writes over it. The player is told
// which file is in the way, whether or not they asked for the update.
TEST_F(KeptSet, APlayersFileAtTheRecordsNameIsLeftAlone) {
    write(own_.program + ".update", "my notes on the update");
    start();
    const auto failed = put_in();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text,
              "The file \"Tailwick.exe.update\" in this program's folder is in the way of "
              "updates, so the new version wasn't put in. Move or rename that file, and Tailwick "
              "can update itself.");
    EXPECT_TRUE(failed->pressing);
    start();
    Files expected = old_set_;
    expected["/Tailwick.exe.update"] = "my notes on the update";
    EXPECT_EQ(files(), expected);
}

// The old copy puts its set back while a sync tool holds one file's place:
// the rest goes back at once, and that file at the next start.
TEST_F(KeptSet, AFileThatCantGoBackYetGoesBackAtTheNextStart) {
    ASSERT_FALSE(put_in());
    fail_file_step_for_test(FileStep::replace, 1);  // the program moves back, the next file doesn't
    EXPECT_EQ(put_back(), PutBack::done);
    EXPECT_NE(files(), old_set_);
    start();
    EXPECT_EQ(files(), old_set_);
}

// An antivirus or sync tool holds a kept file for a while as the new version
// cleans up: a few tries fail, or every try of this start.
TEST_F(KeptSet, AKeptFileThatCantBeDeletedNeverBringsTheOldSetBack) {
    for (const int failures : {3, 25}) {
        SCOPED_TRACE(failures);
        lay_out();
        ASSERT_FALSE(put_in());
        fail_file_step_for_test(FileStep::remove, 0, failures);
        start();
        clear_file_failure_for_test();
        expect_new_set_then_updated();
    }
}

// A full disk after unpacking, or a file in the way: each copy and each
// move of the update fails in turn.
TEST_F(KeptSet, ACopyThatFailsStopsTheUpdateWhole) {
    for (const FileStep step : {FileStep::write, FileStep::replace}) {
        for (int skip = 0;; ++skip) {
            SCOPED_TRACE("step " + std::to_string(int(step)) + ", skip " + std::to_string(skip));
            lay_out();
            fail_file_step_for_test(step, skip);
            const auto failed = put_in();
            clear_file_failure_for_test();
            if (!failed) {
                expect_new_set();
                break;
            }
            EXPECT_FALSE(failed->text.empty());
            EXPECT_EQ(files(), old_set_);
            start();
            EXPECT_EQ(files(), old_set_);
            ASSERT_LT(skip, 100) << "the update never went through";
        }
    }
}

// The new version's window came up and it took the set over just as the
// old copy judged it too slow: the old copy must neither put a set back nor
// name a kept program that is gone.
TEST_F(KeptSet, TheOldCopyLeavesASetTheNewVersionTookOver) {
    ASSERT_FALSE(put_in());
    start();
    EXPECT_EQ(put_back(), PutBack::taken_over);
    start();
    EXPECT_EQ(files(), updated_);
}

// The other way round: the old copy put its set back, then the new
// version's window came up; it leaves the set as the old copy put it.
TEST_F(KeptSet, TheNewVersionLeavesASetTheOldCopyPutBack) {
    ASSERT_FALSE(put_in());
    EXPECT_EQ(put_back(), PutBack::done);
    EXPECT_EQ(come_up(), TakeOver::nothing);
    start();
    EXPECT_EQ(files(), old_set_);
}

// Both at once, many times: one version's whole set every time.
TEST_F(KeptSet, OneCopyDecidesWhenBothActAtOnce) {
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        lay_out();
        ASSERT_FALSE(put_in());
        std::atomic<bool> go{false};
        PutBack put = PutBack::failed;
        TakeOver taken = TakeOver::nothing;
        std::thread old_copy([&] {
            while (!go) std::this_thread::yield();
            put = put_back();
        });
        std::thread new_copy([&] {
            while (!go) std::this_thread::yield();
            taken = come_up();
        });
        go = true;
        old_copy.join();
        new_copy.join();
        start();
        const Files found = files();
        if (put == PutBack::taken_over) {
            EXPECT_EQ(taken, TakeOver::taken);
            EXPECT_EQ(found, updated_);
        } else {
            EXPECT_EQ(put, PutBack::done);
            EXPECT_NE(taken, TakeOver::taken);
            EXPECT_EQ(found, old_set_);
        }
    }
}

// A scanner or a sync tool holds the record just as the new version's
// window comes up, for a moment or longer than the start: the version is
// up, keeps its set and gives its sign, the old copy leaves it, and the
// starts after finish what the record had to say.
TEST_F(KeptSet, ARecordHeldAtTheTakeOverNeverCostsAVersionThatIsUp) {
    const struct {
        FileStep step;
        int times;
    } cases[] = {
        {FileStep::write, 1},   {FileStep::replace, 1},   {FileStep::read, 1},
        {FileStep::write, 500}, {FileStep::replace, 500}, {FileStep::read, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(int(c.step)) + ", " + std::to_string(c.times));
        lay_out();
        ASSERT_FALSE(put_in());
        fail_file_step_for_test(c.step, 0, c.times);
        EXPECT_NE(come_up(), TakeOver::refused);
        EXPECT_TRUE(signed_);
        // The old copy, judging it too slow just then, finds the sign.
        EXPECT_EQ(put_back(), PutBack::taken_over);
        start();
        clear_file_failure_for_test();
        expect_new_set_then_updated();
    }
}

// The new version ended at once, and another program holds the record as
// the old copy puts its set back: one that lets go in time is waited for;
// one that doesn't leaves the set as it is, and the player is told where
// the working program is. Doing as told, the next start has the old set.
TEST_F(KeptSet, ARecordHeldAtThePutBackIsWaitedForOrTheProgramIsNamed) {
    const struct {
        FileStep step;
        int times;
        PutBack expected;
    } cases[] = {
        {FileStep::read, 3, PutBack::done},
        {FileStep::read, record_read_tries - 1, PutBack::done},
        {FileStep::read, 500, PutBack::failed},
        {FileStep::write, 1, PutBack::done},
        {FileStep::write, 500, PutBack::done},
        {FileStep::replace, 500, PutBack::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(int(c.step)) + ", " + std::to_string(c.times));
        lay_out();
        ASSERT_FALSE(put_in());
        fail_file_step_for_test(c.step, 0, c.times);
        const PutBackOutcome outcome = put_back_outcome();
        clear_file_failure_for_test();
        EXPECT_EQ(outcome.code, c.expected);
        EXPECT_EQ(ended_, 1) << "the new program is ended before the old copy goes on";
        if (outcome.code == PutBack::failed) {
            EXPECT_EQ(outcome.kept_program, "Tailwick.exe.old");
            EXPECT_EQ(files()["/Tailwick.exe.old"], "old program");
            ASSERT_FALSE(rename_file(own_.program + ".old", own_.program));
        }
        restore_cut_update_at(own_);
        start();
        EXPECT_EQ(files(), old_set_);
    }
}

}  // namespace
}  // namespace tw
