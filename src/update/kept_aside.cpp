#include "update/kept_aside.h"

#include <thread>
#include <utility>

#include "base/files.h"
#include "base/text.h"
#include "base/unicode.h"
#include "update/folders.h"
#include "update/set_lock.h"

namespace tw {

namespace {

constexpr std::string_view kept_suffix = ".old";
constexpr std::string_view set_aside_suffix = ".failed";
constexpr int most_free_names = 1000;

const UpdateMessage not_saved{std::string(update_not_saved)};
const UpdateMessage files_failed{std::string(files_not_replaced)};
const UpdateMessage program_failed{"The program file couldn't be replaced."};

std::string folded(std::string_view name) {
    return file_names_ignore_case() ? to_lower(name) : std::string(name);
}

bool is_taken(std::string_view name, const std::vector<std::string>& taken) {
    const std::string mine = folded(name);
    for (const std::string& other : taken)
        if (folded(other) == mine) return true;
    return false;
}

// One file the new version brings, where it comes from, and its copy in
// the work folder.
struct Incoming {
    std::string source;
    std::string staged;
};

// The documents beside the new program, then the files of its "Sounds"
// folder; nothing when that folder can't be read.
std::optional<std::vector<std::pair<std::string, std::string>>> incoming_files(
    const std::string& from) {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::string_view name : update_documents) {
        const std::string path = join_path(from, name);
        if (entry_kind(path) == EntryKind::file) found.emplace_back(name, path);
    }
    const std::string sounds = join_path(from, sounds_folder_name);
    if (entry_kind(sounds) != EntryKind::folder) return found;
    const auto entries = read_folder_entries(sounds);
    if (!entries) return std::nullopt;
    for (const FolderEntry& entry : *entries) {
        if (entry.kind != EntryKind::file) continue;
        found.emplace_back(std::string(sounds_folder_name) + "/" + entry.name,
                           join_path(sounds, entry.name));
    }
    return found;
}

// Where each file of the game the update replaces goes, under a name
// nothing has: never over a file of the player's.
std::optional<UpdateMessage> plan_set(const std::string& folder, const std::string& program_name,
                                      const std::string& from, const std::string& work,
                                      UpdateRecord& record, std::vector<Incoming>& incoming) {
    const auto found = incoming_files(from);
    if (!found) return files_failed;
    std::vector<std::string> taken{program_name};
    for (const auto& [name, source] : *found) {
        if (!fits_record(name)) return files_failed;
        taken.push_back(name);
    }
    for (const std::string& leftover : record.leftovers)
        taken.push_back(leftover);
    const auto keep_name = [&](const std::string& name) {
        std::string kept = free_name(folder, name, kept_suffix, taken);
        taken.push_back(kept);
        return kept;
    };
    const std::string sounds = join_path(folder, sounds_folder_name);
    const EntryKind sounds_kind = entry_kind(sounds);
    for (const auto& [name, source] : *found) {
        SetFile file{name, {}};
        const bool in_sounds = name.find('/') != std::string::npos;
        if (in_sounds && sounds_kind != EntryKind::folder && sounds_kind != EntryKind::missing) {
            return files_failed;
        }
        switch (entry_kind(in_folder(folder, name))) {
            case EntryKind::missing:
                break;
            case EntryKind::file:
                file.kept = keep_name(name);
                if (file.kept.empty()) return files_failed;
                break;
            default:  // a folder or a link in the way
                return files_failed;
        }
        record.files.push_back(std::move(file));
        incoming.push_back({source, join_path(join_path(work, "staged"),
                                              std::to_string(incoming.size()))});
    }
    record.program = program_name;
    record.kept_program = keep_name(program_name);
    if (record.kept_program.empty()) return program_failed;
    return std::nullopt;
}

// Before anything of the game moves: a full disk shows here, and stops the
// update with nothing to undo.
bool staged(const std::vector<Incoming>& incoming) {
    for (const Incoming& file : incoming) {
        const ReadFileResult read = read_file(file.source);
        if (!read.bytes || write_and_flush(file.staged, as_text(*read.bytes))) return false;
    }
    return true;
}

bool moved_in(const std::string& folder, const UpdateRecord& record,
              const std::vector<Incoming>& incoming) {
    for (size_t i = 0; i < record.files.size(); ++i) {
        const SetFile& file = record.files[i];
        const std::string target = in_folder(folder, file.name);
        if (file.name.find('/') != std::string::npos &&
            (make_folders(parent_folder(target)) ||
             entry_kind(parent_folder(target)) != EntryKind::folder)) {
            return false;
        }
        if (!file.kept.empty() && rename_file(target, in_folder(folder, file.kept))) return false;
        if (rename_file(incoming[i].staged, target)) return false;
    }
    return true;
}

// The running program takes its name back. While a stray start still runs
// the new file, Windows refuses to replace it but lets it be renamed: it is
// moved aside first (recorded as a leftover before it moves), and the name
// stands empty only between the two moves.
bool program_back(const std::string& folder, const std::string& record_file,
                  UpdateRecord& record, bool new_program_may_run) {
    const std::string program = in_folder(folder, record.program);
    const std::string kept = in_folder(folder, record.kept_program);
    if (!rename_file(kept, program)) {
        record.kept_program.clear();
        return true;
    }
    if (entry_kind(program) == EntryKind::missing) {
        // Neither move worked: the name must not stand empty.
        if (!copy_plain_file(kept, program)) return false;
        record.leftovers.push_back(std::exchange(record.kept_program, {}));
        (void)store_record(record_file, record);
        return true;
    }
    if (!new_program_may_run) return false;
    const std::string aside_name = free_name(folder, record.program, set_aside_suffix, {});
    if (aside_name.empty()) return false;
    record.leftovers.push_back(aside_name);
    if (!store_record(record_file, record)) {
        record.leftovers.pop_back();
        return false;
    }
    const std::string aside = in_folder(folder, aside_name);
    if (rename_file(program, aside)) return false;
    if (!rename_file(kept, program)) {
        record.kept_program.clear();
        return true;
    }
    (void)rename_file(aside, program);
    return false;
}

// What was kept aside comes back over the update's file; a file the update
// added goes. A kept file that is gone is already back.
bool file_back(const std::string& folder, const SetFile& file) {
    const std::string target = in_folder(folder, file.name);
    if (!file.kept.empty()) {
        const std::string kept = in_folder(folder, file.kept);
        return entry_kind(kept) != EntryKind::file || !rename_file(kept, target);
    }
    return entry_kind(target) != EntryKind::file || !remove_file(target);
}

bool kept_program_there(const std::string& folder, const UpdateRecord& record) {
    return !record.kept_program.empty() &&
           entry_kind(in_folder(folder, record.kept_program)) == EntryKind::file;
}

}  // namespace

std::string program_not_back_text(std::string_view kept_program, std::string_view program_name) {
    return fill(
        "This version goes on, but its program file couldn't be put back: it is \"{}\" in the "
        "game's folder. Rename it to \"{}\" before starting Tailwick again.",
        {kept_program, program_name});
}

std::optional<UpdateMessage> record_in_the_way(const std::string& record_file) {
    if (read_record(record_file).found != RecordFound::not_ours) return std::nullopt;
    UpdateMessage told{fill("The file \"{}\" in this program's folder is in the way of updates, so "
                            "the new version wasn't put in. Move or rename that file, and "
                            "Tailwick can update itself.",
                            {file_name_of(record_file)})};
    told.pressing = true;
    return told;
}

bool copy_plain_file(const std::string& from, const std::string& to) {
    if (entry_kind(from) != EntryKind::file) return false;
    const ReadFileResult read = read_file(from);
    if (!read.bytes) return false;
    return !write_file_safely(to, as_text(*read.bytes));
}

std::string free_name(const std::string& folder, const std::string& name, std::string_view suffix,
                      const std::vector<std::string>& taken) {
    for (int number = 1; number <= most_free_names; ++number) {
        std::string candidate = name + std::string(suffix);
        if (number > 1) candidate += std::to_string(number);
        if (!is_taken(candidate, taken) &&
            entry_kind(in_folder(folder, candidate)) == EntryKind::missing) {
            return candidate;
        }
    }
    return {};
}

std::optional<UpdateMessage> put_set_in(const std::string& folder, const std::string& program_name,
                                        const std::string& new_program, const std::string& work,
                                        std::string& kept_program) {
    const std::string record_file = record_path(in_folder(folder, program_name));
    FoundRecord found = read_record(record_file);
    // A file of the player's at the record's name, one that can't be read
    // now, or an earlier update whose set is still to be settled: nothing
    // is put in over any of them.
    if (found.found == RecordFound::not_ours) return record_in_the_way(record_file);
    if (found.found == RecordFound::unreadable || has_set(found.record)) return not_saved;
    UpdateRecord record;
    record.leftovers = std::move(found.record.leftovers);
    std::vector<Incoming> incoming;
    const std::string from = folder_of_path(new_program);
    if (auto refused = plan_set(folder, program_name, from, work, record, incoming)) return refused;
    if (!staged(incoming)) return not_saved;
    if (!store_record(record_file, record)) return not_saved;
    std::optional<UpdateMessage> failed;
    const std::string program = in_folder(folder, program_name);
    if (!moved_in(folder, record, incoming)) {
        failed = files_failed;
    } else if (rename_file(program, in_folder(folder, record.kept_program))) {
        failed = program_failed;
    } else if (rename_file(new_program, program)) {
        failed = UpdateMessage{"The new program file couldn't be put in place."};
    }
    if (!failed) {
        kept_program = record.kept_program;
        return std::nullopt;
    }
    const std::string kept = record.kept_program;
    if (put_set_back(folder, record_file, record, false) == SetBack::program_stays_new) {
        failed->text += " " + program_not_back_text(kept, program_name);
        failed->pressing = true;
    }
    return failed;
}

SetBack put_set_back(const std::string& folder, const std::string& record_file,
                     UpdateRecord& record, bool new_program_may_run) {
    if (kept_program_there(folder, record) &&
        !program_back(folder, record_file, record, new_program_may_run)) {
        return SetBack::program_stays_new;
    }
    bool whole = true;
    for (auto file = record.files.rbegin(); file != record.files.rend(); ++file)
        whole = file_back(folder, *file) && whole;
    if (!whole) {
        (void)store_record(record_file, record);
        return SetBack::unfinished;
    }
    clear_set(record);
    (void)store_record(record_file, record);
    return SetBack::whole;
}

void restore_cut_set(const std::string& folder, const std::string& record_file) {
    remove_cut_record(record_file);
    FoundRecord found = read_record(record_file);
    if (found.found != RecordFound::ours || !has_set(found.record)) return;
    if (kept_program_there(folder, found.record)) return;
    (void)put_set_back(folder, record_file, found.record, false);
}

TakeOver take_over_set(const std::string& folder, const std::string& record_file) {
    FoundRecord found = read_record(record_file);
    if (found.found == RecordFound::unreadable) return TakeOver::unrecorded;
    if (found.found != RecordFound::ours || !has_set(found.record)) return TakeOver::nothing;
    UpdateRecord& record = found.record;
    if (!kept_program_there(folder, record)) return TakeOver::refused;
    for (const SetFile& file : record.files)
        if (!file.kept.empty()) record.leftovers.push_back(file.kept);
    // The previous program file goes last: it is the one an old copy still
    // ending holds longest.
    record.leftovers.push_back(record.kept_program);
    clear_set(record);
    // Unwritten, the record still says the set may go back, and the kept
    // program with it: the old copy only puts it back before this
    // version's sign, and a later start finds the kept program there.
    return store_record(record_file, record) ? TakeOver::taken : TakeOver::unrecorded;
}

void drop_leftovers(const std::string& folder, const std::string& record_file,
                    std::chrono::milliseconds retry_pause) {
    FoundRecord found;
    {
        const UpdateSetLock lock = lock_update_set(folder);
        found = read_record(record_file);
    }
    if (found.found != RecordFound::ours || has_set(found.record)) return;
    std::vector<std::string> left;
    for (const std::string& leftover : found.record.leftovers) {
        const std::string path = in_folder(folder, leftover);
        // Something else under the name (a folder, a link) was never the updater's.
        if (entry_kind(path) != EntryKind::file) continue;
        remove_file_retrying(path, retry_pause);
        if (entry_kind(path) == EntryKind::file) left.push_back(leftover);
    }
    // Nobody changes a record without a set meanwhile: the old copy only
    // reads it, and another update in this copy waits for the work folder.
    found.record.leftovers = std::move(left);
    const UpdateSetLock lock = lock_update_set(folder);
    (void)store_record(record_file, found.record);
}

void remove_file_retrying(const std::string& path, std::chrono::milliseconds pause) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!remove_file(path) || !file_exists(path)) return;
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace tw
