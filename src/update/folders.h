#pragma once
// The updater's view of folders: entries are told apart without following
// links (or Windows reparse points), so an unpacked archive can never lead
// a walk, a copy or a removal outside the folder it lies in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class EntryKind : uint8_t {
    missing,
    file,    // a plain file
    folder,  // a real folder, not a link to one
    other,   // a link, reparse point, device or anything else: never opened
};

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::other;
    uint64_t size = 0;  // a plain file's size in bytes, as it is now
};

// What is at the path itself, not at the end of a link.
EntryKind entry_kind(const std::string& path);

// The folder's entries but "." and "..", in the order the system lists them;
// nothing when the folder can't be read.
std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& path);

// Removes a file, or a folder with everything in it, however deep its
// folders nest (past the longest path the system takes). A link is removed
// itself; what it points to is left alone. True when nothing is left at the
// path.
bool remove_tree(const std::string& path);

// For tests only: called each time a removal lists a folder, so a test can
// count the listings.
void set_removal_listing_hook_for_test(void (*hook)());
// Used by the platform files at each such listing.
void note_removal_listing_for_test();

// The full path of the running program file; nothing when the system can't tell.
std::optional<std::string> own_program_file();

// A Windows path may use both slashes, and the updater's paths come from
// Windows (the file module's parent_folder splits at "/" alone on Linux).
inline constexpr std::string_view path_separators = "/\\";

// The folder a path is in, empty for a bare name; and the name in it.
std::string folder_of_path(std::string_view path);
std::string file_name_of(std::string_view path);

}  // namespace tw
