/*
 * Converts text between the game's UTF-8 and Windows' UTF-16 with the system converters, and
 * builds readable text for a Windows error code on top of those conversions.
 */
#include "base/utf16_win32.h"

#include <windows.h>

#include <climits>

#include "base/system_text.h"

namespace tw {

std::wstring to_utf16(std::string_view text) {
    // Empty input, or input longer than the int the converter takes, gives an empty string, as
    // does a conversion that fails below.
    if (text.empty() || text.size() > INT_MAX) return {};
    int size = static_cast<int>(text.size());
    // The first call, with no buffer, only measures how many UTF-16 units the text needs, so the
    // second call fills a string of exactly that size.
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string from_utf16(std::wstring_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    int size = static_cast<int>(text.size());
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string windows_error_text(unsigned long code, std::string_view name) {
    wchar_t* buffer = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the message and store its pointer through &buffer,
    // hence the cast; IGNORE_INSERTS leaves placeholders such as %1 in the text for
    // speakable_system_text.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer) {
        text = speakable_system_text(from_utf16(std::wstring_view(buffer, length)), name);
    }
    if (buffer) LocalFree(buffer);
    // A code with no system message, or one that converts to nothing, still names its number, e.g.
    // code 123 gives "Windows error 123".
    if (text.empty()) text = "Windows error " + std::to_string(code);
    return text;
}

}  // namespace tw
