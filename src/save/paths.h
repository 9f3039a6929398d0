#pragma once
// Where the save files live under the game folder, and how a pet's name
// becomes the name of its file. The game folder is handed in, so tests run in
// temporary folders.

#include <string>
#include <string_view>

namespace tw {

std::string settings_path(std::string_view game_folder);   // "Settings.txt"
std::string pets_folder(std::string_view game_folder);     // "My pets"
std::string past_pets_path(std::string_view game_folder);  // "My pets", "Past pets.txt"

// The name without \ / : * ? " < > | and control characters (U+0000 to
// U+001F, U+007F to U+009F); every other character stays.
std::string clean_file_name(std::string_view name);

// The pet file's name: the cleaned name trimmed, without full stops at the
// end, and ".pet" ("My dog.pet" when nothing is left). A name that Windows
// would take for a device (CON, PRN, AUX, NUL, COM0-9, LPT0-9, in any case,
// also before a first dot or with blanks after it) gets "_" in front, or the
// file could never be written there.
std::string pet_file_name(std::string_view pet_name);

}  // namespace tw
