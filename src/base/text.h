#pragma once
// Building narration text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// Lists in plain English: "Rex", "Rex and Lady", "Rex, Lady and Scout" (no
// comma before the "and"); no items give the empty text.
std::string join_and(const std::vector<std::string>& items);

// An age in days as narration says it: "3 weeks" under 112 days, then
// "11 months", "1 year", "2 years and 8 months". Negative or not-a-number
// ages count as 0.
std::string age_text(double days);

// The text with its first character (a whole Unicode character) replaced by
// its full upper-case form; everything after it is left exactly as it was.
std::string capitalize_first(std::string_view text);

}  // namespace tw
