#pragma once
// INTERIM: stand-ins for the per-pet event services the commands reach that
// the simulation is still building. Each keeps the name and arguments the
// real one will have, inside `interim`, so that replacing one is changing
// its call sites to the real header and deleting it here. Each does the
// least its callers rely on: a command answers nothing and nothing in the
// household changes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "pet/home/household.h"
#include "pet/pet.h"
#include "pet/types.h"

namespace tw::interim {

// ---- cats and events (simulation)
Lines with_pet_toggle_outdoor(Household& household, size_t index);
Lines with_pet_help_down(Household& household, size_t index);
Lines with_pet_event_response(Household& household, size_t index, uint8_t command);
// The two answers to the event under way, each naming the pet; empty texts
// for an event that waits for no answer.
std::pair<std::string, std::string> event_responses(const Pet& pet);

}  // namespace tw::interim
