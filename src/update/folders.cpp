/*
 * Splits paths at either slash, and holds the hook that a removal calls at each folder listing it
 * makes. The hook is atomic, so setting it while a removal runs on another thread is no data race.
 */
#include "update/folders.h"

#include <atomic>

namespace tw {

namespace {

std::atomic<void (*)()> removal_listing_hook{nullptr};

}  // namespace

void set_removal_listing_hook_for_test(void (*hook)()) {
    removal_listing_hook = hook;
}

void note_removal_listing_for_test() {
    if (const auto hook = removal_listing_hook.load()) hook();
}

std::string folder_of_path(std::string_view path) {
    const size_t slash = path.find_last_of(path_separators);
    // "C:\\Game/Tailwick.exe" gives the folder "C:\\Game". A bare name gives "", and so does "/x",
    // since its slash sits at position 0.
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string file_name_of(std::string_view path) {
    const size_t slash = path.find_last_of(path_separators);
    // A path ending in a separator gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace tw
