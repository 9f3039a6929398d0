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

FolderEntry entry_at(const std::string& path, std::string name) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {std::move(name), EntryKind::missing};
    const EntryKind kind = kind_of(info.st_mode);
    return {std::move(name), kind, kind == EntryKind::file ? static_cast<uint64_t>(info.st_size) : 0};
}

}  // namespace

EntryKind entry_kind(const std::string& path) {
    return entry_at(path, {}).kind;
}

std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& path) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back(entry_at(join_path(path, name), name));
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
        if (const auto entries = read_folder_entries(path)) {
            for (const FolderEntry& entry : *entries) remove_tree(join_path(path, entry.name));
        }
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
