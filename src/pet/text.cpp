/*
 * Text helpers for narration and save files. `fill` expands brace placeholders in one
 * left-to-right pass, the number helpers use `std::to_chars` so output does not depend on locale,
 * and `money_text` builds on `int_text`.
 */
#include "pet/text.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tw {

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string out;
    out.reserve(text.size() + 32);
    size_t next = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            // At most five digits are read after the brace because the loop stops once j is six
            // past it. So "{123456}" does not end in '}' and is copied out literally.
            size_t j = i + 1;
            size_t number = 0;
            bool has_digits = false;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 6) {
                number = number * 10 + static_cast<size_t>(text[j] - '0');
                has_digits = true;
                ++j;
            }
            if (j < text.size() && text[j] == '}') {
                const size_t index = has_digits ? number : next;
                if (index < args.size()) out += args[index];
                // `next` follows the last index used, even one past the values. So with values {a,
                // b}, "{1}{}{}" gives "b" and then two empty texts.
                next = index + 1;
                i = j + 1;
                continue;
            }
        }
        // A brace that does not open a complete placeholder, such as a lone "{" or "{x}", lands
        // here and is copied character by character.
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
    // Fixed notation of a double near 1e308 needs over 300 digits before the point, so the buffer
    // holds the widest finite value plus the decimals.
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

std::string money_text(int64_t dollars) { return "$" + int_text(dollars); }

}  // namespace tw
