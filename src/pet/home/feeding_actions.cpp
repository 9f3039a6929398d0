/*
 * Forwards the feeding, treat and store-sniffing commands to the pet actions through with_pet. It
 * builds the treat chooser from the treat kinds the pet can be given. clear_low_food_warnings
 * resets the once-only low-food warning for one species.
 */
#include "pet/home/feeding_actions.h"

#include "pet/blocked.h"
#include "pet/feeding.h"
#include "pet/store_sniff.h"
#include "pet/treats.h"
#include "pet/home/with_pet.h"
#include "pet/tricks.h"

namespace tw {

Lines with_pet_feed(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return feed_pet(pet); });
}

TreatMenu with_pet_treat_menu(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        TreatMenu menu;
        menu.kinds = owned_treat_kinds(pet);
        for (const ItemKind kind : menu.kinds)
            menu.rows.push_back(wet_food_line(pet, kind));
        // In training the treat goes straight to the trick being practised.
        menu.blocked =
            std::holds_alternative<Practicing>(pet.activity) || is_blocked_for(pet, "treat");
        return menu;
    });
}

Lines with_pet_give_treat(Household& household, size_t index) {
    // Passing nullopt leaves the choice of treat to treat_command.
    return with_pet(household, index, [](Pet& pet) { return treat_command(pet, std::nullopt); });
}

Lines with_pet_give_treat_choice(Household& household, size_t index, std::optional<ItemKind> kind) {
    return with_pet(household, index, [kind](Pet& pet) { return treat_command(pet, kind); });
}

std::optional<NarrationLine> with_pet_sniff_item(Household& household, size_t index,
                                                 ItemKind item) {
    return with_pet(household, index, [item](Pet& pet) { return react_to_new_item(pet, item); });
}

void clear_low_food_warnings(Household& household, Species species) {
    for (Pet& pet : household.pets) {
        // Pets of other species keep their warning flag.
        if (pet.species == species) pet.low_food_warned = 0;
    }
}

}  // namespace tw
