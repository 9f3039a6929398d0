/*
 * Tests how answers to a pet's mischief, helping a cat down and letting a pet in or out behave
 * when run through with_pet, which lends the household's supplies to one pet. The tests check the
 * exact narration, that a borrowed toy comes back to the household, and that an index past the end
 * acts on the last pet. They also check which player actions take a dog off its mischief, so the
 * event no longer waits for an answer.
 */
#include "pet/cats/cat_commands.h"
#include "pet/events/answers.h"
#include "pet/home/with_pet.h"

#include <gtest/gtest.h>

#include <functional>

#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/events/dog_events.h"
#include "pet/feeding.h"
#include "pet/home/home_fixtures.h"
#include "pet/illness.h"
#include "pet/moving.h"

namespace tw {
namespace {

using test::is_empty;


TEST(EventActions, AnswersUseTheHouseholdsToysAndGiveThemBack) {
    Household h = test::rex_and_tom();
    // Answer 1 to a shoe event trades in a toy, and the toy has to come from the household,
    // because outside with_pet the pets hold no supplies.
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
    // Tom is stuck up high and busy sitting, which is the state help_cat_down acts on.
    h.pets[1].event = PetEvent{EventKind::stuck_up_high, 0, 200};
    h.pets[1].activity = Busy{200, PetPose::sitting};
    // Past the end: the cat.
    EXPECT_EQ(with_pet(h, 5, [](Pet& p) { return help_cat_down(p); })[0].text,
              "You get the step stool and lift Tom down. He purrs and rubs against your chin, all "
              "is forgiven.");
    // Helping him down clears his event; asking the same of Rex, who has no event, only gives a
    // refusal line.
    EXPECT_EQ(h.pets[1].event.kind, EventKind::none);
    EXPECT_EQ(with_pet(h, 0, [](Pet& p) { return help_cat_down(p); })[0].text, "Rex isn't stuck anywhere.");

    // Each toggle acts only on the pet it is given: Tom's flag becomes 1 while Rex's ends at 0.
    with_pet(h, 1, [](Pet& p) { return toggle_outdoor(p); });
    EXPECT_EQ(h.pets[1].outdoor, 1);
    with_pet(h, 0, [](Pet& p) { return toggle_outdoor(p); });
    EXPECT_EQ(h.pets[0].outdoor, 0);
    EXPECT_EQ(h.supplies.money, 210);
}

// Whatever takes a dog off its mischief, a command of the player's or its
// falling ill, takes the answers with it; what leaves the dog at it leaves
// them waiting.
TEST(EventActions, ADogTakenOffItsMischiefLeavesItsAnswersBehind) {
    // Each row gives a label for the trace, the mischief Rex is put into, the action the player
    // takes, and whether the event should still wait for an answer afterwards.
    struct Case {
        const char* what;
        EventKind kind;
        std::function<Lines(Pet&)> action;
        bool still_waits;
    };
    // Only topping off a full water bowl leaves the dog at its mischief; every other row, dying
    // included, takes it off.
    const Case cases[] = {
        {"a full water bowl topped off", EventKind::trash_can, give_water, true},
        {"a walk", EventKind::shoe, [](Pet& p) { return walk_pet(p, WalkKind::short_walk); },
         false},
        {"a call", EventKind::trash_can, call_pet, false},
        {"let out", EventKind::begging, let_in, false},
        {"let in", EventKind::digging, let_in, false},
        {"a nap", EventKind::sock, go_to_sleep, false},
        {"petting", EventKind::shoe, [](Pet& p) { return comfort_pet(p, ComfortKind::pet); },
         false},
        {"a meal", EventKind::begging, feed_pet, false},
        {"dying", EventKind::trash_can,
         [](Pet& p) {
             Lines lines;
             start_dying(p, lines);
             return lines;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Household h = test::rex_and_tom();
        Pet& rex = h.pets[0];
        rex.needs = {50, 95, 95, 95, 95, 50, 95};  // hungry and sleepy, not thirsty
        rex.health = 90;
        // At the spot of the trash, the table or the hole, so at it at once.
        rex.room = Room::kitchen;
        rex.x = c.kind == EventKind::trash_can ? 0.15 : 0.55;
        // Digging happens in the back yard, so Rex is moved there and set already sniffing in the
        // yard.
        if (c.kind == EventKind::digging) {
            rex.room = Room::back_yard;
            rex.activity = InYard{30, 0, rex.x, PetPose::sniffing, 1};
        }
        // Starting the event also goes through with_pet, so it sees the household's supplies the
        // same way a player action does.
        with_pet(h, 0, [&](Pet& p) {
            Lines lines;
            run_dog_event(p, c.kind, 0, lines);
            return lines;
        });
        // These two checks guard the setup. The event must have begun, and Rex must not still be
        // walking to it; otherwise the action under test would meet a different state.
        ASSERT_EQ(h.pets[0].event.kind, c.kind);
        ASSERT_FALSE(std::holds_alternative<Moving>(h.pets[0].activity));
        with_pet(h, 0, c.action);
        // The question is asked of whatever kind the pet holds after the action, so clearing the
        // event and changing it both count as no longer waiting.
        EXPECT_EQ(event_waits_for_answer(h.pets[0].event.kind), c.still_waits);
    }
}

}  // namespace
}  // namespace tw
