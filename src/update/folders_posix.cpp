#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "update/folders.h"

namespace tw {

namespace {

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::file;
    if (S_ISDIR(mode)) return EntryKind::folder;
    return EntryKind::other;
}

}  // namespace

EntryKind entry_kind(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return EntryKind::missing;
    return kind_of(info.st_mode);
}

std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& path) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back({name, entry_kind(join_path(path, name))});
    }
    ::closedir(folder);
    return entries;
}

void remove_tree(const std::string& path) {
    if (entry_kind(path) != EntryKind::folder) {
        ::unlink(path.c_str());
        return;
    }
    if (const auto entries = read_folder_entries(path)) {
        for (const FolderEntry& entry : *entries) remove_tree(join_path(path, entry.name));
    }
    ::rmdir(path.c_str());
}

std::optional<std::string> own_program_file() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return std::nullopt;
    path.resize(static_cast<size_t>(length));
    return path;
}

}  // namespace tw
