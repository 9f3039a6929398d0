#pragma once
// Putting a downloaded update in place beside the running program, and
// tidying up at the next start.
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "update/fetch.h"
#include "update/folders.h"
#include "update/kept_aside.h"
#include "update/program_swap.h"

namespace tw {

// The work folder of an update and of the sounds-file job, in the program's folder.
inline constexpr std::string_view work_folder_name = "update in progress";

struct OwnFiles {
    std::string program;  // the running program file
    std::string folder;   // the folder that holds it
};

std::variant<OwnFiles, UpdateMessage> own_exe_and_folder();
OwnFiles own_files_of(const std::string& program);  // for the path of a program file

// A folder path with a component "target" (any letter case): a developer's
// build copy, which never updates itself.
bool is_build_folder(std::string_view folder);
bool runs_from_build_folder();

// Both the update and the sounds-file job empty and refill the work folder;
// whoever holds this has it alone.
std::unique_lock<std::mutex> lock_work_folder();

// How much an archive may unpack to: far above a real release (a few MiB
// in a few hundred files), far below what fills a disk or takes minutes.
struct UnpackLimits {
    uint64_t bytes = uint64_t{256} << 20;  // the files' sizes added up
    uint64_t members = 10000;              // files, folders and links
};

// Unpacks the zip archive into the existing folder with the system's tar.
// An archive whose listing passes the limits is refused before anything is
// written, and tar is ended as soon as what it wrote passes them.
std::optional<UpdateMessage> run_tar(const std::string& archive, const std::string& folder,
                                     const UnpackLimits& limits = {});

// Empties the work folder, makes it with "unpacked" inside, writes
// "update.zip" and unpacks it; the unpacked folder's path, or `save_error`
// when the work folder couldn't be emptied or filled, or the unpacking message.
std::variant<std::string, UpdateMessage> unpack_in_work_folder(const std::string& work,
                                                               std::string_view bytes,
                                                               const UpdateMessage& save_error,
                                                               const UnpackLimits& limits = {});

// Walks every entry below the folder (links are neither followed nor
// entered): the most recently found folder is read next, its entries in the
// order the system lists them. The visit returns false to stop the walk.
enum class WalkEnd : uint8_t { whole, stopped, unreadable };
WalkEnd walk_tree(
    const std::string& folder,
    const std::function<bool(const std::string& path, const FolderEntry& entry)>& visit);

// Every plain file below the folder whose name passes `wanted`, in the order
// of the walk; nothing when a folder on the way couldn't be read.
// `first_only` stops at the first.
std::optional<std::vector<std::string>> find_files(const std::string& folder,
                                                   bool (*wanted)(std::string_view name),
                                                   bool first_only);

// Puts the documents and sounds in beside the program, keeping aside what
// they replace, then moves the running program file aside and puts the new
// one (found in the unpacked update) in its place; when any of it fails, the
// whole set goes back and the message says why. The swap is held all the
// while: a game ending meanwhile waits until the new version is whole,
// never leaving it with the old sounds.
std::optional<UpdateMessage> put_new_version_in_place(ProgramSwaps& swaps, const OwnFiles& own,
                                                      const std::string& new_program);

// The new program file's path, or a message for the player.
using InstallOutcome = std::variant<std::string, UpdateMessage>;
InstallOutcome apply_update(std::string_view bytes);
InstallOutcome apply_update_at(const OwnFiles& own, std::string_view bytes,
                               const UnpackLimits& limits = {});

// The download job's whole work, off the window thread: the archive is
// fetched, checked and put in place. A file of the player's at the update
// record's name is told of before anything is fetched.
InstallOutcome download_and_apply_update(const UpdateInfo& info);
InstallOutcome download_and_apply_update_at(const OwnFiles& own, const UpdateInfo& info,
                                            std::string_view base = website_base_address);

// At start-up, before the sounds are read: a recorded set whose kept
// program is gone was left by an update or a putting back cut short while
// this program had the name, and it takes the set back.
void restore_cut_update();
void restore_cut_update_at(const OwnFiles& own);

// Once this program's window is up: an update's set whose kept program is
// still there is this version's, the new one's, and becomes its own; what
// was kept aside is left over to delete. Refused when an old copy put the
// set back first. Unless refused, `give_sign` tells a waiting old copy
// under the update set's lock, so the old copy, deciding under it too,
// never puts back a set whose version is up.
TakeOver take_over_update(const OwnFiles& own, const std::function<void()>& give_sign = {});

// The work folder goes, then the recorded leftovers, and the record once
// they are all gone. Holds the work folder meanwhile.
void finish_clean_up(const OwnFiles& own,
                     std::chrono::milliseconds retry_pause = removal_retry_pause);

// Both at start-up, once the window is up: the update is taken over here,
// and unless that was refused, the clean-up runs on a thread of its own.
TakeOver clean_up_after_update(const std::function<void()>& give_sign = {});
TakeOver clean_up_after_update_at(const OwnFiles& own, const std::function<void()>& give_sign = {});

}  // namespace tw
