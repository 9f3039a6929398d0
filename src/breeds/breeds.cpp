/*
 * Holds the dog and cat breed tables as function-local statics built on first use, and answers
 * lookups for one breed or a mix of two. Each row is built by row(), which takes its traits
 * positionally in the order of BreedTraits' fields. Every lookup goes through breed_table to pick
 * the species, then table_row, which clamps the row number, so breed_traits and breed_colors never
 * index past a table. A mix averages the numeric traits and combines the flags, while the colour
 * list merges both rows without repeats.
 */
#include "breeds/breeds.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

// Most cat breeds come in every everyday coat.
const std::vector<std::string_view>& common_cat_colors() {
    // Built once, on first call; its views point at string literals, so the copies of this vector
    // held in table rows keep valid text.
    static const std::vector<std::string_view> colors = {
        "black",
        "white",
        "gray",
        "orange",
        "cream",
        "brown tabby",
        "gray tabby",
        "orange tabby",
        "calico",
        "tortoiseshell",
        "tuxedo (black and white)",
        "Siamese-style points",
    };
    return colors;
}

// Traits in the order min_weight, max_weight, appetite, energy, sleepiness,
// trainability, lifespan_years, friendliness, cooperation, calmness,
// talkativeness; then size_class, long_coat, can_fetch, hairless.
BreedTraits row(std::string_view name, std::vector<std::string_view> colors, float min_weight,
                float max_weight, float appetite, float energy, float sleepiness,
                float trainability, float lifespan_years, float friendliness, float cooperation,
                float calmness, float talkativeness, uint8_t size_class, uint8_t long_coat,
                uint8_t can_fetch, uint8_t hairless) {
    // Brace initialisation fills BreedTraits in field order, so the parameter order here must
    // follow the struct's declaration; swapping two float fields there would silently swap those
    // traits in every row.
    return BreedTraits{name,        std::move(colors), min_weight,    max_weight,     appetite,
                       energy,      sleepiness,        trainability,  lifespan_years, friendliness,
                       cooperation, calmness,          talkativeness, size_class,     long_coat,
                       can_fetch,   hairless};
}

// A row number past the end of a table names its last row, so a damaged save
// or a stale caller still gets a real breed.
const BreedTraits& table_row(std::span<const BreedTraits> table, uint64_t breed) {
    // The clamp uses table.size() - 1, so a table needs at least one row; with the 11 dog rows,
    // breed 40 gives row 10, the Chihuahua.
    return table[std::min<uint64_t>(breed, table.size() - 1)];
}

}  // namespace

std::span<const BreedTraits> dog_breeds() {
    // A breed number is a position in this table, so inserting or reordering rows changes which
    // breed a given number names.
    static const std::vector<BreedTraits> table = {
        row("Labrador Retriever", {"black", "yellow", "chocolate"}, 55, 80, 1.2f, 1.2f, 1.0f, 0.8f,
            12, 0.9f, 0.8f, 0.6f, 0.5f, 3, 0, 1, 0),
        row("Golden Retriever", {"golden", "light golden", "dark golden", "cream"}, 55, 75, 1.15f,
            1.15f, 1.0f, 0.85f, 11, 0.95f, 0.8f, 0.6f, 0.5f, 3, 1, 1, 0),
        row("German Shepherd", {"black and tan", "black", "sable"}, 50, 90, 1.2f, 1.3f, 0.9f, 0.85f,
            10.5f, 0.5f, 0.8f, 0.6f, 0.5f, 3, 1, 1, 0),
        row("Siberian Husky", {"gray and white", "black and white", "red and white", "white"}, 35,
            60, 1.0f, 1.5f, 0.9f, 0.5f, 13, 0.25f, 0.8f, 0.6f, 0.5f, 2, 1, 1, 0),
        row("Beagle", {"tricolor", "lemon and white", "red and white"}, 20, 30, 1.1f, 1.2f, 1.0f,
            0.55f, 13.5f, 0.5f, 0.8f, 0.6f, 0.5f, 1, 0, 1, 0),
        row("Bulldog", {"white", "fawn", "brindle", "red", "fawn and white"}, 40, 50, 1.0f, 0.6f,
            1.5f, 0.6f, 9, 0.8f, 0.8f, 0.6f, 0.5f, 2, 0, 1, 0),
        row("Poodle", {"white", "black", "apricot", "gray", "brown"}, 40, 70, 0.9f, 1.1f, 1.0f,
            0.9f, 13, 0.7f, 0.8f, 0.6f, 0.5f, 2, 1, 1, 0),
        row("Boxer", {"fawn", "brindle", "white"}, 50, 70, 1.1f, 1.3f, 1.0f, 0.7f, 10.5f, 0.6f,
            0.8f, 0.6f, 0.5f, 3, 0, 1, 0),
        row("Dachshund", {"red", "black and tan", "chocolate", "dapple"}, 16, 32, 0.8f, 0.9f, 1.2f,
            0.55f, 14, 0.45f, 0.8f, 0.6f, 0.5f, 1, 0, 1, 0),
        row("Yorkshire Terrier", {"black and tan", "blue and gold"}, 4, 7, 0.5f, 1.0f, 1.1f, 0.6f,
            14.5f, 0.5f, 0.8f, 0.6f, 0.5f, 0, 1, 1, 0),
        row("Chihuahua", {"fawn", "black", "chocolate", "cream", "white", "black and tan"}, 3, 6,
            0.5f, 1.0f, 1.1f, 0.5f, 15, 0.35f, 0.8f, 0.6f, 0.5f, 0, 0, 1, 0),
    };
    return table;
}

std::span<const BreedTraits> cat_breeds() {
    // The lambda runs once to build the table, so all rows share one fetch of the common colour
    // list; each row given `common` copies it into its own vector.
    static const std::vector<BreedTraits> table = [] {
        const auto& common = common_cat_colors();
        return std::vector<BreedTraits>{
            row("Domestic Shorthair", common, 8, 12, 1.0f, 1.0f, 1.3f, 0.35f, 15, 0.65f, 0.65f,
                0.65f, 0.4f, 1, 0, 0, 0),
            row("Domestic Longhair", common, 8, 13, 1.0f, 1.0f, 1.3f, 0.35f, 15, 0.65f, 0.6f, 0.65f,
                0.4f, 1, 1, 0, 0),
            row("Siamese", {"Siamese-style points"}, 6, 10, 1.0f, 1.2f, 1.2f, 0.45f, 15, 0.5f, 0.6f,
                0.4f, 1.0f, 1, 0, 1, 0),
            row("Maine Coon", common, 12, 22, 1.0f, 1.0f, 1.3f, 0.45f, 13, 0.85f, 0.7f, 0.8f, 0.5f,
                2, 1, 1, 0),
            row("Persian", common, 7, 12, 1.0f, 0.6f, 1.5f, 0.25f, 14, 0.6f, 0.7f, 0.95f, 0.2f, 1,
                1, 0, 0),
            row("Ragdoll", common, 10, 20, 1.0f, 0.8f, 1.3f, 0.35f, 15, 0.9f, 0.97f, 0.9f, 0.3f, 2,
                1, 0, 0),
            row("Bengal", common, 8, 15, 1.0f, 1.6f, 1.0f, 0.45f, 14, 0.4f, 0.45f, 0.3f, 0.6f, 1, 0,
                1, 0),
            row("Sphynx", common, 6, 12, 1.0f, 1.2f, 1.2f, 0.4f, 13, 0.7f, 0.75f, 0.6f, 0.6f, 1, 0,
                0, 1),
            row("British Shorthair", common, 9, 17, 1.0f, 0.7f, 1.4f, 0.3f, 15, 0.5f, 0.3f, 0.85f,
                0.3f, 1, 0, 0, 0),
            row("Russian Blue", {"gray"}, 7, 12, 1.0f, 1.0f, 1.3f, 0.4f, 16, 0.35f, 0.5f, 0.6f,
                0.3f, 1, 0, 0, 0),
        };
    }();
    return table;
}

std::span<const BreedTraits> breed_table(Species species) {
    // Any species other than dog gets the cat table.
    return species == Species::dog ? dog_breeds() : cat_breeds();
}

BreedTraits breed_traits(Species species, uint64_t breed, bool has_breed2, uint64_t breed2) {
    const auto table = breed_table(species);
    // A copy of the first row, so the mixing below never changes the table itself.
    BreedTraits traits = table_row(table, breed);
    // Without a second breed the row comes back whole, name and colours included.
    if (!has_breed2) return traits;

    const BreedTraits& other = table_row(table, breed2);
    // Each averaged trait is the midpoint: a Labrador (55 to 80) mixed with a Beagle (20 to 30)
    // weighs 37.5 to 55.
    auto mean = [](float a, float b) { return (a + b) * 0.5f; };
    traits.min_weight = mean(traits.min_weight, other.min_weight);
    traits.max_weight = mean(traits.max_weight, other.max_weight);
    traits.appetite = mean(traits.appetite, other.appetite);
    traits.energy = mean(traits.energy, other.energy);
    traits.sleepiness = mean(traits.sleepiness, other.sleepiness);
    traits.trainability = mean(traits.trainability, other.trainability);
    traits.lifespan_years = mean(traits.lifespan_years, other.lifespan_years);
    traits.friendliness = mean(traits.friendliness, other.friendliness);
    traits.cooperation = mean(traits.cooperation, other.cooperation);
    traits.calmness = mean(traits.calmness, other.calmness);
    traits.talkativeness = mean(traits.talkativeness, other.talkativeness);
    // The larger class wins, so that same Labrador (3) and Beagle (1) mix is class 3.
    traits.size_class = std::max(traits.size_class, other.size_class);
    // The flags stay 0 or 1 whatever the rows hold.
    traits.long_coat = (traits.long_coat || other.long_coat) ? 1 : 0;
    traits.can_fetch = (traits.can_fetch || other.can_fetch) ? 1 : 0;
    // Half a coat still needs brushing.
    traits.hairless = (traits.hairless && other.hairless) ? 1 : 0;
    // Name and colours are still the first row's; the second row's colours are merged only by
    // breed_colors.
    return traits;
}

std::vector<std::string> breed_colors(Species species, uint64_t breed, bool has_breed2,
                                      uint64_t breed2) {
    const auto table = breed_table(species);
    // Colours are copied into owned strings so the returned list stands apart from the table.
    std::vector<std::string> colors;
    for (std::string_view color : table_row(table, breed).colors)
        colors.emplace_back(color);
    if (!has_breed2) return colors;
    for (std::string_view color : table_row(table, breed2).colors) {
        // The linear search keeps first-seen order and drops repeats: a Labrador and Chihuahua mix
        // adds fawn, cream, white and black and tan, but not black or chocolate again.
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) {
            colors.emplace_back(color);
        }
    }
    return colors;
}

}  // namespace tw
