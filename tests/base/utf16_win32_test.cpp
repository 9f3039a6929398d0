#include "base/utf16_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace tw {
namespace {

// The system's text for a program that can't be started has a hole for the
// file ("%1 is not a valid Win32 application."); none is ever spoken.
TEST(WindowsErrorText, NamesTheFileOrLeavesItsHoleOut) {
    const std::string named = windows_error_text(ERROR_BAD_EXE_FORMAT, "Tailwick.exe");
    EXPECT_NE(named.find("Tailwick.exe"), std::string::npos) << named;
    EXPECT_EQ(named.find('%'), std::string::npos) << named;
    const std::string unnamed = windows_error_text(ERROR_BAD_EXE_FORMAT);
    EXPECT_EQ(unnamed.find('%'), std::string::npos) << unnamed;
    EXPECT_FALSE(unnamed.empty());
    EXPECT_NE(unnamed.back(), '\n');
}

TEST(WindowsErrorText, AnUnknownCodeIsNamedByItsNumber) {
    EXPECT_EQ(windows_error_text(0x2000FFFF), "Windows error 536936447");
}

}  // namespace
}  // namespace tw
