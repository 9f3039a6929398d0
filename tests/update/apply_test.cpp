// The steps of putting an update in place that need no archive tool, on
// either system: the swap with its copies, and the tidying at the next start.
#include "update/apply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "base/files.h"
#include "save/temp_folder.h"
#include "update/files_under.h"
#include "update/program_swap.h"
#include "wait_until.h"

namespace tw {
namespace {

class ApplySteps : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        own_ = own_files_of(join_path(join_path(root_, "game"), "Tailwick.exe"));
        write(own_.program, "old program");
        write(join_path(own_.folder, "sounds.dat"), "old sounds");
        write(join_path(own_.folder, "README.txt"), "old readme");
        write(join_path(own_.folder, "Sounds/purr.wav"), "old purr");
        const std::string unpacked = join_path(join_path(root_, "unpacked"), "Tailwick 0.9");
        new_program_ = join_path(unpacked, "Tailwick.exe");
        write(new_program_, "new program");
        write(join_path(unpacked, "sounds.dat"), "new sounds");
        write(join_path(unpacked, "README.txt"), "new readme");
        write(join_path(unpacked, "Change log.txt"), "new log");
        write(join_path(unpacked, "Sounds/purr.wav"), "new purr");
        write(join_path(unpacked, "Sounds/bark.wav"), "new bark");
    }

    // Every plain file in the game's folder, by its path there, with its bytes.
    std::map<std::string, std::string> files() const {
        return files_under(own_.folder);
    }

    void write(const std::string& path, std::string_view data) {
        ASSERT_FALSE(write_and_flush(path, data)) << path;
    }

    std::string game(const std::string& name) const {
        return text_at(join_path(own_.folder, name));
    }
    std::string work() const { return join_path(own_.folder, work_folder_name); }

    OwnFiles own_;
    std::string new_program_;
};

std::atomic<bool> copying_sounds{false};
std::atomic<bool> sounds_may_go_on{false};

// Holds the copy of the sounds file back, as a large one would take long
// (the fifth file staged in the work folder, after the documents).
void hold_the_sounds_copy(FileCall call, const std::string& path) {
    if (call != FileCall::create || !path.ends_with(join_path("staged", "4"))) return;
    copying_sounds = true;
    (void)test::wait_until([] { return sounds_may_go_on.load(); });
}

// A quit while the sounds were being copied left the new program with the
// old sounds for good: the next start removed the update's copies.
TEST_F(ApplySteps, AnEndDuringTheCopiesWaitsForThem) {
    ProgramSwaps swaps;
    set_file_call_hook_for_test(hold_the_sounds_copy);
    std::optional<UpdateMessage> failed;
    std::thread update([&] { failed = put_new_version_in_place(swaps, own_, new_program_); });
    const bool copying = test::wait_until([] { return copying_sounds.load(); });
    // The game's end takes this lock: while it is held, the end waits.
    const bool held = !std::unique_lock<std::mutex>(swaps.gate.lock, std::try_to_lock).owns_lock();
    sounds_may_go_on = true;
    update.join();
    set_file_call_hook_for_test(nullptr);
    ASSERT_TRUE(copying);
    EXPECT_TRUE(held) << "a game ending during the copies wouldn't wait for them";
    end_program_swaps(swaps);
    EXPECT_FALSE(failed);
    EXPECT_EQ(game("Tailwick.exe"), "new program");
    EXPECT_EQ(game("Tailwick.exe.old"), "old program");
    EXPECT_EQ(game("sounds.dat"), "new sounds");
    EXPECT_EQ(game("README.txt"), "new readme");
}

TEST_F(ApplySteps, NothingIsPutInOnceTheGameIsEnding) {
    ProgramSwaps swaps;
    end_program_swaps(swaps);
    const auto failed = put_new_version_in_place(swaps, own_, new_program_);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, "Tailwick was closing, so the new version wasn't put in.");
    EXPECT_EQ(game("Tailwick.exe"), "old program");
    EXPECT_EQ(game("sounds.dat"), "old sounds");
    EXPECT_FALSE(file_exists(own_.program + ".old"));
}

// Putting back restored only the program: the old one ran beside the new
// version's sounds archive and documents. However the new version fails,
// the folder is again, byte for byte, what it was before the update.
TEST_F(ApplySteps, PuttingBackRestoresTheWholeSet) {
    enum class Failure : uint8_t { didnt_take_over, a_stray_start_runs_the_new_file };
    for (const Failure failure : {Failure::didnt_take_over, Failure::a_stray_start_runs_the_new_file}) {
        SCOPED_TRACE(int(failure));
        write(new_program_, "new program");  // the last round moved it
        const auto before = files();
        ProgramSwaps swaps;
        ASSERT_FALSE(put_new_version_in_place(swaps, own_, new_program_));
        (void)remove_tree(work());
        EXPECT_EQ(game("sounds.dat"), "new sounds");
        EXPECT_EQ(game("Change log.txt"), "new log");
        EXPECT_EQ(game("Sounds/bark.wav"), "new bark");
        if (failure == Failure::a_stray_start_runs_the_new_file) {
            fail_file_step_for_test(FileStep::replace);
        }
        EXPECT_EQ(put_back_old_program(swaps, own_.program, own_.folder).code, PutBack::done);
        auto after = files();
        if (failure == Failure::a_stray_start_runs_the_new_file) {
            // Set aside until nothing runs it, and recorded until then.
            EXPECT_EQ(after["/Tailwick.exe.failed"], "new program");
            after.erase("/Tailwick.exe.failed");
            EXPECT_TRUE(after.erase("/Tailwick.exe.update"));
            finish_clean_up(own_, std::chrono::milliseconds(1));
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(files(), before);
    }
}

// Once the new version is up its files stay, and what was kept aside goes
// with the old program file; a file the updater never made, though named
// like its own, stays.
TEST_F(ApplySteps, TheNewVersionUpKeepsItsFilesAndDropsTheKeptOnes) {
    ProgramSwaps swaps;
    ASSERT_FALSE(put_new_version_in_place(swaps, own_, new_program_));
    write(own_.program + ".failed", "the player's copy of a version that couldn't start");
    restore_cut_update_at(own_);  // the new version's start, before its sounds
    EXPECT_EQ(game("sounds.dat"), "new sounds") << "the new version's start restored the old set";
    EXPECT_EQ(clean_up_after_update_at(own_), TakeOver::taken);
    EXPECT_TRUE(test::wait_until([&] {
        return !file_exists(own_.program + ".update") && !file_exists(work());
    }));
    const std::map<std::string, std::string> expected{
        {"/Tailwick.exe", "new program"}, {"/sounds.dat", "new sounds"},
        {"/README.txt", "new readme"},    {"/Change log.txt", "new log"},
        {"/Sounds/purr.wav", "new purr"}, {"/Sounds/bark.wav", "new bark"},
        {"/Tailwick.exe.failed", "the player's copy of a version that couldn't start"},
    };
    EXPECT_EQ(files(), expected);
}

// The window opened only once a large work folder was gone; now the start
// goes on at once and the clean-up waits for whoever has the folder.
TEST_F(ApplySteps, StartUpCleanUpRunsBesideTheGame) {
    ProgramSwaps swaps;
    ASSERT_FALSE(put_new_version_in_place(swaps, own_, new_program_));
    write(join_path(join_path(work(), "unpacked"), "left over"), "x");
    std::atomic<bool> returned{false};
    std::thread start;
    bool kept_while_held = false;
    {
        const auto held = lock_work_folder();
        start = std::thread([&] {
            clean_up_after_update_at(own_);
            returned = true;
        });
        EXPECT_TRUE(test::wait_until([&] { return returned.load(); }))
            << "the start waited for the clean-up";
        kept_while_held = file_exists(work());
    }
    start.join();
    EXPECT_TRUE(kept_while_held) << "the clean-up didn't wait for the folder's holder";
    EXPECT_TRUE(test::wait_until(
        [&] { return !file_exists(work()) && !file_exists(own_.program + ".old"); }));
    EXPECT_EQ(game("Tailwick.exe"), "new program");
}

}  // namespace
}  // namespace tw
