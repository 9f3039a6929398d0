#include <gtest/gtest.h>

#include "update/process.h"

namespace tw {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST(ProcessPosix, OutputLargerThanThePipeIsReadWhileTheChildRuns) {
    const ProgramRun run = run_program("/usr/bin/head", {"-c", "1000000", "/dev/zero"}, 2000000,
                                       std::chrono::seconds(20));
    EXPECT_EQ(run.end, ProgramEnd::exited);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output.size(), 1000000u);
}

TEST(ProcessPosix, EndlessOutputIsEndedPastTheLimit) {
    const auto start = Clock::now();
    const ProgramRun run = run_program("/usr/bin/yes", {}, 100000, std::chrono::seconds(20));
    EXPECT_EQ(run.end, ProgramEnd::output_too_long);
    EXPECT_EQ(run.output.size(), 100000u);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST(ProcessPosix, HangingChildIsEndedAtTheTimeLimit) {
    const auto start = Clock::now();
    const ProgramRun run = run_program("/bin/sleep", {"30"}, 100, milliseconds(300));
    EXPECT_EQ(run.end, ProgramEnd::timed_out);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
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
