/*
 * Runs saves on one background thread fed by a queue under a single mutex. submit_save queues a
 * batch and starts the thread on first use. run_writer pops one batch at a time, writes it with
 * the lock released, and stores its result. wait_for_saves blocks until the queue is empty and
 * nothing is mid-write, and take_save_results hands over the stored results. The state sits behind
 * a pointer, so the thread's reference to it stays valid when the SaveWriter is moved.
 */
#include "save/save_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace tw {

struct SaveWriterState {
    std::mutex mutex;
    std::condition_variable work;  // a save queued, or the end
    std::condition_variable done;  // the queue ran empty
    std::deque<SaveBatch> queue;
    std::vector<SaveResult> results;
    // Set while a popped batch is being written: the queue is already empty then, so waiting on
    // the queue alone would return too early.
    bool writing = false;
    bool ending = false;
    std::thread thread;

    ~SaveWriterState() {
        {
            std::lock_guard lock(mutex);
            ending = true;
        }
        work.notify_one();
        if (thread.joinable()) thread.join();
    }
};

namespace {

// Writes what is queued, one save at a time, until the writer ends with
// nothing left to write.
void run_writer(SaveWriterState& state) {
    std::unique_lock lock(state.mutex);
    for (;;) {
        state.work.wait(lock, [&] { return state.ending || !state.queue.empty(); });
        // With ending set, this return comes only once the queue is empty, so the destructor's
        // join waits until every queued save is written.
        if (state.queue.empty()) return;
        SaveBatch batch = std::move(state.queue.front());
        state.queue.pop_front();
        state.writing = true;
        lock.unlock();
        SaveResult result{batch.kind, write_save_files(batch), {}, {}};
        if (batch.kind == SaveKind::game && !result.failure) {
            result.given_up_gone = given_up_files_gone(batch);
            result.past_lines_written = past_lines_written(batch);
        }
        lock.lock();
        state.writing = false;
        state.results.push_back(std::move(result));
        if (state.queue.empty()) state.done.notify_all();
    }
}

}  // namespace

// Defaulted here, where SaveWriterState is complete, since the unique_ptr's destructor needs the
// full type.
SaveWriter::SaveWriter() = default;
SaveWriter::SaveWriter(SaveWriter&&) noexcept = default;
SaveWriter& SaveWriter::operator=(SaveWriter&&) noexcept = default;
SaveWriter::~SaveWriter() = default;

void submit_save(SaveWriter& writer, SaveBatch batch) {
    if (!writer.state) writer.state = std::make_unique<SaveWriterState>();
    SaveWriterState& state = *writer.state;
    {
        std::lock_guard lock(state.mutex);
        state.queue.push_back(std::move(batch));
        if (!state.thread.joinable()) state.thread = std::thread(run_writer, std::ref(state));
    }
    state.work.notify_one();
}

void wait_for_saves(SaveWriter& writer) {
    if (!writer.state) return;
    SaveWriterState& state = *writer.state;
    std::unique_lock lock(state.mutex);
    state.done.wait(lock, [&] { return state.queue.empty() && !state.writing; });
}

std::vector<SaveResult> take_save_results(SaveWriter& writer) {
    if (!writer.state) return {};
    std::lock_guard lock(writer.state->mutex);
    return std::exchange(writer.state->results, {});
}

// Its result is returned here and not added to the results list, and no given-up or past-line
// lists are gathered for it.
std::optional<SaveFailure> save_and_wait(SaveWriter& writer, const SaveBatch& batch) {
    wait_for_saves(writer);
    return write_save_files(batch);
}

}  // namespace tw
