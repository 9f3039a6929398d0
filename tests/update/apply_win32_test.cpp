// The updater's work folder on the Windows side, where a folder link is a
// reparse point that can't always be removed.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/utf16_win32.h"
#include "save/temp_folder.h"
#include "update/apply.h"
#include "wait_until.h"

namespace tw {
namespace {

using UnixName = char*(CDECL*)(LPCWSTR);

// Builds a game folder holding only the old program, and a separate folder holding one file for
// planted links to point at. Each link made through link_folder is recorded in links_ so TearDown
// can remove it even when a test stops early.
class ApplyWin32 : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        own_ = {join_path(root_, "game\\Tailwick.exe"), join_path(root_, "game")};
        ASSERT_FALSE(write_and_flush(own_.program, "old program"));
        elsewhere_ = join_path(root_, "elsewhere");
        ASSERT_FALSE(write_and_flush(join_path(elsewhere_, "keep.txt"), "keep"));
    }

    void TearDown() override {
        // Each recorded link is removed with the system's rm before the base tear-down runs.
        for (const std::string& link : links_) remove_link(link);
        TempFolderTest::TearDown();
    }

    // The system's rm runs on its own: Wine doesn't wait for it to end.
    void remove_link(const std::string& link) const {
        // rm is given the link's Unix name. Because Wine doesn't wait for rm to end, the poll
        // waits until the entry is gone; its result is ignored.
        run_unix(L"/bin/rm", {unix_name(link)});
        test::wait_until([&] { return entry_kind(link) == EntryKind::missing; });
    }

    std::string unix_name(const std::string& path) const {
        // wine_get_unix_file_name is looked up at run time in kernel32. Where it can't be found,
        // an empty name comes back; the returned buffer is copied and then freed on the process
        // heap.
        const auto convert = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        if (!convert) return {};
        char* name = convert(to_utf16(path).c_str());
        if (!name) return {};
        std::string result = name;
        HeapFree(GetProcessHeap(), 0, name);
        return result;
    }

    static void run_unix(const std::wstring& program, const std::vector<std::string>& arguments) {
        std::wstring line = program;
        // Each argument is wrapped in double quotes after the program, for example /bin/rm "<unix
        // path>".
        for (const std::string& argument : arguments) line += L" \"" + to_utf16(argument) + L"\"";
        STARTUPINFOW info{};
        info.cb = sizeof info;
        PROCESS_INFORMATION started{};
        // CreateProcessW may write into its command-line buffer, hence the non-const line.data().
        // On failure nothing is reported; callers find out by polling the entry.
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &info,
                            &started)) {
            return;
        }
        // Waits at most 30 000 ms, and both handles are closed either way.
        WaitForSingleObject(started.hProcess, 30000);
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }

    // Wine makes no symbolic links of its own; the system's ln does, and
    // Wine shows such a link as a folder that is a reparse point.
    bool link_folder(const std::string& link, const std::string& target) {
        const std::string from = unix_name(target);
        const std::string parent = unix_name(parent_folder(link));
        // If either name can't be converted, no link is made and the test skips.
        if (from.empty() || parent.empty()) return false;
        (void)make_folders(parent_folder(link));
        // The link's own name is the text after its last backslash, joined to the Unix parent with
        // "/". It is recorded before the wait, so TearDown removes it even if it shows up late.
        run_unix(L"/bin/ln", {"-s", from, parent + "/" + link.substr(link.find_last_of('\\') + 1)});
        links_.push_back(link);
        return test::wait_until([&] { return entry_kind(link) != EntryKind::missing; });
    }

    OwnFiles own_;
    std::string elsewhere_;  // where a planted link points
    std::vector<std::string> links_;
};

TEST_F(ApplyWin32, WorkFolderThatIsALinkIsNeverWrittenInto) {
    const std::string work = join_path(own_.folder, work_folder_name);
    const std::string links[] = {work, join_path(work, "unpacked")};
    for (const std::string& link : links) {
        // In the second round make_folders first creates the work folder as a real folder, so only
        // "unpacked" inside it is a link.
        if (!link_folder(link, elsewhere_)) GTEST_SKIP() << "no folder link could be made here";
        // A link made by ln shows under Wine as EntryKind::other, not as a folder.
        ASSERT_EQ(entry_kind(link), EntryKind::other) << link;
        const InstallOutcome result = apply_update_at(own_, "an archive");
        ASSERT_TRUE(std::holds_alternative<UpdateMessage>(result)) << link;
        EXPECT_EQ(std::get<UpdateMessage>(result).text,
                  "The update couldn't be saved in this program's folder.")
            << link;
        const auto entries = read_folder_entries(elsewhere_);
        ASSERT_TRUE(entries);
        // A single entry means nothing was added to the linked-to folder; on failure the last
        // entry's name is printed.
        ASSERT_EQ(entries->size(), 1u) << link << ": " << entries->back().name;
        EXPECT_EQ(text_at(join_path(elsewhere_, "keep.txt")), "keep");
        EXPECT_EQ(text_at(own_.program), "old program");
        remove_link(link);
        // Popping after the removal keeps TearDown from removing this link a second time.
        links_.pop_back();
    }
}

// Deeper than MAX_PATH, though within the longest path Wine can pass on.
TEST_F(ApplyWin32, NextStartRemovesAWorkFolderNestedPastTheUsualPathLength) {
    const std::string work = join_path(own_.folder, work_folder_name);
    // The "\\?\" prefix lets the wide calls below pass MAX_PATH. Each level adds 201 characters,
    // so ten levels add 2010.
    std::wstring path = L"\\\\?\\" + to_utf16(join_path(work, "unpacked"));
    ASSERT_FALSE(make_folders(join_path(work, "unpacked")));
    for (int level = 0; level < 10; ++level) {
        path += L"\\" + std::wstring(200, L'd');
        ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << level;
        // Each level gets a read-only file, made with CREATE_NEW, so the clean-up meets read-only
        // files at every depth.
        HANDLE file = CreateFileW((path + L"\\file").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_READONLY, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << level;
        CloseHandle(file);
    }
    // Beyond 2 * MAX_PATH = 520 characters.
    ASSERT_GT(path.size(), size_t{MAX_PATH} * 2);
    clean_up_after_update_at(own_);
    // The removal may end after clean_up_after_update_at returns, so the test polls for it.
    EXPECT_TRUE(test::wait_until([&] { return entry_kind(work) == EntryKind::missing; }));
}

}  // namespace
}  // namespace tw
