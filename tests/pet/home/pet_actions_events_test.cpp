#include "pet/cats/cat_commands.h"
#include "pet/events/answers.h"
#include "pet/home/with_pet.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::is_empty;


TEST(EventActions, AnswersUseTheHouseholdsToysAndGiveThemBack) {
    Household h = test::rex_and_tom();
    h.pets[0].event = PetEvent{EventKind::shoe, 0, 50};
    const Lines lines = with_pet(h, 0, [&](Pet& p) { return respond_to_event(p, 1); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You trade the shoe for his squeaky toy. Rex happily chews on that instead. That "
              "teaches him what's OK.");
    EXPECT_EQ(h.supplies.toys.size(), 1u);
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(EventActions, HelpDownAndIndoorOrOutActOnTheirPet) {
    Household h = test::rex_and_tom();
    h.pets[1].event = PetEvent{EventKind::stuck_up_high, 0, 200};
    h.pets[1].activity = Busy{200, PetPose::sitting};
    // Past the end: the cat.
    EXPECT_EQ(with_pet(h, 5, [](Pet& p) { return help_cat_down(p); })[0].text,
              "You get the step stool and lift Tom down. He purrs and rubs against your chin, all "
              "is forgiven.");
    EXPECT_EQ(h.pets[1].event.kind, EventKind::none);
    EXPECT_EQ(with_pet(h, 0, [](Pet& p) { return help_cat_down(p); })[0].text, "Rex isn't stuck anywhere.");

    with_pet(h, 1, [](Pet& p) { return toggle_outdoor(p); });
    EXPECT_EQ(h.pets[1].outdoor, 1);
    with_pet(h, 0, [](Pet& p) { return toggle_outdoor(p); });
    EXPECT_EQ(h.pets[0].outdoor, 0);
    EXPECT_EQ(h.supplies.money, 210);
}

}  // namespace
}  // namespace tw
