/*
 * Exercises the pet commands for the crate or carrier, the crate door, moving between rooms,
 * calling, the back door and the cardboard box. Each test checks the returned lines' text, sound
 * and pan and the pet state left behind. Random outcomes are pinned with steer_first_draw and
 * steer_draws, which steer the pet's next draws to satisfy a predicate, so a test lands on one
 * chosen side of a chance boundary. Where a command should answer without chance, an unchanged
 * seed shows that no draw was consumed. Moves are finished with advance_until_not<Moving>.
 */
#include "pet/crate.h"
#include "pet/moving.h"

#include <gtest/gtest.h>

#include "draws_fixture.h"
#include "pet/issues.h"
#include "pet/rooms.h"
#include "pet/tricks.h"

namespace tw {
namespace {

using namespace tw::testing;

// Reports the revealed flag of the first shy issue only; a pet with no shy issue counts as not
// revealed.
bool shy_revealed(const Pet& pet) {
    for (const Issue& issue : pet.issues) {
        if (issue.kind == IssueKind::shy) return issue.revealed != 0;
    }
    return false;
}

// Replaces every existing issue with a single shy one whose zero fields leave it unrevealed, so a
// test can check whether a command reveals it.
void give_hidden_shyness(Pet& pet) {
    pet.issues = {Issue{0.5, 0, IssueKind::shy, 0}};
}

// ---------------------------------------------------------------- the crate

struct CrateInCase {
    // Crate kind, comfort and door flag are set on the dog before the command; text is the single
    // line expected back.
    uint8_t kind;
    double comfort;
    uint8_t door_open;
    const char* text;
};

TEST(Crate, ADogGoesInWithTheDoorOpenOrShut) {
    // Comfort 0.24 against 0.25 pins the boundary between the whining and the coaxing text for a
    // basic crate; the door flag only changes the closing sentence.
    const CrateInCase cases[] = {
        {0, 0, 1,
         "You open the basic crate and say \"Crate!\" Rex isn't used to it yet and whines a "
         "little, but goes in. The door stays open, so he can come out when he likes."},
        {0, 0.24, 0,
         "You open the basic crate and say \"Crate!\" Rex isn't used to it yet and whines a "
         "little, but goes in. You shut the door."},
        {0, 0.25, 0,
         "You open the basic crate and say \"Crate!\" Rex goes in after a little coaxing. You "
         "shut the door."},
        {2, 0.3, 1,
         "You open the covered den crate and say \"Crate!\" Rex walks right in and lies down. "
         "The door stays open, so he can come out when he likes."},
    };
    for (const CrateInCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet dog = make_dog();
        dog.crate_kind = c.kind;
        dog.crate_comfort = c.comfort;
        dog.crate_door_open = c.door_open;
        dog.crate_room = Room::bedroom;
        // A nonzero starting value shows that going in resets crate_line_in to 0.
        dog.crate_line_in = 99;
        const Lines lines = crate_command(dog);
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text, SoundId::crate, crate_pan(Room::bedroom));
        EXPECT_EQ(dog.room, Room::bedroom);
        EXPECT_EQ(dog.x, crate_spot(Room::bedroom));
        ASSERT_TRUE(std::holds_alternative<InCrate>(dog.activity));
        EXPECT_EQ(std::get<InCrate>(dog.activity).elapsed, 0);
        EXPECT_EQ(dog.crate_line_in, 0);
        // Only the range from 20*60 to just under 50*60 is checked, since the exact time left
        // varies.
        EXPECT_GE(dog.crate_time_left, 20 * 60);
        EXPECT_LT(dog.crate_time_left, 50 * 60);
    }
}

TEST(Crate, ADogComesOutWithTheDoorOpenOrShut) {
    Pet open = make_dog();
    // The first command puts the dog in; with the door open by default, the second command calls
    // it out.
    crate_command(open);
    Lines lines = crate_command(open);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You call Rex out of the basic crate. He trots out, tail wagging.",
                SoundId::tags_jingle, pet_pan(open));
    ASSERT_TRUE(std::holds_alternative<Idle>(open.activity));
    EXPECT_EQ(std::get<Idle>(open.activity).pose, PetPose::standing);
    // Coming out sets an idle timer of 20 and a new crate time in [1800, 3600).
    EXPECT_EQ(open.idle_timer, 20);
    EXPECT_GE(open.crate_time_left, 30 * 60);
    EXPECT_LT(open.crate_time_left, 60 * 60);

    // Letting out comes before every refusal, a dying dog's too.
    Pet shut = make_dog();
    shut.crate_door_open = 0;
    crate_command(shut);
    // Dying is set only after the dog is in, so the check is that letting out still wins over the
    // dying refusal and plays the crate sound rather than the tags.
    shut.dying = 100;
    lines = crate_command(shut);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You open the basic crate. Rex trots out, tail wagging.", SoundId::crate,
                pet_pan(shut));
    EXPECT_TRUE(std::holds_alternative<Idle>(shut.activity));
}

TEST(Crate, RefusalsAndWakingUp) {
    Pet dog = make_dog();
    dog.activity = Eating{4};
    Lines lines = crate_command(dog);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is busy eating. Let him finish first.");

    // A dying dog outside the crate is refused and stays Idle rather than being put in.
    Pet dying = make_dog();
    dying.dying = 100;
    lines = crate_command(dying);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is far too sick for that. He needs the vet right now: press V.");
    EXPECT_TRUE(std::holds_alternative<Idle>(dying.activity));

    Pet sleepy = make_dog();
    sleepy.activity = Sleeping{};
    lines = crate_command(sleepy);
    // A sleeping dog first wakes with a yawn line, then the crate line follows, so two lines come
    // back.
    ASSERT_EQ(lines.size(), 2u);
    // The yawn pans from a fresh dog's position, where the pet lay before it moved to the crate.
    expect_line(lines[0], "Rex wakes up and yawns.", SoundId::yawn, pet_pan(make_dog()));
    EXPECT_TRUE(std::holds_alternative<InCrate>(sleepy.activity));
}

TEST(Carrier, ACatGoesInByCarrierKind) {
    const char* settling[4] = {
        "You put Misty in the basic plastic carrier and latch the door. Misty meows a "
        "complaint, but settles down.",
        "You put Misty in the soft padded carrier and latch the door. Misty kneads the fleece "
        "blanket and settles down.",
        "You put Misty in the carrier with a window and latch the door. Misty settles down and "
        "watches the room through the window.",
        "You put Misty in the backpack carrier and latch the door. Misty curls up on the "
        "padding and sniffs at the treat pocket.",
    };
    for (uint8_t kind = 0; kind < 4; ++kind) {
        Pet cat = make_cat();
        cat.crate_kind = kind;
        // Each carrier kind adds 0.08 to the cooperation chance, capped at 0.97, so kind 3 adds
        // 0.24. The draw is steered into the 0.05 just below that sum, so success depends on the
        // kind bonus being applied.
        const double chance = std::min(cooperation_chance(cat) + kind * 0.08, 0.97);
        steer_first_draw(cat, [&](float u) { return u < chance && u > chance - 0.05; });
        const Lines lines = crate_command(cat);
        ASSERT_EQ(lines.size(), 1u);
        // The carrier line pans from the crate room, not from where the cat stood.
        expect_line(lines[0], settling[kind], SoundId::crate, crate_pan(cat.crate_room));
        EXPECT_TRUE(std::holds_alternative<InCrate>(cat.activity));
    }
}

TEST(Carrier, ACatSquirmsAwayAndIsLetOut) {
    Pet cat = make_cat();
    cat.crate_kind = 3;
    // Starting from sitting shows that the squirm leaves the cat standing, whatever its pose
    // before.
    cat.activity = Idle{PetPose::sitting};
    const double chance = std::min(cooperation_chance(cat) + 3 * 0.08, 0.97);
    steer_first_draw(cat, [&](float u) { return u >= chance; });
    Lines lines = crate_command(cat);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You try to get Misty into the backpack carrier, but she braces all four paws "
                "and squirms away. Try again in a little while.",
                SoundId::hiss, pet_pan(cat));
    ASSERT_TRUE(std::holds_alternative<Idle>(cat.activity));
    EXPECT_EQ(std::get<Idle>(cat.activity).pose, PetPose::standing);

    // Steered below the chance, the second try succeeds, and the next command lets the cat out
    // with the crate sound.
    steer_first_draw(cat, [&](float u) { return u < chance; });
    crate_command(cat);
    ASSERT_TRUE(std::holds_alternative<InCrate>(cat.activity));
    lines = crate_command(cat);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You open the backpack carrier. Misty strolls out and stretches.",
                SoundId::crate, pet_pan(cat));
    EXPECT_TRUE(std::holds_alternative<Idle>(cat.activity));
}

TEST(CrateDoor, OpenAndShutWithTheDogInAndOut) {
    struct Case {
        bool inside;
        bool open;
        const char* text;
    };
    const Case cases[] = {
        {false, true,
         "You leave the door of Rex's basic crate open. He can go in and out by himself, to nap "
         "or settle down."},
        {true, true,
         "You open the door of Rex's basic crate and leave it open. He can come out whenever he "
         "likes."},
        {false, false,
         "You shut the door of Rex's basic crate. He only goes in when you put him in."},
        {true, false,
         "You shut the door of Rex's basic crate, with Rex inside. He stays in until you let him "
         "out, and will ask to come out after a while."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet dog = make_dog();
        dog.crate_room = Room::kitchen;
        // The door starts in the opposite state, so every case is a real change.
        dog.crate_door_open = c.open ? 0 : 1;
        if (c.inside) {
            // A dog already 300 into its crate stay, with a line counter of 50, shows both being
            // reset when the door changes.
            dog.activity = InCrate{300};
            dog.crate_line_in = 50;
        }
        const Lines lines = set_crate_door(dog, c.open);
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text, SoundId::crate, crate_pan(Room::kitchen));
        EXPECT_EQ(dog.crate_door_open, c.open ? 1 : 0);
        // Both resets happen whether the door is opened or shut while the dog is inside.
        if (c.inside) {
            EXPECT_EQ(std::get<InCrate>(dog.activity).elapsed, 0);
            EXPECT_EQ(dog.crate_line_in, 0);
        } else {
            EXPECT_TRUE(std::holds_alternative<Idle>(dog.activity));
        }
    }
}

TEST(CrateDoor, ACarrierHasNoDoorToLeaveOpen) {
    Pet cat = make_cat();
    // The flag starts at 1 and the request is to shut it, so the unchanged 1 afterwards shows that
    // a carrier ignores door settings.
    cat.crate_door_open = 1;
    const Lines lines = set_crate_door(cat, false);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "Misty's basic plastic carrier is a carrier: you latch it when she goes in, and "
                "open it to let her out.");
    EXPECT_EQ(cat.crate_door_open, 1);
}

TEST(CrateByItself, OnlyAWellDogWithAnOpenReachableCrate) {
    struct Case {
        const char* name;
        void (*set)(Pet&);
    };
    // Each refusal changes one thing on an otherwise eligible dog: species, shut door, dying,
    // illness, or a crate in the bedroom behind a shut bedroom door.
    const Case refused[] = {
        {"a cat", [](Pet& p) { p.species = Species::cat; }},
        {"door shut", [](Pet& p) { p.crate_door_open = 0; }},
        {"dying", [](Pet& p) { p.dying = 100; }},
        {"ill", [](Pet& p) { p.sick = Illness::cough; }},
        {"out of reach",
         [](Pet& p) {
             p.crate_room = Room::bedroom;
             p.house.bedroom_door_open = 0;
         }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        Pet dog = make_dog();
        c.set(dog);
        const uint64_t seed = dog.seed;
        // An extra of 5 alone would push any chance past one, so a false here comes from the
        // refusal, and the unchanged seed shows it is decided before any draw.
        EXPECT_FALSE(wants_crate_by_itself(dog, 5));
        EXPECT_EQ(dog.seed, seed);  // nothing drawn
    }

    // Old age doesn't keep a dog out; the chance is extra + 0.05 per crate
    // kind + half the comfort + 0.2.
    Pet dog = make_dog();
    // Old age is an illness value, yet unlike a cough it does not refuse.
    dog.sick = Illness::oldage;
    dog.crate_kind = 2;
    dog.crate_comfort = 0.4;
    // With extra 0.1, kind 2 and comfort 0.4 the chance is 0.1 + 0.1 + 0.2 + 0.2 = 0.6. Draws just
    // under and just over 0.6 give true and false.
    const double chance = 0.1 + 2 * 0.05 + 0.4 * 0.5 + 0.2;
    steer_first_draw(dog, [&](float u) { return u < chance && u > chance - 0.01; });
    EXPECT_TRUE(wants_crate_by_itself(dog, 0.1));
    steer_first_draw(dog, [&](float u) { return u >= chance && u < chance + 0.01; });
    EXPECT_FALSE(wants_crate_by_itself(dog, 0.1));
}

// ---------------------------------------------------------------- moving

TEST(Move, ToTheRoomThePetIsInOrADyingPet) {
    Pet dog = make_dog();
    // Asking for the room the pet is already in answers without a draw; make_dog starts in the
    // living room.
    const uint64_t seed = dog.seed;
    Lines lines = move_to_room(dog, Room::living_room);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is already in the living room.");
    EXPECT_EQ(dog.seed, seed);

    // Carried past the shut bedroom door.
    dog.dying = 100;
    // A dying dog is carried, so the shut bedroom door does not stop it, and it ends lying down at
    // the room's move spot.
    dog.house.bedroom_door_open = 0;
    lines = move_to_room(dog, Room::bedroom);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You gently carry Rex to the bedroom. He needs the vet: press V.");
    EXPECT_EQ(dog.room, Room::bedroom);
    EXPECT_EQ(dog.x, move_spot(Room::bedroom));
    ASSERT_TRUE(std::holds_alternative<Idle>(dog.activity));
    EXPECT_EQ(std::get<Idle>(dog.activity).pose, PetPose::lying_down);
}

TEST(Move, ADogFollowsThroughAShutDoorAndTheGate) {
    struct Case {
        const char* name;
        Room to;
        const char* text;
    };
    const Case cases[] = {
        {"the bedroom door", Room::bedroom,
         "You call Rex and walk to the bedroom. He follows right along."},
        {"the pet gate", Room::kitchen,
         "You call Rex and walk to the kitchen. He follows right along."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pet dog = make_dog();
        dog.house.bedroom_door_open = 0;
        // Both the bedroom door and the pet gate are shut and the dog is asleep, so it must wake
        // and then pass a shut barrier.
        dog.house.can_pass_gate = 0;
        dog.activity = Sleeping{};
        // Only the first of the two draws needs to fall under the come chance for the dog to
        // follow.
        steer_draws(dog, 2, [&](const std::vector<float>& u) { return u[0] < come_chance(dog); });
        const Lines lines = move_to_room(dog, c.to);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "Rex wakes up and yawns.");
        expect_line(lines[1], c.text, SoundId::tags_jingle, pet_pan(dog));
        // While following, all_rooms_reachable is raised so the dog can pass the barriers; it
        // drops back to 0 once the dog arrives.
        EXPECT_EQ(dog.all_rooms_reachable, 1);
        EXPECT_EQ(dog.moved_to_room, static_cast<uint8_t>(c.to));
        // stay_put_for falls in [600, 900) after a dog follows; a carried cat gets [900, 1200)
        // instead.
        EXPECT_GE(dog.stay_put_for, 600);
        EXPECT_LT(dog.stay_put_for, 900);
        const auto* moving = std::get_if<Moving>(&dog.activity);
        ASSERT_NE(moving, nullptr);
        // Following is a walk, not a run, to the room's move spot, ending in a sitting pose.
        EXPECT_EQ(moving->target_x, move_spot(c.to));
        EXPECT_EQ(moving->goal.kind, GoalKind::pose);
        EXPECT_EQ(moving->goal.pose, PetPose::sitting);
        EXPECT_EQ(moving->running, 0);

        advance_until_not<Moving>(dog);
        EXPECT_EQ(dog.room, c.to);
        ASSERT_TRUE(std::holds_alternative<Idle>(dog.activity));
        EXPECT_EQ(std::get<Idle>(dog.activity).pose, PetPose::sitting);
        EXPECT_EQ(dog.all_rooms_reachable, 0);
    }
}

TEST(Move, ADogThatStaysPutShowsItsShyness) {
    Pet dog = make_dog();
    give_hidden_shyness(dog);
    // A draw at or above the come chance makes the dog stay put, which reveals its hidden shyness
    // and leaves it in the living room.
    steer_first_draw(dog, [&](float u) { return u >= come_chance(dog); });
    const Lines lines = move_to_room(dog, Room::kitchen);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You call Rex to follow you to the kitchen, but he just looks at you and stays "
                "put. Training \"come\" (R) helps.");
    EXPECT_TRUE(shy_revealed(dog));
    EXPECT_EQ(dog.room, Room::living_room);
    EXPECT_TRUE(std::holds_alternative<Idle>(dog.activity));
}

TEST(Move, ACatIsCarried) {
    Pet cat = make_cat();
    // The gate is shut, yet a carried cat still gets to the kitchen.
    cat.house.can_pass_gate = 0;
    // The pan is taken before the move because carrying changes cat.x, so the purr is heard from
    // where the cat was picked up.
    const float pan = pet_pan(cat);
    const double bond = cat.bond;
    steer_draws(cat, 2,
                [&](const std::vector<float>& u) { return u[0] < cooperation_chance(cat); });
    Lines lines = move_to_room(cat, Room::kitchen);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You pick up Misty and carry her to the kitchen. She lets you.",
                SoundId::purr, pan);
    EXPECT_EQ(cat.room, Room::kitchen);
    EXPECT_EQ(cat.x, move_spot(Room::kitchen));
    ASSERT_TRUE(std::holds_alternative<Idle>(cat.activity));
    EXPECT_EQ(std::get<Idle>(cat.activity).pose, PetPose::sitting);
    // A successful carry leaves the cat sitting with an idle timer of 60, sets moved_to_room and
    // adds exactly 0.3 to bond.
    EXPECT_EQ(cat.idle_timer, 60);
    EXPECT_EQ(cat.moved_to_room, static_cast<uint8_t>(Room::kitchen));
    EXPECT_GE(cat.stay_put_for, 900);
    EXPECT_LT(cat.stay_put_for, 1200);
    EXPECT_DOUBLE_EQ(cat.bond, bond + 0.3);

    // A Ragdoll goes floppy.
    Pet ragdoll = new_pet(Species::cat, "Puff", Sex::boy, 5, false, 0, "", 1, 9);
    steer_first_draw(ragdoll, [&](float u) { return u < cooperation_chance(ragdoll); });
    lines = move_to_room(ragdoll, Room::bathroom);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You pick up Puff and carry him to the bathroom. He goes floppy in your arms.");
}

TEST(Move, ACatWrigglesAway) {
    struct Case {
        double bond;
        const char* text;
        SoundId sound;
    };
    // Bond 30 against 45 changes only the sound, from hiss to meow; 45 against 60 changes only the
    // reason given in the text.
    const Case cases[] = {
        {30,
         "You reach for Misty, but she wriggles away and darts off. She doesn't know you well "
         "enough yet. Try again in a little while.",
         SoundId::hiss},
        {45,
         "You reach for Misty, but she wriggles away and darts off. She doesn't know you well "
         "enough yet. Try again in a little while.",
         SoundId::meow},
        {60,
         "You reach for Misty, but she wriggles away and darts off. She isn't in the mood. Try "
         "again in a little while.",
         SoundId::meow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bond);
        Pet cat = make_cat();
        cat.bond = c.bond;
        give_hidden_shyness(cat);
        steer_first_draw(cat, [&](float u) { return u >= cooperation_chance(cat); });
        const Lines lines = move_to_room(cat, Room::bedroom);
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text, c.sound, pet_pan(cat));
        EXPECT_EQ(cat.room, Room::living_room);
        ASSERT_TRUE(std::holds_alternative<Idle>(cat.activity));
        EXPECT_EQ(std::get<Idle>(cat.activity).pose, PetPose::standing);
        // A failed carry leaves the cat where it was, standing with an idle timer of 30, and
        // reveals shyness at every bond level shown.
        EXPECT_EQ(cat.idle_timer, 30);
        EXPECT_TRUE(shy_revealed(cat));
    }
}

TEST(Move, RefusedWhileBusy) {
    Pet dog = make_dog();
    dog.activity = OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0};
    const Lines lines = move_to_room(dog, Room::kitchen);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You're out on a walk with Rex right now.");
}

// A stuck cat that is carried down, or called and comes, no longer cries
// from up high.
TEST(StuckUpHigh, CarryingOrCallingTheCatEndsIt) {
    // Each stuck cat sits in the kitchen at x 0.15, Busy for 300, with a matching stuck_up_high
    // event.
    auto stuck = [] {
        Pet cat = make_cat();
        cat.room = Room::kitchen;
        cat.x = 0.15;
        cat.activity = Busy{300, PetPose::sitting};
        cat.event = {EventKind::stuck_up_high, 0, 300};
        return cat;
    };
    Pet carried = stuck();
    steer_first_draw(carried, [&](float u) { return u < cooperation_chance(carried); });
    move_to_room(carried, Room::bedroom);
    EXPECT_EQ(carried.event.kind, EventKind::none);

    // Even a cat that wriggles out of the carry is down afterwards; the attempt alone clears the
    // event.
    Pet wriggles = stuck();
    steer_first_draw(wriggles, [&](float u) { return u >= cooperation_chance(wriggles); });
    move_to_room(wriggles, Room::bedroom);
    EXPECT_EQ(wriggles.event.kind, EventKind::none);

    Pet called = stuck();
    steer_first_draw(called, [&](float u) { return u < come_chance(called); });
    call_pet(called);
    EXPECT_EQ(called.event.kind, EventKind::none);

    // A cat that ignores the call is still up there.
    Pet ignores = stuck();
    // Ignoring takes a first draw at or above the come chance and a second under one half; that
    // pair leaves the event in place.
    steer_draws(ignores, 2, [&](const std::vector<float>& u) {
        return u[0] >= come_chance(ignores) && u[1] < 0.5f;
    });
    call_pet(ignores);
    EXPECT_EQ(ignores.event.kind, EventKind::stuck_up_high);
}

// ---------------------------------------------------------------- calling

TEST(Call, WhatABusyPetAnswers) {
    struct Case {
        Species species;
        ActivityState activity;
        uint8_t door_open;
        const char* text;
    };
    // The dog's crate is shut and the cat's carrier is open in these cases, and both still give
    // the same let-out-first answer.
    const Case cases[] = {
        {Species::dog, Eating{3}, 1, "Rex is busy eating. Let him finish first."},
        {Species::dog, Playing{0, 0, 5, 1}, 1, "Rex is busy playing."},
        {Species::dog, Grooming{5, GroomKind::brush}, 1, "Rex is in the middle of being groomed."},
        {Species::dog, InCrate{0}, 0,
         "Rex is in his basic crate. Let him out first (Crate or carrier, in the Things to do "
         "list)."},
        {Species::cat, InCrate{0}, 1,
         "Misty is in her basic plastic carrier. Let her out first (Crate or carrier, in the "
         "Things to do list)."},
        {Species::dog, InYard{}, 1, "Rex is out in the back yard. Let him in first."},
        {Species::dog, OnWalk{}, 1, "Rex is right here with you on the walk."},
        {Species::cat, Sleeping{}, 1,
         "Misty is asleep. She opens one eye, then goes back to sleep."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.activity = c.activity;
        pet.crate_door_open = c.door_open;
        // Every busy answer is given without a draw and leaves the activity variant unchanged.
        const uint64_t seed = pet.seed;
        const Lines lines = call_pet(pet);
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text);
        EXPECT_EQ(pet.activity.index(), c.activity.index());
        EXPECT_EQ(pet.seed, seed);
    }
}

TEST(Call, ADyingPetOrOneAlreadyBesideYou) {
    Pet dog = make_dog();
    dog.room = Room::kitchen;
    dog.dying = 100;
    Lines lines = call_pet(dog);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You call Rex. He lifts his head, but is too weak to get up. Press V for the vet.");

    // Positions 0.35 and 0.49 lie 0.07 either side of 0.42 and still count as right next to you,
    // and no draw is made.
    for (const double x : {0.42, 0.35, 0.49}) {
        Pet near = make_dog();
        near.x = x;
        const uint64_t seed = near.seed;
        lines = call_pet(near);
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], "Rex is already right next to you, wagging.", SoundId::tags_jingle,
                    pet_pan(near));
        EXPECT_EQ(near.seed, seed);
    }
    // A cat gets the same answer with purring in place of wagging, still with the tags sound.
    Pet cat = make_cat();
    cat.x = 0.42;
    lines = call_pet(cat);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Misty is already right next to you, purring.", SoundId::tags_jingle,
                pet_pan(cat));
}

struct CallCase {
    Species species;
    // Where the draws U1 and U2 fall: 0 below the come chance, 1 in the
    // second half-chance, 2 above both; U2 below or above one half.
    int u1_band;
    // Whether the second draw falls under one half; only the cat cases here vary it.
    bool u2_low;
    const char* text;
    SoundId sound;
    int outcome;  // 0 stays, 1 walks over, 2 runs over
};

TEST(Call, ComesByTheComeChance) {
    // For a dog, band 0 runs, band 1 wanders and band 2 stays. A cat with a low second draw in
    // band 1 or 2 flicks an ear and stays; with a high second draw it follows the dog's bands.
    const CallCase cases[] = {
        {Species::dog, 0, true, "You call Rex. He comes running!", SoundId::tags_jingle, 2},
        {Species::dog, 1, true, "You call Rex. He looks at you, then slowly wanders over.",
         SoundId::none, 1},
        {Species::dog, 2, true, "You call Rex. He looks at you and stays where he is.",
         SoundId::none, 0},
        {Species::cat, 0, true, "You call Misty. She trots right over, tail up!",
         SoundId::tags_jingle, 2},
        {Species::cat, 1, true,
         "You call Misty. She flicks an ear at you, but stays right where she is. Cats come when "
         "they feel like it.",
         SoundId::none, 0},
        {Species::cat, 2, true,
         "You call Misty. She flicks an ear at you, but stays right where she is. Cats come when "
         "they feel like it.",
         SoundId::none, 0},
        {Species::cat, 1, false, "You call Misty. She looks at you, then slowly wanders over.",
         SoundId::none, 1},
        {Species::cat, 2, false, "You call Misty. She looks at you and stays where she is.",
         SoundId::none, 0},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.room = Room::bedroom;
        // The pet starts behind a shut bedroom door, so the test shows that a called pet comes
        // through it.
        pet.house.bedroom_door_open = 0;
        give_hidden_shyness(pet);
        const double chance = come_chance(pet);
        // The second band runs from the come chance halfway to one: with a chance of 0.4 it covers
        // [0.4, 0.7), and band 2 starts at 0.7.
        const double second = chance + (1 - chance) * 0.5;
        steer_draws(pet, 2, [&](const std::vector<float>& u) {
            const int band = u[0] < chance ? 0 : u[0] < second ? 1 : 2;
            return band == c.u1_band && (u[1] < 0.5f) == c.u2_low;
        });
        const Lines lines = call_pet(pet);
        ASSERT_EQ(lines.size(), 1u);
        // Silent lines are checked with a pan of 0.
        expect_line(lines[0], c.text, c.sound, c.sound == SoundId::none ? 0 : pet_pan(pet));
        // Only the plain "stays where it is" tells of shyness; a cat's flicked
        // ear doesn't.
        const bool plain_stay =
            c.outcome == 0 && c.u1_band == 2 && (c.species == Species::dog || !c.u2_low);
        EXPECT_EQ(shy_revealed(pet), plain_stay);
        if (c.outcome == 0) {
            EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));
            continue;
        }
        const auto* moving = std::get_if<Moving>(&pet.activity);
        ASSERT_NE(moving, nullptr);
        // A pet that comes heads for the living room at x 0.42, the spot counted as next to you,
        // and ends sitting; running is set only for band 0.
        EXPECT_EQ(moving->target_room, Room::living_room);
        EXPECT_EQ(moving->target_x, 0.42);
        EXPECT_EQ(moving->goal.kind, GoalKind::pose);
        EXPECT_EQ(moving->goal.pose, PetPose::sitting);
        EXPECT_EQ(moving->running, c.outcome == 2 ? 1 : 0);
        // Called, the pet comes through the shut bedroom door.
        advance_until_not<Moving>(pet);
        EXPECT_EQ(pet.room, Room::living_room);
        EXPECT_EQ(pet.x, 0.42);
    }
}

TEST(Call, ADogInItsOpenCrateComesOut) {
    Pet dog = make_dog();
    dog.crate_room = Room::kitchen;
    // With the crate in the kitchen and the door open by default, the dog goes in, and a call that
    // succeeds brings it straight out into Moving.
    crate_command(dog);
    steer_first_draw(dog, [&](float u) { return u < come_chance(dog); });
    const Lines lines = call_pet(dog);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You call Rex. He comes running!");
    EXPECT_TRUE(std::holds_alternative<Moving>(dog.activity));
}

// ---------------------------------------------------------------- the back door

TEST(LetIn, ADogComesInFromTheYard) {
    Pet dog = make_dog();
    dog.room = Room::back_yard;
    dog.x = 0.4;
    dog.activity = InYard{30, 5, 0.4, PetPose::sniffing, 1};
    const Lines lines = let_in(dog);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You let Rex back in.", SoundId::door, 0.79999995f);
    // Letting in puts the dog in the kitchen at x 0.9, the same spot a dog heads for to go out,
    // standing with an idle timer of 20.
    EXPECT_EQ(dog.room, Room::kitchen);
    EXPECT_EQ(dog.x, 0.9);
    ASSERT_TRUE(std::holds_alternative<Idle>(dog.activity));
    EXPECT_EQ(std::get<Idle>(dog.activity).pose, PetPose::standing);
    EXPECT_EQ(dog.idle_timer, 20);
}

TEST(LetIn, ADogGoesOutThroughTheBackDoor) {
    Pet dog = make_dog();
    dog.activity = Sleeping{};
    Lines lines = let_in(dog);
    EXPECT_EQ(texts(lines), std::vector<std::string>{"Rex wakes up and yawns."});
    const auto* moving = std::get_if<Moving>(&dog.activity);
    ASSERT_NE(moving, nullptr);
    // Going out is a walk to kitchen x 0.9 with a go_outside goal; the back door line and InYard
    // come only when the move finishes.
    EXPECT_EQ(moving->goal.kind, GoalKind::go_outside);
    EXPECT_EQ(moving->target_room, Room::kitchen);
    EXPECT_EQ(moving->target_x, 0.9);
    EXPECT_EQ(moving->running, 0);
    lines = advance_until_not<Moving>(dog);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"You open the back door and Rex trots out into the yard."});
    EXPECT_TRUE(std::holds_alternative<InYard>(dog.activity));

    Pet busy = make_dog();
    busy.activity = Drinking{3};
    lines = let_in(busy);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is busy drinking.");

    Pet dying = make_dog();
    // A dying value of 10 refuses just as 100 does.
    dying.dying = 10;
    lines = let_in(dying);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is far too sick for that. He needs the vet right now: press V.");
}

TEST(LetIn, IndoorAndInAndOutCats) {
    Pet cat = make_cat();
    Lines lines = let_in(cat);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "Misty is an indoor cat, so she stays inside. (You can make her an in-and-out cat "
                "with \"Indoor or in-and-out cat\" in the Things to do list.)");
    EXPECT_TRUE(std::holds_alternative<Idle>(cat.activity));

    cat.outdoor = 1;
    // An in-and-out cat returns no line at first; it just starts moving with a go_outside goal.
    EXPECT_TRUE(let_in(cat).empty());
    const auto* moving = std::get_if<Moving>(&cat.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->goal.kind, GoalKind::go_outside);
}

// ---------------------------------------------------------------- the box

TEST(Box, ACatLovesAnEmptyBox) {
    Pet cat = make_cat();
    // Fun 30 rises to 70 and attention 97 ends at 100, with bond up by 1.
    cat.needs[static_cast<size_t>(Need::fun)] = 30;
    cat.needs[static_cast<size_t>(Need::attention)] = 97;
    const double bond = cat.bond;
    const Lines lines = play_with_box(cat, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You set an empty cardboard box on the floor. Misty hops right in, peeks over the "
                "edge, and won't come out. Best toy ever!",
                SoundId::purr, pet_pan(cat));
    EXPECT_DOUBLE_EQ(need_of(cat, Need::fun), 70);
    EXPECT_DOUBLE_EQ(need_of(cat, Need::attention), 100);
    EXPECT_DOUBLE_EQ(cat.bond, bond + 1);
    const auto* busy = std::get_if<Busy>(&cat.activity);
    ASSERT_NE(busy, nullptr);
    // The box keeps the cat Busy and sitting for 20 and sets a box event lasting the same 20.
    EXPECT_EQ(busy->time_left, 20);
    EXPECT_EQ(busy->pose, PetPose::sitting);
    EXPECT_EQ(cat.event.kind, EventKind::box);
    EXPECT_EQ(cat.event.left, 20);
}

TEST(Box, ADogSeesNoFunInItAndAToyRowPlays) {
    Pet dog = make_dog();
    // A full copy of the dog lets needs, bond and activity kind be compared afterwards.
    const Pet before = dog;
    Lines lines = play_with_box(dog, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You set an empty box on the floor. Rex sniffs it, then looks at you. Dogs don't "
                "see the fun in boxes.");
    EXPECT_EQ(dog.needs, before.needs);
    EXPECT_EQ(dog.bond, before.bond);
    EXPECT_EQ(dog.activity.index(), before.activity.index());

    Pet cat = make_cat();
    cat.x = 0.42;
    cat.toy_likes = {};
    // Passing a toy row index plays that toy instead of the box; row 0 with no toy likes gives the
    // crinkle ball toss.
    lines = play_with_box(cat, size_t{0});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You toss the crinkle ball. Misty chases it across the floor, crinkle crinkle, and "
              "bats it back.");
    EXPECT_TRUE(std::holds_alternative<Playing>(cat.activity));

    Pet eating = make_cat();
    eating.activity = Eating{3};
    lines = play_with_box(eating, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Misty is busy eating. Let her finish first.");
}

}  // namespace
}  // namespace tw
