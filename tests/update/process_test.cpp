#include "update/process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/files.h"
#include "save/temp_folder.h"
#include "wait_until.h"

namespace tw {
namespace {

// Each argument as Windows' CommandLineToArgvW must read it back.
TEST(Process, CommandLineQuoting) {
    const std::pair<std::string, std::string> cases[] = {
        {"-xf", "-xf"},
        {"", "\"\""},
        {"with space", "\"with space\""},
        {"tab\there", "\"tab\there\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\Games\\My Pets\\", "\"C:\\Games\\My Pets\\\\\""},
        {"C:\\no\\spaces\\", "C:\\no\\spaces\\"},
        {"back\\\\\"quote", "\"back\\\\\\\\\\\"quote\""},
        {"a\\b c", "\"a\\b c\""},
    };
    for (const auto& [argument, quoted] : cases) {
        EXPECT_EQ(quote_command_line({"C:\\Windows\\System32\\tar.exe", argument}),
                  "\"C:\\Windows\\System32\\tar.exe\" " + quoted)
            << argument;
    }
}

using ProcessWatch = TempFolderTest;

// A child that adds a line to the file for as long as it runs.
ProgramRun run_appending(const std::string& file, const KeepRunning& watch) {
#ifdef _WIN32
    const std::string tar = system_tool_path(SystemTool::tar).value_or("");
    const std::string cmd = tar.substr(0, tar.find_last_of('\\') + 1) + "cmd.exe";
    return run_program(cmd, {"/c", "for /L %i in (1,0,2) do @echo x>>" + file}, 100, std::chrono::minutes(2),
                       watch);
#else
    return run_program("/bin/sh", {"-c", "while :; do echo x >> \"$1\"; done", "sh", file}, 100,
                       std::chrono::minutes(2), watch);
#endif
}

// Whatever the watch takes to look, the child doesn't go on meanwhile; it
// goes on after a look that lets it, and ends at one that doesn't.
TEST_F(ProcessWatch, ChildIsHeldStillWhileTheWatchLooks) {
    const std::string file = join_path(root_, "lines.txt");
    const auto size = [&] { return text_at(file).size(); };
    size_t after_last_look = 0;
    bool went_on_after_a_look = false;
    bool went_on_while_looking = false;
    int looks = 0;
    const ProgramRun run = run_appending(file, [&] {
        const size_t now = size();
        went_on_after_a_look = looks++ > 0 && now != after_last_look;
        // A child left running adds a line well within this.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!went_on_while_looking && std::chrono::steady_clock::now() < until) {
            went_on_while_looking = size() != now;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        after_last_look = size();
        return !went_on_after_a_look && !went_on_while_looking;
    });
    EXPECT_EQ(run.end, ProgramEnd::stopped);
    EXPECT_FALSE(went_on_while_looking);
    EXPECT_TRUE(went_on_after_a_look);
}

// The start holds on until the game's end has been asked for: the end must
// not return before the child is in its job and running.
TEST(ChildStarts, TheEndWaitsForAStartUnderWay) {
    ChildStarts starts;
    std::atomic<bool> began{false};
    std::atomic<bool> end_asked{false};
    std::atomic<bool> started{false};
    std::thread starter([&] {
        const auto held = begin_child_start(starts);
        began = true;
        if (!held) return;
        (void)test::wait_until([&] { return end_asked.load(); });
        started = true;
    });
    ASSERT_TRUE(test::wait_until([&] { return began.load(); }));
    end_asked = true;
    end_child_starts(starts);
    const bool started_at_the_end = started;
    starter.join();
    EXPECT_TRUE(started_at_the_end);
}

TEST(ChildStarts, NoneBeginsAfterTheEndButTheyMayOverlapBefore) {
    ChildStarts starts;
    {
        const auto first = begin_child_start(starts);
        EXPECT_TRUE(first);
        bool second = false;
        std::thread other_job([&] { second = begin_child_start(starts).has_value(); });
        other_job.join();
        EXPECT_TRUE(second) << "two jobs may start their tools at once";
    }
    end_child_starts(starts);
    EXPECT_FALSE(begin_child_start(starts));
}

}  // namespace
}  // namespace tw
