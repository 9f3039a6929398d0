#pragma once
// Running the system's own command-line tools (curl and tar) as hidden child
// processes. Only tools in the system folder are ever run, named by their
// full path, so a file planted beside the game is never started instead.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "base/closing_gate.h"

namespace tw {

enum class SystemTool : uint8_t { curl, tar };

// The tool's full path in the system folder; nothing when the system can't
// tell where that folder is.
std::optional<std::string> system_tool_path(SystemTool tool);

enum class ProgramEnd : uint8_t {
    exited,           // on its own; see exit_code
    not_started,      // no such program, or the system refused
    output_too_long,  // ended by us once its output passed the limit
    timed_out,        // ended by us at the time limit
    stopped,          // ended by us when the watch asked
};

struct ProgramRun {
    ProgramEnd end = ProgramEnd::not_started;
    int exit_code = -1;
    std::string output;  // standard output, up to the limit
};

// Asked about every `watch_period` while a child runs; false ends it. The
// child is held still while the watch looks, so however long the look
// takes, the child can't run ahead of it; one that can't be held is ended.
using KeepRunning = std::function<bool()>;
inline constexpr std::chrono::milliseconds watch_period{50};

// Starts the program (a full path) with the arguments, empty standard input,
// no window, and standard error thrown away. Its output is read while it
// runs, so a full pipe never stalls it; it is ended as soon as the output
// passes `output_limit` bytes, the time limit passes or `keep_running`
// says no.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& arguments,
                       uint64_t output_limit, std::chrono::milliseconds time_limit,
                       const KeepRunning& keep_running = {});

// On Windows a child is made suspended and put in the job that ends it with
// the game before it runs; one left so by the game's end would never run and
// never end. So the end of the game waits for a start under way, and no
// child starts after it: run_program there then gives `not_started`.
// Shared while a child is started, so starts go side by side; closed as the
// game ends.
using ChildStarts = ClosingGate<std::shared_mutex>;

// The process's own; tests make their own.
ChildStarts& child_starts();

// Held while a child is started; nothing once the game is ending.
std::optional<std::shared_lock<std::shared_mutex>> begin_child_start(ChildStarts& starts);

// Waits for the children being started; any later start is refused.
void end_child_starts(ChildStarts& starts);

// The Windows command line that CommandLineToArgvW reads back as exactly
// these arguments; the first one is the program and must hold no quote.
std::string quote_command_line(const std::vector<std::string>& arguments);

}  // namespace tw
