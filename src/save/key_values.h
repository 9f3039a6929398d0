#pragma once
// The save files' lines after the header: one "key=value" line per stored
// field. Here are the line writer, the key lookup and the forgiving readers
// of single values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/read_result.h"

namespace tw {

// Appends the key, "=", the value and LF. LF and CR inside the value become
// spaces: a line can never break, and the check line still verifies after
// CR LF line ends are turned back into LF. Bytes that aren't UTF-8 become
// U+FFFD, since a reader refuses such a file.
void write_key_value_line(std::string& text, std::string_view key, std::string_view value);

// The value of the first line that starts with the key and "=", exactly as
// stored; a CR just before the line's LF is not part of it.
std::optional<std::string_view> find_key_value(std::string_view text, std::string_view key);

// The values of every line with the key, in file order, for a key a file
// may hold more than once; each as find_key_value gives the first.
std::vector<std::string_view> find_key_values(std::string_view text, std::string_view key);

// Trimmed float at 64 bits; absent or not a number gives "{key} is missing".
// A number that isn't finite gives the fallback instead: the file stays
// readable, and the field takes the value a new pet would have.
ReadResult<double> read_required_number(std::string_view text, std::string_view key,
                                        double fallback);
std::optional<double> read_optional_number(std::string_view text, std::string_view key);
// Flags: a value that is a whole number (untrimmed) is set when it isn't 0;
// anything else, and an absent key, gives the fallback. Written as 0 or 1.
bool read_flag(std::string_view text, std::string_view key, bool fallback = false);
bool flag_value(std::string_view value, bool fallback = false);
std::string_view flag_text(uint8_t flag);

// Every file of one save carries the same number under this key, its last;
// files written before there were save numbers read as 0, which fits any
// save.
inline constexpr std::string_view save_number_key = "save_number";
uint64_t read_save_number(std::string_view text);

// A key's value, or the empty text when the key is missing.
std::string_view value_or_empty(std::string_view text, std::string_view key);

// A key's number, or the fallback when it is missing or unreadable.
double optional_number(std::string_view text, std::string_view key, double fallback);

// Whole dollars, read exactly as a 64-bit integer; a number with a fraction
// is cut toward zero and held to the 64-bit range; anything else is 0.
int64_t read_whole_dollars(std::string_view text, std::string_view key);

}  // namespace tw
