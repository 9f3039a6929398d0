/*
 * Turns the number text of save files into integers and doubles under a strict syntax, and turns
 * doubles back into fixed-point text. Every integer parser ends in parse_unsigned, which rejects
 * any value above the maximum it is given, so the narrowing casts after it never change a value.
 * The trimmed variants strip white space with trim_white_space first, while the others take the
 * text exactly as given. Float text is checked here before std::from_chars reads it, results out
 * of range become zero or infinity, and the f64 and f32 wrappers reject anything that isn't
 * finite.
 */
#include "save/number_syntax.h"

#include <charconv>
#include <cmath>

#include "base/unicode.h"

namespace tw {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Digits only, with an optional "+", no larger than `max`.
std::optional<uint64_t> parse_unsigned(std::string_view text, uint64_t max) {
    // Only one "+" is removed, so "++5" fails at the digit test. "+" alone and empty text both
    // give nullopt.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (!is_digit(c)) return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // value * 10 + digit stays within max exactly when value <= (max - digit) / 10, and this
        // form can't overflow. With max 255 and value 25, digit 5 passes (250 / 10 = 25) and gives
        // 255, while digit 6 fails (249 / 10 = 24).
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Only ASCII letters are folded, whatever the locale.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::optional<uint64_t> parse_u64_untrimmed(std::string_view text) {
    return parse_unsigned(text, UINT64_MAX);
}

std::optional<uint64_t> parse_trimmed_u64(std::string_view text) {
    return parse_unsigned(trim_white_space(text), UINT64_MAX);
}

std::optional<uint64_t> parse_trimmed_unsigned(std::string_view text, uint64_t max) {
    return parse_unsigned(trim_white_space(text), max);
}

// parse_unsigned already bounded the value by UINT32_MAX, so the cast keeps it unchanged.
std::optional<uint32_t> parse_trimmed_u32(std::string_view text) {
    if (auto v = parse_unsigned(trim_white_space(text), UINT32_MAX))
        return static_cast<uint32_t>(*v);
    return std::nullopt;
}

std::optional<uint16_t> parse_trimmed_u16(std::string_view text) {
    if (auto v = parse_unsigned(trim_white_space(text), UINT16_MAX))
        return static_cast<uint16_t>(*v);
    return std::nullopt;
}

std::optional<uint8_t> parse_trimmed_u8(std::string_view text) {
    if (auto v = parse_unsigned(trim_white_space(text), UINT8_MAX)) return static_cast<uint8_t>(*v);
    return std::nullopt;
}

std::optional<int64_t> parse_trimmed_i64(std::string_view text) {
    text = trim_white_space(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The magnitude of the lowest value is one more than the highest.
    const uint64_t limit = negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX};
    // parse_unsigned would take another "+", so "-+5" and "++5" must be rejected here.
    if (text.empty() || text[0] == '+') return std::nullopt;
    const std::optional<uint64_t> magnitude = parse_unsigned(text, limit);
    if (!magnitude) return std::nullopt;
    if (!negative) return static_cast<int64_t>(*magnitude);
    // Negating 2^63 as int64_t would overflow, so the lowest value is returned directly.
    if (*magnitude == uint64_t{1} << 63) return INT64_MIN;
    return -static_cast<int64_t>(*magnitude);
}

std::optional<double> parse_float_syntax(std::string_view text) {
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    const double infinity = negative ? -HUGE_VAL : HUGE_VAL;
    if (equals_ignoring_ascii_case(body, "inf") || equals_ignoring_ascii_case(body, "infinity")) {
        return infinity;
    }
    // Any sign is dropped, so "-nan" also gives NaN.
    if (equals_ignoring_ascii_case(body, "nan")) return std::nan("");

    // Check the syntax ourselves: std::from_chars also takes forms the save
    // files never allowed (hexadecimal, "nan(...)"), and no leading "+".
    size_t i = 0;
    size_t digits = 0;
    // Decimal exponent of the first significant digit, to tell an overflow
    // from an underflow when from_chars reports the value out of range.
    int64_t magnitude = 0;
    bool seen_significant = false;
    while (i < body.size() && is_digit(body[i])) {
        if (body[i] != '0') seen_significant = true;
        // magnitude ends as the power of ten just above the first significant digit. "123.4" gives
        // 3, and "0.005" gives -2, since each leading fraction zero lowers it by one.
        if (seen_significant) ++magnitude;
        ++i;
        ++digits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_digit(body[i])) {
            if (!seen_significant) {
                if (body[i] != '0')
                    seen_significant = true;
                else
                    --magnitude;
            }
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            exponent_negative = body[i] == '-';
            ++i;
        }
        size_t exponent_digits = 0;
        while (i < body.size() && is_digit(body[i])) {
            // Once exponent reaches 100000 it stops growing, so a long run of exponent digits
            // can't overflow it, and the sign of magnitude + exponent still comes out right.
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
            ++i;
            ++exponent_digits;
        }
        if (exponent_digits == 0) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    // Trailing text such as "1.5x" or "1e5 " is rejected, because these parsers do no trimming of
    // their own.
    if (i != body.size()) return std::nullopt;
    // An all-zero mantissa keeps its sign without calling from_chars, so "-0e99999" gives -0.0.
    if (!seen_significant) return negative ? -0.0 : 0.0;

    double value = 0;
    // The sign was stripped from body and is applied at the end.
    const auto result =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (result.ptr != body.data() + body.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero, too large to infinity.
        if (magnitude + exponent < 0) return negative ? -0.0 : 0.0;
        return infinity;
    }
    if (result.ec != std::errc{}) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> parse_float32_syntax(std::string_view text) {
    const std::optional<double> value = parse_float_syntax(text);
    // Half a unit above the largest float and beyond rounds to infinity.
    if (value && std::isfinite(*value) && std::fabs(*value) >= 0x1.ffffffp+127) {
        return *value < 0 ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

std::optional<double> parse_f64(std::string_view text) {
    const std::optional<double> value = parse_float_syntax(text);
    // parse_float_syntax returns "inf", "nan" and overflows such as "1e400", but here they all
    // give nullopt.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> parse_f32(std::string_view text) {
    const std::optional<double> value = parse_float32_syntax(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> parse_trimmed_f64(std::string_view text) {
    return parse_f64(trim_white_space(text));
}

std::optional<double> parse_trimmed_f32(std::string_view text) {
    return parse_f32(trim_white_space(text));
}

int64_t truncate_to_i64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double above INT64_MAX, and -2^63 converts exactly. Other values truncate
    // toward zero, so -2.7 gives -2, and NaN gives 0.
    if (value >= 0x1p63) return INT64_MAX;
    if (value < -0x1p63) return INT64_MIN;
    return static_cast<int64_t>(value);
}

std::string format_fixed(double value, int decimals) {
    // These spellings are ones parse_float_syntax accepts, whatever the letter case.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The widest double in fixed notation has 309 digits before the point.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace tw
