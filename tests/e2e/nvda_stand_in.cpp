// A stand-in for the screen reader's controller library, copied beside
// Tailwick.exe by the end-to-end tests. It says the screen reader runs and
// writes every speak and cancel call, in order, one line per call, to the
// file named by TAILWICK_SPEECH_LOG or else to "speech.log" beside itself:
//   speak<TAB>text   (UTF-8; backslash, line feed, carriage return and tab
//                     written as \\, \n, \r and \t so each call stays one line)
//   cancel
#include <windows.h>

#include <string>

namespace {

HMODULE self_module() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&self_module), &module);
    return module;
}

std::wstring log_path() {
    std::wstring named(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"TAILWICK_SPEECH_LOG", named.data(), 32768);
    if (length > 0 && length < 32768) return named.substr(0, length);
    std::wstring folder(32768, L'\0');
    folder.resize(GetModuleFileNameW(self_module(), folder.data(), 32768));
    const size_t slash = folder.find_last_of(L"\\/");
    folder.resize(slash == std::wstring::npos ? 0 : slash + 1);
    return folder + L"speech.log";
}

void append_line(const std::string& line) {
    const std::wstring path = log_path();
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string escaped_utf8(const wchar_t* text) {
    std::string utf8;
    if (text && *text) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (size > 1) {
            utf8.resize(static_cast<size_t>(size));
            WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
            utf8.resize(static_cast<size_t>(size - 1));
        }
    }
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

extern "C" {

__declspec(dllexport) unsigned long __stdcall nvdaController_testIfRunning() {
    return 0;
}

__declspec(dllexport) unsigned long __stdcall nvdaController_speakText(const wchar_t* text) {
    append_line("speak\t" + escaped_utf8(text));
    return 0;
}

__declspec(dllexport) unsigned long __stdcall nvdaController_cancelSpeech() {
    append_line("cancel");
    return 0;
}

}  // extern "C"
