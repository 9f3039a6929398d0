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

std::optional<Show> show_of(const Away& away) {
    if (away.place == AwayPlace::store || away.place == AwayPlace::vet) return std::nullopt;
    // The show's special flag is the place's number: 0 or 1.
    return Show{static_cast<uint8_t>(away.place), static_cast<ShowKind>(away.kind), away.level};
}

Away away_for_show(const Show& show, double time_left, uint8_t step) {
    const AwayPlace place = show.special ? AwayPlace::special_show : AwayPlace::show;
    return Away{time_left, step, place, static_cast<uint8_t>(show.kind), show.level};
}

}  // namespace tw
