#include "update/program_swap.h"

#include <thread>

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
    return pass_gate<std::unique_lock>(swaps.gate);
}

void end_program_swaps(ProgramSwaps& swaps) {
    close_gate(swaps.gate);
}

namespace {

enum class Settled : uint8_t { now, read_again };

// What is decided under the lock, once the record has been looked at.
Settled settle_put_back(const ProgramSwaps& swaps, bool swapping, const std::string& folder,
                        const std::string& record_file, FoundRecord& found, bool last_try,
                        const PutBackHooks& hooks, PutBackOutcome& outcome) {
    if (found.found == RecordFound::unreadable) {
        // Leaving, there is no time to wait for it.
        if (swapping && !last_try) return Settled::read_again;
        // Nothing moves by a record that can't be read: the new program
        // keeps the name, and the player learns where this one is.
        if (swapping && hooks.before_moving) hooks.before_moving();
        outcome = {PutBack::failed, swaps.kept_program};
        return Settled::now;
    }
    if (found.found != RecordFound::ours || !has_set(found.record)) {
        outcome = {PutBack::taken_over, {}};
        return Settled::now;
    }
    UpdateRecord& record = found.record;
    outcome = {PutBack::failed, record.kept_program};
    if (!swapping) return Settled::now;
    if (hooks.before_moving) hooks.before_moving();
    if (put_set_back(folder, record_file, record, true) != SetBack::program_stays_new) {
        outcome = {PutBack::done, {}};
    }
    return Settled::now;
}

}  // namespace

PutBackOutcome put_back_old_program(ProgramSwaps& swaps, const std::string& program,
                                    const std::string& folder, const PutBackHooks& hooks) {
    const auto swapping = begin_program_swap(swaps);
    const std::string record_file = record_path(program);
    PutBackOutcome outcome;
    for (int attempt = 1;; ++attempt) {
        {
            // Let go between tries: a new version coming up meanwhile
            // takes the set over and gives its sign.
            const UpdateSetLock lock = lock_update_set(folder);
            if (hooks.came_up && hooks.came_up()) return {PutBack::taken_over, {}};
            FoundRecord found = read_record(record_file);
            if (settle_put_back(swaps, swapping.has_value(), folder, record_file, found,
                                attempt >= record_read_tries, hooks, outcome) == Settled::now) {
                return outcome;
            }
        }
        std::this_thread::sleep_for(hooks.record_retry_pause);
    }
}

}  // namespace tw
