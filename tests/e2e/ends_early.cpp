// Stands in for a new version that can't run on the player's Windows (one
// that wants a library or an entry point the system lacks) in the updater's
// end-to-end tests: it ends without a window. It marks in C:\tailwick-site
// that it runs ("new-version.started"); while a file "hold" is there it
// waits for the test to take it away, counting up in "new-version.alive"
// every tenth of a second, so a test can act while the game waits for it.
// Ten minutes is only a backstop.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const std::wstring site = L"C:\\tailwick-site\\";

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void write(const std::wstring& name, int number) {
    FILE* file = _wfopen((site + name).c_str(), L"wb");
    if (!file) return;
    std::fprintf(file, "%d", number);
    fclose(file);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    write(L"new-version.started", 1);
    for (int beat = 0; beat < 6000 && exists(site + L"hold"); ++beat) {
        write(L"new-version.alive", beat);
        Sleep(100);
    }
    return 1;
}
