/*
 * Builds the paths of the game's files under a game folder and the names of pet files. A pet's
 * name becomes a file name by dropping characters Windows forbids, trimming blanks and trailing
 * dots, and guarding device names. Names are compared through keys that fold case only where file
 * names ignore case, which same_file_name and is_reserved_pet_file rely on. pet_files_in_folder
 * lists a folder's pet files by their extension.
 */
#include "save/paths.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/unicode.h"
#include "pet/pet.h"

namespace tw {

namespace {

char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_device_name(std::string_view name) {
    // Windows looks only at the part before the first dot, without the
    // blanks at its end.
    name = name.substr(0, name.find('.'));
    // Example: "com1 .pet" gives "com1 ", then "COM1", a device; "Con.txt" gives "CON".
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    std::string upper;
    for (char c : name)
        upper += ascii_upper(c);
    static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    for (std::string_view device : plain) {
        if (upper == device) return true;
    }
    // COM or LPT followed by one digit counts, COM0 to COM9 and LPT0 to LPT9; "COM10" has five
    // letters and doesn't.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '0' && upper[3] <= '9';
}

// ".pet" in any case after at least one character: a name that starts with
// its only dot is a hidden file's, not an extension.
bool has_pet_extension(std::string_view name) {
    // ".pet" alone is four characters and fails here; "a.PET" passes.
    if (name.size() < 5) return false;
    const std::string_view end = name.substr(name.size() - 4);
    return end[0] == '.' && ascii_upper(end[1]) == 'P' && ascii_upper(end[2]) == 'E' &&
           ascii_upper(end[3]) == 'T';
}

}  // namespace

std::string settings_path(std::string_view game_folder) {
    return join_path(game_folder, "Settings.txt");
}

std::string pets_folder(std::string_view game_folder) {
    return join_path(game_folder, pets_folder_name);
}

std::string past_pets_path(std::string_view game_folder) {
    return join_path(pets_folder(game_folder), "Past pets.txt");
}

std::string household_path(std::string_view game_folder) {
    return join_path(pets_folder(game_folder), "Household.txt");
}

std::string backups_folder(std::string_view game_folder) {
    return join_path(pets_folder(game_folder), backups_folder_name);
}

std::string pet_backup_path(std::string_view game_folder, std::string_view stem, int generation) {
    std::string name(stem);
    name += ' ';
    name += std::to_string(generation);
    name += ".pet";
    return join_path(backups_folder(game_folder), name);
}

std::string household_backup_path(std::string_view game_folder, int generation) {
    return join_path(backups_folder(game_folder),
                     "Household " + std::to_string(generation) + ".txt");
}

std::string backup_stem(std::string_view pet_file) {
    // "Rex.PET" gives "Rex"; a name without the extension is kept whole.
    if (has_pet_extension(pet_file)) pet_file.remove_suffix(4);
    return std::string(pet_file);
}

std::string clean_file_name(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F) continue;
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(b)) != std::string_view::npos) {
            continue;
        }
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (b == 0xC2 && i + 1 < name.size()) {
            // Both bytes of a C2 80 to C2 9F pair are dropped; any other byte at or above 0x80, a
            // C2 at the very end too, is copied as it is.
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        out += static_cast<char>(b);
    }
    return out;
}

std::string pet_file_name(std::string_view pet_name) {
    const std::string cleaned = clean_file_name(pet_name);
    std::string_view stem = trim_white_space(cleaned);
    while (!stem.empty() && stem.back() == '.')
        stem.remove_suffix(1);
    if (stem.empty()) return "My dog.pet";
    // "Con" gives "_Con.pet", so that the name isn't one Windows reserves for a device.
    std::string name = is_device_name(stem) ? "_" : "";
    name += stem;
    name += ".pet";
    return name;
}

std::string pet_file_of(const Pet& pet) {
    // A stored file name is used as it is; only a pet without one gets a name derived from its
    // name.
    return pet.file_name.empty() ? pet_file_name(pet.name) : pet.file_name;
}

bool same_file_name(std::string_view a, std::string_view b) {
    // Where the file system tells case apart, names must match byte for byte.
    if (!file_names_ignore_case()) return a == b;
    return file_name_key(a) == file_name_key(b);
}

std::string file_name_key(std::string_view name) {
    if (!file_names_ignore_case()) return std::string(name);
    // Most names are plain ASCII, whose letters fold alone, without a look
    // into the Unicode tables for every character.
    const auto is_ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // Non-ASCII names go through to_lower; ASCII ones only fold A to Z, so "Rex.PET" keys as
    // "rex.pet".
    if (!std::all_of(name.begin(), name.end(), is_ascii)) return to_lower(name);
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

bool is_reserved_pet_file(std::string_view file_name) {
    return std::any_of(
        std::begin(reserved_pet_files), std::end(reserved_pet_files),
        [&](std::string_view reserved) { return same_file_name(file_name, reserved); });
}

std::optional<std::vector<std::string>> pet_files_in_folder(const std::string& folder) {
    ListFolderResult listed = list_folder(folder);
    // A folder that can't be listed gives none rather than an empty list.
    if (!listed.names) return std::nullopt;
    std::vector<std::string> files;
    for (std::string& name : *listed.names) {
        // A folder named like a pet file would only fail to read, and take
        // the whole load down with it.
        if (has_pet_extension(name) && !folder_exists(join_path(folder, name))) {
            files.push_back(std::move(name));
        }
    }
    return files;
}

}  // namespace tw
