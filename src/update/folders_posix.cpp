#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/files.h"
#include "update/folders.h"

namespace tw {

namespace {

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::file;
    if (S_ISDIR(mode)) return EntryKind::folder;
    return EntryKind::other;
}

// Looked at from the folder that holds it, so an entry past the longest
// path is still told for what it is.
FolderEntry entry_at(int folder, const char* path, std::string name) {
    struct stat info {};
    if (::fstatat(folder, path, &info, AT_SYMLINK_NOFOLLOW) != 0) return {std::move(name), EntryKind::missing};
    const EntryKind kind = kind_of(info.st_mode);
    return {std::move(name), kind, kind == EntryKind::file ? static_cast<uint64_t>(info.st_size) : 0};
}

// Opens a real folder, never through a link, with the owner's full rights:
// an archive may have unpacked a folder we could neither read nor empty.
int open_folder_at(int parent, const char* name) {
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int folder = ::openat(parent, name, flags);
    if (folder < 0 && errno == EACCES && ::fchmodat(parent, name, S_IRWXU, 0) == 0) {
        folder = ::openat(parent, name, flags);
    }
    struct stat info {};
    if (folder >= 0 && ::fstat(folder, &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU) {
        ::fchmod(folder, (info.st_mode & 07777) | S_IRWXU);
    }
    return folder;
}

// Lists the open folder, its one listing in a removal: removes every entry
// but its folders, and names those.
std::vector<std::string> remove_files_list_folders(int folder) {
    note_removal_listing_for_test();
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) ::close(listing);
        return {};
    }
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(entries)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            folders.push_back(std::move(name));
        } else {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
    ::closedir(entries);
    return folders;
}

// A folder on the way down: its name in the one above, and the folders
// its listing found that are still to be emptied and removed.
struct WayDown {
    std::string name;
    std::vector<std::string> left;
};

// Empties the open folder (and closes it). The walk holds one folder open
// at a time and names each entry relative to it, so no path grows with the
// depth: an archive can nest folders deeper than any path can reach. Each
// folder is listed once, so side-by-side folders cost no more than nested
// ones; one that can't be opened or removed stays, and so does the folder
// above it.
void empty_folder(int top) {
    if (top < 0) return;
    int current = top;
    std::vector<WayDown> way{{{}, remove_files_list_folders(top)}};
    while (current >= 0) {
        if (!way.back().left.empty()) {
            std::string down = std::move(way.back().left.back());
            way.back().left.pop_back();
            const int below = open_folder_at(current, down.c_str());
            if (below < 0) continue;
            ::close(current);
            current = below;
            way.push_back({std::move(down), remove_files_list_folders(below)});
            continue;
        }
        if (way.size() == 1) break;
        const int above = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(current);
        current = above;
        const std::string removed = std::move(way.back().name);
        way.pop_back();
        if (current >= 0) ::unlinkat(current, removed.c_str(), AT_REMOVEDIR);
    }
    if (current >= 0) ::close(current);
}

}  // namespace

EntryKind entry_kind(const std::string& path) {
    return entry_at(AT_FDCWD, path.c_str(), {}).kind;
}

std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& path) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back(entry_at(::dirfd(folder), name.c_str(), name));
    }
    ::closedir(folder);
    return entries;
}

bool remove_tree(const std::string& path) {
    const EntryKind kind = entry_kind(path);
    if (kind == EntryKind::missing) return true;
    if (kind != EntryKind::folder) {
        ::unlink(path.c_str());
    } else {
        empty_folder(open_folder_at(AT_FDCWD, path.c_str()));
        ::rmdir(path.c_str());
    }
    return entry_kind(path) == EntryKind::missing;
}

std::optional<std::string> own_program_file() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return std::nullopt;
    path.resize(static_cast<size_t>(length));
    return path;
}

}  // namespace tw
