/*
 * Checks that activity_code maps each ActivityState alternative to its number. Moving is numbered
 * by its goal kind, so play, sleep and crate give 0, 6 and 13, while each other state has one
 * fixed code from 14 up to 31.
 */
#include "pet/types.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(ActivityCode, FollowsTheStateTable) {
    struct Case {
        ActivityState state;
        int code;
    };
    const Case cases[] = {
        {Moving{Goal{GoalKind::play}}, 0},  {Moving{Goal{GoalKind::crate}}, 13},
        {Moving{Goal{GoalKind::sleep}}, 6}, {Idle{}, 14},
        {Eating{}, 16},                     {Drinking{}, 17},
        {Playing{}, 18},                    {BeingPetted{}, 19},
        {Sleeping{}, 20},                   {InYard{}, 21},
        {OnWalk{}, 22},                     {EatingTreat{}, 23},
        {Practicing{}, 24},                 {DoingTrick{}, 25},
        {Away{}, 26},                       {Busy{}, 27},
        {Grooming{}, 28},                   {OnOddJob{}, 29},
        {InCrate{}, 30},                    {Exploring{}, 31},
    };
    // Each case streams its expected code so a failing mapping is easy to spot.
    for (const auto& c : cases) EXPECT_EQ(activity_code(c.state), c.code) << c.code;
}

}  // namespace
}  // namespace tw
