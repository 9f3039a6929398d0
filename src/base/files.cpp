/*
 * Holds the path and safe-write logic shared by both platform files, and the test hooks those
 * files consult. A safe write runs write_and_flush into the ".saving" file, then rename_file moves
 * it over the target and flushes the folder. The injected failure, the held paths, the call hook
 * and the case override are file-scope globals: tests set them, and the platform functions check
 * them before each system call, in the order hook, injection, hold.
 */
#include "base/files.h"

#include <algorithm>

namespace tw {
namespace {

// Windows takes both slashes; everywhere else only the forward one.
#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
constexpr char kSeparator = '\\';
#else
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
#endif

// One pending simulated failure. It fires only while armed: `skip` matching steps are first let
// through, then `times` matching steps in a row fail.
struct InjectedFailure {
    bool armed = false;
    FileStep step = FileStep::write;
    int skip = 0;
    int times = 1;
};
InjectedFailure injected;
FileCallHook file_call_hook = nullptr;
std::optional<bool> names_ignore_case_for_test;
std::vector<std::string> held_for_test;

}  // namespace

void fail_file_step_for_test(FileStep step, int skip, int times) {
    // A new request replaces any earlier one still pending.
    injected = {true, step, skip, times};
}

void clear_file_failure_for_test() {
    injected = {};
}

std::optional<std::string> injected_file_failure(FileStep step) {
    if (!injected.armed || injected.step != step) return std::nullopt;
    // Example with skip=1 and times=2 on write: the first write passes, the second and third fail,
    // and then the request disarms.
    if (injected.skip > 0) {
        --injected.skip;
        return std::nullopt;
    }
    // Disarms on the last failure: times goes 2 to 1 and stays armed, then 1 to 0 and disarms.
    injected.armed = --injected.times > 0;
    return "simulated failure";
}

void hold_file_for_test(const std::string& path) {
    held_for_test.push_back(path);
}

void let_go_of_files_for_test() {
    held_for_test.clear();
}

std::optional<std::string> held_file_failure(const std::string& path) {
    // A held path fails only while something exists at it. Paths are matched by exact string
    // equality, so the same file spelled another way is not held.
    if (held_for_test.empty() ||
        std::find(held_for_test.begin(), held_for_test.end(), path) == held_for_test.end() ||
        !file_exists(path))
        return std::nullopt;
    return "simulated hold by another program";
}

std::optional<ReadFileResult> read_refused_for_test(const std::string& path) {
    ReadFileResult result;
    // A hold is checked before an injected read failure, and a pending injected failure is then
    // left unused.
    if (std::optional<std::string> held = held_file_failure(path)) {
        result.error = std::move(*held);
        result.held = true;
        return result;
    }
    if (std::optional<std::string> failure = injected_file_failure(FileStep::read)) {
        result.error = std::move(*failure);
        return result;
    }
    return std::nullopt;
}

void set_file_call_hook_for_test(FileCallHook hook) {
    file_call_hook = hook;
}

void before_file_call(FileCall call, const std::string& path) {
    if (file_call_hook) file_call_hook(call, path);
}

std::optional<std::string> rename_file(const std::string& from, const std::string& to) {
    // Only a successful move is followed by flushing the destination's folder, and a failed flush
    // is not reported.
    if (std::optional<std::string> error = replace_file(from, to)) return error;
    flush_folder(parent_folder(to));
    return std::nullopt;
}

namespace {

// Everything between creating the file and closing it; the first failure ends it.
std::optional<std::string> fill_and_flush(const std::string& path, OpenFile file,
                                          std::string_view data) {
    before_file_call(FileCall::write, path);
    // The half is rounded down (2 of 5 bytes). That write's own result is dropped, so the
    // simulated error is what comes back.
    if (std::optional<std::string> failure = injected_file_failure(FileStep::write)) {
        (void)write_to_file(file, data.substr(0, data.size() / 2));
        return failure;
    }
    if (std::optional<std::string> error = write_to_file(file, data)) return error;
    // An injected flush failure returns before the hook, so the hook never sees that flush.
    if (std::optional<std::string> failure = injected_file_failure(FileStep::flush)) return failure;
    before_file_call(FileCall::flush, path);
    return flush_file(file);
}

}  // namespace

std::optional<std::string> write_and_flush(const std::string& path, std::string_view data) {
    const std::string parent = parent_folder(path);
    // A bare name needs no folder; make_folders does nothing for a folder that already exists.
    if (!parent.empty()) {
        if (std::optional<std::string> error = make_folders(parent)) return error;
    }
    before_file_call(FileCall::create, path);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::create)) return failure;
    // Checked after the create hook and injection, so a held temporary is never truncated.
    if (std::optional<std::string> held = held_file_failure(path)) return held;
    OpenFile file{};
    if (std::optional<std::string> error = create_file(path, file)) return error;
    std::optional<std::string> error = fill_and_flush(path, file, data);
    // After a failure the first error is the one worth telling.
    std::optional<std::string> closed = close_file(file);
    // The file is closed even after a failure so it is not left open. A close error is reported
    // only when every step before it succeeded.
    return error ? error : closed;
}

std::optional<std::string> write_file_safely(const std::string& path, std::string_view data) {
    // The temporary sits in the target's own folder, so the final move never leaves that folder.
    const std::string temporary = saving_path(path);
    if (std::optional<std::string> error = write_and_flush(temporary, data)) return error;
    // When writing fails, the target is untouched and the partly written temporary stays where it
    // is.
    return rename_file(temporary, path);
}

std::string join_path(std::string_view a, std::string_view b) {
    std::string joined(a);
    // On Windows "a" + "b" gives "a\b" and "C:\" + "x" gives "C:\x"; elsewhere "a/" + "b" gives
    // "a/b".
    if (!joined.empty() && kSeparators.find(joined.back()) == std::string_view::npos) {
        joined += kSeparator;
    }
    joined += b;
    return joined;
}

std::string saving_path(std::string_view path) {
    return std::string(path) + ".saving";
}

bool file_names_ignore_case() {
    // A test's override, once set, takes the place of the platform's answer.
    if (names_ignore_case_for_test) return *names_ignore_case_for_test;
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

void set_file_names_ignore_case_for_test(std::optional<bool> ignore) {
    names_ignore_case_for_test = ignore;
}

}  // namespace tw
