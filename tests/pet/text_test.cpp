/*
 * Pins fill, which replaces {} and {N} placeholders in a template with values from a list, and the
 * formatters for integers, fixed-point decimals and money.
 */
#include "pet/text.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Fill, Placeholders) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"{} and {}", {"Rex", "Lady"}, "Rex and Lady"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{1} then {}", {"a", "b", "c"}, "b then c"},  // after {N}, {} takes N + 1
        {"{} {0}", {"x"}, "x x"},
        {"no values {}", {}, "no values "},
        {"{not a placeholder} {", {"v"}, "{not a placeholder} {"},
        {"", {"v"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fill(c.text, c.values), c.expected) << c.text;
}

TEST(Fill, InsertedTextIsNeverScannedAgain) {
    // Values go in verbatim; braces inside an inserted value are never read as placeholders.
    EXPECT_EQ(fill("{} wags. {} sits.", {"{}{1}", "Rex"}), "{}{1} wags. Rex sits.");
    EXPECT_EQ(fill("Hi {}", {"{0}"}), "Hi {0}");
}

TEST(NumberText, FormatsLikeTheSaveFiles) {
    EXPECT_EQ(int_text(-42), "-42");
    EXPECT_EQ(uint_text(18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(fixed_text(3.5, 2), "3.50");
    // 2.675 to one digit gives 2.7. A tiny negative rounds to 0.00 with no minus sign, and NaN
    // prints as zero.
    EXPECT_EQ(fixed_text(2.675, 1), "2.7");
    EXPECT_EQ(fixed_text(-0.001, 2), "0.00");
    EXPECT_EQ(fixed_text(std::numeric_limits<double>::quiet_NaN(), 1), "0.0");
    EXPECT_EQ(money_text(210), "$210");
}

}  // namespace
}  // namespace tw
