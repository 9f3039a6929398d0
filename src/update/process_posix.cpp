#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "update/process.h"

extern char** environ;

namespace tw {

namespace {

using Clock = std::chrono::steady_clock;

// Descriptors that close themselves at the end of the scope.
struct Descriptor {
    int value = -1;
    Descriptor() = default;
    explicit Descriptor(int fd) : value(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    void reset() {
        if (value >= 0) ::close(value);
        value = -1;
    }
};

// The child runs in a process group of its own, so ending it ends whatever it
// started, and it is sent SIGKILL when the thread that started it goes: a
// tool must never outlive the game and write into a later run's work folder.
// Between fork and exec only async-signal-safe calls are made, so everything
// is prepared before; an exec that fails reports its errno through a pipe
// that the exec closes.
pid_t start_child(const std::string& program, char* const* argv, int output) {
    Descriptor input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    Descriptor errors(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    int report_ends[2];
    if (input.value < 0 || errors.value < 0 || ::pipe2(report_ends, O_CLOEXEC) != 0) return -1;
    Descriptor report_read(report_ends[0]);
    Descriptor report_write(report_ends[1]);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        int failure = ESRCH;  // the game already ended before the signal was set
        if (::getppid() == parent && ::dup2(input.value, 0) == 0 && ::dup2(output, 1) == 1 &&
            ::dup2(errors.value, 2) == 2) {
            ::execve(program.c_str(), argv, environ);
            failure = errno;
        }
        (void)!::write(report_write.value, &failure, sizeof failure);
        ::_exit(127);
    }
    ::setpgid(child, child);  // also here, so the group exists whichever runs first
    report_write.reset();
    int failure = 0;
    ssize_t got = 0;
    do {
        got = ::read(report_read.value, &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return child;
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
}

// Reaps the child, ending its group first when asked or when it outlives the deadline.
int finish_child(pid_t child, bool end_now, Clock::time_point deadline, bool& timed_out) {
    if (end_now) ::kill(-child, SIGKILL);
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(child, &status, end_now ? 0 : WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return -1;
        if (!end_now && Clock::now() >= deadline) {
            timed_out = true;
            end_now = true;
            ::kill(-child, SIGKILL);
            continue;
        }
        if (done == 0) ::usleep(10000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks the watch with the child's whole group stopped, and lets the group go
// on only when the watch says so.
bool watch_with_child_stopped(pid_t child, const KeepRunning& keep_running) {
    if (::kill(-child, SIGSTOP) != 0) return false;
    return keep_running() && ::kill(-child, SIGCONT) == 0;
}

}  // namespace

std::optional<std::string> system_tool_path(SystemTool tool) {
    switch (tool) {
        case SystemTool::curl:
            return "/usr/bin/curl";
        case SystemTool::tar:
            // The same archive tool (libarchive's) that Windows ships as tar.exe.
            return "/usr/bin/bsdtar";
    }
    return std::nullopt;
}

ProgramRun run_program(const std::string& program, const std::vector<std::string>& arguments,
                       uint64_t output_limit, std::chrono::milliseconds time_limit,
                       const KeepRunning& keep_running) {
    ProgramRun run;
    const Clock::time_point deadline = Clock::now() + time_limit;
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return run;
    Descriptor reader(pipe_ends[0]);
    Descriptor writer(pipe_ends[1]);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = start_child(program, argv.data(), writer.value);
    writer.reset();
    if (child < 0) return run;

    bool end_now = false;
    bool timed_out = false;
    Clock::time_point next_watch = Clock::now() + watch_period;
    char buffer[65536];
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            timed_out = end_now = true;
            break;
        }
        if (keep_running && now >= next_watch) {
            if (!watch_with_child_stopped(child, keep_running)) {
                end_now = true;
                run.end = ProgramEnd::stopped;
                break;
            }
            // The look may have taken long: the wait for the next one starts now.
            next_watch = Clock::now() + watch_period;
            continue;
        }
        const Clock::time_point wake = keep_running ? std::min(deadline, next_watch) : deadline;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count();
        pollfd wait_for{reader.value, POLLIN, 0};
        const int ready = ::poll(&wait_for, 1, static_cast<int>(std::clamp<int64_t>(left, 1, 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t got = ::read(reader.value, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // the child closed its output
        run.output.append(buffer, static_cast<size_t>(got));
        if (run.output.size() > output_limit) {
            run.output.resize(output_limit);
            end_now = true;
            run.end = ProgramEnd::output_too_long;
            break;
        }
    }
    reader.reset();
    const bool ended_by_us = end_now && !timed_out;
    run.exit_code = finish_child(child, end_now, deadline, timed_out);
    if (timed_out) {
        run.end = ProgramEnd::timed_out;
    } else if (!ended_by_us) {
        run.end = ProgramEnd::exited;
    }
    return run;
}

}  // namespace tw
