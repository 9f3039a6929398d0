#pragma once
// The last line of every save file, "check=" with the 64-bit FNV-1a digest
// of every byte before it, written as 16 lower-case hexadecimal digits.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/read_result.h"

namespace tw {

// Appends "check=", the digest of every byte so far, and LF.
void append_check_line(std::string& text);

inline constexpr std::string_view no_check_line_reason = "it has no check line";
inline constexpr std::string_view damaged_reason = "it was damaged";

// Every CR LF becomes LF; a CR not followed by LF stays.
std::string normalize_line_ends(std::string_view text);

// Position of the last "check=" anywhere in the text.
std::optional<size_t> find_check_line(std::string_view text);

// Normalises the line ends and checks the digest; gives the normalised text
// or "it has no check line" / "it was damaged". A text that is not valid
// UTF-8 could not be read as text at all, so it reads like an empty one.
ReadResult<std::string> verify_check_line(std::string_view text);

}  // namespace tw
