/*
 * Puts into words where the pet is, how it greets the player, how much food is left and what a
 * store shelf row reads. where_is_pet handles the yard and the walk, and passes every other
 * activity to where_by_activity, which has one sentence per activity type. whereabouts puts a
 * dying warning first, then the yard, sleep, or the pet's most pressing need plus any illness. The
 * food lines take their numbers from the food and store tables.
 */
#include "pet/whereabouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/money.h"
#include "base/text.h"
#include "base/unicode.h"
#include "pet/food.h"
#include "pet/illness.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/shows/odd_job_table.h"
#include "pet/shows/show_title.h"
#include "pet/status.h"
#include "pet/store.h"
#include "pet/tick.h"
#include "pet/vet.h"

namespace tw {

namespace {

// The words for the pose of an idle or busy pet.
std::string pose_word(const Pet& pet, PetPose pose) {
    // Any pose not listed here, including plain standing, reads as "standing".
    switch (pose) {
        case PetPose::sitting:
            return "sitting";
        case PetPose::lying_down:
            return "lying";
        case PetPose::playing:
            return "playing";
        case PetPose::on_back:
            return fill("lying on {} back", {her_his(pet.sex)});
        case PetPose::sniffing:
            return "sniffing around";
        case PetPose::waiting_by_door:
            return "waiting";
        default:
            return "standing";
    }
}

std::string where_by_activity(const Pet& pet) {
    const std::string_view name = pet.name;
    // One branch per alternative of pet.activity, chosen at compile time. Alternatives without a
    // branch of their own fall through to the final else.
    return std::visit(
        [&](const auto& state) -> std::string {
            using T = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<T, Idle>) {
                return fill("{} is {} {}.", {name, pose_word(pet, state.pose), place_text(pet)});
            } else if constexpr (std::is_same_v<T, Moving>) {
                // The pet is described as heading somewhere only when the target is another room;
                // a move within the room reads as walking across it.
                if (state.target_room != pet.room) {
                    return fill("{} is in {}, heading to {}.",
                                {name, room_name(pet.room), room_name(state.target_room)});
                }
                return fill("{} is walking across {}.", {name, room_name(pet.room)});
            } else if constexpr (std::is_same_v<T, Eating>) {
                return fill("{} is eating at the food bowl in the kitchen.", {name});
            } else if constexpr (std::is_same_v<T, Drinking>) {
                return fill("{} is drinking at the water bowl in the kitchen.", {name});
            } else if constexpr (std::is_same_v<T, Playing>) {
                return fill("{} is playing with you in {}.", {name, room_name(pet.room)});
            } else if constexpr (std::is_same_v<T, Sleeping>) {
                return fill("{} is asleep {}.", {name, place_text(pet)});
            } else if constexpr (std::is_same_v<T, Away>) {
                // The store and the vet have fixed sentences. Every other Away place is named by
                // the show it belongs to.
                if (state.place == AwayPlace::store) {
                    return fill("{} is with you at the pet store.", {name});
                }
                if (state.place == AwayPlace::vet) {
                    return fill("{} is with you at the vet.", {name});
                }
                return fill("{} is with you at the {}.", {name, show_title(*show_of(state))});
            } else if constexpr (std::is_same_v<T, Busy>) {
                return fill("{} is {} {}.", {name, pose_word(pet, state.pose), place_text(pet)});
            } else if constexpr (std::is_same_v<T, Grooming>) {
                return fill("{} is right next to you, {}, being groomed.", {name, place_text(pet)});
            } else if constexpr (std::is_same_v<T, OnOddJob>) {
                return fill("{} is with you, {}.", {name, odd_job_info(state.job).phrase});
            } else if constexpr (std::is_same_v<T, InCrate>) {
                // The open-door wording is used only for a dog whose crate door is open. A cat, or
                // a closed door, gets the plain sentence.
                const std::string_view text =
                    pet.species == Species::dog && pet.crate_door_open
                        ? "{} is curled up in {} {} in {}, with the door open."
                        : "{} is in {} {} in {}.";
                return fill(text, {name, her_his(pet.sex), crate_name(pet), room_name(pet.room)});
            } else if constexpr (std::is_same_v<T, Exploring>) {
                return fill(
                    "{} is out exploring the neighborhood. {} will come home through the "
                    "pet door.",
                    {name, she_he_cap(pet.sex)});
            } else {
                return fill("{} is right next to you, {}.", {name, place_text(pet)});
            }
        },
        pet.activity);
}

// Whole meals of a count, rounded down; saturates, and not-a-number is 0.
int64_t whole_down(double value) {
    // For example, 13.8 meals shows as 13.
    const double down = std::floor(value);
    if (std::isnan(down)) return 0;
    if (down >= 9223372036854775807.0) return INT64_MAX;
    if (down <= -9223372036854775807.0) return INT64_MIN;
    return static_cast<int64_t>(down);
}

}  // namespace

std::string where_is_pet(const Pet& pet) {
    // The yard and the walk are caught here before the visit, each with its own sentence.
    if (std::holds_alternative<InYard>(pet.activity)) {
        return fill("{} is out in the back yard, {}.", {pet.name, pet_spot(pet).text});
    }
    if (std::holds_alternative<OnWalk>(pet.activity)) {
        return fill("{} is out on a walk with you.", {pet.name});
    }
    return where_by_activity(pet);
}

std::string whereabouts(const Pet& pet) {
    // A dying pet's warning replaces the greeting entirely.
    if (pet.dying) return dying_warning_line(pet).value_or("");
    if (std::holds_alternative<InYard>(pet.activity)) {
        return fill("{} is out in the back yard.", {pet.name});
    }
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        return fill("{} is asleep {} in {}.", {pet.name, pet_spot(pet).text, room_name(pet.room)});
    }
    // Only the first pressing need is put into words. With none, the pet is happy to see you, and
    // an illness is added after either one.
    const auto pressing = pressing_needs(pet);
    std::string mood;
    if (!pressing.empty()) {
        mood = fill("{}'s {}.",
                    {she_he_cap(pet.sex), need_phrases(pet.species, {pressing.front()}).front()});
    } else {
        mood = fill("{}'s happy to see you.", {she_he_cap(pet.sex)});
    }
    if (pet.sick != Illness::none) {
        mood += fill(" {} {}.", {she_he_cap(pet.sex), illness_info(pet.sick).state});
    }
    if (pet.species == Species::cat) return fill("{} blinks at you slowly. {}", {pet.name, mood});
    return fill("{} wags {} tail. {}", {pet.name, her_his(pet.sex), mood});
}

std::string food_status_line(const Pet& pet) {
    const std::string_view kind = pet.species == Species::cat ? "Cat" : "Dog";
    const auto bags = food_bags_for_species(pet);
    // With no bags left, the line skips the meal count and tells the player to buy food.
    if (bags.empty()) return fill(" {} food: none left! Buy some at the pet store (U).", {kind});
    const int64_t meals = whole_down(food_left_meals(pet));
    // The first bag counts as the open one; each further bag is counted as "more".
    const ItemKind open = pet.supplies.food[bags.front()].item;
    const size_t more = bags.size() - 1;
    std::string more_text;
    if (more > 0) {
        more_text = fill(", plus {} more {}", {uint_text(more), more == 1 ? "bag" : "bags"});
    }
    return fill(" {} food: about {} {} left for {}. The open bag is {}{}.",
                {kind, int_text(meals), meals == 1 ? "meal" : "meals", pet.name,
                 to_lower(store_item(open).name), more_text});
}

std::string food_bag_line(const Pet& pet, ItemKind item) {
    const StoreItem& row = store_item(item);
    const std::string price = money_text(static_cast<int64_t>(row.price));
    switch (row.category) {
        case ItemCategory::food: {
            double portion = meal_portion(pet);
            // When the bag is for the other species, a fixed portion is used: 0.22 for a cat bag
            // and 1.0 for a dog bag. The shelf row then shows meals_per_bag divided by that
            // portion, rounded.
            if (row.species != pet.species) portion = row.species == Species::cat ? 0.22 : 1.0;
            return fill("{}: bag of about {} meals, {}",
                        {row.name, int_text(round_dollars(meals_per_bag / portion)), price});
        }
        case ItemCategory::treat:
            return fill("{}: bag of {}, {}", {row.name, uint_text(treats_per_pack), price});
        default:
            return fill("{}: {}", {row.name, price});
    }
}

}  // namespace tw
