/*
 * Checks how the text of update.txt is read, and the version and change-log helpers that depend on
 * it, through tables of named cases. A readable file begins with a fixed header line, then a head
 * of "Key: value" lines that ends at the first empty line; everything after that empty line is the
 * change log. Keys must match in letter case, other lines in the head are skipped, and the last
 * line with a given key decides that field. Versions are dot-separated decimal numbers, each of
 * which must fit in 32 bits. The change log is filtered down to the entries that are newer than a
 * given version.
 */
#include "update/update_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace tw {
namespace {

// Sixty-four lower-case hex digits, the only form a SHA-256 field takes once read. Several
// unreadable cases cut, extend or split it to get 63, 65 or broken digits.
const std::string digest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
// The exact text whats_new_from_file gives whenever it has nothing to show.
const std::string no_news =
    "The change log for this version couldn't be found. It is the file Change log.txt in the "
    "program's folder.";

// A readable "update.txt" with LF line ends; `extra` lines go at the end of the head.
std::string update_text(std::string_view extra = "", std::string_view change_log = "") {
    // Because `extra` comes after the four standard fields, a key repeated there overrides the
    // earlier value. That is how single fields are varied below, since the last occurrence of a
    // key wins.
    return "Tailwick update information\n"
           "Version: 0.9.0\n"
           "Zip: Tailwick 0.9.0.zip\n"
           "Size: 12345\n"
           "SHA-256: " +
           digest + "\n" + std::string(extra) + "\n" + std::string(change_log);
}

// Compares each field the parser fills, so a mismatch names the field that differs.
void expect_same(const UpdateInfo& a, const UpdateInfo& b) {
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.zip, b.zip);
    EXPECT_EQ(a.sha256, b.sha256);
    EXPECT_EQ(a.change_log, b.change_log);
    EXPECT_EQ(a.size, b.size);
}

TEST(UpdateInfo, ReadsAllFieldsAndTheChangeLog) {
    const auto info =
        parse_update_info(update_text("", "Version 0.9.0 - toys\nA ball.\n\nMore.\n"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "0.9.0");
    EXPECT_EQ(info->zip, "Tailwick 0.9.0.zip");
    EXPECT_EQ(info->sha256, digest);
    EXPECT_EQ(info->change_log, "Version 0.9.0 - toys\nA ball.\n\nMore.\n");
    EXPECT_EQ(info->size, 12345u);
}

TEST(UpdateInfo, ByteOrderMarksAndCrLfReadLikeThePlainFile) {
    const std::string plain = update_text("", "Version 0.9.0 - toys\nA ball.\n");
    // Three byte-order marks in a row show that every leading mark is skipped, not just the first
    // one.
    std::string windows = "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF";
    // A CR goes in before each LF, turning the plain text into the same text with CR LF line ends.
    for (char c : plain) {
        if (c == '\n') windows += '\r';
        windows += c;
    }
    const auto a = parse_update_info(plain);
    const auto b = parse_update_info(windows);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // The two files read alike in every field, change log included, so the CR LF pairs also become
    // LF inside the change log.
    expect_same(*a, *b);
    // A CR on its own is no line end and stays in the change log.
    const auto c = parse_update_info(update_text("", "one\rtwo\r\n"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->change_log, "one\rtwo\n");
}

// Each case names the field it checks as text. The choice at the lookup step maps that name to the
// field, and any other name falls through to the size, which is turned into decimal text so every
// case can be compared as a string.
TEST(UpdateInfo, ReadableVariants) {
    struct Case {
        std::string_view name;
        std::string text;
        std::string_view field;  // which field to look at
        std::string expected;
    };
    // The body carries no Version, so each case that uses it must supply one of its own.
    const std::string body = "Zip: a.zip\nSize: 1\nSHA-256: " + digest + "\n";
    const Case cases[] = {
        {"header with spaces around",
         " \t Tailwick update information \nVersion: 0.9\n" + body + "\n", "version", "0.9"},
        {"fields in any order among other lines",
         "Tailwick update information\nhello\nSHA-256: " + digest +
             "\nNotes: x\nversion: 7\nSize: 1\nZip: a.zip\nno colon here\nVersion: 1.0\n\n",
         "version", "1.0"},
        {"ends right after the empty line", update_text(), "change_log", ""},
        {"upper-case digest stored in lower case",
         "Tailwick update information\nVersion: 1\nZip: a.zip\nSize: 1\nSHA-256: "
         "0123456789ABCDEF0123456789ABCDEF0123456789abcdef0123456789ABCDEF\n\n",
         "sha256", digest},
        {"plus before the size", update_text("Size: +42\n"), "size", "42"},
        {"largest size", update_text("Size: 18446744073709551615\n"), "size",
         "18446744073709551615"},
        {"zip with inner spaces and a colon", update_text("Zip:   My  pets: update.zip  \n"), "zip",
         "My  pets: update.zip"},
        {"spaces around the key", update_text("  Size  :  7\n"), "size", "7"},
        {"a good repeat after a bad one", update_text("Size: lots\nSize: 9\n"), "size", "9"},
        {"version kept as written", update_text("Version:  0. 10 .+1 \n"), "version", "0. 10 .+1"},
        {"Unicode white space trimmed",
         update_text("Version:\xC2\xA0"
                     "1.2\xE3\x80\x80\n"),
         "version", "1.2"},
        {"empty lines inside the change log stay", update_text("", "a\n\n\nb"), "change_log",
         "a\n\n\nb"},
    };
    for (const Case& c : cases) {
        const auto info = parse_update_info(c.text);
        // ASSERT stops the test on the first unreadable case, before the lookup can dereference an
        // empty result.
        ASSERT_TRUE(info) << c.name;
        const std::string got = c.field == "version"      ? info->version
                                : c.field == "zip"        ? info->zip
                                : c.field == "sha256"     ? info->sha256
                                : c.field == "change_log" ? info->change_log
                                                          : std::to_string(info->size);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// Each case must be rejected outright: a missing field, a malformed value (including a bad value
// that comes last), or a header or empty line that is absent, out of place or in a different
// letter case.
TEST(UpdateInfo, UnreadableVariants) {
    struct Case {
        std::string_view name;
        std::string text;
    };
    // Ends without an empty line, so each case adds the empty line itself wherever it belongs.
    const std::string fields = "Version: 0.9.0\nZip: a.zip\nSize: 1\nSHA-256: " + digest + "\n";
    const Case cases[] = {
        {"empty text", ""},
        {"no empty line", "Tailwick update information\n" + fields},
        {"no empty line, CR LF", "Tailwick update information\r\nVersion: 1\r\n"},
        {"header in other letter case", "tailwick update information\n" + fields + "\n"},
        {"text before the header", "The Tailwick update information\n" + fields + "\n"},
        {"first line is a field line", fields + "Tailwick update information\n\n"},
        {"empty head", "\n\nTailwick update information\n" + fields},
        {"byte-order mark after a blank",
         " \xEF\xBB\xBFTailwick update information\n" + fields + "\n"},
        {"no Version", "Tailwick update information\nZip: a\nSize: 1\nSHA-256: " + digest + "\n\n"},
        {"no Zip", "Tailwick update information\nVersion: 1\nSize: 1\nSHA-256: " + digest + "\n\n"},
        {"no Size", "Tailwick update information\nVersion: 1\nZip: a\nSHA-256: " + digest + "\n\n"},
        {"no SHA-256", "Tailwick update information\nVersion: 1\nZip: a\nSize: 1\n\n"},
        {"a later bad Version", update_text("Version: beta\n")},
        {"version 0..9", update_text("Version: 0..9\n")},
        {"version too large", update_text("Version: 4294967296\n")},
        {"key in other letter case only",
         "Tailwick update information\nVersion: 1\nzip: a\nSize: "
         "1\nSHA-256: " +
             digest + "\n\n"},
        {"empty Zip", update_text("Zip:  \n")},
        {"size with a thousands separator", update_text("Size: 12,345\n")},
        {"negative size", update_text("Size: -5\n")},
        {"only a plus", update_text("Size: +\n")},
        {"empty size", update_text("Size:\n")},
        {"space inside the size", update_text("Size: 1 000\n")},
        {"size past 64 bits", update_text("Size: 18446744073709551616\n")},
        {"hexadecimal size", update_text("Size: 0x10\n")},
        {"63 digits", update_text("SHA-256: " + digest.substr(1) + "\n")},
        {"65 digits", update_text("SHA-256: " + digest + "0\n")},
        {"letter after f", update_text("SHA-256: " + digest.substr(1) + "g\n")},
        {"space inside the digest",
         update_text("SHA-256: " + digest.substr(0, 32) + " " + digest.substr(33) + "\n")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(parse_update_info(c.text)) << c.name;
}

// Only a CR directly followed by LF collapses to LF. In "a\r\nb\rc\n\r\r\n\r", the first pair
// becomes "\n", the CR inside "b\rc" stays, "\r\r\n" becomes "\r\n", and the final lone CR stays,
// which gives "a\nb\rc\n\r\n\r".
TEST(UpdateInfo, NormalizeTurnsOnlyCrLfIntoLf) {
    EXPECT_EQ(normalize_update_text("a\r\nb\rc\n\r\r\n\r"), "a\nb\rc\n\r\n\r");
    EXPECT_EQ(normalize_update_text(""), "");
}

// A version is one or more decimal parts separated by dots. Spaces may surround any part, a single
// leading plus is allowed, and leading zeros are dropped ("007" reads as 7). An empty part, a
// letter, a minus, a second plus, a value past 4294967295 or a non-ASCII digit makes the whole
// text unreadable.
TEST(Version, Parse) {
    using Numbers = std::vector<uint32_t>;
    struct Case {
        std::string_view text;
        std::optional<Numbers> numbers;
    };
    const Case cases[] = {
        {"0.8.0", Numbers{0, 8, 0}},
        {" 0 . 9 ", Numbers{0, 9}},
        {"+1.2", Numbers{1, 2}},
        {"007", Numbers{7}},
        {"4294967295", Numbers{4294967295u}},
        {"\xC2\xA0"
         "1.2\xE3\x80\x80",
         Numbers{1, 2}},
        {"4294967296", std::nullopt},
        {"0..9", std::nullopt},
        {".1", std::nullopt},
        {"1.", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1.a", std::nullopt},
        {"1-2", std::nullopt},
        {"-1", std::nullopt},
        {"+", std::nullopt},
        {"++1", std::nullopt},
        {"1 2", std::nullopt},
        {"v1.0", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // full-width digit one
    };
    for (const Case& c : cases) {
        const auto v = parse_version(c.text);
        // Presence is asserted first, so *c.numbers is only read when both the parse and the
        // expectation have a value.
        ASSERT_EQ(v.has_value(), c.numbers.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(v->numbers, *c.numbers) << c.text;
        }
    }
}

// Versions compare part by part as numbers, so 0.9 comes before 0.10. When one list is a prefix of
// the other, the shorter one is older, so 0.8 comes before 0.8.0. The first differing part
// decides, so 4294967295 is newer than 4294967294.4294967295.
TEST(Version, Order) {
    // Dereferences without checking, so only readable version texts may be passed to v.
    const auto v = [](std::string_view text) { return *parse_version(text); };
    EXPECT_LT(v("0.8"), v("0.8.0"));
    EXPECT_LT(v("0.9"), v("0.10"));
    EXPECT_LT(v("0.8.0"), v("0.8.0.1"));
    EXPECT_LT(v("0.99.99"), v("1.0"));
    EXPECT_LT(v("0.8.0"), v("0.9"));
    // Spaces and a plus don't change the numbers, so these two texts make equal versions.
    EXPECT_EQ(v("0.8.0"), v(" 0.8.+0 "));
    EXPECT_FALSE(v("0.8.0") > v("0.8.0"));
    EXPECT_GT(v("4294967295"), v("4294967294.4294967295"));
    // The running version is itself a version, and an empty list is older than every one.
    ASSERT_TRUE(parse_version(running_version));
    EXPECT_LT(Version{}, v("0"));
}

// A readable version with at least two parts whose first part is 0 reads as "alpha" followed by
// its second part, so " 0 . 8 " gives "alpha 8". Anything else reads as "version " followed by the
// text as written, so "0" gives "version 0" and "" gives "version ".
TEST(Version, Label) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0.8.0", "alpha 8"},     {"0.9", "alpha 9"},         {"0.12", "alpha 12"},
        {" 0 . 8 ", "alpha 8"},   {"1.2.3", "version 1.2.3"}, {"1.0", "version 1.0"},
        {"0", "version 0"},       {"beta", "version beta"},   {"", "version "},
        {"0..8", "version 0..8"},
    };
    for (const auto& [text, label] : cases)
        EXPECT_EQ(version_label(text), label) << text;
    EXPECT_EQ(version_label(running_version), "alpha 8");
}

// A heading is a line that starts with "Version ", then a word, then " - ". Each entry runs from
// its heading to the next heading, and it is kept only when its word reads as a version newer than
// the one given. Kept lines are joined with CR LF and trailing empty lines are trimmed. If the
// given version can't be read, every entry with a heading is kept.
TEST(ChangeLog, KeepsEntriesNewerThanTheVersion) {
    struct Case {
        std::string_view name;
        std::string_view log;
        std::string_view version;
        std::string_view expected;
    };
    const Case cases[] = {
        {"newer entry kept, trailing empty line trimmed",
         "Version 0.9.0 - toys\nA ball.\n\nVersion 0.8.0 - first\nDogs.\n", "0.8.0",
         "Version 0.9.0 - toys\r\nA ball."},
        {"more words before the dash",
         "Version 0.9.0 beta - toys\nA ball.\nVersion 0.8.0 - first\nDogs.", "0.8.0",
         "Version 0.9.0 beta - toys\r\nA ball."},
        {"hyphen without a space before it is an ordinary line",
         "Version 0.9.0 - toys\nVersion 0.7.0- old\nA ball.", "0.8.0",
         "Version 0.9.0 - toys\r\nVersion 0.7.0- old\r\nA ball."},
        {"colon instead of the dash is an ordinary line",
         "Version 0.9.0 - toys\nVersion 0.7.0: old\nA ball.", "0.8.0",
         "Version 0.9.0 - toys\r\nVersion 0.7.0: old\r\nA ball."},
        {"lower-case word is an ordinary line",
         "Version 0.9.0 - toys\nversion 0.7.0 - old\nA ball.", "0.8.0",
         "Version 0.9.0 - toys\r\nversion 0.7.0 - old\r\nA ball."},
        {"heading that is no version drops its entry",
         "Version next - soon\nSecret.\nVersion 0.9.0 - toys\nA ball.", "0.8.0",
         "Version 0.9.0 - toys\r\nA ball."},
        {"heading with no word drops its entry", "Version  - soon\nSecret.", "0", ""},
        {"older entry between newer ones left out",
         "Version 1.1 - c\nC.\nVersion 0.5 - a\nA.\nVersion 1.0 - b\nB.", "0.8.0",
         "Version 1.1 - c\r\nC.\r\nVersion 1.0 - b\r\nB."},
        {"lines before the first heading never kept", "Intro.\nVersion 0.9 - x\nX.", "0.8.0",
         "Version 0.9 - x\r\nX."},
        {"same version is not newer", "Version 0.8.0 - x\nX.", "0.8.0", ""},
        {"0.8.0.1 is newer than 0.8.0", "Version 0.8.0.1 - x\nX.", "0.8.0",
         "Version 0.8.0.1 - x\r\nX."},
        {"unparsable version takes every entry", "Version 0.1 - a\nA.\nVersion 0.2 - b", "junk",
         "Version 0.1 - a\r\nA.\r\nVersion 0.2 - b"},
        {"CR before LF goes with it", "Version 0.9 - x\r\nX.\r\n\r\nY.\r\n", "0.8",
         "Version 0.9 - x\r\nX.\r\n\r\nY."},
        {"dash right after the word", "Version 0.9 - - x\nX.", "0.8", "Version 0.9 - - x\r\nX."},
        {"empty log", "", "0.8.0", ""},
    };
    // Each case is checked on its own, and its name is printed when the result differs.
    for (const Case& c : cases) {
        EXPECT_EQ(change_log_since(c.log, c.version), c.expected) << c.name;
    }
}

// The file text comes in as an optional, and the result falls back to no_news in three cases: when
// there is no text, when the text ends in a cut-off UTF-8 character, and when no entry is newer
// than the version.
TEST(ChangeLog, WhatsNewFromTheFile) {
    const std::string log = "Version 0.9.0 - toys\r\nA ball.\r\nVersion 0.8.0 - first\r\nDogs.\r\n";
    EXPECT_EQ(whats_new_from_file(log, "0.8.0"), "Version 0.9.0 - toys\r\nA ball.");
    EXPECT_EQ(whats_new_from_file(log, "0.7"),
              "Version 0.9.0 - toys\r\nA ball.\r\nVersion 0.8.0 - first\r\nDogs.");
    // Only the 0.9.0 entry could qualify, and it is not newer than 0.9.0, so nothing is left to
    // show.
    EXPECT_EQ(whats_new_from_file(log, "0.9.0"), no_news);
    EXPECT_EQ(whats_new_from_file(std::nullopt, "0.7"), no_news);
    EXPECT_EQ(whats_new_from_file(log + "\xC3", "0.7"), no_news);
    // A byte-order mark is not skipped, so the first line is no heading.
    EXPECT_EQ(whats_new_from_file("\xEF\xBB\xBFVersion 0.9.0 - toys\nA ball.", "0.8.0"), no_news);
    // The line with the mark is not a heading, so it counts as a line before the first heading and
    // is dropped, while the 0.9.1 entry after it is kept.
    EXPECT_EQ(whats_new_from_file("\xEF\xBB\xBFVersion 0.9.0 - toys\nVersion 0.9.1 - x\nX.", "0.8"),
              "Version 0.9.1 - x\r\nX.");
}

// Trimming removes whole characters from both ends, whether ASCII white space or Unicode white
// space encoded in UTF-8. Bytes that don't form a complete character, and characters that aren't
// white space, stop the trim.
TEST(Trim, UnicodeWhiteSpaceAtBothEnds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  a b  ", "a b"},
        {"\t\r\n\v\fa\n", "a"},
        {"\xC2\xA0\xE2\x80\x80"
         "a\xE3\x80\x80\xC2\x85",
         "a"},
        {"\xE2\x80\x8B"
         "a",
         "\xE2\x80\x8B"
         "a"},                           // zero-width space is not white space
        {"a\xE2\x80", "a\xE2\x80"},      // a cut-off character is not trimmed
        {"\x80 a \xA0", "\x80 a \xA0"},  // nor are stray continuation bytes
        {" \xF0\x9F\x90\xB6 ", "\xF0\x9F\x90\xB6"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(trim_white_space(in), out) << in;
}

}  // namespace
}  // namespace tw
