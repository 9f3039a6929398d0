#pragma once
// Putting a downloaded update in place beside the running program, and
// tidying up at the next start.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "update/fetch.h"
#include "update/folders.h"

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

std::string old_file_path(std::string_view program);

// Both the update and the sounds-file job empty and refill the work folder;
// whoever holds this has it alone.
std::unique_lock<std::mutex> lock_work_folder();

// Unpacks the zip archive into the existing folder with the system's tar.
std::optional<UpdateMessage> run_tar(const std::string& archive, const std::string& folder);

// Makes the work folder with "unpacked" inside, writes "update.zip" and
// unpacks it; the unpacked folder's path, or `save_error` when the work
// folder couldn't be filled, or the unpacking message.
std::variant<std::string, UpdateMessage> unpack_in_work_folder(const std::string& work,
                                                               std::string_view bytes,
                                                               const UpdateMessage& save_error);

// Every plain file below the folder (links are neither followed nor
// collected) whose name passes `wanted`, in the order of the walk; nothing
// when a folder on the way couldn't be read. `first_only` stops at the first.
std::optional<std::vector<std::string>> find_files(const std::string& folder,
                                                   bool (*wanted)(std::string_view name),
                                                   bool first_only);

// The new program file's path, or a message for the player.
std::variant<std::string, UpdateMessage> apply_update(std::string_view bytes);
std::variant<std::string, UpdateMessage> apply_update_at(const OwnFiles& own, std::string_view bytes);

// At start-up: the work folder goes and the previous program file is
// deleted on a thread of its own.
void clean_up_after_update();
void clean_up_after_update_at(const OwnFiles& own);

// Deletes the file, trying again for a while when it is still held.
void remove_file_retrying(const std::string& path);

}  // namespace tw
