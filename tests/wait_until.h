#pragma once
// Waiting for what another thread or process does in its own time. A busy
// machine can hold that back for many seconds, so the wait polls for as
// long as it takes; a fault still ends it, well past anything a loaded
// machine needs.
#include <chrono>
#include <thread>

namespace tw::test {

inline constexpr std::chrono::seconds patience{120};

// Polls `happened` until it holds or `patience` has run out; gives its
// last answer.
template <class Happened>
bool wait_until(Happened happened) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!happened()) {
        if (std::chrono::steady_clock::now() >= deadline) return happened();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace tw::test
