#include "update/process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
