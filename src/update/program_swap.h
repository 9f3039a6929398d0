#pragma once
// Putting a new program file in place takes two renames (the running one to
// ".old", the new one into its place). A game that ended between them would
// leave no program file to start, so the end of the game waits for a swap
// that has begun, and none begins after it.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/closing_gate.h"

namespace tw {

// Where the running program file goes while the new one takes its name.
std::string old_file_path(std::string_view program);

// Where a new program file that couldn't take over goes when the old one
// takes its name back, until nothing runs it.
std::string failed_file_path(std::string_view program);

// Held for the whole of a swap; closed as the game ends.
using ProgramSwaps = ClosingGate<std::mutex>;

// The process's own; tests make their own.
ProgramSwaps& program_swaps();

// Held while the files are swapped; nothing once the game is ending.
std::optional<std::unique_lock<std::mutex>> begin_program_swap(ProgramSwaps& swaps);

// Waits for a swap under way to finish; any later one is refused.
void end_program_swaps(ProgramSwaps& swaps);

enum class PutBack : uint8_t {
    done,    // the running program is back under its own name
    failed,  // it is still the ".old" file; the new one keeps the name
};

// When the new program file can't be started, or couldn't take over, the
// running one (now the ".old" file) takes its name back, then the files
// kept aside in its folder come back. One move replaces the new file, so
// the name never stands empty. While a stray start still runs the new file,
// Windows refuses to replace it but lets it be renamed: it is moved aside
// first, and the name stands empty only between the two moves.
PutBack put_back_old_program(ProgramSwaps& swaps, const std::string& program,
                             const std::string& folder);

}  // namespace tw
