/*
 * Builds the one line a pet says on sniffing an item in the store. Litter, house fixtures and
 * items of the other species get a plain sniff; for its own food, treats, cans and toys the pet's
 * like of the toy kind or flavour picks an eager, neutral or cold reaction. The pet is only read.
 */
#include "pet/store_sniff.h"

#include <string>

#include "base/text.h"
#include "pet/feeding.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

std::string_view without_prefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

std::optional<NarrationLine> react_to_new_item(const Pet& pet, ItemKind item) {
    const StoreItem& row = store_item(item);
    const bool for_everyone =
        row.category == ItemCategory::house_item && row.fixture == FixtureKind::pet_gate;
    if ((!for_everyone && row.species != pet.species) || row.category == ItemCategory::litter ||
        row.category == ItemCategory::house_item) {
        return say(fill("{} gives the {} a sniff.", {pet.name, row.short_name}), SoundId::sniff);
    }
    const std::string likes = pet.species == Species::cat
                                  ? std::string("purrs and rubs against it")
                                  : fill("wags {} tail", {her_his(pet.sex)});
    const std::string_view she = she_he_cap(pet.sex);
    double like = 0;
    std::string text;
    // Likes above 0.3 bring the eager line, from -0.3 up to 0.3 a plain sniff, below -0.3 a snub;
    // a like of exactly 0.3 still gives only the plain sniff.
    if (row.category == ItemCategory::toy) {
        like = pet.toy_likes[toy_slot(row.toy)];
        const std::string_view toy = toy_look(row.toy).name;
        text = like > 0.3
                   ? fill("{} grabs at the {} and {}. {} wants it!", {pet.name, toy, likes, she})
               : like >= -0.3 ? fill("{} gives the {} a sniff.", {pet.name, toy})
                              : fill("{} ignores the {}.", {pet.name, toy});
    } else {
        like = pet.flavor_likes[static_cast<size_t>(row.flavor.value_or(Flavor::chicken))];
        // Drops the grade word, so "cheap chicken dog food" reads "chicken dog food"; treat and
        // can names have no such prefix and stay whole.
        const std::string_view word =
            without_prefix(without_prefix(row.short_name, "cheap "), "better ");
        text = like > 0.3
                   ? fill("{} sniffs the {} and {}. {} likes it!", {pet.name, word, likes, she})
               : like >= -0.3 ? fill("{} sniffs the {}.", {pet.name, word})
                              : fill("{} sniffs the {} and turns away.", {pet.name, word});
    }
    // The jingle plays only for the eager reaction.
    return say(std::move(text), like > 0.3 ? SoundId::tags_jingle : SoundId::sniff);
}

}  // namespace tw
