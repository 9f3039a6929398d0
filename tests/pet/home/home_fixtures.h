#pragma once
// Small pets for the household's tests: only the fields the household reads
// are set, so each test shows what it depends on.

#include <string>

#include "pet/home/household.h"
#include "pet/pet.h"

namespace tw::test {

inline Pet make_pet(Species species, std::string name, uint64_t id) {
    Pet pet;
    pet.species = species;
    pet.name = std::move(name);
    pet.id = id;
    pet.seed = id | 1;
    pet.easygoing = 0.5;
    pet.adult_weight = species == Species::dog ? 60 : 10;
    pet.age_days = 1095.75;
    pet.crate_room = species == Species::dog ? Room::living_room : Room::bedroom;
    pet.x = species == Species::dog ? 0.42 : 0.58;
    return pet;
}

inline Supplies starter_block() {
    Supplies supplies;
    supplies.food.push_back({ItemKind::chicken_dog_food, 14});
    supplies.toys.push_back({ToyKind::squeaky_toy, 100});
    supplies.money = 210;
    supplies.litter = 15;
    return supplies;
}

// Rex (a dog) and Tom (a cat), both boys, and the household's starting
// supplies.
inline Household rex_and_tom() {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.sex = Sex::boy;
    rex.supplies = starter_block();
    Household h = new_household(rex);
    Pet tom = make_pet(Species::cat, "Tom", 2);
    tom.sex = Sex::boy;
    add_pet(h, tom);
    return h;
}

inline bool is_empty(const Supplies& s) {
    return s.food.empty() && s.treats.empty() && s.toys.empty() && s.cans.empty() && s.money == 0 &&
           s.debt == 0 && s.litter == 0;
}

}  // namespace tw::test
