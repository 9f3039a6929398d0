#include "update/process.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Each argument as Windows' CommandLineToArgvW must read it back.
TEST(Process, CommandLineQuoting) {
    const std::pair<std::string, std::string> cases[] = {
        {"-xf", "-xf"},
        {"", "\"\""},
        {"with space", "\"with space\""},
        {"tab\there", "\"tab\there\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\Games\\My Pets\\", "\"C:\\Games\\My Pets\\\\\""},
        {"C:\\no\\spaces\\", "C:\\no\\spaces\\"},
        {"back\\\\\"quote", "\"back\\\\\\\\\\\"quote\""},
        {"a\\b c", "\"a\\b c\""},
    };
    for (const auto& [argument, quoted] : cases) {
        EXPECT_EQ(quote_command_line({"C:\\Windows\\System32\\tar.exe", argument}),
                  "\"C:\\Windows\\System32\\tar.exe\" " + quoted)
            << argument;
    }
}

}  // namespace
}  // namespace tw
