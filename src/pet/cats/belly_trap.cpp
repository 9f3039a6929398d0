/*
 * Springs a cat's belly trap: ends the event, adds 10 fun kept within 0 to 100, and returns the
 * trap's line.
 */
#include "pet/cats/belly_trap.h"

#include <algorithm>

#include "base/text.h"
#include "pet/cats/cat_commands.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

std::optional<NarrationLine> belly_rub_trap(Pet& pet) {
    if (pet.event.kind != EventKind::belly_trap) return std::nullopt;
    pet.event.kind = EventKind::none;
    double& fun = pet.needs[static_cast<size_t>(Need::fun)];
    fun = std::clamp(fun + 10, 0.0, 100.0);
    return say(fill("It's a trap! {} grabs your hand with all four paws and bunny-kicks it, "
                    "then lets go and purrs like nothing happened.",
                    {pet.name}),
               SoundId::purr, pet_pan(pet));
}

}  // namespace tw
