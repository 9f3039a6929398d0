/*
 * Builds the play, treat and training chooser lists for one pet through with_pet. Each pairs a
 * list of choices with one display row per choice at the same index. The play and treat menus also
 * carry a blocked flag, which tells the shell to skip the chooser and run the command directly so
 * the pet's refusal is heard.
 */
#include "pet/home/pet_menus.h"

#include <variant>

#include "pet/activity_start.h"
#include "pet/blocked.h"
#include "pet/care_play.h"
#include "pet/home/with_pet.h"
#include "pet/supply_lines.h"
#include "pet/treats.h"
#include "pet/tricks.h"
#include "pet/whereabouts.h"

namespace tw {

PlayMenu with_pet_play_menu(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        PlayMenu menu;
        menu.toys = toy_list(pet);
        // Rows are appended in toy order, so rows[i] describes toys[i].
        for (const size_t toy : menu.toys)
            menu.rows.push_back(item_condition(pet, toy));
        // Either a busy reason for play or a running dying timer blocks the menu, so the play
        // command itself answers.
        menu.blocked = busy_reason(pet, ActionWord::play).has_value() || pet.dying.has_value();
        return menu;
    });
}

TreatMenu with_pet_treat_menu(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        TreatMenu menu;
        menu.kinds = owned_treat_kinds(pet);
        // Same pairing as the play menu: rows[i] is the line for kinds[i].
        for (const ItemKind kind : menu.kinds)
            menu.rows.push_back(wet_food_line(pet, kind));
        // In training the treat goes straight to the trick being practised.
        menu.blocked =
            std::holds_alternative<Practicing>(pet.activity) || is_blocked_for(pet, ActionWord::treat);
        return menu;
    });
}

TrainingMenu with_pet_training_menu(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        return TrainingMenu{learnable_tricks(pet), trick_menu(pet)};
    });
}

std::vector<std::string> with_pet_store_lines(Household& household, size_t index,
                                              const std::vector<ItemKind>& items) {
    return with_pet(household, index, [&items](Pet& pet) {
        std::vector<std::string> rows;
        rows.reserve(items.size());
        for (ItemKind item : items)
            rows.push_back(food_bag_line(pet, item));
        return rows;
    });
}

}  // namespace tw
