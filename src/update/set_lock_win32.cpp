#include <windows.h>

#include "base/utf16_win32.h"
#include "update/set_lock.h"

namespace tw {

UpdateSetLock lock_update_set(const std::string& folder) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, to_utf16(update_set_lock_name(folder)).c_str());
    if (!mutex) return {};
    // A copy that ended while it held the lock leaves it abandoned: taken all the same.
    const DWORD waited = WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return {};
    }
    return UpdateSetLock(reinterpret_cast<intptr_t>(mutex));
}

UpdateSetLock::~UpdateSetLock() {
    if (handle == -1) return;
    HANDLE mutex = reinterpret_cast<HANDLE>(handle);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

}  // namespace tw
