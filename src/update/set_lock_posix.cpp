#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "update/set_lock.h"

namespace tw {

// A lock on the folder itself: no file of its own in the player's folder.
UpdateSetLock lock_update_set(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return {};
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(descriptor);
            return {};
        }
    }
    return UpdateSetLock(descriptor);
}

UpdateSetLock::~UpdateSetLock() {
    if (handle >= 0) ::close(static_cast<int>(handle));
}

}  // namespace tw
