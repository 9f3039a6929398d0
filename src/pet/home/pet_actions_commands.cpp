/*
 * Maps a numeric command code to one pet action inside a single with_pet call, so the switch runs
 * against the pet while it holds the lent supplies.
 */
#include "pet/home/pet_actions_commands.h"

#include "pet/activity.h"
#include "pet/care_play.h"
#include "pet/crate.h"
#include "pet/feeding.h"
#include "pet/home/with_pet.h"

namespace tw {

Lines with_pet_command(Household& household, size_t index, uint8_t command) {
    return with_pet(household, index, [command](Pet& pet) -> Lines {
        // Only the listed codes act. Codes 2, 3 and 11 to 35, and any code above 36, fall to the
        // default and yield no lines.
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
                // The four petting codes share one call and differ only in the comfort kind
                // passed.
                return comfort_pet(pet, comfort_pet_kind);
            case 7:
                return comfort_pet(pet, comfort_belly_rub);
            case 8:
                return comfort_pet(pet, comfort_scratch_ears);
            case 9:
                return comfort_pet(pet, comfort_cuddle);
            case 10:
                return clean_up_mess(pet);
            case 36:
                return call_pet(pet);
            default:
                return {};
        }
    });
}

}  // namespace tw
