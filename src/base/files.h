#pragma once
// Every file the game touches goes through these few functions. Paths are
// UTF-8; the Windows side turns them into UTF-16 itself, so names outside
// ASCII survive. Nothing here throws: a failure comes back as the system's own
// description of the error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ReadFileResult {
    std::optional<std::vector<uint8_t>> bytes;  // the whole file
    std::string error;                          // why not, when bytes is empty
    // Another program has the file open and shares it with no one (a
    // virus scanner, a sync tool): the file is whole as far as anyone knows.
    bool held = false;
};

struct ListFolderResult {
    std::optional<std::vector<std::string>> names;  // every entry but "." and ".."
    std::string error;                              // why not, when names is empty
};

// "a" and "b" joined by the platform's separator (none added when "a" is
// empty or already ends in one).
std::string join_path(std::string_view a, std::string_view b);

// The temporary file that a safe write goes through: the target with
// ".saving" added to its whole name (Bella.pet -> Bella.pet.saving), so that
// two files of one save never share one ("Household 1.pet" and
// "Household 1.txt" in the backups).
std::string saving_path(std::string_view path);

// True where the system takes two names that differ only in case for one
// file: on Windows, not elsewhere.
bool file_names_ignore_case();

// For tests only: compare names as if the system did (or didn't) ignore
// case; nothing gives back the system's own way.
void set_file_names_ignore_case_for_test(std::optional<bool> ignore);

// The folder a path is in; empty for a bare name.
std::string parent_folder(const std::string& path);

ReadFileResult read_file(const std::string& path);

// A file's bytes as read, seen as the text a reader parses or a write puts back.
inline std::string_view as_text(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Makes the missing parent folders, writes all of "data" into the temporary
// file, flushes it to the disk and then replaces the target in one step, so
// the target is always either the old file or the whole new one. Gives nothing
// on success, else the error.
std::optional<std::string> write_file_safely(const std::string& path, std::string_view data);

// The first half of a safe write: makes the missing parent folders, creates
// or truncates the file, writes all of "data" and flushes it to the disk.
// Only ever aimed at a temporary file; the backups write their newest
// generation this way before they move the older ones down.
std::optional<std::string> write_and_flush(const std::string& path, std::string_view data);

ListFolderResult list_folder(const std::string& path);

std::optional<std::string> remove_file(const std::string& path);

// Moves "from" to "to", replacing a file already there, in one step that
// reaches the disk.
std::optional<std::string> rename_file(const std::string& from, const std::string& to);

// The same move without flushing the folder: a save moves all its files this
// way and then flushes their folder once. On Windows, where a folder can't
// always be opened to flush it, each move waits for the disk itself.
std::optional<std::string> replace_file(const std::string& from, const std::string& to);

// Makes the moves and removals in a folder durable. A folder that can't be
// opened for it is passed over: the files themselves are already written.
void flush_folder(const std::string& path);

// Makes the folder and every missing folder above it; an existing folder is fine.
std::optional<std::string> make_folders(const std::string& path);

// True when anything, a file or a folder, is there.
bool file_exists(const std::string& path);

// True only for a folder.
bool folder_exists(const std::string& path);

// The platform's own calls for write_and_flush, which does the rest: the
// folders, the test hooks and closing after a failure. Each gives nothing
// on success, else the system's error.
using OpenFile = intptr_t;  // a descriptor or a HANDLE
std::optional<std::string> create_file(const std::string& path, OpenFile& file);
std::optional<std::string> write_to_file(OpenFile file, std::string_view data);
std::optional<std::string> flush_file(OpenFile file);
std::optional<std::string> close_file(OpenFile file);

// For tests only: the next time `step` comes round (after `skip` more that
// succeed) it fails with "simulated failure"; a failed write has written half
// its data. `times` failures in a row per call.
enum class FileStep : uint8_t { write, flush, replace, create, remove, make_folder, read };
void fail_file_step_for_test(FileStep step, int skip = 0, int times = 1);
// For tests only: a failure asked for that hasn't come round yet won't.
void clear_file_failure_for_test();
// Used by the platform files at each step; nothing unless a test asked.
std::optional<std::string> injected_file_failure(FileStep step);

// For tests only: from now on the file at the path, whenever it is there,
// is held by another program that shares it with no one: it can't be read,
// removed, replaced, moved or written over, and a read says it is held.
void hold_file_for_test(const std::string& path);
// For tests only: every file held so far is let go.
void let_go_of_files_for_test();
// Used by the platform files before each call on an existing file; nothing
// unless a test holds it.
std::optional<std::string> held_file_failure(const std::string& path);

// Used by the platform files before a read: a held file or a failed read a
// test asked for, told as the read's result; nothing unless a test did.
std::optional<ReadFileResult> read_refused_for_test(const std::string& path);

// For tests only: called before every call that changes something on the
// disk, so a test can stop the program just before any one of them.
enum class FileCall : uint8_t { create, write, flush, replace, remove, make_folder, flush_folder };
using FileCallHook = void (*)(FileCall call, const std::string& path);
void set_file_call_hook_for_test(FileCallHook hook);
// Used by the platform files before each such call.
void before_file_call(FileCall call, const std::string& path);

}  // namespace tw
