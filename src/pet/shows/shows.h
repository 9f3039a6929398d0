#pragma once
// Shows and contests: what a pet can enter, the entry fee and the prizes,
// the four rivals, running the show from the arrival to the judging, and the
// texts of the ribbons and trophies won.
//
// A show's kind, level and special flag, and the rivals, may come from
// anywhere (a chooser row, the away state, the pet's file): every table
// lookup here takes a kind above 2 as the cat show, a level above 3 as
// national and any non-zero special flag as 1.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// "neighborhood", "town", "state", "national"; a level above 3 reads as 3.
std::string_view show_level_text(ShowLevel level);
// "dog show", "trick contest", "cat show".
std::string_view show_kind_text(ShowKind kind);

// "town dog show": the level's and the kind's words.
std::string show_title(const Show& show);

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
void advance_show(Pet& pet, uint8_t special, uint8_t kind, uint8_t level, double time_left,
                  uint8_t step, uint16_t year, uint16_t month, uint16_t day, Lines& lines);

// "First place, special town dog show, March 5, 2026: blue ribbon and $160".
std::string award_line(const Award& award);

// "1 trophy and 3 ribbons"; empty for no awards. A trophy is a first place
// at a state or national show, everything else a ribbon.
std::string describe_awards(const std::vector<Award>& awards);

// The trophy case report: the total, then every award, the newest first.
std::vector<std::string> trophy_case_text(const Pet& pet);

}  // namespace tw
