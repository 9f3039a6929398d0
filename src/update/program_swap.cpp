#include "update/program_swap.h"

namespace tw {

ProgramSwaps& program_swaps() {
    static ProgramSwaps swaps;
    return swaps;
}

std::optional<std::unique_lock<std::mutex>> begin_program_swap(ProgramSwaps& swaps) {
    std::unique_lock<std::mutex> held(swaps.lock);
    if (swaps.ending) return std::nullopt;
    return held;
}

void end_program_swaps(ProgramSwaps& swaps) {
    const std::lock_guard<std::mutex> held(swaps.lock);
    swaps.ending = true;
}

}  // namespace tw
