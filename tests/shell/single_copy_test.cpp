/*
 * These tests cover the names one game folder uses to keep to a single running copy.
 * single_copy_mutex_name is the prefix "Local\Tailwick-" followed by 16 lower-case hex digits
 * hashed from the lower-cased folder. new_version_sign_name extends that name, so the new copy can
 * find the old one's event from the folder alone. single_copy_attempts reads the arguments for
 * "--updated-from".
 */
#include "shell/single_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(SingleCopy, MutexNameIsPrefixAndSixteenLowerHexDigitsOfTheLowerCasedFolder) {
    // FNV-1a of nothing is the offset basis; of "a" the published test vector.
    EXPECT_EQ(single_copy_mutex_name(""), "Local\\Tailwick-cbf29ce484222325");
    // Upper-case "A" gives the hash of lower-case "a", so the case is folded before hashing.
    EXPECT_EQ(single_copy_mutex_name("A"), "Local\\Tailwick-af63dc4c8601ec8c");
    const std::string name = single_copy_mutex_name("C:\\Games\\Tailwick");
    const std::string prefix = "Local\\Tailwick-";
    ASSERT_EQ(name.size(), prefix.size() + 16);
    EXPECT_EQ(name.substr(0, prefix.size()), prefix);
    // Searching from the end of the prefix finds no character outside lower-case hex.
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", prefix.size()), std::string::npos);
}

TEST(SingleCopy, OneFolderInAnyLetterCaseIsOneGame) {
    // The cases cover case folding for plain ASCII and for non-ASCII letters written as UTF-8
    // bytes. Two near misses, one in a name and one in a drive letter, must give different names.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"C:\\Games\\Tailwick", "c:\\games\\TAILWICK", true},
        {"C:\\Spiele\\\xC3\x84RGER", "c:\\spiele\\\xC3\xA4rger", true},  // Ä and ä
        {"C:\\\xCE\xA3\xCE\x9A\xCE\x8F\xCE\xA3", "c:\\\xCF\x83\xCE\xBA\xCF\x8E\xCF\x83", true},
        {"C:\\Games\\Tailwick", "C:\\Games\\Tailwick2", false},
        {"C:\\Games\\Tailwick", "D:\\Games\\Tailwick", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(single_copy_mutex_name(c.a) == single_copy_mutex_name(c.b), c.same)
            << c.a << " / " << c.b;
    }
}

// The new copy finds its old copy's event by the folder alone, and the event
// is never taken for the mutex.
TEST(SingleCopy, TheNewVersionsSignIsNamedForTheFolder) {
    const std::string sign = new_version_sign_name("C:\\Games\\Tailwick");
    EXPECT_EQ(sign, new_version_sign_name("c:\\games\\tailwick"));
    EXPECT_NE(sign, new_version_sign_name("C:\\Games\\Tailwick2"));
    EXPECT_NE(sign, single_copy_mutex_name("C:\\Games\\Tailwick"));
    // The sign shares the mutex name as its prefix but differs from it, so the two objects never
    // collide.
    EXPECT_TRUE(sign.starts_with(single_copy_mutex_name("C:\\Games\\Tailwick")));
}

TEST(SingleCopy, UpdatedFromArgumentGivesSixtyAttempts) {
    using Args = std::vector<std::string>;
    // An argument only counts when it is exactly "--updated-from", at any position and even as the
    // last argument with no value. The "=" form and other letter cases give the single attempt.
    EXPECT_EQ(single_copy_attempts(Args{}), 1);
    EXPECT_EQ(single_copy_attempts(Args{"--updated-from", "0.7"}), 60);
    EXPECT_EQ(single_copy_attempts(Args{"x", "--updated-from"}), 60);
    EXPECT_EQ(single_copy_attempts(Args{"--updated-from=0.7"}), 1);
    EXPECT_EQ(single_copy_attempts(Args{"--Updated-From"}), 1);
}

}  // namespace
}  // namespace tw
