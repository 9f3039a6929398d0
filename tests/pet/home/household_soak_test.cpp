// Two game years of a full household at the fastest settings, with events:
// after every tick, every number the household keeps must still make sense,
// and lending must never have copied or dropped a supply.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/random.h"
#include "pet/home/household.h"
#include "pet/home/household_tick.h"
#include "pet/home/with_pet.h"
#include "pet/pet.h"

namespace tw {
namespace {

struct Stock {
    size_t food_bags = 0;
    double meals = 0;
    uint64_t treats = 0;
    size_t toys = 0;
    size_t cans = 0;
    double litter = 0;
};

Stock stock_of(const Supplies& s) {
    Stock stock;
    stock.food_bags = s.food.size();
    for (const FoodBag& bag : s.food)
        stock.meals += bag.meals;
    for (const TreatStock& t : s.treats)
        stock.treats += t.count;
    stock.toys = s.toys.size();
    stock.cans = s.cans.size();
    stock.litter = s.litter;
    return stock;
}

bool in_range(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

Pet adopt(uint64_t& seed, int number) {
    const Species species = number % 2 ? Species::cat : Species::dog;
    const uint64_t draw = xorshift_step(seed);
    return new_pet(species, "Pet " + std::to_string(number), number % 3 ? Sex::girl : Sex::boy,
                   draw % 11, (draw & 64) != 0, (draw >> 8) % 11, "gray",
                   static_cast<uint8_t>((draw >> 16) % 3), draw);
}

// What a steady player does now and then: feeds and plays enough to keep the
// pets going, restocks and scoops.
void look_after(Household& h) {
    for (size_t i = 0; i < h.pets.size(); ++i) {
        with_pet(h, i, [](Pet& pet) {
            for (double& need : pet.needs)
                need = std::max(need, 60.0);
            if (pet.supplies.food.size() < 2)
                pet.supplies.food.push_back({ItemKind::chicken_dog_food, 14});
            if (pet.supplies.toys.empty()) pet.supplies.toys.push_back({ToyKind::squeaky_toy, 100});
            if (pet.supplies.treats.empty())
                pet.supplies.treats.push_back({ItemKind::tuna_cat_treats, 10});
            if (pet.supplies.cans.empty()) pet.supplies.cans.push_back({ItemKind::pet_gate, 86400});
            pet.supplies.litter = std::max(pet.supplies.litter, 20.0);
        });
    }
    h.box_dirt = 0;
    h.box_warned = 0;
}

TEST(HouseholdSoak, EightPetsForTwoGameYears) {
    uint64_t adoption_seed = 0xC0FFEE;
    int adopted = 0;
    Household h = new_household(adopt(adoption_seed, adopted++));
    while (h.pets.size() < 8)
        add_pet(h, adopt(adoption_seed, adopted++));

    TickContext context;
    context.growth_factor = 2100;
    context.speed_factor = 10;
    context.events_factor = 3;
    context.day_night = 1;
    context.hour = 12;

    const double dt = 3;  // the longest step the shell hands over
    const double two_years = 2 * 365.25 * 86400;
    const long ticks = static_cast<long>(two_years / (dt * context.speed_factor));
    int deaths = 0;
    for (long t = 0; t < ticks; ++t) {
        if (t % 120 == 0) look_after(h);
        const Stock before = stock_of(h.supplies);
        household_tick(h, dt, context);
        const Stock after = stock_of(h.supplies);

        ASSERT_GE(h.supplies.money, 0) << "tick " << t;
        ASSERT_GE(h.supplies.debt, 0) << "tick " << t;
        ASSERT_LE(after.food_bags, before.food_bags) << "tick " << t;
        ASSERT_LE(after.meals, before.meals + 1e-9) << "tick " << t;
        ASSERT_LE(after.treats, before.treats) << "tick " << t;
        ASSERT_LE(after.toys, before.toys + 1) << "tick " << t;  // a cat may bring one in
        ASSERT_LE(after.cans, before.cans) << "tick " << t;
        ASSERT_LE(after.litter, before.litter) << "tick " << t;
        ASSERT_TRUE(in_range(after.litter, 0, 1e9)) << "tick " << t;
        ASSERT_TRUE(in_range(h.box_dirt, 0, 1e9));
        ASSERT_TRUE(std::isfinite(h.earned) && std::isfinite(h.pay_part) &&
                    std::isfinite(h.payday_in));
        ASSERT_TRUE(in_range(h.payday_in, 0, 86400)) << "tick " << t;
        for (const Pet& pet : h.pets) {
            ASSERT_TRUE(pet.supplies.food.empty() && pet.supplies.treats.empty() &&
                        pet.supplies.toys.empty() && pet.supplies.cans.empty() &&
                        pet.supplies.money == 0 && pet.supplies.debt == 0 &&
                        pet.supplies.litter == 0)
                << pet.name << " kept part of the supplies at tick " << t;
            ASSERT_EQ(pet.litter_uses, 0u);
            for (double need : pet.needs)
                ASSERT_TRUE(in_range(need, 0, 100)) << pet.name;
            ASSERT_TRUE(in_range(pet.health, 0, 100)) << pet.name << " tick " << t;
        }
        for (const Relationship& rel : h.rels) {
            ASSERT_TRUE(in_range(rel.score, 0, 100)) << "tick " << t;
            ASSERT_TRUE(std::isfinite(rel.next_moment));
        }

        // The shell's part: the dead leave, and here new pets take their place.
        for (size_t i = h.pets.size(); i-- > 0;) {
            if (h.pets[i].death) {
                ASSERT_TRUE(remove_pet(h, h.pets[i].id));
                ++deaths;
            }
        }
        while (h.pets.size() < 8)
            add_pet(h, adopt(adoption_seed, adopted++));
        ASSERT_EQ(h.rels.size(), 28u);
    }
    // At 2100 times the pace, two years of play see pets grow old and go.
    EXPECT_GT(deaths, 0);
}

}  // namespace
}  // namespace tw
