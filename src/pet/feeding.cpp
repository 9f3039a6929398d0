/*
 * Feed command: refuses a busy pet, a pet whose food need is above 85, or a household with no bag
 * for the pet's species; otherwise it wakes the pet, fills the bowl and gives the pet an eat goal
 * in the kitchen.
 */
#include "pet/feeding.h"

#include <algorithm>

#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

Lines feed_pet(Pet& pet) {
    // A dying pet may still eat: there is no too-sick refusal here.
    if (auto refusal = busy_reason(pet, ActionWord::feed)) return {std::move(*refusal)};
    double& food = pet.needs[static_cast<size_t>(Need::food)];
    if (food > 85) {
        return {say(fill("{} sniffs the food bowl, but isn't hungry right now.", {pet.name}))};
    }
    const auto bags = food_bags_for_species(pet);
    if (bags.empty()) {
        return {say(fill("You're out of {} food! Go to the pet store to buy more: press U.",
                         {pet.species == Species::cat ? "cat" : "dog"}))};
    }
    Lines lines;
    wake_pet(pet, lines);
    // Feeding a pet already above 60 food adds weight. With an adult weight of 20, each such
    // feeding adds 0.08.
    if (food > 60) pet.extra_weight += 0.004 * pet.adult_weight;
    const ItemKind item = pet.supplies.food[bags.front()].item;
    const std::string_view bag = store_item(item).short_name;
    // When the kitchen can't be reached, the line says the bowl is carried to the pet's current
    // room.
    if (can_reach_room(pet, Room::kitchen)) {
        lines.push_back(say(fill("You fill {}'s food bowl with {}.", {pet.name, bag})));
    } else {
        lines.push_back(say(fill("You fill {}'s food bowl with {} and bring it to {} in {}.",
                                 {pet.name, bag, her_him(pet.sex), room_name(pet.room)})));
    }
    add_bond(pet, 0.5);
    set_activity_goal(pet, 0.32, Room::kitchen, Goal{GoalKind::eat}, 1, lines);
    return lines;
}

}  // namespace tw
