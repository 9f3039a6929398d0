#pragma once
// Bounds for a show's bytes before they index a table.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pet/types.h"

namespace tw {

// A level above national counts as national.
inline ShowLevel show_level_index(ShowLevel level) {
    return std::min<ShowLevel>(level, 3);
}

// A kind that names none counts as the cat show, as its text reads.
inline size_t show_kind_index(ShowKind kind) {
    return std::min<size_t>(static_cast<size_t>(kind), show_kind_count - 1);
}

// The show with its special flag 0 or 1 (a larger flag would read as the pet
// store or the vet in the away state), a kind that names one, and a level
// within the tables.
inline Show checked_show(const Show& show) {
    return Show{static_cast<uint8_t>(show.special ? 1 : 0),
                static_cast<ShowKind>(show_kind_index(show.kind)), show_level_index(show.level)};
}

}  // namespace tw
