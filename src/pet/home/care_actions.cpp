/*
 * Wraps the per-pet commands for the interface. Each entry point hands a lambda to with_pet, which
 * picks the pet by index, runs the pet action against the household and returns what the action
 * returns. comfort and groom_with share the forwarding for the comfort and grooming kinds. Chooser
 * entry points take the toy, trick or room already picked, and with_pet_command maps the numeric
 * codes of the "All of them" row onto the same pet actions.
 */
#include "pet/home/care_actions.h"

#include "pet/activity.h"
#include "pet/crate.h"
#include "pet/moving.h"
#include "pet/feeding.h"
#include "pet/home/with_pet.h"
#include "pet/supply_lines.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// Passes the comfort kind through unchanged; the four comfort commands differ only in this value.
Lines comfort(Household& household, size_t index, uint8_t kind) {
    return with_pet(household, index, [kind](Pet& pet) { return comfort_pet(pet, kind); });
}

Lines groom_with(Household& household, size_t index, uint8_t kind) {
    return with_pet(household, index, [kind](Pet& pet) { return groom(pet, kind); });
}

}  // namespace

PlayMenu with_pet_play_menu(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        PlayMenu menu;
        menu.toys = toy_list(pet);
        // Rows line up with toys: rows[i] describes menu.toys[i].
        for (const size_t toy : menu.toys)
            menu.rows.push_back(item_condition(pet, toy));
        // The text of busy_reason is discarded here; only whether a reason exists matters.
        menu.blocked = busy_reason(pet, "play").has_value() || pet.dying.has_value();
        return menu;
    });
}

Lines with_pet_play(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        // The toy list is read inside with_pet, so it reflects the household's supplies at the
        // moment of the command.
        const std::vector<size_t> toys = toy_list(pet);
        return play_with_pet(pet, toys.empty() ? std::nullopt : std::optional(toys.front()));
    });
}

Lines with_pet_play_choice(Household& household, size_t index, std::optional<size_t> toy) {
    return with_pet(household, index, [toy](Pet& pet) { return play_with_pet(pet, toy); });
}

Lines with_pet_let_in(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return let_in(pet); });
}

Lines with_pet_nap(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return go_to_sleep(pet); });
}

Lines with_pet_pet(Household& household, size_t index) {
    return comfort(household, index, comfort_pet_kind);
}

Lines with_pet_belly_rub(Household& household, size_t index) {
    return comfort(household, index, comfort_belly_rub);
}

Lines with_pet_scratch_ears(Household& household, size_t index) {
    return comfort(household, index, comfort_scratch_ears);
}

Lines with_pet_cuddle(Household& household, size_t index) {
    return comfort(household, index, comfort_cuddle);
}

Lines with_pet_clean_up(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return clean_up_mess(pet); });
}

Lines with_pet_do_trick(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) {
        const std::vector<Trick> known = known_tricks(pet);
        return do_trick(pet, known.empty() ? Trick::sit : known.front());
    });
}

Lines with_pet_do_trick_choice(Household& household, size_t index, Trick trick) {
    return with_pet(household, index, [trick](Pet& pet) { return do_trick(pet, trick); });
}

Lines with_pet_brush(Household& household, size_t index) {
    return groom_with(household, index, groom_brush);
}

Lines with_pet_trim_nails(Household& household, size_t index) {
    return groom_with(household, index, groom_nails);
}

Lines with_pet_bath(Household& household, size_t index) {
    return groom_with(household, index, groom_bath);
}

Lines with_pet_move_to_living_room(Household& household, size_t index) {
    return with_pet(household, index,
                    [](Pet& pet) { return move_to_room(pet, Room::living_room); });
}

Lines with_pet_move_choice(Household& household, size_t index, Room room) {
    return with_pet(household, index, [room](Pet& pet) { return move_to_room(pet, room); });
}

Lines with_pet_crate(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return crate_command(pet); });
}

Lines with_pet_crate_door(Household& household, size_t index) {
    // The door is set to the opposite of its current state, so each call flips it.
    return with_pet(household, index,
                    [](Pet& pet) { return set_crate_door(pet, !pet.crate_door_open); });
}

std::vector<ToyChoice> with_pet_toy_choices(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return toy_choices(pet); });
}

Lines with_pet_box_choice(Household& household, size_t index, std::optional<size_t> toy) {
    return with_pet(household, index, [toy](Pet& pet) { return play_with_box(pet, toy); });
}

Lines with_pet_call(Household& household, size_t index) {
    return with_pet(household, index, [](Pet& pet) { return call_pet(pet); });
}

Lines with_pet_command(Household& household, size_t index, uint8_t command) {
    // The explicit Lines return type lets every case, including the empty {} default, resolve to
    // one type.
    return with_pet(household, index, [command](Pet& pet) -> Lines {
        switch (command) {
            case 0:
                return feed_pet(pet);
            case 1:
                return give_water(pet);
            case 4:
                return let_in(pet);
            case 5:
                return go_to_sleep(pet);
            case 6:
            case 7:
            case 8:
            case 9:
                // Codes 6 to 9 become comfort kinds 0 to 3 by subtracting 6, so code 8 gives kind
                // 2.
                return comfort_pet(pet, static_cast<uint8_t>(command - 6));
            case 10:
                return clean_up_mess(pet);
            case 36:
                return call_pet(pet);
            // Codes 2, 3, 11 to 35 and anything above 36 land here and change nothing.
            default:
                return {};
        }
    });
}

}  // namespace tw
