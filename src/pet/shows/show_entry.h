#pragma once
// Entering a show or contest: what a pet can enter, the entry fee and the
// prizes, and the four rivals. A show's kind, level and special flag may come
// from anywhere (a chooser row, the away state, the pet's file): every table
// lookup takes a kind above 2 as the cat show, a level above 3 as national and
// any non-zero special flag as 1.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// Entry fee of a level, and the prize of a level and place 1..3 (doubled at
// a special show); a place outside 1..3 wins nothing.
int64_t show_fee(ShowLevel level);
int64_t show_prize(ShowLevel level, uint8_t place, uint8_t special);

// "Town dog show: entry $10, first prize $80".
std::string show_catalogue_line(const Show& show);

struct ShowChoice {
    Show show;
    std::string line;  // its catalogue line
};

// The shows the pet can enter now: today's special show first, if there is
// one, then the plain shows of its species, each at the pet's level.
std::vector<ShowChoice> show_choices(const Pet& pet);

// The E command: a refusal, or the pet leaves for the show.
Lines enter_show(Pet& pet, const Show& show);

// Four rivals with different names (none the pet's own) for a show of that
// level, drawn from the pet's seed.
void roll_show_rivals(Pet& pet, ShowLevel level);

// "Rocky the Beagle": a rival as the show's lines name it.
std::string rival_label(const ShowRival& rival);

}  // namespace tw
