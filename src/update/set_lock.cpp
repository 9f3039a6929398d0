/*
 * Builds the lock's name from a hash of the lower-cased folder path.
 */
#include "update/set_lock.h"

#include "base/hash.h"
#include "base/unicode.h"

namespace tw {

std::string update_set_lock_name(std::string_view folder) {
    return "Local\\Tailwick-" + hex16(fnv1a64(to_lower(folder))) + "-update-set";
}

}  // namespace tw
