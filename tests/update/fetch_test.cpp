/*
 * Checks the fetch helpers that need no server: the form of the website's base address,
 * percent-encoding of archive names, and the double-dot check used on listed names.
 */
#include "update/fetch.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Fetch, WebsiteIsReachedOverHttps) {
    // With no trailing slash, every request path is appended beginning with its own "/".
    EXPECT_TRUE(website_base_address.starts_with("https://"));
    EXPECT_FALSE(website_base_address.ends_with("/"));
}

TEST(Fetch, PercentEncoding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Tailwick-0.9_0.zip", "Tailwick-0.9_0.zip"},
        {"AZaz09-._", "AZaz09-._"},
        {"My update \xC3\xA9~.zip", "My%20update%20%C3%A9%7E.zip"},
        {"a/b\\c?d&e=f%g+h#", "a%2Fb%5Cc%3Fd%26e%3Df%25g%2Bh%23"},
        {std::string_view("\x00\x7F\xFF", 3), "%00%7F%FF"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(percent_encode(in), out) << in;
    std::string target = "f=";
    // percent_encode_into appends to whatever the target already holds, so a query prefix such as
    // "f=" stays in front.
    percent_encode_into("a b", target);
    EXPECT_EQ(target, "f=a%20b");
}

TEST(Fetch, DotDot) {
    EXPECT_TRUE(has_dot_dot(".."));
    EXPECT_TRUE(has_dot_dot("update..zip"));
    EXPECT_TRUE(has_dot_dot("..\\Tailwick.exe"));
    EXPECT_TRUE(has_dot_dot("a...zip"));
    EXPECT_FALSE(has_dot_dot("Tailwick 0.9.0.zip"));
    // Only two dots side by side count; dots split by a space, as in ". .", don't.
    EXPECT_FALSE(has_dot_dot(". ."));
    EXPECT_FALSE(has_dot_dot(""));
}

}  // namespace
}  // namespace tw
