/*
 * Derives the names that copies of the game share per folder, and how many times a starting copy
 * tries for the mutex.
 */
#include "shell/single_copy.h"

#include "base/hash.h"
#include "base/unicode.h"

namespace tw {

std::string single_copy_mutex_name(std::string_view folder_utf8) {
    return std::string(mutex_prefix) + hex16(fnv1a64(to_lower(folder_utf8)));
}

std::string new_version_sign_name(std::string_view folder_utf8) {
    return single_copy_mutex_name(folder_utf8) + "-new-version-up";
}

int single_copy_attempts(const std::vector<std::string>& arguments) {
    // The argument counts wherever it stands in the list.
    for (const std::string& argument : arguments)
        if (argument == updated_from_argument) return 60;
    return 1;
}

}  // namespace tw
