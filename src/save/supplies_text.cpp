/*
 * Reads and writes the seven supplies keys shared by the household and pet files. `read_supplies`
 * pulls each key out of "key=value" text, then runs the `keep_*` filters so only entries whose
 * catalogue row fits the list survive, and bounds litter and can times. Writing goes through
 * `supply_lines`, one row per `SupplyKey` holding the line's name and a function that formats that
 * field, so a caller can write any run of keys in order.
 */
#include "save/supplies_text.h"

#include <algorithm>
#include <array>

#include "base/code_table.h"
#include "base/text.h"
#include "pet/store.h"
#include "save/key_values.h"
#include "save/list_codecs.h"
#include "save/number_syntax.h"

namespace tw {

namespace {

// The list readers have already dropped the numbers that name no row.
bool is_item_of(ItemKind item, ItemCategory category) {
    // Looks the item up in the store's catalogue and compares categories; the list readers have
    // already dropped numbers with no row, so the lookup is not given a stray number.
    return store_item(item).category == category;
}

}  // namespace

void keep_food_items(std::vector<FoodBag>& food) {
    std::erase_if(food,
                  [](const FoodBag& bag) { return !is_item_of(bag.item, ItemCategory::food); });
}

void keep_treat_items(std::vector<TreatStock>& treats) {
    // A treat stack with count 0 is dropped along with any item that isn't a treat, so an emptied
    // stack never survives a load.
    std::erase_if(treats, [](const TreatStock& treat) {
        return treat.count == 0 || !is_item_of(treat.item, ItemCategory::treat);
    });
}

void keep_can_items(std::vector<Can>& cans) {
    std::erase_if(cans,
                  [](const Can& can) { return !is_item_of(can.item, ItemCategory::wet_food); });
}

void keep_toy_kinds(std::vector<Toy>& toys) {
    // A kind numbered at or past `toy_kind_count` names no toy and is removed; this check works on
    // the number alone.
    std::erase_if(toys,
                  [](const Toy& toy) { return static_cast<size_t>(toy.kind) >= toy_kind_count; });
}

Supplies read_supplies(std::string_view text) {
    Supplies supplies;
    supplies.money = read_whole_dollars(text, "money");
    supplies.debt = read_whole_dollars(text, "debt");
    supplies.food = read_food_list(value_or_empty(text, "food"));
    keep_food_items(supplies.food);
    supplies.treats = read_treat_list(value_or_empty(text, "treats"));
    keep_treat_items(supplies.treats);
    supplies.toys = read_toy_list(value_or_empty(text, "toys"));
    keep_toy_kinds(supplies.toys);
    // A negative reading becomes 0, so "litter=-3" loads as 0 litter.
    supplies.litter = std::max(optional_number(text, "litter", 0), 0.0);
    supplies.cans = read_can_list(value_or_empty(text, "cans"));
    // Filtering comes before the clamp below, so only cans that survive it are bounded.
    keep_can_items(supplies.cans);
    // A can keeps three days at most, whatever a damaged file says.
    for (Can& can : supplies.cans)
        can.spoils_in = std::clamp(can.spoils_in, 0.0, can_keeps_seconds);
    return supplies;
}

namespace {

// One written line: its key, its name in the file, and a function that formats that field of
// `Supplies` as text.
struct SupplyLine {
    SupplyKey key;
    std::string_view name;
    std::string (*value)(const Supplies& supplies);
};

// Built with `one_row_per_code` on `SupplyLine::key`; `write_supply_lines` indexes it by the
// `SupplyKey` number, so row i must be the row for code i.
constexpr auto supply_lines = one_row_per_code<SupplyKey, SupplyLine>({
    {SupplyKey::money, "money", [](const Supplies& s) { return int_text(s.money); }},
    {SupplyKey::debt, "debt", [](const Supplies& s) { return int_text(s.debt); }},
    {SupplyKey::food, "food", [](const Supplies& s) { return format_food_entries(s.food); }},
    {SupplyKey::treats, "treats", [](const Supplies& s) { return format_treat_entries(s.treats); }},
    {SupplyKey::toys, "toys", [](const Supplies& s) { return format_toy_entries(s.toys); }},
    {SupplyKey::litter, "litter", [](const Supplies& s) { return format_fixed(s.litter, 2); }},
    {SupplyKey::cans, "cans", [](const Supplies& s) { return format_can_entries(s.cans); }},
}, &SupplyLine::key);

}  // namespace

void write_supply_lines(std::string& text, const Supplies& supplies, SupplyKey first,
                        SupplyKey end) {
    // Half-open range of codes: (money, litter) writes money, debt, food, treats and toys;
    // (litter, count) writes litter and cans.
    for (size_t i = static_cast<size_t>(first); i < static_cast<size_t>(end); ++i)
        write_key_value_line(text, supply_lines[i].name, supply_lines[i].value(supplies));
}

}  // namespace tw
