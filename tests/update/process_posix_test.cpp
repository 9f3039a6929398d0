#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "base/files.h"
#include "save/temp_folder.h"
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

class ProcessEnding : public TempFolderTest {
protected:
    // The process id a shell wrote into the file, once it is there whole.
    pid_t pid_in(const std::string& file, Clock::duration wait = std::chrono::seconds(30)) const {
        for (const auto until = Clock::now() + wait;; std::this_thread::sleep_for(milliseconds(10))) {
            const std::string text = text_at(file);
            if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::stol(text));
            if (Clock::now() >= until) return 0;
        }
    }

    // A process ended and reaped, or left only as a zombie for init to reap.
    static bool gone(pid_t pid) {
        const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
        FILE* file = std::fopen(stat.c_str(), "r");
        if (!file) return true;
        char state = 0;
        const bool read = std::fscanf(file, "%*d (%*[^)]) %c", &state) == 1;
        std::fclose(file);
        return read && state == 'Z';
    }

    // Waits generously for the process to go; one still there is ended, as
    // this test started it.
    static bool ends_within_seconds(pid_t pid, int seconds) {
        for (const auto until = Clock::now() + std::chrono::seconds(seconds); Clock::now() < until;) {
            if (gone(pid)) return true;
            std::this_thread::sleep_for(milliseconds(20));
        }
        ::kill(pid, SIGKILL);
        return false;
    }
};

TEST_F(ProcessEnding, WatchSayingNoEndsTheChildAndWhatItStarted) {
    const std::string file = join_path(root_, "started");
    const ProgramRun run = run_program(
        "/bin/sh", {"-c", "sleep 60 & echo $! > \"$1\"; wait", "sh", file}, 100,
        std::chrono::seconds(60), [&] { return pid_in(file, {}) == 0; });
    EXPECT_EQ(run.end, ProgramEnd::stopped);
    const pid_t started = pid_in(file);
    ASSERT_NE(started, 0);
    EXPECT_TRUE(ends_within_seconds(started, 30));
}

// A tool must not outlive the game: quitting during a download must not
// leave curl running, nor tar writing into the next run's work folder.
TEST_F(ProcessEnding, ChildEndsWhenTheProgramThatStartedItEnds) {
    const std::string file = join_path(root_, "child");
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // Stands in for the game: a job's thread runs a tool, and the game
        // ends while it runs.
        std::thread([&] {
            (void)run_program("/bin/sh", {"-c", "echo $$ > \"$1\"; exec sleep 60", "sh", file}, 100,
                              std::chrono::seconds(90));
        }).detach();
        for (int i = 0; i < 3000 && !file_exists(file); ++i) ::usleep(10000);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    const pid_t child = pid_in(file);
    ASSERT_NE(child, 0);
    EXPECT_TRUE(ends_within_seconds(child, 30));
}

}  // namespace
}  // namespace tw
