/*
 * Builds a new pet from a seed and the caller's choices, and derives values from its breed and
 * age. new_pet sets the breeds before breed_traits reads them. It then draws the weight and the
 * pet's own seed from one stream, rolls the likes and then the lifespan from that seed, and picks
 * the starter supplies by the likes. The personality, the bond and the first chew and outing
 * countdowns come from a second stream built from seed_in alone. Likes past the first counts come
 * from a third stream taken off the pet's seed.
 */
#include "pet/pet.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "base/unicode.h"
#include "pet/store.h"

namespace tw {
namespace {

// Turns a fraction into a like of -1..1: a fraction of 0.25 gives -0.5.
float like_from(float u) {
    return 2.0f * u - 1.0f;
}
// Toy likes run -0.8..1 instead: a fraction of 0.25 gives -0.35.
float toy_like_from(float u) {
    return 1.8f * u - 0.8f;
}

}  // namespace

std::string limit_pet_name(std::string_view name) {
    name = trim_white_space(name);
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // A byte that isn't a continuation byte starts a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++characters > pet_name_limit) {
            // The count first passes the limit at the first byte of the 31st character, so the cut
            // falls just before that character. With 31 ASCII letters, i is 30 and 30 bytes stay.
            // Trimming again drops a space the cut leaves at the end.
            name = trim_white_space(name.substr(0, i));
            break;
        }
    }
    return std::string(name);
}

Pet new_pet(Species species, std::string_view name, Sex sex, uint64_t breed, bool has_breed2,
            uint64_t breed2, std::string_view color, uint8_t age_class, uint64_t seed_in) {
    Pet pet;
    const auto table = breed_table(species);
    const uint64_t last_row = table.size() - 1;
    pet.species = species;
    pet.sex = sex;
    pet.breed = std::min(breed, last_row);
    if (has_breed2) pet.breed2 = std::min(breed2, last_row);
    const BreedTraits traits = breed_traits(pet);

    // Stream A gives the weight and the pet's own random state; forcing the
    // low bit keeps the state from ever being 0.
    uint64_t a = seed_in | 1;
    const float weight_u = random_fraction(a);
    // The grown weight is spread over the breed's range: a 20..30 pound breed with a fraction of
    // 0.5 weighs 25 when grown.
    pet.adult_weight = traits.min_weight + weight_u * (traits.max_weight - traits.min_weight);
    pet.seed = xorshift_step(a);
    pet.id = pet.seed;

    pet.name = limit_pet_name(name);
    pet.color = std::string(color);
    // Age classes past the last take the senior age: a class of 5 starts at 3287.25 days.
    pet.age_days = age_class_days[std::min<size_t>(age_class, age_class_days.size() - 1)];

    // Likes must be rolled before the supplies, which pick the food bag by them. Both the likes
    // and the lifespan step pet.seed, in this order.
    roll_likes(pet);
    roll_lifespan(pet);
    give_starter_supplies(pet);

    // Stream B is independent of the pet's state, so the personality does not
    // shift when more draws are added to the rolls above.
    uint64_t b = (seed_in & ~uint64_t{1}) ^ 0x9E3779B97F4A7C15ULL;
    const float easygoing = random_fraction(b);
    pet.easygoing = easygoing;
    if (species == Species::dog) {
        pet.bond = 70;
    } else {
        // Russian Blues are slow to warm to people.
        const float reserve = table[pet.breed].name == "Russian Blue" ? 0.6f : 1.0f;
        // A cat's bond grows with easygoing and is cut to 0.6 of that for a Russian Blue:
        // easygoing 0.5 gives 40, or 24 for a Russian Blue.
        pet.bond = (30.0f * easygoing + 25.0f) * reserve;
    }
    pet.chew_in = 1800.0f + 3600.0f * random_fraction(b);
    pet.outing_in = 3600.0f + 3600.0f * random_fraction(b);

    if (species == Species::cat) {
        pet.needs[static_cast<size_t>(Need::walk)] = 100;  // cats have no walk need
        pet.x = 0.58;
        pet.room = Room::living_room;
        pet.activity = Idle{PetPose::sitting};
        pet.crate_room = Room::bedroom;
    }
    return pet;
}

BreedTraits breed_traits(const Pet& pet) {
    return breed_traits(pet.species, pet.breed, pet.breed2.has_value(), pet.breed2.value_or(0));
}

void roll_lifespan(Pet& pet) {
    const BreedTraits traits = breed_traits(pet);
    const float u = random_fraction(pet.seed);
    // The breed's lifespan is moved by 3u - 1.5 years, and the floor of the age plus 730.5 days
    // wins for an old pet. A senior at 3287.25 days rolled to 8.5 years (3104.625 days) gets
    // 4017.75 instead.
    const float years = traits.lifespan_years + 3.0f * u - 1.5f;
    pet.lifespan = std::max(pet.age_days + 730.5, static_cast<double>(years) * 365.25);
}

void roll_likes(Pet& pet) {
    for (size_t i = 0; i < first_flavor_count; ++i)
        pet.flavor_likes[i] = like_from(random_fraction(pet.seed));
    for (size_t i = 0; i < first_toy_kind_count; ++i)
        pet.toy_likes[i] = toy_like_from(random_fraction(pet.seed));
    regenerate_likes(pet, first_flavor_count, first_toy_kind_count);
}

// The flavours and toys added later come from a stream of their own, so the
// older likes and everything drawn after them stay as they were.
void regenerate_likes(Pet& pet, size_t flavours_from, size_t toys_from) {
    // Stream c is copied from the pet's seed and stepped on its own, so pet.seed and every draw
    // made from it afterwards are left as they were.
    uint64_t c = (pet.seed & ~uint64_t{1}) ^ 0x5851F42D4C957F2DULL;
    for (size_t i = flavours_from; i < flavor_count; ++i)
        pet.flavor_likes[i] = like_from(random_fraction(c));
    for (size_t i = toys_from; i < toy_kind_count; ++i)
        pet.toy_likes[i] = toy_like_from(random_fraction(c));

    // A cat likes tuna better, once its like is rolled.
    constexpr size_t tuna = static_cast<size_t>(Flavor::tuna);
    // The boost applies only when tuna's like was rolled in this call. It is capped at 1, so a
    // like of 0.8 becomes 1.0.
    if (pet.species == Species::cat && flavours_from <= tuna) {
        pet.flavor_likes[tuna] = std::min(static_cast<float>(pet.flavor_likes[tuna]) + 0.4f, 1.0f);
    }
}

void give_starter_supplies(Pet& pet) {
    const auto like = [&](Flavor flavor) { return pet.flavor_likes[static_cast<size_t>(flavor)]; };
    Supplies supplies;
    if (pet.species == Species::dog) {
        // A tie between the two flavours picks the chicken bag.
        const ItemKind bag = like(Flavor::chicken) >= like(Flavor::beef)
                                 ? ItemKind::chicken_dog_food
                                 : ItemKind::beef_dog_food;
        supplies.food.push_back({bag, meals_per_bag});
        supplies.toys.push_back({ToyKind::squeaky_toy, 100});
        supplies.litter = 0;
    } else {
        const ItemKind bag = like(Flavor::chicken) >= like(Flavor::tuna)
                                 ? ItemKind::chicken_cat_food
                                 : ItemKind::tuna_cat_food;
        supplies.food.push_back({bag, meals_per_bag});
        supplies.toys.push_back({ToyKind::crinkle_ball, 100});
        supplies.litter = 15;
    }
    supplies.money = 210;
    supplies.debt = 0;
    pet.supplies = std::move(supplies);
}

std::string breed_name(const Pet& pet) {
    const auto table = breed_table(pet.species);
    const auto row_name = [&](uint64_t row) {
        return table[std::min<uint64_t>(row, table.size() - 1)].name;
    };
    if (!pet.breed2) return std::string(row_name(pet.breed));
    return fill("{} and {} mix", {row_name(pet.breed), row_name(*pet.breed2)});
}

double grown_age_days(uint8_t size_class) {
    constexpr double days[] = {300, 300, 400, 550};
    // Size classes above 3 grow up as class 3 does, at 550 days.
    return days[std::min<uint8_t>(size_class, 3)];
}

double current_weight(const Pet& pet) {
    const double grown = grown_age_days(breed_traits(pet).size_class);
    // At 150 of 300 days the share is 150/300 * 0.88 + 0.12 = 0.56, so a 50 pound adult weighs 28
    // pounds plus extra_weight. Past the grown age the share stays at 1.
    const double share = std::min(pet.age_days / grown * 0.88 + 0.12, 1.0);
    return share * pet.adult_weight + pet.extra_weight;
}

}  // namespace tw
