#include "update/apply.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

#include "base/files.h"
#include "update/folders.h"
#include "update/kept_aside.h"
#include "update/process.h"
#include "update/program_swap.h"
#include "update/set_lock.h"
#include "update/update_record.h"

namespace tw {

namespace {

bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool is_program_name(std::string_view name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    return ascii_equal_ignoring_case(name.substr(dot + 1), "exe");
}

// A folder the updater fills must be a real one: a link or reparse point
// in its place would send the files wherever it points.
bool made_real_folder(const std::string& path) {
    return !make_folders(path) && entry_kind(path) == EntryKind::folder;
}

InstallOutcome put_in_place(const OwnFiles& own, std::string_view bytes,
                            const UnpackLimits& limits) {
    const std::string work = join_path(own.folder, work_folder_name);
    auto unpacked = unpack_in_work_folder(work, bytes, {std::string(update_not_saved)}, limits);
    if (auto* message = std::get_if<UpdateMessage>(&unpacked)) return std::move(*message);
    const auto programs = find_files(std::get<std::string>(unpacked), is_program_name, false);
    if (!programs || programs->size() != 1) {
        return UpdateMessage{"The update didn't hold the program as expected, so it wasn't used."};
    }
    if (auto failed = put_new_version_in_place(program_swaps(), own, programs->front())) {
        return std::move(*failed);
    }
    return own.program;
}

// Adds without wrapping round, so a listing can't add up to a small total.
uint64_t add_up(uint64_t a, uint64_t b) {
    return b > UINT64_MAX - a ? UINT64_MAX : a + b;
}

// A line of tar's long listing, as `ls -l` has it: mode, links, owner,
// group, size, date and name. The size is the fifth field.
std::optional<uint64_t> listed_size(std::string_view line) {
    constexpr std::string_view spaces = " \t";
    for (int field = 0; field < 4; ++field) {
        const size_t gap = line.find_first_of(spaces, line.find_first_not_of(spaces));
        if (gap == std::string_view::npos) return std::nullopt;
        line.remove_prefix(gap);
    }
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(spaces)));
    const std::string_view digits = line.substr(0, line.find_first_of(spaces));
    uint64_t size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return size;
}

// What tar lists before it unpacks anything. An owner's name with spaces in
// it could shift the size out of its field; a line that doesn't read is
// refused, and one that reads wrongly is caught by the watch on the
// unpacking itself.
bool listing_within(const std::string& tar, const std::string& archive,
                    const UnpackLimits& limits) {
    constexpr uint64_t longest_line = 512;  // a release's lines are far shorter
    const ProgramRun listed = run_program(
        tar, {"-tvf", archive}, add_up(limits.members, 1) * longest_line, std::chrono::minutes(5));
    if (listed.end != ProgramEnd::exited || listed.exit_code != 0) return false;
    uint64_t members = 0;
    uint64_t bytes = 0;
    std::string_view rest = listed.output;
    while (!rest.empty()) {
        const size_t end = std::min(rest.size(), rest.find('\n'));
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(rest.size(), end + 1));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::optional<uint64_t> size = listed_size(line);
        if (!size || ++members > limits.members) return false;
        bytes = add_up(bytes, *size);
        if (bytes > limits.bytes) return false;
    }
    return true;
}

// What is in the folder now: every entry counts as a member, every plain
// file with its size. Whatever the walk can't read (a folder nested past
// the longest path, say) may hold anything, so it counts as past the limits.
bool unpacked_within(const std::string& folder, const UnpackLimits& limits) {
    uint64_t members = 0;
    uint64_t bytes = 0;
    const WalkEnd end = walk_tree(folder, [&](const std::string&, const FolderEntry& entry) {
        bytes = add_up(bytes, entry.size);
        return ++members <= limits.members && bytes <= limits.bytes;
    });
    return end == WalkEnd::whole;
}

}  // namespace

OwnFiles own_files_of(const std::string& program) {
    return {program, folder_of_path(program)};
}

std::variant<OwnFiles, UpdateMessage> own_exe_and_folder() {
    const std::optional<std::string> program = own_program_file();
    if (!program) return UpdateMessage{"This program couldn't find its own file."};
    if (program->find_last_of(path_separators) == std::string::npos) {
        return UpdateMessage{"This program couldn't find its own folder."};
    }
    return own_files_of(*program);
}

bool is_build_folder(std::string_view folder) {
    size_t start = 0;
    while (start <= folder.size()) {
        // Windows takes both slashes; a folder "target" is found either way.
        size_t end = folder.find_first_of(path_separators, start);
        if (end == std::string_view::npos) end = folder.size();
        if (ascii_equal_ignoring_case(folder.substr(start, end - start), "target")) return true;
        start = end + 1;
    }
    return false;
}

bool runs_from_build_folder() {
    const auto own = own_exe_and_folder();
    const auto* files = std::get_if<OwnFiles>(&own);
    return files && is_build_folder(files->folder);
}

std::unique_lock<std::mutex> lock_work_folder() {
    // Never destroyed: the start-up clean-up may still hold it while the
    // process ends.
    static std::mutex& work_folder = *new std::mutex;
    return std::unique_lock<std::mutex>(work_folder);
}

std::optional<UpdateMessage> run_tar(const std::string& archive, const std::string& folder,
                                     const UnpackLimits& limits) {
    const UpdateMessage failed{"The update couldn't be unpacked."};
    const std::optional<std::string> tar = system_tool_path(SystemTool::tar);
    if (!tar || !listing_within(*tar, archive, limits)) return failed;
    // No option that would let members with absolute paths or ".." through.
    const ProgramRun run =
        run_program(*tar, {"-xf", archive, "-C", folder}, 1 << 20, std::chrono::minutes(5),
                    [&] { return unpacked_within(folder, limits); });
    if (run.end != ProgramEnd::exited || run.exit_code != 0) return failed;
    // Between two looks tar may have finished past the limits.
    if (!unpacked_within(folder, limits)) return failed;
    return std::nullopt;
}

std::variant<std::string, UpdateMessage> unpack_in_work_folder(const std::string& work,
                                                               std::string_view bytes,
                                                               const UpdateMessage& save_error,
                                                               const UnpackLimits& limits) {
    const std::string unpacked = join_path(work, "unpacked");
    const std::string archive = join_path(work, "update.zip");
    if (!remove_tree(work) || !made_real_folder(work) || !made_real_folder(unpacked) ||
        write_and_flush(archive, bytes)) {
        return save_error;
    }
    if (auto failed = run_tar(archive, unpacked, limits)) return std::move(*failed);
    return unpacked;
}

WalkEnd walk_tree(
    const std::string& folder,
    const std::function<bool(const std::string& path, const FolderEntry& entry)>& visit) {
    std::vector<std::string> to_read{folder};
    while (!to_read.empty()) {
        const std::string next = std::move(to_read.back());
        to_read.pop_back();
        const auto entries = read_folder_entries(next);
        if (!entries) return WalkEnd::unreadable;
        for (const FolderEntry& entry : *entries) {
            const std::string path = join_path(next, entry.name);
            if (!visit(path, entry)) return WalkEnd::stopped;
            if (entry.kind == EntryKind::folder) to_read.push_back(path);
        }
    }
    return WalkEnd::whole;
}

std::optional<std::vector<std::string>> find_files(const std::string& folder,
                                                   bool (*wanted)(std::string_view name),
                                                   bool first_only) {
    std::vector<std::string> found;
    const WalkEnd end = walk_tree(folder, [&](const std::string& path, const FolderEntry& entry) {
        if (entry.kind != EntryKind::file || !wanted(entry.name)) return true;
        found.push_back(path);
        return !first_only;
    });
    if (end == WalkEnd::unreadable) return std::nullopt;
    return found;
}

std::optional<UpdateMessage> put_new_version_in_place(ProgramSwaps& swaps, const OwnFiles& own,
                                                      const std::string& new_program) {
    const auto swapping = begin_program_swap(swaps);
    if (!swapping) return UpdateMessage{"Tailwick was closing, so the new version wasn't put in."};
    const UpdateSetLock lock = lock_update_set(own.folder);
    return put_set_in(own.folder, file_name_of(own.program), new_program,
                      join_path(own.folder, work_folder_name), swaps.kept_program);
}

InstallOutcome apply_update_at(const OwnFiles& own, std::string_view bytes,
                               const UnpackLimits& limits) {
    if (is_build_folder(own.folder)) {
        return UpdateMessage{
            "This copy runs from the program's build folder, so it can't be updated. To test "
            "updating, copy it into a folder of its own."};
    }
    const auto lock = lock_work_folder();
    auto result = put_in_place(own, bytes, limits);
    (void)remove_tree(join_path(own.folder, work_folder_name));
    return result;
}

InstallOutcome apply_update(std::string_view bytes) {
    auto own = own_exe_and_folder();
    if (auto* message = std::get_if<UpdateMessage>(&own)) return std::move(*message);
    return apply_update_at(std::get<OwnFiles>(own), bytes);
}

InstallOutcome download_and_apply_update_at(const OwnFiles& own, const UpdateInfo& info,
                                            std::string_view base) {
    // Said before the download, which would only be thrown away.
    if (auto in_the_way = record_in_the_way(record_path(own.program))) {
        return std::move(*in_the_way);
    }
    DownloadOutcome downloaded = download_update(info, base);
    if (auto* message = std::get_if<UpdateMessage>(&downloaded)) return std::move(*message);
    return apply_update_at(own, std::get<std::string>(downloaded));
}

InstallOutcome download_and_apply_update(const UpdateInfo& info) {
    auto own = own_exe_and_folder();
    if (auto* message = std::get_if<UpdateMessage>(&own)) return std::move(*message);
    return download_and_apply_update_at(std::get<OwnFiles>(own), info);
}

// A work folder left by a quit in the middle can hold thousands of folders
// that take many seconds to remove: that runs beside the game, whose window
// opens at once, and an update or the sounds job waits for it by the work
// folder's lock. The leftovers go under the same lock, so they are gone
// (or still recorded) before an update can keep anything aside again. A
// game that ends meanwhile leaves the rest to the next start.
void finish_clean_up(const OwnFiles& own, std::chrono::milliseconds retry_pause) {
    const auto lock = lock_work_folder();
    (void)remove_tree(join_path(own.folder, work_folder_name));
    drop_leftovers(own.folder, record_path(own.program), retry_pause);
}

TakeOver take_over_update(const OwnFiles& own, const std::function<void()>& give_sign) {
    const UpdateSetLock lock = lock_update_set(own.folder);
    const TakeOver taken = take_over_set(own.folder, record_path(own.program));
    if (taken != TakeOver::refused && give_sign) give_sign();
    return taken;
}

TakeOver clean_up_after_update_at(const OwnFiles& own, const std::function<void()>& give_sign) {
    const TakeOver taken = take_over_update(own, give_sign);
    // The set is the old copy's: it may still be putting it back.
    if (taken == TakeOver::refused) return taken;
    try {
        std::thread([own] { finish_clean_up(own); }).detach();
    } catch (...) {
        // Without a thread everything stays until a later start tries again.
    }
    return taken;
}

TakeOver clean_up_after_update(const std::function<void()>& give_sign) {
    const auto own = own_exe_and_folder();
    if (const auto* files = std::get_if<OwnFiles>(&own)) {
        return clean_up_after_update_at(*files, give_sign);
    }
    if (give_sign) give_sign();
    return TakeOver::nothing;
}

void restore_cut_update_at(const OwnFiles& own) {
    const UpdateSetLock lock = lock_update_set(own.folder);
    restore_cut_set(own.folder, record_path(own.program));
}

void restore_cut_update() {
    const auto own = own_exe_and_folder();
    if (const auto* files = std::get_if<OwnFiles>(&own)) restore_cut_update_at(*files);
}

}  // namespace tw
