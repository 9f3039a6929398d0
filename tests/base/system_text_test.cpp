#include "base/system_text.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(SystemText, HolesAreFilledWithTheNameOrLeftOut) {
    struct Case {
        const char* text;
        const char* name;
        const char* spoken;
    };
    const Case cases[] = {
        // Wine's and Windows' own texts for a program that can't be started.
        {"Bad EXE format for %1.\r\n", "Tailwick.exe", "Bad EXE format for Tailwick.exe."},
        {"%1 is not a valid Win32 application.\r\n", "Tailwick.exe",
         "Tailwick.exe is not a valid Win32 application."},
        {"Bad EXE format for %1.\r\n", "", "Bad EXE format for."},
        {"%1 is not a valid Win32 application.\r\n", "", "Is not a valid Win32 application."},
        {"The file %1 is corrupt.", "", "The file is corrupt."},
        // Only "%1" is the file; a format between "!" marks goes with its hole.
        {"%1!s! couldn't reach %2!d!.", "a.exe", "a.exe couldn't reach."},
        {"Part %12 of %2 was lost.", "a.exe", "Part of was lost."},
        {"Access is denied.\r\n", "a.exe", "Access is denied."},
        // What isn't a hole stays.
        {"100% done, %0 and %x.", "a.exe", "100% done, %0 and %x."},
        {"Ends in %", "", "Ends in %"},
        // The name is never read for holes, nor changed.
        {"%2%1 is bad.", "%1 é.exe", "%1 é.exe is bad."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speakable_system_text(c.text, c.name), c.spoken) << c.text << " / " << c.name;
    }
}

TEST(SystemText, IsCutToItsLimitOnAWholeCharacter) {
    std::string text(system_text_limit - 1, 'a');
    text += "éé";  // two bytes each
    const std::string spoken = speakable_system_text(text, "");
    EXPECT_EQ(spoken, std::string(system_text_limit - 1, 'a') + "é");
    EXPECT_EQ(speakable_system_text("short", ""), "short");
}

}  // namespace
}  // namespace tw
