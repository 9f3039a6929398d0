#include "save/key_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw {
namespace {

TEST(KeyValues, FindingAKey) {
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

TEST(KeyValues, ValueReaders) {
    const std::string text =
        "age_days= 12.5 \nhealth=1,5\nflag1=1\nflag2= 1\nflag3=true\nnan=NaN\n";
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
}

}  // namespace
}  // namespace tw
