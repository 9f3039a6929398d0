#pragma once
// The supplies as the household and pet files keep them, and the filters
// that keep only what the store's catalogue can hold.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/types.h"

namespace tw {

// Supplies filters: only what the catalogue row can be.
void keep_food_items(std::vector<FoodBag>& food);
void keep_treat_items(std::vector<TreatStock>& treats);  // also drops a count of 0
void keep_can_items(std::vector<Can>& cans);
void keep_toy_kinds(std::vector<Toy>& toys);

// The seven supplies keys shared by the household and pet files; malformed
// list elements and unknown items are dropped, and a can's time until it
// spoils is held to the three days a new one keeps.
Supplies read_supplies(std::string_view text);

// The supplies keys in the order both files write them. The pet file writes
// litter and cans, which came with the cats, further down than the rest.
enum class SupplyKey : uint8_t { money, debt, food, treats, toys, litter, cans, count };

// Appends the supplies keys from `first` up to, not including, `end`.
void write_supply_lines(std::string& text, const Supplies& supplies, SupplyKey first,
                        SupplyKey end);

}  // namespace tw
