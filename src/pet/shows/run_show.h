#pragma once
// A show under way, from the arrival to the judging.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// One entrant's score at the judging: a rival by its place in the pet's
// rival list, or the pet itself.
struct ShowScore {
    bool is_pet = false;
    size_t rival = 0;
    double score = 0;
};

// Highest score first; equal scores keep their order.
void sort_show_scores(std::vector<ShowScore>& scores);

// Runs one tick of the show under way: `time_left` is the time left after
// this tick, `step` the steps run so far. Stores the away state back itself
// and brings the pet home at the end. The date goes into any award won.
void advance_show(Pet& pet, const Show& show, double time_left, uint8_t step, uint16_t year,
                  uint16_t month, uint16_t day, Lines& lines);

}  // namespace tw
