// Stands in for a new version that can't run on the player's Windows (one
// that wants a library or an entry point the system lacks) in the updater's
// end-to-end tests: it ends without a window. It marks in C:\tailwick-site
// that it runs, one mark per start ("new-version.started"), and holds the mutex
// "Local\tailwick-new-version-runs" for as long as it runs, however it ends,
// so a test can ask whether it still does (twdrive named). While a file
// "hold" is there it waits for the test to take it away, so a test can act
// while the game waits for it. Ten minutes is only a backstop.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const std::wstring site = L"C:\\tailwick-site\\";

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void mark_started() {
    FILE* file = _wfopen((site + L"new-version.started").c_str(), L"ab");
    if (!file) return;
    std::fputs("1", file);
    fclose(file);
}

// Until "hold" is gone, woken by any change in the folder; a change missed
// is caught by the next wake, a second later at the most.
void wait_while_held() {
    const ULONGLONG backstop = GetTickCount64() + 10 * 60 * 1000;
    HANDLE change = FindFirstChangeNotificationW(site.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    while (exists(site + L"hold") && GetTickCount64() < backstop) {
        if (change == INVALID_HANDLE_VALUE) {
            WaitForSingleObject(GetCurrentProcess(), 1000);
            continue;
        }
        WaitForSingleObject(change, 1000);
        FindNextChangeNotification(change);
    }
    if (change != INVALID_HANDLE_VALUE) FindCloseChangeNotification(change);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Kept open until the process ends, ended from outside or not.
    CreateMutexW(nullptr, FALSE, L"Local\\tailwick-new-version-runs");
    mark_started();
    wait_while_held();
    return 1;
}
