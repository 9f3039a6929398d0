#pragma once
// Whether a pet can take part in a command just now. The shell asks before
// opening a command's chooser: a blocked pet gets the command at once, so
// that the command's own refusal is heard instead of a pointless choice.

#include "pet/pet.h"

namespace tw {

// Show, move, crate, trick, job, train, vet and treat have rules of their
// own; any other action counts as blocked only while the pet is busy or
// dying.
bool is_blocked_for(const Pet& pet, ActionWord action);

}  // namespace tw
