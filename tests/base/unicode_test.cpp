/*
 * Tests the UTF-8 helpers (sanitising, validating, decoding, encoding, appending), the White_Space
 * property, trimming, and full case mapping of single characters and whole texts. The sanitize
 * table also drives the other helpers. A text must be valid exactly when sanitising leaves it
 * unchanged, and decoding then encoding must give the sanitised text.
 */
#include "base/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tw {
namespace {

// The replacement character in UTF-8, expected wherever an invalid part stood.
const std::string fffd = "\xEF\xBF\xBD";

struct Case {
    std::string_view name;
    std::string_view in;
    std::string_view out;
};

// An overlong or surrogate sequence gives one replacement per byte, because no prefix of it can
// start a valid character. A truncated sequence whose lead and continuations are valid so far
// gives only one.
TEST(Utf8, SanitizeReplacesEachMaximalInvalidSubpart) {
    const Case cases[] = {
        {"ascii", "plain text", "plain text"},
        {"empty", "", ""},
        {"two-byte", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"four-byte", "\xF0\x9F\x90\xB6", "\xF0\x9F\x90\xB6"},
        {"highest", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"lone continuation", "a\x80z", "a\xEF\xBF\xBDz"},
        {"overlong slash (C0 AF)", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong three-byte (E0 80 AF)", "\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong four-byte (F0 80 80 AF)", "\xF0\x80\x80\xAF",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate (ED A0 80)", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"truncated three-byte at end", "x\xE2\x82", "x\xEF\xBF\xBD"},
        {"truncated four-byte before ascii", "\xF0\x9F\x90z", "\xEF\xBF\xBDz"},
        {"truncated then valid", "\xE2\x82\xC3\xA9", "\xEF\xBF\xBD\xC3\xA9"},
        {"past U+10FFFF (F4 90 80 80)", "\xF4\x90\x80\x80",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"F5 lead", "\xF5\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"FF byte", "\xFF", "\xEF\xBF\xBD"},
        // The example of the Unicode Standard, section 3.9 (U+FFFD substitution of maximal
        // subparts): 61 F1 80 80 E1 80 C2 62 80 63 80 BF 64.
        {"standard's example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"
         "c\xEF\xBF\xBD\xEF\xBF\xBD"
         "d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_sanitize(c.in), c.out) << c.name;
        EXPECT_EQ(utf8_valid(c.in), c.in == c.out) << c.name;
        // Decoding then encoding must match sanitising, so both agree on where replacements go and
        // how many.
        EXPECT_EQ(utf8_encode(utf8_decode(c.in)), c.out) << c.name;
    }
}

// Decoding yields one U+FFFD per invalid subpart, the same count sanitising gives, and the valid
// characters between them stay.
TEST(Utf8, DecodeGivesOneReplacementPerSubpart) {
    EXPECT_EQ(utf8_decode("\x61\xF1\x80\x80\xE1\x80\xC2\x62"),
              (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD, U'b'}));
    EXPECT_EQ(utf8_decode("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xB6"),
              (std::u32string{0xE9, 0x20AC, 0x1F436}));
}

TEST(Utf8, EveryScalarValueRoundTrips) {
    std::string all;
    std::u32string expected;
    // Every value from 0 to 0x10FFFF except the surrogate range, roughly 1.1 million, is appended
    // in order. The whole text must be valid and round-trip both ways.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        utf8_append(all, c);
        expected.push_back(c);
    }
    EXPECT_TRUE(utf8_valid(all));
    EXPECT_EQ(utf8_decode(all), expected);
    EXPECT_EQ(utf8_encode(expected), all);
}

TEST(Utf8, AppendReplacesWhatIsNoScalarValue) {
    // Surrogates and values past 0x10FFFF, including the all-ones value, append the replacement
    // character.
    const char32_t bad[] = {0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x110000, 0xFFFFFFFF};
    for (char32_t c : bad) {
        std::string out;
        utf8_append(out, c);
        EXPECT_EQ(out, fffd) << std::hex << static_cast<uint32_t>(c);
    }
    std::string edges;
    // The last and first values of each encoded length, one to four bytes, check each boundary.
    const char32_t edge_points[] = {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000};
    for (char32_t c : edge_points)
        utf8_append(edges, c);
    EXPECT_EQ(edges, "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80");
}

TEST(Unicode, WhiteSpaceProperty) {
    const char32_t blank[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,
                              0x1680, 0x2000, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t c : blank) {
        EXPECT_TRUE(is_white_space(c)) << std::hex << static_cast<uint32_t>(c);
    }
    // Zero-width space, the byte-order mark and the Mongolian vowel separator look blank
    // but are not white space.
    for (char32_t c :
         {0x00, 0x08, 0x0E, 0x1F, 0x21, 0x61, 0x200B, 0xFEFF, 0x180E, 0x3001, 0x10FFFF, 0x110000}) {
        EXPECT_FALSE(is_white_space(c)) << std::hex << static_cast<uint32_t>(c);
    }
}

// Trimming works on whole characters and removes only White_Space ones, such as the no-break and
// ideographic spaces. A stray continuation byte, a cut-off sequence or a zero-width space stops
// it.
TEST(Unicode, TrimsWhiteSpaceButStopsAtOtherBytes) {
    EXPECT_EQ(trim_white_space(" \t12\r\n"), "12");
    EXPECT_EQ(trim_white_space("\xc2\xa0"
                               "12\xe3\x80\x80"),
              "12");  // no-break space, ideographic space
    EXPECT_EQ(trim_white_space("\xe2\x80\xa8x\xe2\x80\x8a"), "x");  // line separator, hair space
    EXPECT_EQ(trim_white_space("   "), "");
    EXPECT_EQ(trim_white_space(" \xa0 "), "\xa0");  // a stray continuation byte is not white space
    EXPECT_EQ(trim_white_space("a\xc2"), "a\xc2");  // nor a cut-off sequence
    EXPECT_EQ(trim_white_space("\xe2\x80\x8b"
                               "a"),
              "\xe2\x80\x8b"
              "a");  // zero-width space isn't White_Space
}

TEST(Unicode, FullCaseMappingOfOneCharacter) {
    struct Mapping {
        char32_t c;
        std::u32string upper, lower, title;
    };
    const Mapping cases[] = {
        {U'a', U"A", U"a", U"A"},
        {U'Z', U"Z", U"z", U"Z"},
        {U'7', U"7", U"7", U"7"},
        {0xE9, U"\u00C9", U"\u00E9", U"\u00C9"},          // é
        {0xFF, U"\u0178", U"\u00FF", U"\u0178"},          // ÿ has its capital outside Latin-1
        {0xB5, U"\u039C", U"\u00B5", U"\u039C"},          // micro sign upper-cases to Greek mu
        {0xDF, U"SS", U"\u00DF", U"Ss"},                  // ß
        {0x1C6, U"\u01C4", U"\u01C6", U"\u01C5"},         // ǆ
        {0x1C5, U"\u01C4", U"\u01C6", U"\u01C5"},         // ǅ
        {0x130, U"\u0130", U"i\u0307", U"\u0130"},        // İ
        {0x131, U"I", U"\u0131", U"I"},                   // ı
        {U'I', U"I", U"i", U"I"},                         // no Turkish rule
        {0x3A3, U"\u03A3", U"\u03C3", U"\u03A3"},         // Σ: final sigma is conditional
        {0x3C2, U"\u03A3", U"\u03C2", U"\u03A3"},         // ς
        {0x149, U"\u02BCN", U"\u0149", U"\u02BCN"},       // ŉ
        {0xFB01, U"FI", U"\uFB01", U"Fi"},                // ﬁ
        {0x1F80, U"\u1F08\u0399", U"\u1F80", U"\u1F88"},  // ᾀ
        {0x10400, U"\U00010400", U"\U00010428", U"\U00010400"},  // Deseret
        {0x4E2D, U"\u4E2D", U"\u4E2D", U"\u4E2D"},               // 中
        {0x1F436, U"\U0001F436", U"\U0001F436", U"\U0001F436"},
    };
    for (const Mapping& m : cases) {
        const auto id = static_cast<uint32_t>(m.c);
        EXPECT_EQ(full_upper(m.c), m.upper) << std::hex << id;
        EXPECT_EQ(full_lower(m.c), m.lower) << std::hex << id;
        EXPECT_EQ(full_title(m.c), m.title) << std::hex << id;
    }
}

TEST(Unicode, WholeTextCasing) {
    // Whole texts are cased one character at a time. There is no final-sigma rule, İ lowers to i
    // plus a combining dot, and an invalid byte becomes the replacement character.
    EXPECT_EQ(to_upper("Rex the 2nd"), "REX THE 2ND");
    EXPECT_EQ(to_lower("Rex the 2nd"), "rex the 2nd");
    EXPECT_EQ(to_upper("stra\xC3\x9F"
                       "e"),
              "STRASSE");
    EXPECT_EQ(to_lower("\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C"),
              "\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC");  // ÀÉÎÕÜ
    EXPECT_EQ(to_lower("\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3"),
              "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x83");  // ΟΔΟΣ -> οδοσ, no final-sigma rule
    EXPECT_EQ(to_lower("\xC4\xB0stanbul"), "i\xCC\x87stanbul");
    EXPECT_EQ(to_lower("A\xC0"
                       "B"),
              "a" + fffd + "b");
    EXPECT_EQ(to_upper(""), "");
}

}  // namespace
}  // namespace tw
