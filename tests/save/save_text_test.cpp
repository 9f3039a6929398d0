/*
 * Checks the text helpers that save files are built from: trimming, strict number parsing,
 * fixed-point formatting, writing and verifying key lines and the check line, finding keys, and
 * reading and writing the list elements for supplies, awards, issues and relationships. Each test
 * feeds literal text and compares exact results, so a change in any helper's edge behaviour shows
 * up here. `fixture()` builds one small file whose check line is known, and both the writing test
 * and the verifying test depend on it. The round-trip checks format a list, read it back and
 * format it again to show the text form is stable.
 */
#include "save/save_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

// A small file whose digest was worked out independently of the code under
// test (FNV-1a 64 over these exact bytes).
constexpr std::string_view fixture_body =
    "Tailwick household file, version 1\nmoney=5\nname=Zo\xc3\xab\n";
// The check value expected for `fixture_body`. Both `append_check_line` and `verify_check_line`
// are measured against it, so editing `fixture_body` without recomputing this digest breaks both
// tests.
constexpr std::string_view fixture_digest = "ce7f231e0c31c9a2";

// Built in the form `append_check_line` writes: "check=", lowercase hex, one LF.
std::string fixture() {
    return std::string(fixture_body) + "check=" + std::string(fixture_digest) + "\n";
}

// Only whole, well-formed UTF-8 sequences that are White_Space are removed, from both ends; a
// malformed byte stops trimming and is kept.
TEST(SaveText, TrimsUnicodeWhiteSpaceButStopsAtOtherBytes) {
    EXPECT_EQ(trim_white_space(" \t12\r\n"), "12");
    EXPECT_EQ(trim_white_space("\xc2\xa0"
                               "12\xe3\x80\x80"),
              "12");  // no-break space, ideographic space
    EXPECT_EQ(trim_white_space("\xe2\x80\xa8x\xe2\x80\x8a"), "x");  // line separator, hair space
    // All white space trims to an empty string.
    EXPECT_EQ(trim_white_space("   "), "");
    EXPECT_EQ(trim_white_space(" \xa0 "), "\xa0");  // a stray continuation byte is not white space
    EXPECT_EQ(trim_white_space("a\xc2"), "a\xc2");  // nor a cut-off sequence
    EXPECT_EQ(trim_white_space("\xe2\x80\x8b"
                               "a"),
              "\xe2\x80\x8b"
              "a");  // zero-width space isn't White_Space
}

// Every text goes through both parsers. The unsigned one refuses any minus sign, even "-0", which
// the signed one reads as 0. A value one past each type's limit is refused, only one leading sign
// is allowed, and hex, decimal points and inner spaces are all refused.
TEST(SaveText, UnsignedAndSignedIntegerSyntax) {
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
    for (const Case& c : cases) {
        EXPECT_EQ(parse_trimmed_u64(c.text), c.u64) << c.text;
        EXPECT_EQ(parse_trimmed_i64(c.text), c.i64) << c.text;
    }
    // The untrimmed reader refuses a trailing space. The narrower widths refuse one past their
    // maximum: 4294967296 for 32 bits, 65536 for 16, 256 for 8.
    EXPECT_EQ(parse_u64_untrimmed("12"), 12u);
    EXPECT_EQ(parse_u64_untrimmed("12 "), std::nullopt);
    EXPECT_EQ(parse_trimmed_u32("4294967295"), 4294967295u);
    EXPECT_EQ(parse_trimmed_u32("4294967296"), std::nullopt);
    EXPECT_EQ(parse_trimmed_u16("65536"), std::nullopt);
    EXPECT_EQ(parse_trimmed_u8("255"), 255);
    EXPECT_EQ(parse_trimmed_u8("256"), std::nullopt);
}

// `parse_f64` reads untrimmed decimal text: an optional sign, digits on either side of a point (at
// least one digit), and an optional exponent that needs digits. Underflow becomes zero, while
// overflow, infinities and NaN are refused.
TEST(SaveText, FloatSyntax) {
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
    // The smallest subnormal is read exactly, and a negative zero or a negative value that
    // underflows keeps its sign.
    EXPECT_EQ(parse_f64("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::signbit(*parse_f64("-0.0")));
    EXPECT_TRUE(std::signbit(*parse_f64("-1e-999")));
    // Correct rounding on either side of the midpoint between two doubles.
    EXPECT_EQ(parse_f64("0.30000000000000001665"), 0.3);
    EXPECT_EQ(parse_f64("0.30000000000000001666"), 0.30000000000000004);

    // A 32-bit field: past the float range is unreadable, and the value stays
    // as read at 64 bits.
    EXPECT_EQ(parse_f32("1e38"), 1e38);
    EXPECT_EQ(parse_f32("1e39"), std::nullopt);
    EXPECT_EQ(parse_f32("-3.5e38"), std::nullopt);
    EXPECT_EQ(parse_f32("0.1"), 0.1);
    // The `*_syntax` readers check form only. They accept inf and NaN spelled in any case and give
    // an overflow as HUGE_VAL instead of refusing it; those results are what `parse_f32` and
    // `parse_f64` then reject.
    EXPECT_EQ(parse_float32_syntax("1e39"), HUGE_VAL);
    EXPECT_EQ(parse_float_syntax("-INF"), -HUGE_VAL);
    EXPECT_EQ(parse_float_syntax("1e400"), HUGE_VAL);
    EXPECT_TRUE(std::isnan(*parse_float_syntax("nAn")));
    EXPECT_EQ(parse_float_syntax("x"), std::nullopt);
    // `parse_trimmed_f32` trims first, unlike `parse_f64`.
    EXPECT_EQ(parse_trimmed_f32(" 2.25\t"), 2.25);
}

// `format_fixed` rounds the exact binary value to the given number of decimals and prints large
// values in full with no exponent; for example, 1e20 with one decimal gives 21 digits and then
// ".0". A negative value that rounds to zero keeps its minus sign, and non-finite values are
// written as NaN, inf or -inf.
TEST(SaveText, FixedNumbers) {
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

// Each key line is "key=value" plus LF. The body has to match `fixture_body` byte for byte, or the
// appended digest won't match `fixture_digest`.
TEST(SaveText, KeyLinesNeverBreakAndTheCheckLineMatchesTheFixture) {
    std::string text = "Tailwick household file, version 1\n";
    write_key_value_line(text, "money", "5");
    write_key_value_line(text, "name", "Zo\xc3\xab");
    EXPECT_EQ(text, fixture_body);
    append_check_line(text);
    EXPECT_EQ(text, fixture());

    // Each CR or LF inside a value becomes one space, so CR LF becomes two spaces and a value can
    // never start a new key line. A byte that isn't valid UTF-8 is swapped for a three-byte
    // replacement.
    std::string broken;
    write_key_value_line(broken, "name", "a\nb\rc\r\nd");
    write_key_value_line(broken, "mess", "");
    write_key_value_line(broken, "color",
                         "r\xff"
                         "d");
    EXPECT_EQ(broken,
              "name=a b c  d\nmess=\ncolor=r\xef\xbf\xbd"
              "d\n");

    // Even empty text gets a check line.
    std::string empty;
    append_check_line(empty);
    EXPECT_EQ(empty, "check=cbf29ce484222325\n");
}

// The verifier accepts CR LF line ends, trailing blank or white lines, and a missing final LF. It
// rejects uppercase hex, a space after "=", any text after the check line, and a changed body.
// Text that isn't UTF-8 is reported as having no check line.
TEST(SaveText, VerifyingTheCheckLine) {
    struct Case {
        std::string text;
        std::string_view reason;  // empty: verifies
    };
    const std::string good = fixture();
    const std::string upper = std::string(fixture_body) + "check=CE7F231E0C31C9A2\n";
    // Every LF becomes CR LF. The CR LF copy still verifies, because the digest is compared
    // against the text with line ends normalised, and that normalised text equals `good`.
    std::string crlf;
    for (char c : good)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Case cases[] = {
        {good, ""},
        {crlf, ""},
        {good + "\n\n", ""},
        {good + "  \r\n\t", ""},
        {std::string(fixture_body) + "check=" + std::string(fixture_digest), ""},  // no final LF
        {upper, "it was damaged"},
        {std::string(fixture_body) + "check= " + std::string(fixture_digest) + "\n",
         "it was damaged"},
        {good + "x\n", "it was damaged"},
        {"Tailwick household file, version 1\nmoney=6\nname=Zo\xc3\xab\ncheck=" +
             std::string(fixture_digest) + "\n",
         "it was damaged"},
        // The last "check=" counts, even inside a value.
        {good + "name=check=", "it was damaged"},
        {std::string(fixture_body), "it has no check line"},
        {"", "it has no check line"},
        // Text that isn't UTF-8 could not be read as text at all.
        {"name=\xff\n" + good, "it has no check line"},
    };
    for (const Case& c : cases) {
        const ReadResult<std::string> result = verify_check_line(c.text);
        if (c.reason.empty()) {
            EXPECT_TRUE(result.ok()) << c.text << " " << result.reason;
        } else {
            EXPECT_FALSE(result.ok()) << c.text;
            EXPECT_EQ(result.reason, c.reason) << c.text;
        }
    }
    // The normalised text is what keys are read from.
    EXPECT_EQ(*verify_check_line(crlf).value, good);
    // Only CR LF pairs collapse, in a single pass. In "a\r\r\nb\rc" the first CR stays and the
    // pair becomes LF, giving "a\r\nb\rc"; the lone CR before c is left alone.
    EXPECT_EQ(normalize_line_ends("a\r\r\nb\rc"), "a\r\nb\rc");
}

// A key matches only as a whole name at the start of a line, so "x" skips "xx" and "breed" skips
// "breed2". The first match wins (money reads 5), the value is returned untrimmed, case matters, a
// CR LF end is dropped, and the last line is read to the end of the text.
TEST(SaveText, FindingAKey) {
    const std::string text =
        "Tailwick dog file, version 1\nxx=9\nbreed2=Poodle\nbreed=Beagle\nx=0.5\r\nmoney=5\n"
        "money=9\nname= Rex \nempty=\ncheck=00";
    EXPECT_EQ(find_key_value(text, "x"), "0.5");
    EXPECT_EQ(find_key_value(text, "breed"), "Beagle");
    EXPECT_EQ(find_key_value(text, "breed2"), "Poodle");
    EXPECT_EQ(find_key_value(text, "money"), "5");
    EXPECT_EQ(find_key_value(text, "name"), " Rex ");
    EXPECT_EQ(find_key_value(text, "empty"), "");
    EXPECT_EQ(find_key_value(text, "check"), "00");
    EXPECT_EQ(find_key_value(text, "Money"), std::nullopt);
    EXPECT_EQ(find_key_value(text, "debt"), std::nullopt);
    // A lone CR at the very end is part of the value: only CR LF is a line end.
    EXPECT_EQ(find_key_value("a=1\r", "a"), "1\r");
}

// A value that isn't a number gives "<key> is missing", the same as an absent key. A value that
// parses but isn't finite, such as NaN or -1e999, gives the fallback instead. `read_flag` is true
// only for exactly "1", with no trimming.
TEST(SaveText, ValueReaders) {
    const std::string text =
        "age_days= 12.5 \nhealth=1,5\nflag1=1\nflag2= 1\nflag3=true\nnan=NaN\n"
        "likes=0.1, x ,-0.5,,1e39,0.25\n";
    EXPECT_EQ(read_required_number(text, "age_days", 3).value, 12.5);
    EXPECT_EQ(read_required_number(text, "health", 3).reason, "health is missing");
    EXPECT_EQ(read_required_number(text, "x", 3).reason, "x is missing");
    // Not finite: still a number, so the file stays readable with the fallback.
    EXPECT_EQ(read_required_number(text, "nan", 3).value, 3.0);
    EXPECT_EQ(read_required_number("big=-1e999\n", "big", 4).value, 4.0);
    EXPECT_EQ(read_optional_number(text, "health"), std::nullopt);
    EXPECT_TRUE(read_flag(text, "flag1"));
    EXPECT_FALSE(read_flag(text, "flag2"));
    EXPECT_FALSE(read_flag(text, "flag3"));
    EXPECT_FALSE(read_flag(text, "flag4"));

    // Pieces are comma-separated and trimmed. From "0.1, x ,-0.5,,1e39,0.25" only 0.1, -0.5 and
    // 0.25 count, so the result is 3; "x", the empty piece and 1e39 don't count.
    EXPECT_EQ(count_valid_floats(text, "likes"), 3u);
    EXPECT_EQ(count_valid_floats(text, "absent"), 0u);

    // The array is written only when the count of valid pieces equals its size; on a mismatch it
    // is left untouched.
    std::array<double, 3> three{7, 7, 7};
    EXPECT_TRUE(read_exact_floats("0.1, x ,-0.5,,1e39,0.25", three));
    EXPECT_EQ(three, (std::array<double, 3>{0.1, -0.5, 0.25}));
    std::array<double, 2> two{7, 7};
    EXPECT_FALSE(read_exact_floats("1,2,3", two));
    EXPECT_EQ(two, (std::array<double, 2>{7, 7}));

    // Each piece keeps to its own slot; a bad one leaves its slot as it was.
    std::array<double, 4> slots{7, 7, 7, 7};
    EXPECT_EQ(fill_float_slots("1,x,2", slots), 3u);
    EXPECT_EQ(slots, (std::array<double, 4>{1, 7, 2, 7}));
    EXPECT_EQ(fill_float_slots("1,2,3,4,5,6", slots), 6u);
    EXPECT_EQ(slots, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(fill_float_slots("", slots), 0u);

    // Pieces that don't parse, such as x and -1, are dropped; spaces and a plus sign are accepted.
    // The optional maximum drops larger values, so 256 goes when the limit is 255.
    EXPECT_EQ(read_unsigned_list(" 2, x,3 ,-1,+4"), (std::vector<uint64_t>{2, 3, 4}));
    EXPECT_EQ(read_unsigned_list("1,256,3", 255), (std::vector<uint64_t>{1, 3}));
    EXPECT_TRUE(read_unsigned_list("").empty());

    // Each split happens at the first separator only, and no separator gives nullopt. The colon
    // split keeps spaces, while the trimmed comma split trims the outer ends of both halves.
    EXPECT_EQ(split_once_colon("a: b:c"), (SplitText{"a", " b:c"}));
    EXPECT_EQ(split_once_comma("ab"), std::nullopt);
    EXPECT_EQ(split_once_comma_trimmed(" 1 , 2 ,3"), (SplitText{"1", "2 ,3"}));
}

// Entries are separated by ';' and each is "item:meals". A bad entry (not a number, three parts,
// or non-finite or out-of-range meals) is dropped on its own, and the others are kept.
TEST(SaveText, SupplyElementLists) {
    std::vector<FoodBag> food = read_food_list("2:1.5;x;15:0.25");
    ASSERT_EQ(food.size(), 2u);
    EXPECT_EQ(food[0].item, 2u);
    EXPECT_EQ(food[0].meals, 1.5);
    EXPECT_EQ(food[1].item, 15u);
    EXPECT_EQ(food[1].meals, 0.25);
    EXPECT_EQ(read_food_list(" 2 : 1.5 ").size(), 1u);
    EXPECT_TRUE(read_food_list("2:1.5:9").empty());
    EXPECT_TRUE(read_food_list(";;;").empty());
    EXPECT_TRUE(read_food_list("").empty());
    EXPECT_TRUE(read_food_list("2:inf;3:1e39").empty());

    // Counts must be non-negative and fit 32 bits, so 4 of the 6 entries are read.
    // `keep_treat_items` then drops 4:0, even though 4 is a treat row, and 30:1, leaving 5 and 19.
    std::vector<TreatStock> treats = read_treat_list("4:0;4:4294967296;5:3;6:-1;19:2;30:1");
    ASSERT_EQ(treats.size(), 4u);  // the count that doesn't fit 32 bits and -1 are refused
    keep_treat_items(treats);
    ASSERT_EQ(treats.size(), 2u);
    EXPECT_EQ(treats[0].item, 5u);
    EXPECT_EQ(treats[0].count, 3u);
    EXPECT_EQ(treats[1].item, 19u);

    // Of these, only 0, 3, 15 and 18 are food rows; 4, 14, 19, 38 and the maximum id are dropped.
    food = read_food_list("0:1;3:1;4:1;14:1;15:1;18:1;19:1;38:1;18446744073709551615:1");
    keep_food_items(food);
    std::vector<uint64_t> kept;
    for (const FoodBag& bag : food)
        kept.push_back(bag.item);
    EXPECT_EQ(kept, (std::vector<uint64_t>{0, 3, 15, 18}));

    // Only 21 and 22 are can rows. A negative `spoils_in` is kept as read.
    std::vector<Can> cans = read_can_list("21:259200;2:100;22:-5;23:1");
    keep_can_items(cans);
    ASSERT_EQ(cans.size(), 2u);
    EXPECT_EQ(cans[1].spoils_in, -5);

    // Two of the four kinds are kept. The second is kind 9, whose fractional condition, 12.5,
    // survives.
    std::vector<Toy> toys = read_toy_list("0:100;9:12.5;10:50;12:1");
    keep_toy_kinds(toys);
    ASSERT_EQ(toys.size(), 2u);
    EXPECT_EQ(toys[1].kind, ToyKind::crinkle_ball);
    EXPECT_EQ(toys[1].condition, 12.5);
}

// Sends ids 0 to 44 through each filter one at a time to list the exact catalogue rows; the three
// lists share no id.
TEST(SaveText, SupplyFiltersKeepOnlyTheirCatalogueRows) {
    std::vector<uint64_t> foods, treats, cans;
    for (uint64_t id = 0; id < 45; ++id) {
        std::vector<FoodBag> food{{id, 1}};
        std::vector<TreatStock> treat{{id, 1}};
        std::vector<Can> can{{id, 1}};
        keep_food_items(food);
        keep_treat_items(treat);
        keep_can_items(can);
        if (!food.empty()) foods.push_back(id);
        if (!treat.empty()) treats.push_back(id);
        if (!can.empty()) cans.push_back(id);
    }
    EXPECT_EQ(foods, (std::vector<uint64_t>{0, 1, 2, 3, 15, 16, 17, 18}));
    EXPECT_EQ(treats, (std::vector<uint64_t>{4, 5, 6, 7, 8, 19, 20}));
    EXPECT_EQ(cans, (std::vector<uint64_t>{21, 22}));
}

// A record is kind:level:place:amount:special:year-month-day. Level 7 reads back as 3, while place
// isn't limited below its 8-bit range, and the amount is a signed whole number.
TEST(SaveText, AwardElements) {
    std::optional<Award> award = parse_award_record("tricks:7:1:80:1:2026-3-14");
    ASSERT_TRUE(award);
    EXPECT_EQ(award->kind, ShowKind::trick_contest);
    EXPECT_EQ(award->level, 3);
    EXPECT_EQ(award->place, 1);
    EXPECT_EQ(award->amount, 80);
    EXPECT_EQ(award->special, 1);
    EXPECT_EQ(award->year, 2026);
    EXPECT_EQ(award->month, 3);
    EXPECT_EQ(award->day, 14);

    // Spaces around parts, spaces inside the date and any parts after the date are all accepted.
    award = parse_award_record(" cat : 1 : 9 : -40 : 1 : 2025 - 1 - 2 :extra");
    ASSERT_TRUE(award);
    EXPECT_EQ(award->kind, ShowKind::cat_show);
    EXPECT_EQ(award->place, 9);  // not clamped
    EXPECT_EQ(award->amount, -40);
    EXPECT_EQ(award->year, 2025);
    EXPECT_EQ(award->day, 2);

    // A date that is missing, cut short or not numeric doesn't refuse the record; every such
    // record gets the same fixed fallback date.
    for (std::string_view undated :
         {"tricks:1:1:80:0:soon", "dog:1:1:80:0:2026-3", "dog:1:1:80:0:"}) {
        award = parse_award_record(undated);
        ASSERT_TRUE(award) << undated;
        EXPECT_EQ(award->special, 0);
        EXPECT_EQ(award->year, 2026);
        EXPECT_EQ(award->month, 12);
        EXPECT_EQ(award->day, 5);
    }
    // The kind word must be lowercase and known, a sixth part is needed, and level, place and
    // amount must be whole numbers in range.
    for (std::string_view refused :
         {"Dog:1:1:80:0:2026-3-14", "dog:1:1:80:0", "dog:x:1:80:0:2026-3-14",
          "dog:1:256:80:0:2026-3-14", "dog:1:1:8.5:0:2026-3-14", "horse:1:1:80:0:2026-3-14"}) {
        EXPECT_FALSE(parse_award_record(refused)) << refused;
    }
}

// A record is kind:severity:revealed, with an optional fourth part for progress. Severity is
// clamped to 0..1 (1.7 gives 1), and progress 9 is read as 2.
TEST(SaveText, IssueElements) {
    std::optional<Issue> issue = parse_issue_record("potty:0.4:0");
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, IssueKind::potty);
    EXPECT_EQ(issue->severity, 0.4);
    EXPECT_EQ(issue->revealed, 0);
    EXPECT_EQ(issue->progress, 0);

    issue = parse_issue_record("potty:1.7:1:9");
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->severity, 1.0);
    EXPECT_EQ(issue->progress, 2);
    EXPECT_EQ(issue->revealed, 1);

    // Severity -3 clamps to 0, and progress "x" reads as 0.
    issue = parse_issue_record(" leash :-3::x");
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, IssueKind::leash);
    EXPECT_EQ(issue->severity, 0.0);
    EXPECT_EQ(issue->revealed, 1);  // an empty part reads as revealed
    EXPECT_EQ(issue->progress, 0);

    // At least three parts are needed, and severity must be a finite number.
    for (std::string_view refused :
         {"potty:0.4", "potty", "Potty:0.4:1", "potty:x:1", "potty:nan:1"}) {
        EXPECT_FALSE(parse_issue_record(refused)) << refused;
    }
}

// A relationship is exactly three parts, a:b:score, with unsigned ids and a finite score clamped
// to 0..100 (150 gives 100, -5 gives 0). Every parsed one starts with `next_moment` set to 120.
TEST(SaveText, RelationshipElements) {
    struct Case {
        std::string_view piece;
        uint64_t a, b;
        double score;
    };
    const Case read[] = {
        {"1:2:63.25", 1, 2, 63.25},
        {" 18446744073709551615 : 2 : 150 ", 18446744073709551615u, 2, 100},
        {"1:2:-5", 1, 2, 0},
        {"+4:5:1e1", 4, 5, 10},
    };
    for (const Case& c : read) {
        const std::optional<Relationship> rel = parse_relationship(c.piece);
        ASSERT_TRUE(rel) << c.piece;
        EXPECT_EQ(rel->pet_a, c.a) << c.piece;
        EXPECT_EQ(rel->pet_b, c.b) << c.piece;
        EXPECT_EQ(rel->score, c.score) << c.piece;
        EXPECT_EQ(rel->next_moment, 120) << c.piece;
    }
    for (std::string_view refused :
         {"1:2", "1:2:3:4", "", "x:2:3", "1:-2:3", "1:2:nan", "1:2:inf", "1;2;3", "1:2:"}) {
        EXPECT_FALSE(parse_relationship(refused)) << refused;
    }

    // The formatter writes scores with two decimals (63.254 gives 63.25) and leaves out
    // `next_moment`. Reading back skips junk, empty entries and the two-part "3:4".
    const std::vector<Relationship> rels{{22, 11, 63.254, 5}, {1, 2, 100, 120}};
    const std::string text = format_relationship_entries(rels);
    EXPECT_EQ(text, "22:11:63.25;1:2:100.00");
    const std::vector<Relationship> back = read_relationship_list(text + ";junk;;3:4");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(format_relationship_entries(back), text);
    EXPECT_EQ(format_relationship_entries({}), "");
}

// Meals are written with three decimals (2.3456 gives 2.346), toy condition with two (99.999 gives
// 100.00), and `spoils_in` as a whole number (259199.6 gives 259200).
TEST(SaveText, ElementFormattersReadBack) {
    const std::vector<FoodBag> food{{0, 14}, {17, 2.3456}};
    EXPECT_EQ(format_food_entries(food), "0:14.000;17:2.346");
    const std::vector<TreatStock> treats{{4, 20}, {20, 4294967295u}};
    EXPECT_EQ(format_treat_entries(treats), "4:20;20:4294967295");
    EXPECT_EQ(format_toy_entries(std::vector<Toy>{{ToyKind::crinkle_ball, 99.999}}), "9:100.00");
    EXPECT_EQ(format_can_entries(std::vector<Can>{{21, 259199.6}, {22, -1}}), "21:259200;22:-1");
    EXPECT_EQ(format_food_entries({}), "");

    // Awards are written in the same record form `parse_award_record` reads, so reading them back
    // and formatting again gives identical text.
    const std::vector<Award> awards{{-12, 2026, 3, 14, 2, 1, ShowKind::cat_show, 1},
                                    {80, 1999, 12, 31, 0, 3, ShowKind::trick_contest, 0}};
    const std::string award_text = format_award_entries(awards);
    EXPECT_EQ(award_text, "cat:2:1:-12:1:2026-3-14;tricks:0:3:80:0:1999-12-31");
    const std::vector<Award> awards_back = read_element_list<Award>(award_text, parse_award_record);
    ASSERT_EQ(awards_back.size(), 2u);
    EXPECT_EQ(format_award_entries(awards_back), award_text);

    const std::vector<Issue> issues{{0.25, 1, IssueKind::others, 1}, {1, 2, IssueKind::leash, 0}};
    const std::string issue_text = format_issue_entries(issues);
    EXPECT_EQ(issue_text, "others:0.250:1:1;leash:1.000:0:2");
    EXPECT_EQ(format_issue_entries(read_element_list<Issue>(issue_text, parse_issue_record)),
              issue_text);

    // The count argument caps how many values are written: 3 of 4, while 9 writes all four. -0.5
    // at no decimals is "-0", and 2.25 at one decimal is "2.2".
    const std::array<double, 4> values{1, -0.5, 2.25, 3};
    EXPECT_EQ(format_floats3(values), "1.000,-0.500,2.250,3.000");
    EXPECT_EQ(format_float_list(values, 3, 0), "1,-0,2");
    EXPECT_EQ(format_float_list(values, 9, 1), "1.0,-0.5,2.2,3.0");
    EXPECT_EQ(format_unsigned_list(std::vector<uint64_t>{0, 2, 3}), "0,2,3");
    std::vector<Pet> pets(3);
    pets[0].id = 7;
    pets[1].id = 18446744073709551615u;
    pets[2].id = 3;
    // Ids are joined with commas in vector order, and an empty vector gives an empty string.
    EXPECT_EQ(format_pet_ids(pets), "7,18446744073709551615,3");
    EXPECT_EQ(format_pet_ids({}), "");
}

}  // namespace
}  // namespace tw
