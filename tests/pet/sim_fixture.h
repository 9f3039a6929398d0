#pragma once
// Pets and helpers for the simulation tests: a grown Labrador and a grown
// Siamese with fixed seeds, a context at a fixed hour, and running ticks.

#include <string>
#include <vector>

#include "pet/pet.h"
#include "pet/tick.h"

namespace tw::testing {

inline Pet make_dog(uint64_t seed = 12345) {
    // Row 0: Labrador Retriever (appetite 1.2, energy 1.2, sleepiness 1.0).
    return new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, seed);
}

inline Pet make_cat(uint64_t seed = 777) {
    // Row 0 of the cats.
    return new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "", 1, seed);
}

inline TickContext at_hour(uint32_t hour) {
    TickContext context;
    context.hour = hour;
    return context;
}

// Ticks the pet for `seconds` real seconds in steps of `dt`; returns every
// line.
inline Lines run(Pet& pet, double seconds, double dt, const TickContext& context) {
    Lines all;
    const auto steps = static_cast<long>(seconds / dt + 0.5);
    for (long i = 0; i < steps; ++i) {
        for (NarrationLine& line : tick_pet(pet, dt, context))
            all.push_back(std::move(line));
    }
    return all;
}

inline std::vector<std::string> texts(const Lines& lines) {
    std::vector<std::string> out;
    for (const NarrationLine& line : lines) {
        if (!line.text.empty()) out.push_back(line.text);
    }
    return out;
}

inline int count_text(const Lines& lines, const std::string& text) {
    int n = 0;
    for (const NarrationLine& line : lines)
        n += line.text == text ? 1 : 0;
    return n;
}

inline const NarrationLine* find_text(const Lines& lines, const std::string& text) {
    for (const NarrationLine& line : lines) {
        if (line.text == text) return &line;
    }
    return nullptr;
}

// An activity that does nothing for a long time and isn't resting: the
// needs then fall at their plain rates.
inline ActivityState held_still() {
    return Busy{1e9, PetPose::standing};
}

inline double need_of(const Pet& pet, Need need) {
    return pet.needs[static_cast<size_t>(need)];
}

}  // namespace tw::testing
