/*
 * Checks the save code's number readers and its fixed-decimal writer against tables of input text
 * and expected results. The integer readers trim outer blanks, except parse_u64_untrimmed, and
 * take at most one sign. parse_f64 and parse_f32 read untrimmed text and refuse any value that is
 * not finite, while parse_float_syntax and parse_float32_syntax also accept infinities and NaN.
 * format_fixed is checked for rounding from the exact binary value and for how it writes NaN and
 * the infinities.
 */
#include "save/number_syntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace tw {
namespace {

// Each row gives the expected unsigned and signed result for one text, with std::nullopt meaning
// refused. The unsigned reader refuses any minus sign, even in "-0". Both readers refuse inner
// blanks, a second sign, decimals, hex and digits outside ASCII.
TEST(NumberSyntax, UnsignedAndSignedIntegerSyntax) {
    struct Case {
        std::string_view text;
        std::optional<uint64_t> u64;
        std::optional<int64_t> i64;
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"+7", 7, 7},
        {" 42 ", 42, 42},
        {"-3", std::nullopt, -3},
        {"-0", std::nullopt, 0},
        {"18446744073709551615", UINT64_MAX, std::nullopt},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"9223372036854775807", 9223372036854775807u, INT64_MAX},
        {"-9223372036854775808", std::nullopt, INT64_MIN},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {"-+1", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"\xd9\xa3", std::nullopt, std::nullopt},  // an Arabic-Indic digit is not a digit here
    };
    // Each check streams its text, so a failing row names its input.
    for (const Case& c : cases) {
        EXPECT_EQ(parse_trimmed_u64(c.text), c.u64) << c.text;
        EXPECT_EQ(parse_trimmed_i64(c.text), c.i64) << c.text;
    }
    // The untrimmed reader takes "12" but refuses the trailing blank that the trimmed readers
    // drop. The narrow readers refuse one past their type's maximum, for example 4294967296 at 32
    // bits and 256 at 8 bits.
    EXPECT_EQ(parse_u64_untrimmed("12"), 12u);
    EXPECT_EQ(parse_u64_untrimmed("12 "), std::nullopt);
    EXPECT_EQ(parse_trimmed_u32("4294967295"), 4294967295u);
    EXPECT_EQ(parse_trimmed_u32("4294967296"), std::nullopt);
    EXPECT_EQ(parse_trimmed_u16("65536"), std::nullopt);
    EXPECT_EQ(parse_trimmed_u8("255"), 255);
    EXPECT_EQ(parse_trimmed_u8("256"), std::nullopt);
}

// A number needs at least one digit before any exponent, so "+.5" and "7." read but "." and "e5"
// don't. An exponent also needs digits after its sign. Decimal commas, hex floats and leading
// blanks are refused.
TEST(NumberSyntax, FloatSyntax) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1", 1.0},
        {"-2.5", -2.5},
        {"+.5", 0.5},
        {"7.", 7.0},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"25e-1", 2.5},
        {"0.1", 0.1},
        {"000123.4500", 123.45},
        {"1e-400", 0.0},  // too small: zero
        {"0e999999999999", 0.0},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"0x1p3", std::nullopt},
        {" 1", std::nullopt},  // untrimmed
        {"", std::nullopt},
        {"-", std::nullopt},
        // Valid syntax, but not finite: unreadable.
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"NaN", std::nullopt},
        {"nan(1)", std::nullopt},
        {"1e400", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_f64(c.text), c.value) << c.text;
    EXPECT_EQ(parse_f64("4.9e-324"), std::numeric_limits<double>::denorm_min());
    // A negative value too small for a double keeps its minus sign, so it reads as negative zero
    // rather than plain zero.
    EXPECT_TRUE(std::signbit(*parse_f64("-0.0")));
    EXPECT_TRUE(std::signbit(*parse_f64("-1e-999")));
    // Correct rounding on either side of the midpoint between two doubles.
    EXPECT_EQ(parse_f64("0.30000000000000001665"), 0.3);
    // These two texts differ only in their twentieth digit, so a reader that stopped short of the
    // full digit string would give both the same double.
    EXPECT_EQ(parse_f64("0.30000000000000001666"), 0.30000000000000004);

    // A 32-bit field: past the float range is unreadable, and the value stays
    // as read at 64 bits.
    EXPECT_EQ(parse_f32("1e38"), 1e38);
    // 1e39 and -3.5e38 both lie past the largest float, about 3.4e38, so the check goes by
    // magnitude whatever the sign. 0.1 passes and equals the double 0.1, not the nearest float.
    EXPECT_EQ(parse_f32("1e39"), std::nullopt);
    EXPECT_EQ(parse_f32("-3.5e38"), std::nullopt);
    EXPECT_EQ(parse_f32("0.1"), 0.1);
    // The syntax readers report overflow as an infinity with its sign instead of refusing. They
    // take "nAn" in any case, and refuse only text that is not a number at all, such as "x".
    EXPECT_EQ(parse_float32_syntax("1e39"), HUGE_VAL);
    EXPECT_EQ(parse_float_syntax("-INF"), -HUGE_VAL);
    EXPECT_EQ(parse_float_syntax("1e400"), HUGE_VAL);
    EXPECT_TRUE(std::isnan(*parse_float_syntax("nAn")));
    EXPECT_EQ(parse_float_syntax("x"), std::nullopt);
    EXPECT_EQ(parse_trimmed_f32(" 2.25\t"), 2.25);
}

// Each row gives the value, the number of decimals and the expected text. A negative value that
// rounds to zero keeps its "-".
TEST(NumberSyntax, FixedNumbers) {
    struct Case {
        double value;
        int decimals;
        std::string_view text;
    };
    const Case cases[] = {
        {85, 3, "85.000"},
        {86400, 0, "86400"},
        {-1, 0, "-1"},
        {0.1, 2, "0.10"},
        {1.0005, 3, "1.000"},  // rounded from the exact binary value, which is below the half
        {0.0005, 3, "0.001"},  // and here just above it
        {-0.0004, 3, "-0.000"},
        {1e20, 1, "100000000000000000000.0"},
        {std::nan(""), 3, "NaN"},
        {INFINITY, 2, "inf"},
        {-INFINITY, 0, "-inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_fixed(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace tw
