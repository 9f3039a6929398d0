/*
 * Covers fill's placeholders, the number and money formats, join_and, age_text and
 * capitalize_first, mostly through tables of inputs and expected text.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

TEST(Fill, Placeholders) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    // An index past the values, or any placeholder when there are none, becomes empty text. Braces
    // that don't form a placeholder stay as written.
    const Case cases[] = {
        {"{} and {}", {"Rex", "Lady"}, "Rex and Lady"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{1} then {}", {"a", "b", "c"}, "b then c"},  // after {N}, {} takes N + 1
        {"{} {0}", {"x"}, "x x"},
        {"no values {}", {}, "no values "},
        {"{not a placeholder} {", {"v"}, "{not a placeholder} {"},
        {"", {"v"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fill(c.text, c.values), c.expected) << c.text;
}

TEST(Fill, InsertedTextIsNeverScannedAgain) {
    EXPECT_EQ(fill("{} wags. {} sits.", {"{}{1}", "Rex"}), "{}{1} wags. Rex sits.");
    EXPECT_EQ(fill("Hi {}", {"{0}"}), "Hi {0}");
}

TEST(NumberText, FormatsLikeTheSaveFiles) {
    EXPECT_EQ(int_text(-42), "-42");
    EXPECT_EQ(uint_text(18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(fixed_text(3.5, 2), "3.50");
    // 2.675 to one place gives "2.7". -0.001 rounds to "0.00" with no minus sign, and NaN prints
    // as zero.
    EXPECT_EQ(fixed_text(2.675, 1), "2.7");
    EXPECT_EQ(fixed_text(-0.001, 2), "0.00");
    EXPECT_EQ(fixed_text(std::numeric_limits<double>::quiet_NaN(), 1), "0.0");
    EXPECT_EQ(money_text(210), "$210");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST(JoinAnd, PlainEnglishLists) {
    EXPECT_EQ(join_and({}), "");
    EXPECT_EQ(join_and({"Rex"}), "Rex");
    EXPECT_EQ(join_and({"Rex", "Lady"}), "Rex and Lady");
    EXPECT_EQ(join_and({"A", "B", "C"}), "A, B and C");
    EXPECT_EQ(join_and({"{}", "{0}"}), "{} and {0}");
}

TEST(AgeText, WeeksMonthsAndYears) {
    // Under 7 days is 0 weeks, and negatives and NaN clamp there too. Weeks run up to 111.99 days
    // (15 weeks), months start at 112 days and years at 365.25. So 400 days is "1 year and 1
    // month".
    const std::pair<double, const char*> cases[] = {
        {0, "0 weeks"},
        {-5, "0 weeks"},
        {std::numeric_limits<double>::quiet_NaN(), "0 weeks"},
        {6.9, "0 weeks"},
        {7, "1 week"},
        {111.99, "15 weeks"},
        {112, "3 months"},
        {365.24, "11 months"},
        {365.25, "1 year"},
        {400, "1 year and 1 month"},
        {730.5, "2 years"},
        {1000, "2 years and 8 months"},
        {1e300, "178956970 years and 7 months"},  // months stop at the 32-bit limit
    };
    for (const auto& [days, text] : cases)
        EXPECT_EQ(age_text(days), text) << days;
}

TEST(CapitalizeFirst, OnlyTheFirstCharacterChanges) {
    // Only the first character is cased, with the full mapping, so the text may grow (ß to SS). An
    // invalid or cut-off first byte leaves the text unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"the kitchen", "The kitchen"},
        {"3 weeks", "3 weeks"},
        {"\"hi\"", "\"hi\""},
        {"élan élan", "Élan élan"},
        {"ßa", "SSa"},  // full upper case may be longer
        {"ǆx", "Ǆx"},
        {"a\xff", "A\xff"},  // later bytes are never repaired
        {"\xff"
         "abc",
         "\xff"
         "abc"},
        {"\xc3", "\xc3"},  // a cut-off first character stays as it was
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(capitalize_first(in), out) << in;
}

}  // namespace
}  // namespace tw
