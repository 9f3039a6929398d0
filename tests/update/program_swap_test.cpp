#include "update/program_swap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/files.h"
#include "update/apply.h"
#include "save/temp_folder.h"
#include "wait_until.h"

namespace tw {
namespace {

// The swap holds on until the game's end has been asked for, then finishes
// its renames: the end must not return before they are done.
TEST(ProgramSwap, TheEndWaitsForASwapUnderWay) {
    ProgramSwaps swaps;
    std::atomic<bool> began{false};
    std::atomic<bool> end_asked{false};
    std::atomic<bool> swapped{false};
    std::thread swapper([&] {
        const auto held = begin_program_swap(swaps);
        began = true;
        if (!held) return;
        (void)test::wait_until([&] { return end_asked.load(); });
        swapped = true;
    });
    ASSERT_TRUE(test::wait_until([&] { return began.load(); }));
    end_asked = true;
    end_program_swaps(swaps);
    const bool swapped_at_the_end = swapped;
    swapper.join();
    EXPECT_TRUE(swapped_at_the_end);
}

TEST(ProgramSwap, NoneBeginsAfterTheEnd) {
    ProgramSwaps swaps;
    EXPECT_TRUE(begin_program_swap(swaps));
    EXPECT_TRUE(begin_program_swap(swaps)) << "the first one let go when it finished";
    end_program_swaps(swaps);
    EXPECT_FALSE(begin_program_swap(swaps));
}

class PutBackOld : public TempFolderTest {};

// After an update whose program file couldn't be started, the program's
// name must start the version that still runs, or the player must be told
// where it is. A second start of the new file during the wait still runs
// it, and Windows then refuses to replace the file (the first move fails)
// but lets it be renamed.
TEST_F(PutBackOld, TheRunningProgramTakesItsNameBack) {
    enum class Trouble : uint8_t { none, new_file_runs, no_move_works, game_ending };
    const struct {
        Trouble trouble;
        PutBack expected;
        std::string_view program;
        std::string_view old;
        std::string_view set_aside;
    } cases[] = {
        {Trouble::none, PutBack::done, "running program", "(none)", "(none)"},
        {Trouble::new_file_runs, PutBack::done, "running program", "(none)", "new program"},
        {Trouble::no_move_works, PutBack::failed, "new program", "running program", "(none)"},
        {Trouble::game_ending, PutBack::failed, "new program", "running program", "(none)"},
    };
    const std::string program = join_path(root_, "Tailwick.exe");
    const std::string new_program = join_path(join_path(root_, "unpacked"), "Tailwick.exe");
    for (const auto& c : cases) {
        for (const char* left : {".old", ".failed", ".update"}) (void)remove_file(program + left);
        ASSERT_FALSE(write_and_flush(program, "running program"));
        ASSERT_FALSE(write_and_flush(new_program, "new program"));
        ProgramSwaps swaps;
        ASSERT_FALSE(put_new_version_in_place(swaps, {program, root_}, new_program));
        if (c.trouble == Trouble::new_file_runs) fail_file_step_for_test(FileStep::replace);
        // Neither the move back nor the record of a move aside: two
        // failures, no more, or one would be left for a later test.
        if (c.trouble == Trouble::no_move_works) fail_file_step_for_test(FileStep::replace, 0, 2);
        if (c.trouble == Trouble::game_ending) end_program_swaps(swaps);
        const PutBackOutcome put_back = put_back_old_program(swaps, program, root_);
        EXPECT_EQ(put_back.code, c.expected) << int(c.trouble);
        if (c.expected == PutBack::failed) {
            EXPECT_EQ(put_back.kept_program, "Tailwick.exe.old");
        }
        EXPECT_EQ(text_at(program), c.program) << int(c.trouble);
        EXPECT_EQ(text_at(program + ".old"), c.old) << int(c.trouble);
        EXPECT_EQ(text_at(program + ".failed"), c.set_aside) << int(c.trouble);
    }
}

// The new program file can't take the name, and the running one then can't
// take it back either: the name stands empty, and the player hears where
// the working program is, even without having asked for the update.
TEST_F(PutBackOld, AProgramThatCantGoBackIsNamedToThePlayer) {
    const std::string program = join_path(root_, "Tailwick.exe");
    const std::string new_program = join_path(join_path(root_, "unpacked"), "Tailwick.exe");
    ASSERT_FALSE(write_and_flush(program, "running program"));
    ASSERT_FALSE(write_and_flush(new_program, "new program"));
    ProgramSwaps swaps;
    // The record and the move aside go through; the new file's move in,
    // the move back and the copy back don't.
    fail_file_step_for_test(FileStep::replace, 2, 3);
    const auto failed = put_new_version_in_place(swaps, {program, root_}, new_program);
    clear_file_failure_for_test();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text,
              "The new program file couldn't be put in place. This version goes on, but its "
              "program file couldn't be put back: it is \"Tailwick.exe.old\" in the game's "
              "folder. Rename it to \"Tailwick.exe\" before starting Tailwick again.");
    EXPECT_TRUE(failed->pressing);
    EXPECT_EQ(text_at(program + ".old"), "running program");
    EXPECT_EQ(text_at(program), "(none)");
}

}  // namespace
}  // namespace tw
