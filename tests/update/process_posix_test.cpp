#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "base/files.h"
#include "save/temp_folder.h"
#include "update/process.h"
#include "wait_until.h"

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
    // The process id a shell wrote into the file, once it is there whole;
    // 0 before that.
    pid_t pid_now(const std::string& file) const {
        const std::string text = text_at(file);
        return !text.empty() && text.back() == '\n' ? static_cast<pid_t>(std::stol(text)) : 0;
    }

    pid_t pid_in(const std::string& file) const {
        test::wait_until([&] { return pid_now(file) != 0; });
        return pid_now(file);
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
    static bool ends(pid_t pid) {
        if (test::wait_until([&] { return gone(pid); })) return true;
        ::kill(pid, SIGKILL);
        return false;
    }
};

TEST_F(ProcessEnding, WatchSayingNoEndsTheChildAndWhatItStarted) {
    const std::string file = join_path(root_, "started");
    const ProgramRun run = run_program(
        "/bin/sh", {"-c", "sleep 600 & echo $! > \"$1\"; wait", "sh", file}, 100,
        std::chrono::seconds(60), [&] { return pid_now(file) == 0; });
    EXPECT_EQ(run.end, ProgramEnd::stopped);
    const pid_t started = pid_in(file);
    ASSERT_NE(started, 0);
    EXPECT_TRUE(ends(started));
}

// A tool must not outlive the game: quitting during a download must not
// leave curl running, nor tar writing into the next run's work folder, nor
// a tar held still while the watch looks.
TEST_F(ProcessEnding, ChildEndsWhenTheProgramThatStartedItEnds) {
    const std::pair<bool, std::string> cases[] = {{false, "running"}, {true, "held by a look"}};
    for (const auto& [looking, what] : cases) {
        const std::string file = join_path(root_, "child " + what);
        const std::string look_began = join_path(root_, "look " + what);
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Stands in for the game: a job's thread runs a tool, and the game
            // ends while it runs, or while the watch looks at it.
            std::thread([&] {
                // Looks once the child has told its process id, and never ends that look.
                const KeepRunning look_forever = [&] {
                    if (pid_now(file) == 0) return true;
                    (void)write_and_flush(look_began, "");
                    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
                    return true;
                };
                (void)run_program("/bin/sh", {"-c", "echo $$ > \"$1\"; exec sleep 600", "sh", file}, 100,
                                  std::chrono::seconds(90), looking ? look_forever : KeepRunning{});
            }).detach();
            test::wait_until([&] { return pid_now(file) != 0 && (!looking || file_exists(look_began)); });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game) << what;
        const pid_t child = pid_in(file);
        ASSERT_NE(child, 0) << what;
        EXPECT_TRUE(ends(child)) << what;
    }
}

}  // namespace
}  // namespace tw
