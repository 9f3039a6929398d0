#pragma once
// Putting a new program file in place takes two renames (the running one
// aside, the new one into its place). A game that ended between them would
// leave no program file to start, so the end of the game waits for a swap
// that has begun, and none begins after it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/closing_gate.h"
#include "update/kept_aside.h"

namespace tw {

struct ProgramSwaps {
    ClosingGate<std::mutex> gate;  // held for the whole of a swap; closed as the game ends
    // Where this copy kept its running program aside when it last put a new
    // version in: the name the player is told when the record can't be read
    // as the program is put back.
    std::string kept_program;
};

// The process's own; tests make their own.
ProgramSwaps& program_swaps();

// Held while the files are swapped; nothing once the game is ending.
std::optional<std::unique_lock<std::mutex>> begin_program_swap(ProgramSwaps& swaps);

// Waits for a swap under way to finish; any later one is refused.
void end_program_swaps(ProgramSwaps& swaps);

enum class PutBack : uint8_t {
    done,        // the running program is back under its own name
    failed,      // it is still the kept file; the new one keeps the name and its set
    taken_over,  // the new version had taken its set over first: nothing went back
};

struct PutBackOutcome {
    PutBack code = PutBack::failed;
    std::string kept_program;  // when failed: the running program's file name now
};

// When the new program file can't be started, or couldn't take over, the
// running one (kept aside by the update) takes its name back, then the
// files kept aside with it come back, all as the update's record says. One
// move replaces the new file, so the name never stands empty. While a
// stray start still runs the new file, Windows refuses to replace it but
// lets it be renamed: it is moved aside first, and the name stands empty
// only between the two moves. Decided under the update set's lock: a new
// version that took the set over first keeps it, and `before_moving`
// runs only once the set is this copy's.
//
// The new version gives its sign under the same lock, and a version that
// gave it keeps the set whatever its record says. A record that can't be
// read now (another program holds it) is tried again for a while; while
// it still can't be, nothing moves, and the player is told where the
// running program is.
struct PutBackHooks {
    std::function<bool()> came_up;        // the new version has given its sign
    std::function<void()> before_moving;  // ends the new program
    std::chrono::milliseconds record_retry_pause = removal_retry_pause;
};
inline constexpr int record_read_tries = 20;

PutBackOutcome put_back_old_program(ProgramSwaps& swaps, const std::string& program,
                                    const std::string& folder, const PutBackHooks& hooks = {});

}  // namespace tw
