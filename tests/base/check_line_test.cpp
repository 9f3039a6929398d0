/*
 * Checks that write_key_value_line keeps every value on one line and repairs bytes that aren't
 * UTF-8, that append_check_line yields the fixture's digest, and that verify_check_line accepts
 * only text whose last "check=" line holds the right lowercase digest. It also checks that
 * verification hands back the text with normalised line ends.
 */
#include "base/check_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "save/key_values.h"

namespace tw {
namespace {

// A small file whose digest was worked out independently of the code under
// test (FNV-1a 64 over these exact bytes).
constexpr std::string_view fixture_body =
    "Tailwick household file, version 1\nmoney=5\nname=Zo\xc3\xab\n";
constexpr std::string_view fixture_digest = "ce7f231e0c31c9a2";

std::string fixture() {
    return std::string(fixture_body) + "check=" + std::string(fixture_digest) + "\n";
}

TEST(CheckLine, KeyLinesNeverBreakAndTheCheckLineMatchesTheFixture) {
    std::string text = "Tailwick household file, version 1\n";
    write_key_value_line(text, "money", "5");
    write_key_value_line(text, "name", "Zo\xc3\xab");
    EXPECT_EQ(text, fixture_body);
    append_check_line(text);
    EXPECT_EQ(text, fixture());

    std::string broken;
    write_key_value_line(broken, "name", "a\nb\rc\r\nd");
    write_key_value_line(broken, "mess", "");
    write_key_value_line(broken, "color",
                         "r\xff"
                         "d");
    // Each break becomes a space, so "\r\n" gives two ("c  d"). An empty value keeps its "=", and
    // the 0xff byte becomes the replacement character.
    EXPECT_EQ(broken,
              "name=a b c  d\nmess=\ncolor=r\xef\xbf\xbd"
              "d\n");

    std::string empty;
    append_check_line(empty);
    // Even an empty text gets a check line; its digest equals fnv1a64 of no bytes in the random
    // test.
    EXPECT_EQ(empty, "check=cbf29ce484222325\n");
}

TEST(CheckLine, VerifyingTheCheckLine) {
    struct Case {
        std::string text;
        std::string_view reason;  // empty: verifies
    };
    const std::string good = fixture();
    // The same digest in capitals must fail: the comparison is exact.
    const std::string upper = std::string(fixture_body) + "check=CE7F231E0C31C9A2\n";
    std::string crlf;
    for (char c : good)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Blank lines or spaces after the check line and a missing final break are allowed. A space
    // after "=", any line after the check line, or a changed value ("money=6") counts as damage.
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
    // Only each "\r\n" pair shrinks, once. In "a\r\r\nb\rc" the pair becomes "\n", and the stray
    // "\r" before it is not joined with it again; the lone "\r" between b and c stays.
    EXPECT_EQ(normalize_line_ends("a\r\r\nb\rc"), "a\r\nb\rc");
}

}  // namespace
}  // namespace tw
