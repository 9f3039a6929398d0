#include "update/kept_aside.h"

#include "base/files.h"
#include "update/folders.h"

namespace tw {

namespace {

std::string with(const std::string& path, std::string_view suffix) {
    return path + std::string(suffix);
}

void add_kept_in(const std::string& folder, std::string_view name, std::vector<std::string>& kept) {
    for (std::string_view suffix : {kept_suffix, added_suffix}) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            kept.push_back(join_path(folder, name.substr(0, name.size() - suffix.size())));
            return;
        }
    }
}

// Each marker goes last, so a set cut short by a crash is finished by the
// next start.
void put_back(const std::string& file) {
    (void)remove_file(saving_path(file));  // a copy cut short
    const std::string kept = with(file, kept_suffix);
    const std::string added = with(file, added_suffix);
    if (entry_kind(kept) == EntryKind::file) {
        (void)rename_file(kept, file);
    } else if (entry_kind(added) == EntryKind::file) {
        if (entry_kind(file) == EntryKind::file && remove_file(file)) return;
        (void)remove_file(added);
    }
}

void forget(const std::string& file) {
    (void)remove_file(saving_path(file));
    for (std::string_view suffix : {kept_suffix, added_suffix}) {
        const std::string path = with(file, suffix);
        if (entry_kind(path) == EntryKind::file) (void)remove_file(path);
    }
}

}  // namespace

bool copy_plain_file(const std::string& from, const std::string& to) {
    if (entry_kind(from) != EntryKind::file) return false;
    const ReadFileResult read = read_file(from);
    if (!read.bytes) return false;
    return !write_file_safely(
        to,
        std::string_view(reinterpret_cast<const char*>(read.bytes->data()), read.bytes->size()));
}

void put_in_keeping_aside(const std::string& from, const std::string& to) {
    if (entry_kind(from) != EntryKind::file) return;
    switch (entry_kind(to)) {
        case EntryKind::file:
            if (rename_file(to, with(to, kept_suffix))) return;
            break;
        case EntryKind::missing:
            if (write_and_flush(with(to, added_suffix), "")) return;
            break;
        default:
            return;
    }
    // A copy that fails leaves the name empty or the old file aside: both
    // are what putting back or the next start restores.
    (void)copy_plain_file(from, to);
}

std::vector<std::string> kept_aside_in(const std::string& folder) {
    std::vector<std::string> kept;
    if (const auto entries = read_folder_entries(folder)) {
        for (const FolderEntry& entry : *entries) {
            if (entry.kind != EntryKind::file) continue;
            for (std::string_view document : update_documents) {
                if (entry.name == with(std::string(document), kept_suffix) ||
                    entry.name == with(std::string(document), added_suffix)) {
                    kept.push_back(join_path(folder, document));
                }
            }
        }
    }
    const std::string sounds = join_path(folder, sounds_folder_name);
    if (entry_kind(sounds) != EntryKind::folder) return kept;
    if (const auto entries = read_folder_entries(sounds)) {
        for (const FolderEntry& entry : *entries) {
            if (entry.kind == EntryKind::file) add_kept_in(sounds, entry.name, kept);
        }
    }
    return kept;
}

void put_back_kept(const std::string& folder) {
    for (const std::string& file : kept_aside_in(folder))
        put_back(file);
}

void forget_kept(const std::string& folder) {
    for (const std::string& file : kept_aside_in(folder))
        forget(file);
}

}  // namespace tw
