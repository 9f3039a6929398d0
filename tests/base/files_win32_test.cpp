#include <windows.h>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/utf16_win32.h"
#include "save/temp_folder.h"

namespace tw {
namespace {

class FilesWin32 : public TempFolderTest {
protected:
    std::string read_only_file(std::string_view name, std::string_view data) {
        const std::string path = join_path(root_, name);
        EXPECT_FALSE(write_and_flush(path, data));
        EXPECT_TRUE(SetFileAttributesW(to_utf16(path).c_str(), FILE_ATTRIBUTE_READONLY));
        return path;
    }
};

// A previous program file left read-only (copied from a CD, or by a backup
// tool) must not block the clean-up or the next update's move onto it.
TEST_F(FilesWin32, ReadOnlyFileIsRemovedAndReplaced) {
    const std::string removed = read_only_file("Tailwick.exe.old", "old");
    EXPECT_EQ(remove_file(removed), std::nullopt);
    EXPECT_FALSE(file_exists(removed));

    const std::string replaced = read_only_file("Tailwick.exe.old", "older");
    const std::string program = join_path(root_, "Tailwick.exe");
    ASSERT_FALSE(write_and_flush(program, "running"));
    EXPECT_EQ(rename_file(program, replaced), std::nullopt);
    EXPECT_EQ(text_at(replaced), "running");
    EXPECT_FALSE(file_exists(program));
}

// A virus scanner or sync tool that opens a file sharing it with no one: a
// read is refused, and says the file is held rather than damaged or gone.
TEST_F(FilesWin32, AReadOfAFileHeldWithoutSharingTellsItIsHeld) {
    const std::string path = join_path(root_, "Rex.pet");
    ASSERT_FALSE(write_and_flush(path, "whole"));
    HANDLE holder = CreateFileW(to_utf16(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const ReadFileResult held = read_file(path);
    CloseHandle(holder);
    EXPECT_FALSE(held.bytes);
    EXPECT_TRUE(held.held);
    EXPECT_FALSE(held.error.empty());

    const ReadFileResult free = read_file(path);
    EXPECT_EQ(free.bytes, (std::vector<uint8_t>{'w', 'h', 'o', 'l', 'e'}));
    const ReadFileResult missing = read_file(join_path(root_, "Mia.pet"));
    EXPECT_FALSE(missing.bytes);
    EXPECT_FALSE(missing.held);
}

}  // namespace
}  // namespace tw
