/*
 * Fetches the sounds archive for a copy that has a "Sounds" folder but no "sounds.dat".
 * fetch_sounds_file finds the program's folder; fetch_sounds_file_for checks that the file is
 * needed, reads the website's update information, downloads the archive and checks it against that
 * information; install_update_sounds then unpacks it in the work folder, picks out the sounds
 * file, checks that it reads as a sound archive and writes it beside the program. Each failure
 * shown here comes back as a message outcome, and a folder that needs nothing gets the default
 * nothing_to_do outcome.
 */
#include "update/sounds_job.h"

#include <span>

#include "base/files.h"
#include "sound/archive.h"
#include "update/apply.h"

namespace tw {

namespace {

constexpr std::string_view sounds_file_name = "sounds.dat";

SoundsOutcome message(std::string text) {
    return {SoundsResult::message, std::move(text)};
}

// Compares ignoring case for ASCII letters only, so "SOUNDS.DAT" matches but other letters are not
// folded.
bool is_sounds_file(std::string_view name) {
    if (name.size() != sounds_file_name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
        if (c != sounds_file_name[i]) return false;
    }
    return true;
}

}  // namespace

// The error detail is dropped: the player sees one fixed sentence.
std::string sounds_read_error(const std::string&) {
    return "The sounds file couldn't be read.";
}

std::string sounds_save_error(const std::string&) {
    return "The sounds couldn't be saved.";
}

bool sounds_file_needed(const std::string& folder) {
    return !file_exists(join_path(folder, sounds_file_name)) &&
           folder_exists(join_path(folder, "Sounds"));
}

SoundsOutcome install_update_sounds(const std::string& work, std::string_view bytes,
                                    const std::string& folder) {
    auto unpacked = unpack_in_work_folder(work, bytes, {sounds_save_error({})});
    if (auto* failed = std::get_if<UpdateMessage>(&unpacked)) return message(failed->text);
    // Only the first match is used, even when the archive holds several.
    const auto found = find_files(std::get<std::string>(unpacked), is_sounds_file, true);
    if (!found || found->empty()) return message("The update didn't have the sounds file.");
    const ReadFileResult file = read_file(found->front());
    if (!file.bytes) return message(sounds_read_error(file.error));
    // Checking the bytes before the write means a damaged archive never replaces anything in the
    // program's folder.
    if (!read_sound_archive(std::span<const uint8_t>(*file.bytes))) {
        return message("The sounds file in the update couldn't be read.");
    }
    // A write that fails halfway must not leave a broken file behind: a
    // broken one would stop every later start from fetching a good one.
    if (auto error = write_file_safely(join_path(folder, sounds_file_name), as_text(*file.bytes))) {
        return message(sounds_save_error(*error));
    }
    return {SoundsResult::installed, {}};
}

SoundsOutcome fetch_sounds_file_for(const std::string& folder, std::string_view base) {
    // A build folder, or a folder that already has the file or has no "Sounds" folder, returns the
    // default nothing_to_do outcome.
    if (is_build_folder(folder) || !sounds_file_needed(folder)) return {};
    auto fetched = fetch_update_info(base);
    if (auto* failed = std::get_if<UpdateMessage>(&fetched)) return message(failed->text);
    const UpdateInfo& info = std::get<UpdateInfo>(fetched);
    // A website version older than the running one can't carry this version's sounds; an equal or
    // newer one is accepted.
    if (parse_version(info.version) < parse_version(running_version)) {
        return message("The website doesn't have this version's sounds.");
    }
    if (archive_name_unusual(info.zip)) {
        return message("The website listed an update file with an unusual name.");
    }
    const std::optional<std::string> bytes =
        run_curl(std::string(base) + "/" + percent_encode(info.zip), archive_largest, archive_seconds);
    if (!bytes) return message(std::string(couldnt_reach_message));
    if (!archive_matches(*bytes, info)) {
        return message("The download didn't arrive whole, so it wasn't used.");
    }
    // Held until the function returns, so it also covers removing the work folder after the
    // install.
    const auto lock = lock_work_folder();
    const std::string work = join_path(folder, work_folder_name);
    SoundsOutcome outcome = install_update_sounds(work, *bytes, folder);
    (void)remove_tree(work);
    return outcome;
}

SoundsOutcome fetch_sounds_file() {
    auto own = own_exe_and_folder();
    if (auto* failed = std::get_if<UpdateMessage>(&own)) return message(failed->text);
    return fetch_sounds_file_for(std::get<OwnFiles>(own).folder);
}

}  // namespace tw
