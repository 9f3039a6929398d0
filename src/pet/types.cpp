#include "pet/types.h"

namespace tw {

uint8_t activity_code(const ActivityState& state) {
    if (const auto* moving = std::get_if<Moving>(&state)) {
        return static_cast<uint8_t>(moving->goal.kind);
    }
    // Alternatives after Moving run from idle (14) to exploring (31), with 15
    // never used.
    const size_t index = state.index();  // 1 = Idle
    return index == 1 ? 14 : static_cast<uint8_t>(index + 14);
}

}  // namespace tw
