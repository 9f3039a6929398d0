// An update stopped at any file call (a crash, a power cut) while it puts
// the new version in, puts the old one back, or while the new version drops
// what was kept aside: the next start finds one version's whole set, never
// a program beside the other version's sounds or documents.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/files.h"
#include "save/temp_folder.h"
#include "update/apply.h"
#include "update/kept_aside.h"
#include "update/program_swap.h"
#include "wait_until.h"

namespace tw {
namespace {

int stop_at_call = 0;
int calls_made = 0;

void stop_at_the_chosen_call(FileCall, const std::string&) {
    if (++calls_made == stop_at_call) ::_exit(0);
}

constexpr int ran_whole = 3;  // the child's exit code when no call stopped it

enum class After : uint8_t { put_back, new_version_up };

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
        // The new version brings a change log and a sound the old one lacks.
        lay_out(new_, join_path(new_, "Tailwick.exe"), "new");
        write(join_path(new_, "Change log.txt"), "new log");
        write(join_path(new_, "Sounds/bark.wav"), "new bark");
    }

    // The old copy's part, then the outcome; run by a child stopped at its
    // chosen call.
    [[noreturn]] void run_update(After after, int stop_at) {
        stop_at_call = stop_at;
        set_file_call_hook_for_test(stop_at_the_chosen_call);
        ProgramSwaps swaps;
        (void)put_new_version_in_place(swaps, own_, join_path(new_, "Tailwick.exe"));
        if (after == After::put_back) {
            (void)put_back_old_program(swaps, own_.program, own_.folder);
        } else {
            clean_up_after_update_at(own_);
            (void)test::wait_until([&] { return !file_exists(old_file_path(own_.program)); });
        }
        ::_exit(ran_whole);
    }

    // The next start: its early restore, then, once its window is up, its
    // clean-up (the new version comes up when its ".old" program is there).
    void start_next() {
        restore_cut_update_at(own_);
        clean_up_after_update_at(own_);
        // The kept files go before the ".old" program, on the clean-up's thread.
        EXPECT_TRUE(test::wait_until([&] { return !file_exists(old_file_path(own_.program)); }));
        (void)lock_work_folder();
        EXPECT_TRUE(kept_aside_in(own_.folder).empty());
    }

    OwnFiles own_;
    std::string new_;
};

TEST_F(CutUpdate, TheNextStartFindsOneVersionsWholeSet) {
    start_over();
    const auto old_set = files();
    ProgramSwaps swaps;
    ASSERT_FALSE(put_new_version_in_place(swaps, own_, join_path(new_, "Tailwick.exe")));
    start_next();
    const auto new_set = files();
    ASSERT_NE(old_set, new_set);

    for (const After after : {After::put_back, After::new_version_up}) {
        for (int stop_at = 1;; ++stop_at) {
            SCOPED_TRACE("after " + std::to_string(int(after)) + ", stopped at call " +
                         std::to_string(stop_at));
            start_over();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) run_update(after, stop_at);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            const bool whole = WEXITSTATUS(status) == ran_whole;
            if (!file_exists(own_.program)) {
                // Between the two moves of the program swap the name stands
                // empty; the running program is the ".old" file, whole.
                EXPECT_EQ(text_at(old_file_path(own_.program)), "old program");
                continue;
            }
            start_next();
            const auto found = files();
            EXPECT_TRUE(found == old_set || found == new_set)
                << "program: " << text_at(own_.program)
                << ", sounds.dat: " << text_at(join_path(own_.folder, "sounds.dat"))
                << ", files: " << found.size();
            if (whole) {
                EXPECT_EQ(found, after == After::put_back ? old_set : new_set);
                break;
            }
            ASSERT_LT(stop_at, 500) << "the update never ran whole";
        }
    }
}

}  // namespace
}  // namespace tw
