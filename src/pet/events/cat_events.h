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
std::optional<double> start_cat_brings_toy(Pet& pet, Lines& lines);
std::optional<double> start_knocks_off_shelf(Pet& pet, Lines& lines);
std::optional<double> start_hairball(Pet& pet, Lines& lines);
std::optional<double> start_sunbeam(Pet& pet, Lines& lines);
std::optional<double> start_keyboard(Pet& pet, Lines& lines);
std::optional<double> start_kneading(Pet& pet, Lines& lines);
std::optional<double> start_box(Pet& pet, Lines& lines);
std::optional<double> start_present(Pet& pet, Lines& lines);
std::optional<double> start_bird_chatter(Pet& pet, Lines& lines);
std::optional<double> start_hiding(Pet& pet, Lines& lines);
std::optional<double> start_dinner_rub(Pet& pet, Lines& lines);
std::optional<double> start_stuck_up_high(Pet& pet, Lines& lines);
std::optional<double> start_pounce_on_dog(Pet& pet, Lines& lines);
std::optional<double> start_cupboard(Pet& pet, Lines& lines);
std::optional<double> start_belly_trap(Pet& pet, Lines& lines);

}  // namespace tw
