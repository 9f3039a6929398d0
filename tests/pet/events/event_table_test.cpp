#include "pet/events/event_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../sim_fixture.h"
#include "pet/events/dog_events.h"

namespace tw {
namespace {

using namespace tw::testing;

// A pet for whom every event of its species can come at some hour: toys of
// both kinds, a chewing habit, outdoor access and a companion.
Pet eventful(Species species, uint64_t seed) {
    Pet pet = species == Species::dog ? make_dog(seed) : make_cat(seed);
    pet.supplies.toys = {Toy{ToyKind::squeaky_toy, 100}, Toy{ToyKind::crinkle_ball, 100}};
    pet.issues.push_back(Issue{0.5, 0, IssueKind::chews, 1});
    pet.outdoor = true;
    pet.house.companion = "Buddy";
    pet.hour = static_cast<uint32_t>(seed % 24);
    return pet;
}

// Every event comes on the occasions its row names and on no other, so a
// row drawn by a rule of its own, or said never to be drawn and drawn all
// the same, shows here.
TEST(EventTable, EachOccasionDrawsTheEventsItsRowsNameAndNoOthers) {
    std::set<EventKind> drawn;
    for (size_t o = 0; o < static_cast<size_t>(EventOccasion::count); ++o) {
        const auto when = static_cast<EventOccasion>(o);
        const Species species = when == EventOccasion::cat_indoors ? Species::cat : Species::dog;
        for (uint64_t seed = 1; seed <= 480; ++seed) {
            Pet pet = eventful(species, seed);
            const EventKind kind = draw_event(pet, when);
            if (kind == EventKind::none) continue;
            SCOPED_TRACE(static_cast<int>(kind));
            EXPECT_TRUE(event_row(kind).when.has(when)) << "drawn on occasion " << o;
            drawn.insert(kind);
        }
    }
    for (int k = 0; k < event_kind_count; ++k) {
        const auto kind = static_cast<EventKind>(k);
        EXPECT_EQ(drawn.count(kind) == 1, !event_row(kind).when.empty()) << "kind " << k;
    }
}

// The dog's begging at the table and the cat's rub for her dinner come at
// dinner time, 17:00 to 19:59, and at no other hour.
TEST(EventTable, DinnerTimeEventsComeOnlyAtDinnerTime) {
    struct Case {
        EventKind kind;
        EventOccasion when;
        Species species;
    } cases[] = {
        {EventKind::begging, EventOccasion::dog_mischief, Species::dog},
        {EventKind::dinner_rub, EventOccasion::cat_indoors, Species::cat},
    };
    for (const Case& c : cases) {
        for (uint32_t hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) + " at " +
                         std::to_string(hour) + ":00");
            bool drawn = false;
            for (uint64_t seed = 1; seed <= 300 && !drawn; ++seed) {
                Pet pet = eventful(c.species, seed);
                pet.hour = hour;
                drawn = draw_event(pet, c.when) == c.kind;
            }
            EXPECT_EQ(drawn, hour >= 17 && hour <= 19);
        }
    }
}

// The calm dog's zoomies come through the table and leave nothing under way:
// the laps are the whole of them.
TEST(EventTable, ACalmDogsZoomiesAreDrawnAndRunAsLaps) {
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 200u) << "a young calm dog never got the zoomies";
        Pet rex = make_dog(seed);
        if (draw_event(rex, EventOccasion::dog_calm) != EventKind::zoomies) continue;
        Lines lines;
        run_dog_event(rex, EventKind::zoomies, 0, lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, "Rex gets the zoomies! He tears around the house in wild laps.");
        EXPECT_EQ(rex.event.kind, EventKind::none);
        const auto* moving = std::get_if<Moving>(&rex.activity);
        ASSERT_TRUE(moving);
        EXPECT_EQ(moving->goal.kind, GoalKind::zoomies);
        EXPECT_EQ(moving->goal.laps, 2);
        return;
    }
}

}  // namespace
}  // namespace tw
