#pragma once
// A pet's colours and size in the picture: the coat text turned into one or
// two colours, the shades the figures derive from them, and how big a pet of
// its breed and age is drawn.
#include <cstdint>
#include <string_view>

#include "pet/pet.h"

namespace tw {

// `second` means something only when `two_tone` is set; it then takes the
// place of the light shade (chest, muzzle, paws, belly).
struct CoatColors {
    uint32_t main = 0;
    bool two_tone = false;
    uint32_t second = 0;
};

// One colour word ("tan", "dark golden"), matched whole and case-sensitively;
// anything else is a neutral light brown.
uint32_t coat_color_rgb(std::string_view word);

// A whole coat text: a named coat ("calico"), two words joined by " and ",
// or one colour word.
CoatColors coat_colors(std::string_view coat);

// Each channel times k, clamped to 0..255 and truncated.
uint32_t shade(uint32_t colour, float k);

// Size factor of a size class (past the last class counts as the last).
float size_factor(Species species, uint8_t size_class);

// 0.55 at birth, growing to 1 at a year; a non-finite age counts as 0.
float growth_factor(double age_days);

// The pet's figure scale: the size factor of its breed's size class (a mix
// takes the larger class) times its growth.
float figure_scale(const Pet& pet);

// Half the body length of a standing figure, in canvas pixels.
float pet_draw_size(const Pet& pet);

}  // namespace tw
