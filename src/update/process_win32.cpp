#include <windows.h>

#include <algorithm>

#include "base/utf16_win32.h"
#include "update/process.h"
#include "update/process_win32.h"

namespace tw {

namespace {

using Clock = std::chrono::steady_clock;

struct Handle {
    HANDLE value = nullptr;
    Handle() = default;
    explicit Handle(HANDLE h) : value(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (value) CloseHandle(value);
    }
    void reset() {
        if (value) CloseHandle(value);
        value = nullptr;
    }
};

// The child gets exactly these handles and no other: a second job starting
// its own tool at the same moment must not hand our pipe to it, or our read
// would wait for that other tool to end too. The job goes in the list too
// where the system takes it there.
struct ChildAttributes {
    std::vector<char> storage;
    LPPROC_THREAD_ATTRIBUTE_LIST list = nullptr;
    HANDLE handles[2];
    HANDLE job = nullptr;

    bool set(HANDLE input_and_errors, HANDLE output, HANDLE job_to_enter, JobEntry entry) {
        handles[0] = input_and_errors;
        handles[1] = output;
        job = job_to_enter;
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 2, 0, &size);
        storage.resize(size);
        list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
        if (!InitializeProcThreadAttributeList(list, 2, 0, &size)) {
            list = nullptr;
            return false;
        }
        if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                       sizeof handles, nullptr, nullptr)) {
            return false;
        }
        // Refused by systems older than Windows 10: the job is entered after creation there.
        if (entry == JobEntry::at_creation) {
            (void)UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &job, sizeof job,
                                            nullptr, nullptr);
        }
        return true;
    }
    ~ChildAttributes() {
        if (list) DeleteProcThreadAttributeList(list);
    }
};

// A job that ends every process in it when its last handle closes, which
// happens at the latest when the game's process ends: a tool must never
// outlive the game and write into a later run's work folder.
HANDLE make_ending_job() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

void close_child(PROCESS_INFORMATION& started) {
    TerminateProcess(started.hProcess, 1);
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

// The child runs only once it is in the job, so nothing it starts can
// escape it.
bool start_child(const std::string& program, const std::vector<std::string>& arguments,
                 HANDLE output, HANDLE job, PROCESS_INFORMATION& started) {
    const auto starting = begin_child_start(child_starts());
    if (!starting) return false;
    bool ready = create_suspended_child(program, arguments, output, job, JobEntry::at_creation, started);
    if (ready) {
        BOOL in_job = FALSE;
        ready = (IsProcessInJob(started.hProcess, job, &in_job) && in_job) ||
                AssignProcessToJobObject(job, started.hProcess);
        ready = ready && ResumeThread(started.hThread) != DWORD(-1);
        if (!ready) close_child(started);
    }
    return ready;
}

// Takes what is waiting in the pipe; false once the child closed it.
bool read_waiting(HANDLE pipe, std::string& output) {
    DWORD waiting = 0;
    if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) return false;
    char buffer[65536];
    while (waiting > 0) {
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, std::min<DWORD>(waiting, sizeof buffer), &got, nullptr)) return false;
        output.append(buffer, got);
        waiting -= got;
    }
    return true;
}

// Suspends or resumes every thread of a process at once; ntdll has had both
// steps since Windows XP, though no header declares them.
using ProcessStep = LONG(NTAPI*)(HANDLE process);

ProcessStep process_step(const char* name) {
    return reinterpret_cast<ProcessStep>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// Asks the watch with the child suspended, and lets it go on only when the
// watch says so. Only the child is held: tar starts nothing that writes.
bool watch_with_child_suspended(HANDLE process, const KeepRunning& keep_running) {
    static const ProcessStep suspend = process_step("NtSuspendProcess");
    static const ProcessStep resume = process_step("NtResumeProcess");
    const bool suspended = suspend && resume && suspend(process) >= 0;
    // A child that has just ended has nothing left to hold.
    if (!suspended && WaitForSingleObject(process, 0) != WAIT_OBJECT_0) return false;
    return keep_running() && (!suspended || resume(process) >= 0);
}

}  // namespace

bool create_suspended_child(const std::string& program, const std::vector<std::string>& arguments,
                            HANDLE output, HANDLE job, JobEntry entry, PROCESS_INFORMATION& started) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle nul(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inheritable, OPEN_EXISTING, 0, nullptr));
    if (!nul.value) return false;
    ChildAttributes attributes;
    if (!attributes.set(nul.value, output, job, entry)) return false;

    STARTUPINFOEXW info{};
    info.StartupInfo.cb = sizeof info;
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    info.StartupInfo.hStdInput = nul.value;
    info.StartupInfo.hStdOutput = output;
    info.StartupInfo.hStdError = nul.value;
    info.lpAttributeList = attributes.list;

    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::wstring line = to_utf16(quote_command_line(all));
    return CreateProcessW(to_utf16(program).c_str(), line.data(), nullptr, nullptr, TRUE,
                          CREATE_NO_WINDOW | CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                          nullptr, &info.StartupInfo, &started) != 0;
}

std::optional<std::string> system_tool_path(SystemTool tool) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    std::wstring path(folder, length);
    path += tool == SystemTool::curl ? L"\\curl.exe" : L"\\tar.exe";
    return from_utf16(path);
}

ProgramRun run_program(const std::string& program, const std::vector<std::string>& arguments,
                       uint64_t output_limit, std::chrono::milliseconds time_limit,
                       const KeepRunning& keep_running) {
    ProgramRun run;
    const Clock::time_point deadline = Clock::now() + time_limit;
    // Closed last, when the run is over: whatever the child left running ends with it.
    Handle job(make_ending_job());
    if (!job.value) return run;
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inheritable, 1 << 16)) return run;
    Handle reader(read_end);
    Handle writer(write_end);
    SetHandleInformation(reader.value, HANDLE_FLAG_INHERIT, 0);

    PROCESS_INFORMATION started{};
    if (!start_child(program, arguments, writer.value, job.value, started)) return run;
    Handle process(started.hProcess);
    Handle thread(started.hThread);
    writer.reset();  // only the child writes now, so its end closes the pipe

    bool end_now = false;
    Clock::time_point next_watch = Clock::now() + watch_period;
    for (;;) {
        const bool open = read_waiting(reader.value, run.output);
        if (run.output.size() > output_limit) {
            run.output.resize(output_limit);
            run.end = ProgramEnd::output_too_long;
            end_now = true;
            break;
        }
        if (Clock::now() >= deadline) {
            run.end = ProgramEnd::timed_out;
            end_now = true;
            break;
        }
        if (keep_running && Clock::now() >= next_watch) {
            if (!watch_with_child_suspended(process.value, keep_running)) {
                run.end = ProgramEnd::stopped;
                end_now = true;
                break;
            }
            next_watch = Clock::now() + watch_period;
        }
        if (!open) break;
        // Wake at once when the child ends; otherwise look at the pipe again soon.
        if (WaitForSingleObject(process.value, 10) == WAIT_OBJECT_0) {
            read_waiting(reader.value, run.output);
            if (run.output.size() > output_limit) {
                run.output.resize(output_limit);
                run.end = ProgramEnd::output_too_long;
                end_now = true;
            }
            break;
        }
    }
    if (end_now) TerminateJobObject(job.value, 1);
    const auto left = std::max<int64_t>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    if (WaitForSingleObject(process.value, end_now ? INFINITE : static_cast<DWORD>(left)) != WAIT_OBJECT_0) {
        TerminateProcess(process.value, 1);
        WaitForSingleObject(process.value, INFINITE);
        run.end = ProgramEnd::timed_out;
        return run;
    }
    DWORD code = 1;
    GetExitCodeProcess(process.value, &code);
    run.exit_code = static_cast<int>(code);
    if (!end_now) run.end = ProgramEnd::exited;
    return run;
}

}  // namespace tw
