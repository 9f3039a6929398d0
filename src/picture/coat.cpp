/*
 * Turns a pet's coat text into colours and its breed and age into a drawing scale. coat_colors
 * looks the whole text up among the named coats first, then splits on " and " into two colour
 * words, else reads it as one colour word. shade brightens or darkens such colours channel by
 * channel, and figure_scale and pet_draw_size both multiply a size-class factor by a growth
 * factor.
 */
#include "picture/coat.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "picture/canvas.h"

namespace tw {

namespace {

struct ColourWord {
    std::string_view word;
    uint32_t colour;
};

// Matched whole, so a two-word entry such as "dark golden" matches only that exact text.
constexpr std::array<ColourWord, 22> colour_words = {{
    {"tan", rgb(190, 130, 70)},        {"tricolor", rgb(190, 130, 70)},
    {"red", rgb(175, 85, 45)},         {"gray", rgb(140, 140, 145)},
    {"fawn", rgb(215, 175, 120)},      {"blue", rgb(90, 100, 115)},
    {"gold", rgb(210, 165, 80)},       {"black", rgb(40, 38, 38)},
    {"brown", rgb(110, 70, 40)},       {"cream", rgb(240, 225, 190)},
    {"sable", rgb(150, 110, 70)},      {"white", rgb(245, 245, 240)},
    {"lemon", rgb(240, 215, 140)},     {"yellow", rgb(232, 200, 130)},
    {"golden", rgb(215, 160, 70)},     {"dapple", rgb(130, 95, 70)},
    {"orange", rgb(225, 140, 60)},     {"brindle", rgb(120, 85, 55)},
    {"apricot", rgb(240, 180, 120)},   {"chocolate", rgb(110, 70, 40)},
    {"dark golden", rgb(185, 120, 45)}, {"light golden", rgb(235, 195, 120)},
}};

constexpr uint32_t unknown_colour = rgb(180, 140, 100);

struct NamedCoat {
    std::string_view name;
    CoatColors colors;
};

// Checked before the " and " split, so "tuxedo (black and white)" is not split into the unknown
// words "tuxedo (black" and "white)".
constexpr std::array<NamedCoat, 8> named_coats = {{
    {"calico", {rgb(245, 245, 240), true, rgb(220, 140, 60)}},
    {"tricolor", {rgb(190, 130, 70), true, rgb(245, 245, 240)}},
    {"gray tabby", {rgb(135, 136, 140), false, 0}},
    {"brown tabby", {rgb(140, 100, 65), false, 0}},
    {"orange tabby", {rgb(225, 145, 65), false, 0}},
    {"tortoiseshell", {rgb(60, 42, 32), true, rgb(200, 110, 50)}},
    {"Siamese-style points", {rgb(240, 228, 205), true, rgb(95, 65, 50)}},
    {"tuxedo (black and white)", {rgb(40, 38, 38), true, rgb(245, 245, 240)}},
}};

// Dog factors by size class; the cat's are the table's own numbers, not the
// dog's times 1.1 worked out in float, which would differ in the last bits.
constexpr std::array<float, 4> dog_size_factors = {0.55f, 0.72f, 0.88f, 1.0f};
constexpr std::array<float, 4> cat_size_factors = {0.605f, 0.792f, 0.968f, 1.1f};

uint32_t shade_channel(uint32_t channel, float k) {
    // Clamping before the integer conversion holds 240 × 1.15 = 276 at 255 and any negative result
    // at 0.
    const float v = std::clamp(static_cast<float>(channel) * k, 0.0f, 255.0f);
    return static_cast<uint32_t>(saturate_to_i32(v));
}

}  // namespace

uint32_t coat_color_rgb(std::string_view word) {
    for (const ColourWord& row : colour_words) {
        if (row.word == word) return row.colour;
    }
    return unknown_colour;
}

CoatColors coat_colors(std::string_view coat) {
    for (const NamedCoat& row : named_coats) {
        if (row.name == coat) return row.colors;
    }
    const size_t joint = coat.find(" and ");
    if (joint == std::string_view::npos) return {coat_color_rgb(coat), false, 0};
    // Five skips " and ": "black and white" gives black as main and white as second.
    return {coat_color_rgb(coat.substr(0, joint)), true, coat_color_rgb(coat.substr(joint + 5))};
}

uint32_t shade(uint32_t colour, float k) {
    return rgb(shade_channel(colour >> 16 & 0xFFu, k), shade_channel(colour >> 8 & 0xFFu, k),
               shade_channel(colour & 0xFFu, k));
}

float size_factor(Species species, uint8_t size_class) {
    // Any size class past the last row uses the last row.
    const size_t row = std::min<size_t>(size_class, dog_size_factors.size() - 1);
    return species == Species::cat ? cat_size_factors[row] : dog_size_factors[row];
}

float growth_factor(double age_days) {
    // Clamped before narrowing: a double past float's range has no float value.
    const float age = std::isfinite(age_days)
                          ? static_cast<float>(std::clamp<double>(age_days, -FLT_MAX, FLT_MAX))
                          : 0.0f;
    // Linear growth: 0 days gives 0.55, 182.5 gives 0.775, and from 365 days on the result stays
    // 1.
    return std::min(1.0f, age / 365.0f * 0.45f + 0.55f);
}

float figure_scale(const Pet& pet) {
    return size_factor(pet.species, breed_traits(pet).size_class) * growth_factor(pet.age_days);
}

float pet_draw_size(const Pet& pet) {
    const BreedTraits traits = breed_traits(pet);
    float base = 34.0f;
    // figure_scale is the same factor product, so this is the base times the figure scale h: 34h
    // for a cat, 46h for a dog, 62h for a Dachshund.
    if (pet.species == Species::dog) base = traits.name == "Dachshund" ? 62.0f : 46.0f;
    return base * size_factor(pet.species, traits.size_class) * growth_factor(pet.age_days);
}

}  // namespace tw
