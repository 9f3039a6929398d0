#pragma once
// A cat's random events.

#include <optional>
#include <string>

#include "pet/events/event_table.h"
#include "pet/pet.h"

namespace tw {

// Starts an event on the pet as a cat does it and adds its narration. A kind
// only dogs have runs as the dog's; none starts nothing.
void run_cat_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

// The cat's events, each as the events' table runs it (EventStarter).
bool start_cat_brings_toy(Pet& pet, PetEvent& event, Lines& lines);
bool start_knocks_off_shelf(Pet& pet, PetEvent& event, Lines& lines);
bool start_hairball(Pet& pet, PetEvent& event, Lines& lines);
bool start_sunbeam(Pet& pet, PetEvent& event, Lines& lines);
bool start_keyboard(Pet& pet, PetEvent& event, Lines& lines);
bool start_kneading(Pet& pet, PetEvent& event, Lines& lines);
bool start_box(Pet& pet, PetEvent& event, Lines& lines);
bool start_present(Pet& pet, PetEvent& event, Lines& lines);
bool start_bird_chatter(Pet& pet, PetEvent& event, Lines& lines);
bool start_hiding(Pet& pet, PetEvent& event, Lines& lines);
bool start_dinner_rub(Pet& pet, PetEvent& event, Lines& lines);
bool start_stuck_up_high(Pet& pet, PetEvent& event, Lines& lines);
bool start_pounce_on_dog(Pet& pet, PetEvent& event, Lines& lines);
bool start_cupboard(Pet& pet, PetEvent& event, Lines& lines);
bool start_belly_trap(Pet& pet, PetEvent& event, Lines& lines);

}  // namespace tw
