#include "pet/supply_lines.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "pet/store.h"

namespace tw {

std::string item_condition(const Pet& pet, size_t position) {
    if (position >= pet.supplies.toys.size()) return {};
    const Toy& toy = pet.supplies.toys[position];
    const double condition = toy.condition;
    if (toy.kind == ToyKind::catnip) {
        // Each sprinkle is ten points of the tin; the last scrap still counts
        // as one (and so does a condition that isn't a number).
        const uint64_t sprinkles =
            condition > 10 ? static_cast<uint64_t>(std::ceil(std::min(condition, 1000.0) / 10)) : 1;
        return fill("Catnip ({} {} left)",
                    {uint_text(sprinkles), sprinkles == 1 ? "sprinkle" : "sprinkles"});
    }
    const char* state = condition >= 80 ? "like new" : condition >= 35 ? "used" : "worn out";
    return fill("{} ({})", {capitalize_first(toy_look(toy.kind).name), state});
}

}  // namespace tw
