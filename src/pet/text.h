#pragma once
// Building narration text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tw {

// Fills a template in one pass: "{}" takes the next value, "{N}" takes value
// N, and after an explicit "{N}" a following "{}" takes N + 1. Inserted text
// is never scanned again, so a pet named "{}{1}" comes out as itself. A
// placeholder with no value left is dropped; any other brace is kept.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

// Numbers as narration and the save files write them: the same bytes on
// every platform.
std::string int_text(int64_t value);
std::string uint_text(uint64_t value);
// Fixed notation with the given number of decimals ("3.50"); non-finite
// numbers come out as "0" with those decimals.
std::string fixed_text(double value, int decimals);
// "$" and the whole number of dollars.
std::string money_text(int64_t dollars);

}  // namespace tw
