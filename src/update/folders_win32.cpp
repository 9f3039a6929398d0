#include <windows.h>

#include "base/files.h"
#include "base/utf16_win32.h"
#include "update/folders.h"

namespace tw {

namespace {

EntryKind kind_of(DWORD attributes) {
    // A junction or symbolic link is a reparse point: never followed.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return EntryKind::other;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return EntryKind::other;
    return EntryKind::file;
}

// The folder's listing may hold an older size for a file another program
// is still writing; the file's own record has the size as it is now.
FolderEntry entry_of(const std::string& folder, const WIN32_FIND_DATAW& found) {
    FolderEntry entry{from_utf16(found.cFileName), kind_of(found.dwFileAttributes)};
    if (entry.kind != EntryKind::file) return entry;
    WIN32_FILE_ATTRIBUTE_DATA now;
    const bool fresh = GetFileAttributesExW(to_utf16(join_path(folder, entry.name)).c_str(),
                                            GetFileExInfoStandard, &now);
    const DWORD high = fresh ? now.nFileSizeHigh : found.nFileSizeHigh;
    const DWORD low = fresh ? now.nFileSizeLow : found.nFileSizeLow;
    entry.size = (uint64_t{high} << 32) | low;
    return entry;
}

}  // namespace

EntryKind entry_kind(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(to_utf16(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::missing;
    return kind_of(attributes);
}

std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& path) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(to_utf16(join_path(path, "*")).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<FolderEntry> entries;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back(entry_of(path, found));
    } while (FindNextFileW(find, &found));
    const DWORD code = GetLastError();
    FindClose(find);
    if (code != ERROR_NO_MORE_FILES) return std::nullopt;
    return entries;
}

bool remove_tree(const std::string& path) {
    const std::wstring wide = to_utf16(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        // A folder link goes with RemoveDirectory, which leaves its target alone.
        if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            if (const auto entries = read_folder_entries(path)) {
                for (const FolderEntry& entry : *entries) remove_tree(join_path(path, entry.name));
            }
        }
        RemoveDirectoryW(wide.c_str());
    } else {
        (void)remove_file(path);
    }
    return entry_kind(path) == EntryKind::missing;
}

std::optional<std::string> own_program_file() {
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            return from_utf16(path);
        }
        path.resize(path.size() * 2);
    }
    return std::nullopt;
}

}  // namespace tw
