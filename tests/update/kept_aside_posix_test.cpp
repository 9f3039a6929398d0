// An update stopped at any file call (a crash, a power cut) while it puts
// the new version in, puts the old one back, or while the new version drops
// what was kept aside, and a plain start stopped the same way: the next start
// finds one version's whole set, never a program beside the other version's
// sounds or documents, and the player's own files named like kept ones
// exactly as they were.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "base/files.h"
#include "save/temp_folder.h"
#include "update/apply.h"
#include "update/kept_aside.h"
#include "update/program_swap.h"

namespace tw {
namespace {

int stop_at_call = 0;
int calls_made = 0;

void stop_at_the_chosen_call(FileCall, const std::string&) {
    if (++calls_made == stop_at_call) ::_exit(0);
}

constexpr int ran_whole = 3;  // the child's exit code when no call stopped it
constexpr std::chrono::milliseconds no_pause{1};

enum class After : uint8_t { plain_start, put_back, new_version_up };

class CutUpdate : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        own_ = own_files_of(join_path(join_path(root_, "game"), "Tailwick.exe"));
        new_ = join_path(root_, "unpacked");
    }

    void lay_out(const std::string& folder, const std::string& program, std::string_view version) {
        const std::string v(version);
        write(program, v + " program");
        write(join_path(folder, "sounds.dat"), v + " sounds");
        write(join_path(folder, "README.txt"), v + " readme");
        write(join_path(folder, "Sounds/purr.wav"), v + " purr");
    }

    void write(const std::string& path, std::string_view data) {
        ASSERT_FALSE(write_and_flush(path, data)) << path;
    }

    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        (void)walk_tree(own_.folder, [&](const std::string& path, const FolderEntry& entry) {
            if (entry.kind == EntryKind::file)
                found[path.substr(own_.folder.size())] = text_at(path);
            return true;
        });
        return found;
    }

    void start_over() {
        (void)remove_tree(own_.folder);
        (void)remove_tree(new_);
        lay_out(own_.folder, own_.program, "old");
        // The player's own files, named as an update's kept ones once were.
        write(join_path(own_.folder, "Sounds/bark.wav.old"), "the player's old bark");
        write(join_path(own_.folder, "Sounds/purr.wav.added"), "");
        write(join_path(own_.folder, "README.txt.old"), "the player's old readme");
        // The new version brings a change log and a sound the old one lacks.
        lay_out(new_, join_path(new_, "Tailwick.exe"), "new");
        write(join_path(new_, "Change log.txt"), "new log");
        write(join_path(new_, "Sounds/bark.wav"), "new bark");
    }

    // A start of whatever program has the game's name: its early restore,
    // then, once its window is up, the set taken over and the clean-up.
    void start() {
        restore_cut_update_at(own_);
        if (take_over_update(own_) != TakeOver::refused) finish_clean_up(own_, no_pause);
    }

    // The old copy's part, or a plain start, then the outcome; run by a
    // child stopped at its chosen call.
    [[noreturn]] void run(After after, int stop_at) {
        stop_at_call = stop_at;
        set_file_call_hook_for_test(stop_at_the_chosen_call);
        ProgramSwaps swaps;
        if (after == After::plain_start) {
            start();
        } else {
            (void)put_new_version_in_place(swaps, own_, join_path(new_, "Tailwick.exe"));
            if (after == After::put_back) {
                (void)put_back_old_program(swaps, own_.program, own_.folder);
            } else {
                start();
            }
        }
        ::_exit(ran_whole);
    }

    OwnFiles own_;
    std::string new_;
};

TEST_F(CutUpdate, TheNextStartFindsOneVersionsWholeSet) {
    start_over();
    const auto old_set = files();
    ProgramSwaps swaps;
    ASSERT_FALSE(put_new_version_in_place(swaps, own_, join_path(new_, "Tailwick.exe")));
    start();
    const auto new_set = files();
    ASSERT_NE(old_set, new_set);
    EXPECT_EQ(new_set.at("/Sounds/bark.wav.old"), "the player's old bark");

    for (const After after : {After::plain_start, After::put_back, After::new_version_up}) {
        for (int stop_at = 1;; ++stop_at) {
            SCOPED_TRACE("after " + std::to_string(int(after)) + ", stopped at call " +
                         std::to_string(stop_at));
            start_over();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) run(after, stop_at);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            const bool whole = WEXITSTATUS(status) == ran_whole;
            if (!file_exists(own_.program)) {
                // Between the two moves of the program swap the name stands
                // empty; the running program is the kept file, whole.
                EXPECT_EQ(text_at(own_.program + ".old"), "old program");
                continue;
            }
            start();
            const auto found = files();
            EXPECT_TRUE(found == old_set || found == new_set)
                << "program: " << text_at(own_.program)
                << ", sounds.dat: " << text_at(join_path(own_.folder, "sounds.dat"))
                << ", files: " << found.size();
            if (whole) {
                EXPECT_EQ(found, after == After::new_version_up ? new_set : old_set);
                break;
            }
            ASSERT_LT(stop_at, 500) << "the update never ran whole";
        }
    }
}

}  // namespace
}  // namespace tw
