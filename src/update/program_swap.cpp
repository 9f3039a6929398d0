#include "update/program_swap.h"

#include "base/files.h"
#include "update/kept_aside.h"
#include "update/set_lock.h"
#include "update/update_record.h"

namespace tw {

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

PutBackOutcome put_back_old_program(ProgramSwaps& swaps, const std::string& program,
                                    const std::string& folder,
                                    const std::function<void()>& before_moving) {
    const auto swapping = begin_program_swap(swaps);
    const UpdateSetLock lock = lock_update_set(folder);
    const std::string record_file = record_path(program);
    FoundRecord found = read_record(record_file);
    if (found.found != RecordFound::ours || !has_set(found.record)) return {PutBack::taken_over, {}};
    UpdateRecord& record = found.record;
    if (!swapping) return {PutBack::failed, record.kept_program};
    if (before_moving) before_moving();
    if (put_set_back(folder, record_file, record, true) == SetBack::program_stays_new) {
        return {PutBack::failed, record.kept_program};
    }
    return {PutBack::done, {}};
}

}  // namespace tw
