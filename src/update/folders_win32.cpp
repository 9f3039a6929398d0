#include <windows.h>

#include <optional>
#include <vector>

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

// The form of a path that reaches past MAX_PATH ("\\?\C:\..." or
// "\\?\UNC\server\share\..."): whole, with the system's separators and
// no "." or "..", as that form is taken without any such tidying.
std::wstring long_path_form(const std::string& path) {
    const std::wstring wide = to_utf16(path);
    if (wide.starts_with(L"\\\\?\\")) return wide;
    std::wstring whole(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
    if (length == 0 || length >= whole.size()) return wide;
    whole.resize(length);
    if (whole.starts_with(L"\\\\.\\")) return whole;  // a device's own form
    if (whole.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + whole.substr(2);
    return L"\\\\?\\" + whole;
}

bool is_real_folder(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A read-only file or folder (an archive may unpack one) is made writable first.
bool remove_entry(const std::wstring& path, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return RemoveDirectoryW(path.c_str()) != 0;
    return DeleteFileW(path.c_str()) != 0;
}

// Lists the folder, its one listing in a removal: removes every entry but
// its real folders, and names those.
std::vector<std::wstring> remove_files_list_folders(const std::wstring& folder) {
    note_removal_listing_for_test();
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return {};
    std::vector<std::wstring> folders;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if (is_real_folder(found.dwFileAttributes)) {
            folders.push_back(std::move(name));
        } else {
            remove_entry(folder + L"\\" + name, found.dwFileAttributes);
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return folders;
}

// A folder on the way down: its name in the one above, and the folders
// its listing found that are still to be emptied and removed.
struct WayDown {
    std::wstring name;
    std::vector<std::wstring> left;
};

// Empties the folder (a path in the long form) one folder at a time, so the
// walk keeps only the path it is on. Each folder is listed once, so
// side-by-side folders cost no more than nested ones; one that can't be
// removed stays, and so does the folder above it.
void empty_folder(std::wstring current) {
    std::vector<WayDown> way{{{}, remove_files_list_folders(current)}};
    for (;;) {
        if (!way.back().left.empty()) {
            std::wstring down = std::move(way.back().left.back());
            way.back().left.pop_back();
            current += L"\\" + down;
            way.push_back({std::move(down), remove_files_list_folders(current)});
            continue;
        }
        if (way.size() == 1) return;
        const DWORD attributes = GetFileAttributesW(current.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) remove_entry(current, attributes);
        current.resize(current.size() - way.back().name.size() - 1);
        way.pop_back();
    }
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
    const std::wstring whole = long_path_form(path);
    const DWORD attributes = GetFileAttributesW(whole.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    // A folder link goes with RemoveDirectory, which leaves its target alone.
    if (is_real_folder(attributes)) empty_folder(whole);
    remove_entry(whole, attributes);
    return GetFileAttributesW(whole.c_str()) == INVALID_FILE_ATTRIBUTES;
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
