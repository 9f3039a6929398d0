#pragma once
// One running copy per program folder: the copies of one folder agree on a
// mutex name made from the folder itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr std::string_view mutex_prefix = "Local\\Tailwick-";
inline constexpr std::string_view updated_from_argument = "--updated-from";
// WM_APP + 3: a second copy asks the first to come to the front.
inline constexpr uint32_t come_forward_message = 0x8000 + 3;
inline constexpr uint32_t single_copy_pause_ms = 250;

// "Local\Tailwick-" and 16 lower-case hex digits of the FNV-1a hash of the
// folder's path, lower-cased in full Unicode, so one folder reached through
// different letter cases is one game.
std::string single_copy_mutex_name(std::string_view folder_utf8);

// After an update the old copy starts the new one and waits, holding on to
// the mutex, until the new one sets this event, once its window is up; a
// new copy that finds the event runs beside it. One name per folder, as
// the mutex's.
std::string new_version_sign_name(std::string_view folder_utf8);

// 60 tries while an update's old copy may still be quitting, else 1.
int single_copy_attempts(const std::vector<std::string>& arguments);

}  // namespace tw
