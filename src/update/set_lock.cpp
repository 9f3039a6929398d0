#include "update/set_lock.h"

#include "base/hash.h"
#include "base/unicode.h"

namespace tw {

std::string update_set_lock_name(std::string_view folder) {
    const uint64_t hash = fnv1a64(to_lower(folder));
    std::string name = "Local\\Tailwick-";
    static constexpr char digits[] = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4)
        name.push_back(digits[(hash >> shift) & 0xF]);
    return name + "-update-set";
}

}  // namespace tw
