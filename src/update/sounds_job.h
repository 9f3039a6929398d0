#pragma once
// A copy of the game that has only loose sound files fetches the sounds
// archive once, in the background, from the newest update on the website.
#include <cstdint>
#include <string>
#include <string_view>

#include "update/fetch.h"

namespace tw {

enum class SoundsResult : uint8_t { installed, nothing_to_do, message };

struct SoundsOutcome {
    SoundsResult result = SoundsResult::nothing_to_do;
    std::string message;  // for SoundsResult::message
};

// "sounds.dat" is missing from the folder and "Sounds" is a folder.
bool sounds_file_needed(const std::string& folder);

// The job's whole work, for the running program's folder.
SoundsOutcome fetch_sounds_file();
// The same for a program folder (a copy that runs from a build folder never fetches).
SoundsOutcome fetch_sounds_file_for(const std::string& folder,
                                    std::string_view base = website_base_address);

// Unpacks the archive in the work folder and writes the valid sounds file
// it holds beside the program: installed, or a message.
SoundsOutcome install_update_sounds(const std::string& work, std::string_view bytes,
                                   const std::string& folder);

std::string sounds_read_error(const std::string& error);
std::string sounds_save_error(const std::string& error);

}  // namespace tw
