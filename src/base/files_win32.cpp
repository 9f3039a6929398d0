/*
 * Carries out the file calls with the Win32 API. UTF-8 paths are converted to UTF-16 for every
 * system call, and both slashes count as separators. Moving and deleting first clear the read-only
 * attribute. A move is retried for a short while when another program has the file open, and it
 * writes through to the disk. Errors come back as windows_error_text descriptions.
 */
#include <windows.h>

#include <climits>

#include "base/files.h"
#include "base/utf16_win32.h"

namespace tw {

namespace {

std::string error_text(DWORD code) {
    return windows_error_text(code);
}

std::string last_error_text() {
    return error_text(GetLastError());
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// Virus scanners, indexers and backup tools open files for a moment; a
// replace that meets one of them is worth a few more tries.
bool is_held_by_another_program(DWORD code) {
    // Only these three codes lead to another try; any other code ends the attempts at once.
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ||
           code == ERROR_LOCK_VIOLATION;
}

// Windows refuses to delete a read-only file or to move another file onto it.
void clear_read_only(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Missing paths and folders are left alone; if clearing the flag fails, the later call reports
    // the error.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

std::optional<std::string> move_replacing(const std::string& from, const std::string& to) {
    std::wstring wide_from = to_utf16(from);
    std::wstring wide_to = to_utf16(to);
    // Only the target's read-only flag is cleared, once, before all the tries.
    clear_read_only(wide_to);
    DWORD code = 0;
    // Up to 10 tries with 50 ms between them, at most 450 ms of waiting in all.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (attempt > 0) Sleep(50);
        // Without write-through the move may still be in the cache when the
        // game says it saved, and a power cut then loses it.
        if (MoveFileExW(wide_from.c_str(), wide_to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return std::nullopt;
        }
        // Kept so the code of the last try is the one reported.
        code = GetLastError();
        if (!is_held_by_another_program(code)) break;
    }
    return error_text(code);
}

}  // namespace

// Three passes strip trailing separators, then the last name, then the separators before it:
// "C:\a\b\" gives "C:\a" and "C:\a" gives "C:". A lone "\x" gives empty.
std::string parent_folder(const std::string& path) {
    size_t end = path.size();
    while (end > 0 && is_separator(path[end - 1]))
        --end;
    while (end > 0 && !is_separator(path[end - 1]))
        --end;
    while (end > 0 && is_separator(path[end - 1]))
        --end;
    return path.substr(0, end);
}

ReadFileResult read_file(const std::string& path) {
    if (std::optional<ReadFileResult> refused = read_refused_for_test(path)) return *refused;
    ReadFileResult result;
    // Sharing read, write and delete lets other programs keep working with the file. Only a
    // sharing or lock violation at open marks it held; access denied does not.
    HANDLE file = CreateFileW(to_utf16(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        result.error = error_text(code);
        result.held = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
        return result;
    }
    std::vector<uint8_t> bytes;
    LARGE_INTEGER size{};
    // Space is reserved only for sizes under 2 GiB; the loop reads to the end either way.
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1LL << 31)) {
        bytes.reserve(static_cast<size_t>(size.QuadPart));
    }
    uint8_t buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD code = GetLastError();
            result.error = error_text(code);
            // A part another program has locked.
            result.held = code == ERROR_LOCK_VIOLATION;
            CloseHandle(file);
            return result;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    CloseHandle(file);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> create_file(const std::string& path, OpenFile& file) {
    // Share mode 0 keeps anyone else from opening the file while it is written; CREATE_ALWAYS
    // truncates one already there.
    HANDLE made = CreateFileW(to_utf16(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE) return last_error_text();
    file = reinterpret_cast<OpenFile>(made);
    return std::nullopt;
}

std::optional<std::string> write_to_file(OpenFile file, std::string_view data) {
    while (!data.empty()) {
        // WriteFile takes a DWORD count, so at most 1 GiB goes per call; a partial write goes on
        // with the rest.
        DWORD chunk = data.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(data.size());
        DWORD written = 0;
        if (!WriteFile(reinterpret_cast<HANDLE>(file), data.data(), chunk, &written, nullptr)) {
            return last_error_text();
        }
        data.remove_prefix(written);
    }
    return std::nullopt;
}

std::optional<std::string> flush_file(OpenFile file) {
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(file))) return last_error_text();
    return std::nullopt;
}

std::optional<std::string> close_file(OpenFile file) {
    if (!CloseHandle(reinterpret_cast<HANDLE>(file))) return last_error_text();
    return std::nullopt;
}

ListFolderResult list_folder(const std::string& path) {
    ListFolderResult result;
    WIN32_FIND_DATAW entry;
    // FindFirstFileW takes a pattern, so "*" is joined on to match every entry.
    HANDLE find = FindFirstFileW(to_utf16(join_path(path, "*")).c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        result.error = last_error_text();
        return result;
    }
    std::vector<std::string> names;
    do {
        std::wstring_view name = entry.cFileName;
        // In a do-while, continue jumps to the condition, so FindNextFileW still moves on to the
        // next entry.
        if (name == L"." || name == L"..") continue;
        names.push_back(from_utf16(name));
    } while (FindNextFileW(find, &entry));
    // The loop ends when FindNextFileW fails. Only ERROR_NO_MORE_FILES means the listing is
    // complete; any other code drops the names gathered so far.
    DWORD code = GetLastError();
    FindClose(find);
    if (code != ERROR_NO_MORE_FILES) {
        result.error = error_text(code);
        return result;
    }
    result.names = std::move(names);
    return result;
}

std::optional<std::string> remove_file(const std::string& path) {
    before_file_call(FileCall::remove, path);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::remove)) {
        return failure;
    }
    if (std::optional<std::string> held = held_file_failure(path)) return held;
    const std::wstring wide = to_utf16(path);
    // Without clearing read-only first, DeleteFileW refuses the file.
    clear_read_only(wide);
    if (!DeleteFileW(wide.c_str())) return last_error_text();
    return std::nullopt;
}

std::optional<std::string> replace_file(const std::string& from, const std::string& to) {
    before_file_call(FileCall::replace, to);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::replace)) {
        return failure;
    }
    for (const std::string* path : {&from, &to}) {
        if (std::optional<std::string> held = held_file_failure(*path)) return held;
    }
    return move_replacing(from, to);
}

// NTFS flushes a folder's entries through a handle to the folder itself,
// which needs write access; where that is refused the moves still stand.
void flush_folder(const std::string& path) {
    before_file_call(FileCall::flush_folder, path);
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder. An empty path means the
    // current folder, and a refused open just returns.
    HANDLE folder = CreateFileW(to_utf16(path.empty() ? "." : path).c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return;
    FlushFileBuffers(folder);
    CloseHandle(folder);
}

std::optional<std::string> make_folders(const std::string& path) {
    if (path.empty() || folder_exists(path)) return std::nullopt;
    // A drive ("C:") or the root of a share is never made here.
    if (path.back() == ':') return std::nullopt;
    std::string parent = parent_folder(path);
    // For "C:\a\b" the recursion reaches "C:\a", then "C:", which returns at once, and then makes
    // "C:\a" and "C:\a\b".
    if (!parent.empty() && parent != path) {
        if (auto error = make_folders(parent)) return error;
    }
    before_file_call(FileCall::make_folder, path);
    if (std::optional<std::string> failure = injected_file_failure(FileStep::make_folder)) {
        return failure;
    }
    if (!CreateDirectoryW(to_utf16(path).c_str(), nullptr)) {
        DWORD code = GetLastError();
        // An existing entry is accepted only when it is a folder; a plain file of that name is an
        // error.
        if (!(code == ERROR_ALREADY_EXISTS && folder_exists(path))) return error_text(code);
    }
    return std::nullopt;
}

bool file_exists(const std::string& path) {
    // Any attributes at all count, so a folder is there too.
    return GetFileAttributesW(to_utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool folder_exists(const std::string& path) {
    DWORD attributes = GetFileAttributesW(to_utf16(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace tw
