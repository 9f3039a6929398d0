#include "update/program_swap.h"

#include "base/files.h"
#include "update/kept_aside.h"

namespace tw {

std::string old_file_path(std::string_view program) {
    return std::string(program) + ".old";
}

std::string failed_file_path(std::string_view program) {
    return std::string(program) + ".failed";
}

ProgramSwaps& program_swaps() {
    static ProgramSwaps swaps;
    return swaps;
}

std::optional<std::unique_lock<std::mutex>> begin_program_swap(ProgramSwaps& swaps) {
    return pass_gate<std::unique_lock>(swaps);
}

void end_program_swaps(ProgramSwaps& swaps) {
    close_gate(swaps);
}

namespace {

bool old_program_back(const std::string& program) {
    const std::string old = old_file_path(program);
    if (!rename_file(old, program)) return true;
    const std::string set_aside = failed_file_path(program);
    (void)remove_file(set_aside);
    if (rename_file(program, set_aside)) return false;
    if (!rename_file(old, program)) return true;
    (void)rename_file(set_aside, program);
    return false;
}

}  // namespace

PutBack put_back_old_program(ProgramSwaps& swaps, const std::string& program,
                             const std::string& folder) {
    const auto swapping = begin_program_swap(swaps);
    if (!swapping || !old_program_back(program)) return PutBack::failed;
    put_back_kept(folder);
    return PutBack::done;
}

}  // namespace tw
