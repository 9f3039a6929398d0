/*
 * Writes "key=value" lines and finds values by key in saved text. Every lookup goes through
 * visit_key_values, which scans the lines in order. The single-value readers build their parsing
 * and fallbacks on the first match it gives.
 */
#include "save/key_values.h"

#include <cmath>

#include "base/text.h"
#include "base/unicode.h"
#include "save/number_syntax.h"

namespace tw {

void write_key_value_line(std::string& text, std::string_view key, std::string_view value) {
    text += key;
    text += '=';
    // Only the value, from here on, has its line breaks replaced; the key and "=" are appended as
    // given.
    const size_t start = text.size();
    // The reader takes only UTF-8, so bytes that aren't would cost the whole
    // file; they are repaired here instead.
    if (utf8_valid(value)) {
        text += value;
    } else {
        text += utf8_sanitize(value);
    }
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') text[i] = ' ';
    }
    text += '\n';
}

namespace {

// Hands `found` the value of each line with the key, in file order, while
// it asks for more.
template <typename Found>
void visit_key_values(std::string_view text, std::string_view key, Found found) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool has_line_feed = end != std::string_view::npos;
        // The last line may lack an LF and then runs to the end of the text. Its trailing CR is
        // kept, since a CR is dropped only when an LF follows it.
        if (!has_line_feed) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (has_line_feed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The key must be followed directly by "=", so key "pet" never matches "pets=3". "pet="
        // does match, with an empty value.
        if (line.size() > key.size() && line[key.size()] == '=' && line.starts_with(key)) {
            if (!found(line.substr(key.size() + 1))) return;
        }
        // After the last line, start reaches or passes the text's size and the loop ends, so a
        // text ending in LF yields no empty final line.
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string_view> find_key_value(std::string_view text, std::string_view key) {
    std::optional<std::string_view> first;
    visit_key_values(text, key, [&](std::string_view value) {
        first = value;
        return false;
    });
    return first;
}

std::vector<std::string_view> find_key_values(std::string_view text, std::string_view key) {
    std::vector<std::string_view> values;
    visit_key_values(text, key, [&](std::string_view value) {
        values.push_back(value);
        return true;
    });
    return values;
}

ReadResult<double> read_required_number(std::string_view text, std::string_view key,
                                        double fallback) {
    if (const std::optional<std::string_view> value = find_key_value(text, key)) {
        // Missing and unparseable values both report the key as missing. Only a parsed number that
        // isn't finite takes the fallback.
        if (const std::optional<double> v = parse_float_syntax(trim_white_space(*value))) {
            return {std::isfinite(*v) ? *v : fallback, {}};
        }
    }
    return {std::nullopt, fill("{} is missing", {key})};
}

std::optional<double> read_optional_number(std::string_view text, std::string_view key) {
    const std::optional<std::string_view> value = find_key_value(text, key);
    if (!value) return std::nullopt;
    // No isfinite filter is applied here, unlike read_required_number, so callers hold the value
    // to the range they need.
    return parse_trimmed_f64(*value);
}

bool read_flag(std::string_view text, std::string_view key, bool fallback) {
    return flag_value(find_key_value(text, key).value_or(std::string_view{}), fallback);
}

bool flag_value(std::string_view value, bool fallback) {
    // Whitespace around the digits is not stripped before parsing. "2" is set, "0" is not, and a
    // word such as "yes" gives the fallback.
    const std::optional<uint64_t> number = parse_u64_untrimmed(value);
    return number ? *number != 0 : fallback;
}

std::string_view flag_text(uint8_t flag) {
    return flag != 0 ? "1" : "0";
}

std::string_view value_or_empty(std::string_view text, std::string_view key) {
    return find_key_value(text, key).value_or(std::string_view{});
}

double optional_number(std::string_view text, std::string_view key, double fallback) {
    return read_optional_number(text, key).value_or(fallback);
}

uint64_t read_save_number(std::string_view text) {
    // A missing or unreadable number reads as 0, the number files from before save numbers carry.
    return parse_trimmed_u64(value_or_empty(text, save_number_key)).value_or(0);
}

int64_t read_whole_dollars(std::string_view text, std::string_view key) {
    const std::string_view value = value_or_empty(text, key);
    // The integer parse comes first because a double can't hold every 64-bit value exactly. Only a
    // value that isn't a plain integer falls through to the float read, so "12.9" is cut to 12 and
    // "-3.5" to -3.
    if (const std::optional<int64_t> dollars = parse_trimmed_i64(value)) return *dollars;
    return truncate_to_i64(optional_number(text, key, 0));
}

}  // namespace tw
