#pragma once
// The system's own texts for its errors, made fit to be spoken.
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

// In characters; far beyond any real message, short enough to hear out.
inline constexpr size_t system_text_limit = 512;

// Asked for without its inserts, a system text keeps holes like "%1" or
// "%2!s!" ("Bad EXE format for %1."). "%1" becomes `name` (the file's name)
// when there is one; every other hole is left out with the space beside it.
// The line break the text ends with goes, and it is cut to
// `system_text_limit` characters. The name is never scanned again.
std::string speakable_system_text(std::string_view text, std::string_view name);

// A system text the line goes on after with a full stop of its own (as in
// "({reason}). Exit or ..."): without the full stops it ends in, so the
// line has one.
std::string_view without_full_stop(std::string_view text);

}  // namespace tw
