/*
 * Builds narration text around fill, a single-pass template filler that join_and, count_text and
 * age_text use for their pieces. Numbers go through std::to_chars, whose output does not depend on
 * the locale. capitalize_first uses the Unicode helpers so that only the first character changes.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "base/unicode.h"

namespace tw {

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string out;
    out.reserve(text.size() + 32);
    size_t next = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t number = 0;
            bool has_digits = false;
            // At most five digits are read (j - i stays under 6), so "{123456}" is not a
            // placeholder and is copied as it is.
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 6) {
                number = number * 10 + static_cast<size_t>(text[j] - '0');
                has_digits = true;
                ++j;
            }
            if (j < text.size() && text[j] == '}') {
                const size_t index = has_digits ? number : next;
                if (index < args.size()) out += args[index];
                // Both explicit and plain placeholders move the cursor, so "{2} {}" uses values 2
                // and 3. A placeholder with no value also moves it, so "{} {}" with one value
                // gives that value and drops the second placeholder.
                next = index + 1;
                i = j + 1;
                continue;
            }
        }
        // A '{' that does not open a complete placeholder, and every '}', is copied as ordinary
        // text.
        out += text[i];
        ++i;
    }
    return out;
}

std::string int_text(int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string uint_text(uint64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string fixed_text(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string_view out(buffer, static_cast<size_t>(result.ptr - buffer));
    // "-0.00" reads oddly and differs from how a zero was meant.
    if (out.size() > 1 && out[0] == '-' && out.find_first_not_of("-0.") == std::string_view::npos) {
        out.remove_prefix(1);
    }
    return std::string(out);
}

std::string money_text(int64_t dollars) {
    return "$" + int_text(dollars);
}

std::string join_and(const std::vector<std::string>& items) {
    if (items.empty()) return {};
    if (items.size() == 1) return items.front();
    std::string head;
    // Every item but the last is joined with ", ", so for {"Rex", "Lady", "Scout"} the head is
    // "Rex, Lady".
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (i > 0) head += ", ";
        head += items[i];
    }
    return fill("{} and {}", {head, items.back()});
}

namespace {

// Whole numbers of a day count; out-of-range values stop at the limits.
int32_t saturating_int32(double value) {
    // NaN compares false with both limits, so it is caught first; the final cast truncates toward
    // zero, which is exact here because the callers pass floored values.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

std::string count_text(int32_t count, std::string_view one, std::string_view many) {
    // Only exactly 1 takes the singular, so the results read "0 weeks", "1 week" and "2 weeks".
    return fill("{} {}", {int_text(count), count == 1 ? one : many});
}

}  // namespace

std::string age_text(double days) {
    // The test is written as !(days >= 0) because NaN fails every comparison, so it also becomes
    // 0.
    if (!(days >= 0)) days = 0;  // negative or not a number
    if (days < 112) {
        // Whole weeks are floored: 20 days gives "2 weeks" and 111 days gives "15 weeks".
        return count_text(saturating_int32(std::floor(days / 7)), "week", "weeks");
    }
    // The small nudge keeps a quotient that lands a hair under a whole number from losing a month.
    // For example, 400 days gives 13.14, so 13 months, which becomes "1 year and 1 month".
    const int32_t months = saturating_int32(std::floor(days / 30.4375 + 0.000001));
    if (months < 12) return count_text(months, "month", "months");
    const int32_t years = months / 12;
    const int32_t rest = months % 12;
    // The word follows the year count, so anything from 12 to 23 months says "1 year".
    const std::string_view year_word = months < 24 ? "year" : "years";
    const std::string year_part = fill("{} {}", {int_text(years), year_word});
    if (rest == 0) return year_part;
    return fill("{} and {}", {year_part, count_text(rest, "month", "months")});
}

std::string capitalize_first(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    // The length is read from the lead byte alone; a stray continuation byte counts as length 1
    // and then fails the validity check below.
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // Bytes that do not start a whole character are left alone rather than
    // repaired: only the first character may change.
    if (length > text.size() || !utf8_valid(text.substr(0, length))) return std::string(text);
    const std::u32string first = utf8_decode(text.substr(0, length));
    if (first.size() != 1) return std::string(text);
    std::string out;
    out.reserve(text.size() + 4);
    // The full upper-case form may be several code points (ß becomes "SS"), so all of them are
    // appended, which is why the reserve leaves extra room.
    for (const char32_t c : full_upper(first[0]))
        utf8_append(out, c);
    out += text.substr(length);
    return out;
}

}  // namespace tw
