#include "update/program_swap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

}  // namespace
}  // namespace tw
