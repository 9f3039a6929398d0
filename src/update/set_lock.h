#pragma once
// The old copy of the game, waiting for a new version to come up, and the new
// copy run side by side for a while. Whichever of them acts on the update's
// set (puts it in, puts it back, takes it over for the new version) holds
// this while it reads the record and acts on what it says, so the other
// waits and then reads what was decided: never a set half put back and half
// deleted. One lock per program folder, across processes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct UpdateSetLock {
    intptr_t handle = -1;  // a mutex handle or a descriptor; -1 when none could be had

    UpdateSetLock() = default;
    explicit UpdateSetLock(intptr_t held) : handle(held) {}
    UpdateSetLock(UpdateSetLock&& other) noexcept : handle(other.handle) { other.handle = -1; }
    UpdateSetLock(const UpdateSetLock&) = delete;
    UpdateSetLock& operator=(const UpdateSetLock&) = delete;
    UpdateSetLock& operator=(UpdateSetLock&&) = delete;
    ~UpdateSetLock();
};

// Waits for the lock of the folder. When none can be made at all the caller
// goes on without: only copies of this game ever take it.
UpdateSetLock lock_update_set(const std::string& folder);

// "Local\Tailwick-", the folder's hash as the single-copy mutex has it, and
// "-update-set".
std::string update_set_lock_name(std::string_view folder);

}  // namespace tw
