#pragma once
// Every per-pet command and every chooser list the shell needs from one pet
// runs through `with_pet`: the household lends the pet its supplies and house
// facts for exactly one pet action and takes the supplies back afterwards,
// so the action sees the household's money, food and toys as the pet's own.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "pet/home/household.h"
#include "pet/pet.h"

namespace tw {

// Runs `action(pet)` on pet number `index` (an index past the last pet acts
// on the last pet) and returns what the action returned. The supplies go back
// to the household however the action ends, and the pet's own block is empty
// afterwards. A household without pets runs nothing and returns an empty
// result.
template <typename Action>
auto with_pet(Household& household, size_t index, Action&& action)
    -> std::invoke_result_t<Action, Pet&> {
    using Result = std::invoke_result_t<Action, Pet&>;
    if (household.pets.empty()) {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else {
            return Result{};
        }
    }
    const size_t i = std::min(index, household.pets.size() - 1);
    Lending lending(household, i);
    return std::forward<Action>(action)(household.pets[i]);
}

}  // namespace tw
