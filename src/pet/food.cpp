/*
 * Sets meal sizes and draws meals from the shared food bags. meal_portion sets what one meal takes
 * by species, size class and age. serve_meal takes that from the open bag for the pet's species
 * and announces an emptied bag or a low supply. food_left_meals turns what the bags hold into this
 * pet's meals. The low-food warning is given once, until low_food_warned is cleared.
 */
#include "pet/food.h"

#include <cmath>

#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

const char* species_word(const Pet& pet) {
    return pet.species == Species::cat ? "cat" : "dog";
}

}  // namespace

double meal_portion(const Pet& pet) {
    const BreedTraits traits = breed_traits(pet);
    double portion = 0;
    if (pet.species == Species::cat) {
        portion = traits.size_class >= 2 ? 0.3 : 0.22;
    } else {
        static constexpr double dog_portions[4] = {0.3, 0.55, 0.8, 1.0};
        // Size classes above 3 use the largest dog portion. A size-2 dog under a year gets 0.8 ×
        // 0.7 = 0.56.
        portion = dog_portions[traits.size_class > 3 ? 3 : traits.size_class];
    }
    if (pet.age_days < 365) portion *= 0.7;
    return portion;
}

double food_left_meals(const Pet& pet) {
    double meals = 0;
    for (const size_t index : food_bags_for_species(pet))
        meals += pet.supplies.food[index].meals;
    // Bags hold portion units. For a dog with a 0.55 portion, bags holding 2.2 count as 4 meals.
    return meals / meal_portion(pet);
}

void serve_meal(Pet& pet, double share, Lines& lines) {
    const auto bags = food_bags_for_species(pet);
    if (bags.empty()) return;
    auto& food = pet.supplies.food;
    const size_t open = bags.front();
    food[open].meals -= share * meal_portion(pet);
    if (food[open].meals <= 0.001) {
        const ItemKind old_item = food[open].item;
        // Erasing shifts the later indices, so the bag list is fetched again before the next bag
        // is named. Any remainder below zero goes with the erased bag.
        food.erase(food.begin() + static_cast<std::ptrdiff_t>(open));
        const auto left = food_bags_for_species(pet);
        if (!left.empty()) {
            lines.push_back(say(fill("That was the last of the bag of {}. You open a bag of {}.",
                                     {lower_ascii(store_item(old_item).name),
                                      lower_ascii(store_item(food[left.front()].item).name)})));
        } else {
            lines.push_back(say(fill("That was the last of the {} food. Buy more at the pet store: "
                                     "press U.",
                                     {species_word(pet)}),
                                SoundId::none, 0, true));
        }
    }
    if (food_bags_for_species(pet).empty() || pet.low_food_warned) return;
    const double left = food_left_meals(pet);
    if (left > 3) return;
    pet.low_food_warned = 1;
    // The estimate is floored but never falls below one: 2.7 meals left reads "about 2 meals", and
    // 0.4 reads "about 1 meal".
    const int64_t n = std::max<int64_t>(static_cast<int64_t>(std::floor(left)), 1);
    lines.push_back(say(fill("You're running low on {} food: about {} {} left. Buy more at the pet "
                             "store (U).",
                             {species_word(pet), int_text(n), n == 1 ? "meal" : "meals"}),
                        SoundId::none, 0, true));
}

}  // namespace tw
