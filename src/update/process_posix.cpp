#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "update/process.h"

extern char** environ;

namespace tw {

namespace {

using Clock = std::chrono::steady_clock;

// Reaps the child, ending it first when asked or when it outlives the deadline.
int finish_child(pid_t child, bool end_now, Clock::time_point deadline, bool& timed_out) {
    if (end_now) ::kill(child, SIGKILL);
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(child, &status, end_now ? 0 : WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return -1;
        if (!end_now && Clock::now() >= deadline) {
            timed_out = true;
            end_now = true;
            ::kill(child, SIGKILL);
            continue;
        }
        if (done == 0) ::usleep(10000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
                       uint64_t output_limit, std::chrono::milliseconds time_limit) {
    ProgramRun run;
    const Clock::time_point deadline = Clock::now() + time_limit;
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return run;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (spawned != 0) {
        ::close(pipe_ends[0]);
        return run;
    }

    bool end_now = false;
    bool timed_out = false;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timed_out = end_now = true;
            break;
        }
        pollfd wait_for{pipe_ends[0], POLLIN, 0};
        const int ready = ::poll(&wait_for, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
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
    ::close(pipe_ends[0]);
    const bool ended_for_size = end_now && !timed_out;
    run.exit_code = finish_child(child, end_now, deadline, timed_out);
    if (timed_out) {
        run.end = ProgramEnd::timed_out;
    } else if (!ended_for_size) {
        run.end = ProgramEnd::exited;
    }
    return run;
}

}  // namespace tw
