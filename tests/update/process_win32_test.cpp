#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "save/utf16_win32.h"
#include "update/process.h"

namespace tw {
namespace {

TEST(ProcessWin32, QuotedCommandLineReadsBackAsTheSameArguments) {
    const std::vector<std::string> arguments = {
        "C:\\Program Files\\Tailwick\\Tailwick.exe",
        "-xf",
        "C:\\Games\\My Pets\\update in progress\\update.zip",
        "-C",
        "C:\\Games\\My Pets\\",
        "",
        "say \"hi\"",
        "back\\\\\"quote",
        "trailing\\\\",
        "tab\tand\nnewline",
        "caf\xC3\xA9",
    };
    const std::wstring line = to_utf16(quote_command_line(arguments));
    int count = 0;
    LPWSTR* read = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(count, static_cast<int>(arguments.size()));
    for (int i = 0; i < count; ++i) EXPECT_EQ(from_utf16(read[i]), arguments[i]) << i;
    LocalFree(read);
}

TEST(ProcessWin32, ToolsAreTakenFromTheSystemFolder) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    ASSERT_GT(length, 0u);
    const std::string system = from_utf16(std::wstring(folder, length));
    EXPECT_EQ(system_tool_path(SystemTool::curl), system + "\\curl.exe");
    EXPECT_EQ(system_tool_path(SystemTool::tar), system + "\\tar.exe");
}

TEST(ProcessWin32, MissingProgramDoesNotStart) {
    const ProgramRun run = run_program("C:\\no such folder\\curl.exe", {"-s"}, 100,
                                       std::chrono::seconds(5));
    EXPECT_EQ(run.end, ProgramEnd::not_started);
}

}  // namespace
}  // namespace tw
