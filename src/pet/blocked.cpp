#include "pet/blocked.h"

#include "pet/activity_start.h"

namespace tw {

bool is_blocked_for(const Pet& pet, ActionWord action) {
    if (busy_reason(pet, action)) return true;
    // The vet takes a pet in any state but busy; a dying pet can still be
    // carried to another room and still enjoy a treat while awake.
    if (action == ActionWord::vet || action == ActionWord::move) return false;
    if (action == ActionWord::treat) return std::holds_alternative<Sleeping>(pet.activity);
    const bool dying = pet.dying.has_value();
    if (action == ActionWord::train) {
        return dying || (pet.sick != Illness::none && pet.sick != Illness::oldage);
    }
    // Tricks included: an ill pet may still show a trick it knows, so the
    // player is asked which one.
    return dying;
}

}  // namespace tw
