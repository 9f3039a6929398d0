#include "picture/figure.h"

#include <variant>

namespace tw {

std::optional<uint64_t> toy_in_play(const Pet& pet) {
    const Playing* playing = std::get_if<Playing>(&pet.activity);
    if (playing == nullptr || playing->with_toy == 0) return std::nullopt;
    if (playing->toy >= pet.supplies.toys.size()) return std::nullopt;
    return pet.supplies.toys[playing->toy].kind;
}

}  // namespace tw
