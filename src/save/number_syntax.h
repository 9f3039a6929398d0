#pragma once
// How numbers are written in the save files and read back from them. A
// number that is not finite (nan, inf, or too large for its width) counts as
// unreadable everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Unsigned integers: an optional "+", then ASCII digits only, fitting the
// width. Signed: an optional "+" or "-". Nothing may stand around the digits
// except in the trimmed forms.
std::optional<uint64_t> parse_u64_untrimmed(std::string_view text);
std::optional<uint64_t> parse_trimmed_u64(std::string_view text);
// No larger than `max`.
std::optional<uint64_t> parse_trimmed_unsigned(std::string_view text, uint64_t max);
std::optional<uint32_t> parse_trimmed_u32(std::string_view text);
std::optional<uint16_t> parse_trimmed_u16(std::string_view text);
std::optional<uint8_t> parse_trimmed_u8(std::string_view text);
std::optional<int64_t> parse_trimmed_i64(std::string_view text);

// Floats: an optional sign, digits with an optional "." and fraction (at
// least one digit), an optional exponent; correctly rounded. The words inf,
// infinity and nan are valid syntax but never a usable number, so they read
// as nothing, as does a value too large for the width. A value too small for
// the width reads as zero. The f32 forms check the 32-bit range but return
// the value as read at 64 bits, since the game keeps such fields as double.
std::optional<double> parse_f64(std::string_view text);
// The float syntax alone, untrimmed: the words and a value past the width's
// range give an infinity or NaN, for the few readers that treat a number that
// isn't finite differently from text that isn't a number at all.
std::optional<double> parse_float_syntax(std::string_view text);
std::optional<double> parse_float32_syntax(std::string_view text);
std::optional<double> parse_f32(std::string_view text);
std::optional<double> parse_trimmed_f64(std::string_view text);
std::optional<double> parse_trimmed_f32(std::string_view text);

// Cut toward zero and held to the 64-bit range; NaN gives 0.
int64_t truncate_to_i64(double value);

// Fixed notation with exactly `decimals` digits after the point (none and no
// point for 0). NaN is written "NaN", an infinity "inf" or "-inf"; readers
// take both as unreadable and use the key's fallback.
std::string format_fixed(double value, int decimals);

}  // namespace tw
