#include <gtest/gtest.h>

#include "update/process.h"

namespace tw {
namespace {

using std::chrono::milliseconds;

TEST(ProcessPosix, OutputLargerThanThePipeIsReadWhileTheChildRuns) {
    const ProgramRun run = run_program("/usr/bin/head", {"-c", "1000000", "/dev/zero"}, 2000000,
                                       std::chrono::seconds(20));
    EXPECT_EQ(run.end, ProgramEnd::exited);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output.size(), 1000000u);
}

TEST(ProcessPosix, EndlessOutputIsEndedPastTheLimit) {
    const ProgramRun run = run_program("/usr/bin/yes", {}, 100000, std::chrono::seconds(600));
    EXPECT_EQ(run.end, ProgramEnd::output_too_long);
    EXPECT_EQ(run.output.size(), 100000u);
}

TEST(ProcessPosix, HangingChildIsEndedAtTheTimeLimit) {
    // Left alone, the child would end well and say so, long after the limit.
    const ProgramRun run =
        run_program("/bin/sh", {"-c", "sleep 120; echo late"}, 100, milliseconds(300));
    EXPECT_EQ(run.end, ProgramEnd::timed_out);
    EXPECT_EQ(run.output, "");
}

TEST(ProcessPosix, ExitCodeAndArgumentsPassUnchanged) {
    const ProgramRun run = run_program("/bin/sh", {"-c", "printf '%s|' \"$@\"; exit 3", "sh",
                                                   "two words", "", "a\"b\\"},
                                       1000, std::chrono::seconds(20));
    EXPECT_EQ(run.end, ProgramEnd::exited);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.output, "two words||a\"b\\|");
}

TEST(ProcessPosix, MissingProgramDoesNotStart) {
    EXPECT_EQ(run_program("/no/such/program", {}, 100, milliseconds(1000)).end,
              ProgramEnd::not_started);
}

}  // namespace
}  // namespace tw
