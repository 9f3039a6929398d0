#pragma once
// Work that the game's end must not cut in two (swapping the program file,
// starting a child process) passes through a gate: closing it waits for
// whatever is passing and turns away whatever comes after.
#include <mutex>
#include <optional>

namespace tw {

template <class Mutex>
struct ClosingGate {
    Mutex lock;           // held while something passes
    bool closed = false;  // the game is ending: nothing passes
};

// Held while passing, by a `Hold` of the gate's lock: one at a time with
// std::unique_lock, side by side with std::shared_lock. Nothing once closed.
template <template <class> class Hold, class Mutex>
std::optional<Hold<Mutex>> pass_gate(ClosingGate<Mutex>& gate) {
    Hold<Mutex> held(gate.lock);
    if (gate.closed) return std::nullopt;
    return held;
}

// Waits for whatever is passing; nothing passes after.
template <class Mutex>
void close_gate(ClosingGate<Mutex>& gate) {
    const std::lock_guard<Mutex> held(gate.lock);
    gate.closed = true;
}

}  // namespace tw
