#pragma once
// The updater's slow work runs on threads of its own, each handing back one
// result. The window thread looks for it without waiting; a job whose
// receiver is gone just drops its result.
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace tw {

template <typename T>
struct JobChannel {
    std::mutex lock;
    std::optional<T> result;
};

template <typename T>
struct JobReceiver {
    std::shared_ptr<JobChannel<T>> channel;

    // The result once it has arrived; nothing while the job still runs.
    std::optional<T> take() {
        std::lock_guard<std::mutex> held(channel->lock);
        return std::exchange(channel->result, std::nullopt);
    }
};

// Runs `work` (returning a T) on a new thread; nothing when no thread could
// be started.
template <typename T, typename Work>
std::optional<JobReceiver<T>> start_job(Work work) {
    auto channel = std::make_shared<JobChannel<T>>();
    try {
        std::thread([channel, work = std::move(work)]() mutable {
            T result = work();
            std::lock_guard<std::mutex> held(channel->lock);
            channel->result = std::move(result);
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return JobReceiver<T>{std::move(channel)};
}

}  // namespace tw
