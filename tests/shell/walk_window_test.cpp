/*
 * Checks the walk-choice rows and their spoken lengths. For each game speed, the three rows name a
 * short, regular and long walk with its real length in rough words. Each row index, or no row at
 * all, maps to the walk it starts.
 */
#include "shell/walk_window.h"

#include <gtest/gtest.h>

#include <optional>

namespace tw {
namespace {

TEST(WalkRows, SayEachWalksRealLengthAtTheGameSpeed) {
    struct Case {
        double speed;
        std::vector<std::string> rows;
    };
    // The texts fit one, two and three minutes divided by the speed: at speed 10 the long walk
    // lasts 18 seconds, which is spoken as about 20.
    const Case cases[] = {
        {1,
         {"Short walk (about a minute)", "Regular walk (about 2 minutes)",
          "Long walk (about 3 minutes)"}},
        {2,
         {"Short walk (about 30 seconds)", "Regular walk (about a minute)",
          "Long walk (about a minute and a half)"}},
        {4,
         {"Short walk (about 15 seconds)", "Regular walk (about 30 seconds)",
          "Long walk (about 45 seconds)"}},
        {10,
         {"Short walk (about 5 seconds)", "Regular walk (about 10 seconds)",
          "Long walk (about 20 seconds)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walk_rows(c.speed), c.rows) << "speed " << c.speed;
}

TEST(SpokenLength, SecondsUnderAMinuteThenHalfMinutes) {
    struct Case {
        double seconds;
        const char* words;
    };
    // Under a minute the cases round to the nearest 5 seconds, never below 5. Above that they
    // round to half minutes: 80 seconds is 2.67 halves, which rounds to 3, so "a minute and a
    // half", while 74 rounds to 2 halves, "a minute".
    const Case cases[] = {
        {0.5, "about 5 seconds"},  // never "about 0 seconds"
        {6, "about 5 seconds"},
        {12, "about 10 seconds"},
        {18, "about 20 seconds"},
        {57, "about 55 seconds"},
        {58, "about a minute"},  // not "about 60 seconds"
        {60, "about a minute"},
        {74, "about a minute"},
        {80, "about a minute and a half"},
        {100, "about a minute and a half"},
        {110, "about 2 minutes"},
        {150, "about 2 and a half minutes"},
        {180, "about 3 minutes"},
        {720, "about 12 minutes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken_length(c.seconds), c.words) << c.seconds;
}

TEST(WalkRows, EachRowStartsTheWalkItNames) {
    struct Case {
        std::optional<size_t> row;
        WalkKind walk;
    };
    // No row and a row past the last both fall back to the regular walk.
    const Case cases[] = {{std::nullopt, WalkKind::normal},
                          {0, WalkKind::short_walk},
                          {1, WalkKind::normal},
                          {2, WalkKind::long_walk},
                          {3, WalkKind::normal}};
    for (const Case& c : cases)
        EXPECT_EQ(walk_of_row(c.row), c.walk) << (c.row ? *c.row : 99);
}

}  // namespace
}  // namespace tw
