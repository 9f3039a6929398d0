// Stands in for the system's curl.exe in the end-to-end tests: answers the
// game's website addresses from the files in C:\tailwick-site, with curl's
// exit codes, and writes its arguments to curl.log there (one line per run,
// tab-separated). A file "slow" there holds every answer back until the test
// removes it (or the game gives up on curl); a file "hang" makes it never
// answer (ten minutes are only a backstop); a file "download.php.off" makes
// the download page fail. Every run holds the mutex "Local\tailwick-curl-runs"
// for as long as it runs, however it ends, so a test can ask whether a curl
// still runs (twdrive named).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const std::wstring site = L"C:\\tailwick-site\\";
const std::wstring base = L"https://tailwick.example/";
constexpr int http_error_exit = 22;  // what curl -f ends with on an error status

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int hex_digit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// The percent-encoded UTF-8 name as a UTF-16 file name.
std::wstring decode(const std::wstring& encoded) {
    std::string bytes;
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == L'%' && i + 2 < encoded.size() && hex_digit(encoded[i + 1]) >= 0 &&
            hex_digit(encoded[i + 2]) >= 0) {
            bytes.push_back(
                static_cast<char>(hex_digit(encoded[i + 1]) * 16 + hex_digit(encoded[i + 2])));
            i += 2;
        } else {
            bytes.push_back(static_cast<char>(encoded[i]));
        }
    }
    std::wstring name(bytes.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                           name.data(), static_cast<int>(name.size()));
    name.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return name;
}

// The arguments as one UTF-8 line.
void log_arguments(int count, wchar_t** arguments) {
    std::wstring line;
    for (int i = 1; i < count; ++i)
        line += (i > 1 ? L"\t" : L"") + std::wstring(arguments[i]);
    line += L"\n";
    std::string utf8(line.size() * 3, '\0');
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, nullptr);
    FILE* log = _wfopen((site + L"curl.log").c_str(), L"ab");
    if (!log) return;
    fwrite(utf8.data(), 1, length > 0 ? static_cast<size_t>(length) : 0, log);
    fclose(log);
}

int hang() {
    Sleep(10 * 60 * 1000);
    return 28;  // curl's time-out
}

int serve(const std::wstring& name) {
    FILE* file = _wfopen((site + name).c_str(), L"rb");
    if (!file) return http_error_exit;
    _setmode(_fileno(stdout), _O_BINARY);
    char buffer[65536];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        fwrite(buffer, 1, got, stdout);
    fclose(file);
    return 0;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    // Kept open until the process ends, ended from outside or not.
    CreateMutexW(nullptr, FALSE, L"Local\\tailwick-curl-runs");
    log_arguments(count, arguments);
    if (count < 2) return 2;
    // The test takes the file away once it has seen what it waits for, however
    // long that takes on a busy machine; ten minutes is only a backstop.
    for (int waited = 0; waited < 6000 && exists(site + L"slow"); ++waited)
        Sleep(100);
    if (exists(site + L"hang")) return hang();
    const std::wstring address = arguments[count - 1];
    if (address.rfind(base, 0) != 0) return 6;  // couldn't resolve the host
    const std::wstring path = address.substr(base.size());
    const std::wstring page = L"download.php?f=";
    if (path.rfind(page, 0) == 0) {
        if (exists(site + L"download.php.off")) return http_error_exit;
        const size_t end = path.find(L'&');
        return serve(decode(path.substr(page.size(), end - page.size())));
    }
    return serve(decode(path));
}
