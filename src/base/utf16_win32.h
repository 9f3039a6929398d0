#pragma once
// The one place where the game's UTF-8 text meets Windows' UTF-16.
#include <string>
#include <string_view>

namespace tw {

// Invalid UTF-8 comes out as U+FFFD rather than being dropped.
std::wstring to_utf16(std::string_view text);

// Unpaired surrogates come out as U+FFFD.
std::string from_utf16(std::wstring_view text);

// The system's own description of a Windows error code, as it may be spoken
// (see speakable_system_text): its "%1" names the file `name`.
std::string windows_error_text(unsigned long code, std::string_view name = {});

}  // namespace tw
