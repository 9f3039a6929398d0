#include "update/program_swap.h"

#include "base/files.h"

namespace tw {

std::string old_file_path(std::string_view program) {
    return std::string(program) + ".old";
}

ProgramSwaps& program_swaps() {
    static ProgramSwaps swaps;
    return swaps;
}

std::optional<std::unique_lock<std::mutex>> begin_program_swap(ProgramSwaps& swaps) {
    return pass_gate<std::unique_lock>(swaps);
}

void end_program_swaps(ProgramSwaps& swaps) { close_gate(swaps); }

PutBack put_back_old_program(ProgramSwaps& swaps, const std::string& program) {
    const auto swapping = begin_program_swap(swaps);
    if (!swapping || rename_file(old_file_path(program), program)) return PutBack::failed;
    return PutBack::done;
}

}  // namespace tw
