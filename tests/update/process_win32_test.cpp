/*
 * Checks how tools are run on Windows. Quoted command lines must split back into the same
 * arguments, tools must come from the system folder, and run_program must report the right end for
 * a missing program, endless output, a hang, a watch that says no, and a short run. Children that
 * never end are cmd.exe loops "for /L %i in (1,0,2)", which count from 1 to 2 in steps of 0. The
 * last test checks that a suspended child is in its job from the moment it is made.
 */
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include "base/utf16_win32.h"
#include "update/process.h"
#include "update/process_win32.h"

namespace tw {
namespace {

TEST(ProcessWin32, QuotedCommandLineReadsBackAsTheSameArguments) {
    // The cases cover an empty argument, quotes, backslashes before a quote, trailing backslashes,
    // a tab and a newline, and a UTF-8 "é" that must survive the trip through UTF-16.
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
    // CommandLineToArgvW allocates the array with LocalAlloc, so it is freed with LocalFree at the
    // end.
    LPWSTR* read = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(count, static_cast<int>(arguments.size()));
    for (int i = 0; i < count; ++i) EXPECT_EQ(from_utf16(read[i]), arguments[i]) << i;
    LocalFree(read);
}

TEST(ProcessWin32, ToolsAreTakenFromTheSystemFolder) {
    wchar_t folder[MAX_PATH];
    // The length returned leaves out the terminator, so the string is built from exactly that many
    // characters.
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

std::string command_interpreter() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return from_utf16(std::wstring(folder, length)) + "\\cmd.exe";
}

TEST(ProcessWin32, OutputIsReadWhileTheChildRunsAndEndedPastTheLimit) {
    // The time limit is far off, so the run can only end through the 200000-byte output limit.
    const ProgramRun endless = run_program(
        command_interpreter(), {"/c", "for /L %i in (1,0,2) do @echo yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"},
        200000, std::chrono::seconds(600));
    EXPECT_EQ(endless.end, ProgramEnd::output_too_long);
    EXPECT_EQ(endless.output.size(), 200000u);
}

TEST(ProcessWin32, HangingChildIsEndedAtTheTimeLimit) {
    const ProgramRun hanging = run_program(command_interpreter(),
                                           {"/c", "for /L %i in (1,0,2) do @rem"}, 100,
                                           std::chrono::milliseconds(500));
    EXPECT_EQ(hanging.end, ProgramEnd::timed_out);
}

TEST(ProcessWin32, WatchSayingNoEndsTheChild) {
    int asked = 0;
    // The watch says yes on the first and second looks and no on the third. A count of exactly 3
    // shows that the child ends at the first no, with no further look.
    const ProgramRun run = run_program(command_interpreter(), {"/c", "for /L %i in (1,0,2) do @rem"}, 100,
                                       std::chrono::seconds(60), [&] { return ++asked < 3; });
    EXPECT_EQ(run.end, ProgramEnd::stopped);
    EXPECT_EQ(asked, 3);
}

TEST(ProcessWin32, ExitCodeAndOutputOfAShortRun) {
    // Without a space before the &, cmd prints "hello" and then the CRLF.
    const ProgramRun run = run_program(command_interpreter(), {"/c", "echo hello& exit 3"}, 1000,
                                       std::chrono::seconds(30));
    EXPECT_EQ(run.end, ProgramEnd::exited);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.output, "hello\r\n");
}

// A child left suspended outside its job, were the game to end before it
// was put in, would never run and never end.
TEST(ProcessWin32, ChildIsInItsJobFromItsCreation) {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    // The NUL handle is made inheritable so that the child can take it as its output.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(output, INVALID_HANDLE_VALUE);
    PROCESS_INFORMATION started{};
    // The child is made suspended, so "exit 0" never runs. It is ended and waited for before its
    // handles are closed.
    ASSERT_TRUE(create_suspended_child(command_interpreter(), {"/c", "exit 0"}, output, job,
                                       JobEntry::at_creation, started));
    BOOL in_job = FALSE;
    EXPECT_TRUE(IsProcessInJob(started.hProcess, job, &in_job));
    EXPECT_TRUE(in_job);
    TerminateProcess(started.hProcess, 1);
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    CloseHandle(output);
    CloseHandle(job);
}

}  // namespace
}  // namespace tw
