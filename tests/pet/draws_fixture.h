#pragma once
// Helpers for the care command tests: steering a pet's next random draws,
// and running an activity to its end.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/random.h"
#include "pet/activity_advance.h"
#include "sim_fixture.h"

namespace tw::testing {

// Gives the pet the first seed of a fixed sequence whose next draws (fractions U1,
// U2, ...) pass the test, so a test can pick the branch a draw decides.
inline void steer_draws(Pet& pet, size_t draws,
                        const std::function<bool(const std::vector<float>&)>& ok) {
    for (uint64_t i = 1;; ++i) {
        // Small seeds give tiny fractions for several steps: spread them out.
        const uint64_t seed = i * 0x9E3779B97F4A7C15u;
        uint64_t state = seed;
        std::vector<float> u;
        for (size_t i = 0; i < draws; ++i)
            u.push_back(random_fraction(state));
        if (ok(u)) {
            pet.seed = seed;
            return;
        }
    }
}

inline void steer_first_draw(Pet& pet, const std::function<bool(float)>& ok) {
    steer_draws(pet, 1, [&](const std::vector<float>& u) { return ok(u[0]); });
}

// Advances the pet's activity in one-second steps until it is no longer of
// type T (at most `limit` seconds); returns the lines.
template <typename T>
Lines advance_until_not(Pet& pet, double limit = 600) {
    Lines lines;
    for (double t = 0; t < limit && std::holds_alternative<T>(pet.activity); t += 1) {
        advance_activity(pet, 1, 12, 2024, 5, 1, lines);
    }
    return lines;
}

// One line with exactly this text, sound and pan, not urgent.
inline void expect_line(const NarrationLine& line, const std::string& text,
                        SoundId sound = SoundId::none, float pan = 0) {
    EXPECT_EQ(line.text, text);
    EXPECT_EQ(line.sound, sound) << line.text;
    EXPECT_EQ(line.pan, pan) << line.text;
    EXPECT_FALSE(line.urgent) << line.text;
}

}  // namespace tw::testing
