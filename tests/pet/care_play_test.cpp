/*
 * Tests the care actions a player gives a pet: comforting, choosing and playing with toys,
 * grooming, bedtime, cleaning a mess and tricks on command. Each test builds a fresh pet, calls
 * one action, and checks the narration lines it returns. It also checks what changed on the pet:
 * activity, needs, bond, event and supplies. Actions that send the pet somewhere or start a timed
 * activity are followed by advance_until_not, so the lines and effects at arrival or at the end
 * are checked too.
 */
#include "pet/care_play.h"

#include <gtest/gtest.h>

#include "draws_fixture.h"
#include "pet/rooms.h"
#include "pet/store.h"
#include "pet/supply_lines.h"

namespace tw {
namespace {

using namespace tw::testing;

// Reads the attention need, the value most comfort and play cases measure.
double attention(const Pet& pet) {
    return need_of(pet, Need::attention);
}

// ---------------------------------------------------------------- comfort

struct ComfortCase {
    Species species;
    uint8_t kind;
    const char* text;
    SoundId sound;
    double gain;
};

// Attention starts at 10 in each case, so the expected value is 10 plus the gain column; a dog's
// snuggle (kind 3), for example, ends at 60. Whatever the kind, bond rises by exactly 1 and the
// pet is left BeingPetted with that kind and time_left 5.
TEST(Comfort, EachKindForADogAndACat) {
    const ComfortCase cases[] = {
        {Species::dog, 0, "You pet Rex. He leans into your hand.", SoundId::tags_jingle, 30},
        {Species::dog, 1, "Rex rolls over for a belly rub. His back leg kicks happily.",
         SoundId::panting, 40},
        {Species::dog, 2, "You scratch behind Rex's ears. He tilts his head and groans happily.",
         SoundId::happy_yip, 35},
        {Species::dog, 3, "Rex snuggles up against you and sighs happily.", SoundId::panting, 50},
        {Species::cat, 0, "You stroke Misty from head to tail. She arches her back and purrs.",
         SoundId::purr, 30},
        {Species::cat, 1, "Misty rolls over and lets you rub her belly, just this once, purring.",
         SoundId::purr, 30},
        {Species::cat, 2,
         "You scratch under Misty's chin and behind her ears. Her eyes close, and she purrs like "
         "a little motor.",
         SoundId::purr, 35},
        {Species::cat, 3, "Misty curls up in your lap, kneads a little, and settles down purring.",
         SoundId::purr, 45},
    };
    for (const ComfortCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.needs[static_cast<size_t>(Need::attention)] = 10;
        const double bond = pet.bond;
        const Lines lines = comfort_pet(pet, static_cast<ComfortKind>(c.kind));
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text, c.sound, pet_pan(pet));
        EXPECT_DOUBLE_EQ(attention(pet), 10 + c.gain);
        EXPECT_DOUBLE_EQ(pet.bond, bond + 1);
        const auto* petted = std::get_if<BeingPetted>(&pet.activity);
        ASSERT_NE(petted, nullptr);
        EXPECT_EQ(petted->kind, static_cast<ComfortKind>(c.kind));
        EXPECT_EQ(petted->time_left, 5);
    }
}

// On a walk the kind is ignored. Every call gives the same pat line with pan 0 even though x is
// 0.9, attention rises by 20 from 50 to 70, and the walk goes on.
TEST(Comfort, OnAWalkEveryKindIsAPatWithTheMiddlePan) {
    for (uint8_t kind = 0; kind < 4; ++kind) {
        Pet dog = make_dog();
        dog.x = 0.9;
        dog.activity = OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0};
        dog.needs[static_cast<size_t>(Need::attention)] = 50;
        const Lines lines = comfort_pet(dog, static_cast<ComfortKind>(kind));
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], "You stop and give Rex a pat. He wags his tail.",
                    SoundId::tags_jingle, 0);
        EXPECT_DOUBLE_EQ(attention(dog), 70);
        EXPECT_TRUE(std::holds_alternative<OnWalk>(dog.activity));
    }
}

// Comforting a sleeper keeps it Sleeping. The dog's cuddle here raises attention by 15, from 50 to
// 65, and the cat's line carries a purr panned to the cat.
TEST(Comfort, ASleepingPetStaysAsleep) {
    Pet dog = make_dog();
    dog.activity = Sleeping{};
    dog.needs[static_cast<size_t>(Need::attention)] = 50;
    Lines lines = comfort_pet(dog, ComfortKind::cuddle);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You gently pet Rex while he sleeps. His tail thumps on the bed.");
    EXPECT_TRUE(std::holds_alternative<Sleeping>(dog.activity));
    EXPECT_DOUBLE_EQ(attention(dog), 65);

    Pet cat = make_cat();
    cat.activity = Sleeping{};
    lines = comfort_pet(cat, ComfortKind::pet);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You gently stroke Misty while she sleeps. She purrs without even waking up.",
                SoundId::purr, pet_pan(cat));
    EXPECT_TRUE(std::holds_alternative<Sleeping>(cat.activity));
}

// A dying pet is still comforted: it gains 30 attention (10 to 40), stays Idle and gets a pointer
// to the vet. An eating pet gets only the busy line and keeps eating.
TEST(Comfort, ADyingPetAndABusyOne) {
    Pet dog = make_dog();
    dog.dying = 3000;
    dog.needs[static_cast<size_t>(Need::attention)] = 10;
    Lines lines = comfort_pet(dog, ComfortKind::pet);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You gently stroke Rex. He looks up at you and gives your hand a weak lick. He "
                "needs the vet now: press V.");
    EXPECT_DOUBLE_EQ(attention(dog), 40);
    EXPECT_TRUE(std::holds_alternative<Idle>(dog.activity));

    Pet eating = make_dog();
    eating.activity = Eating{5};
    lines = comfort_pet(eating, ComfortKind::belly_rub);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is busy eating. Let him finish first.");
    EXPECT_TRUE(std::holds_alternative<Eating>(eating.activity));
}

// Only a belly rub springs the cat's trap; the plain stroke leaves the event set. The trap adds 10
// fun (50 to 60), clears the event, and leaves the cat BeingPetted for 4 rather than the usual 5,
// without a second bond point.
TEST(Comfort, TheBellyTrapAnswersACatsBellyRubOnly) {
    Pet cat = make_cat();
    cat.event = {EventKind::belly_trap, 0, 30};
    cat.needs[static_cast<size_t>(Need::fun)] = 50;
    const double bond = cat.bond;
    // Any other comfort leaves the trap set.
    comfort_pet(cat, ComfortKind::pet);
    EXPECT_EQ(cat.event.kind, EventKind::belly_trap);

    // Puts the cat back to sitting after the first stroke, so the belly rub starts from an idle
    // pet.
    cat.activity = Idle{PetPose::sitting};
    const Lines lines = comfort_pet(cat, ComfortKind::belly_rub);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "It's a trap! Misty grabs your hand with all four paws and bunny-kicks it, then "
                "lets go and purrs like nothing happened.",
                SoundId::purr, pet_pan(cat));
    EXPECT_EQ(cat.event.kind, EventKind::none);
    EXPECT_DOUBLE_EQ(need_of(cat, Need::fun), 60);
    EXPECT_DOUBLE_EQ(cat.bond, bond + 1);  // from the first stroke only
    const auto* petted = std::get_if<BeingPetted>(&cat.activity);
    ASSERT_NE(petted, nullptr);
    EXPECT_EQ(petted->time_left, 4);
    EXPECT_EQ(petted->kind, ComfortKind::belly_rub);
}

// The dog's belly_rub event also ignores a plain pet. Answered with a belly rub, it adds a second
// line and lifts attention from 10 to 70, which is 20 above the 40 a plain belly rub gives in the
// comfort table.
TEST(Comfort, ADogsBellyRubEventWantsTheBellyRub) {
    Pet dog = make_dog();
    dog.event = {EventKind::belly_rub, 0, 30};
    dog.needs[static_cast<size_t>(Need::attention)] = 10;
    comfort_pet(dog, ComfortKind::pet);
    EXPECT_EQ(dog.event.kind, EventKind::belly_rub);

    dog.needs[static_cast<size_t>(Need::attention)] = 10;
    const Lines lines = comfort_pet(dog, ComfortKind::belly_rub);
    ASSERT_EQ(lines.size(), 2u);
    expect_line(lines[1], "Rex wiggles with joy. That's exactly what he wanted!");
    EXPECT_EQ(dog.event.kind, EventKind::none);
    EXPECT_DOUBLE_EQ(attention(dog), 70);
}

// Comfort goes through although the dog is Busy during the storm; any kind adds the calming line
// second and ends the event.
TEST(Comfort, AnyKindCalmsAThunderstorm) {
    for (uint8_t kind = 0; kind < 4; ++kind) {
        Pet dog = make_dog();
        dog.event = {EventKind::thunderstorm, 0, 120};
        dog.activity = Busy{120, PetPose::lying_down};
        const Lines lines = comfort_pet(dog, static_cast<ComfortKind>(kind));
        ASSERT_EQ(lines.size(), 2u);
        expect_line(lines[1],
                    "You hold Rex close and talk softly. He stops shaking. The thunder still "
                    "rumbles, but he feels safe with you.");
        EXPECT_EQ(dog.event.kind, EventKind::none);
    }
}

// ---------------------------------------------------------------- toys

TEST(Toys, ListInFavouriteOrderForTheSpeciesOnly) {
    // Toys sit at supply indices 0 to 4, and toy_likes is indexed by ToyKind, so likes go to kinds
    // 1 and 2 and to kind 9, a cat toy. The expected list drops the crinkle ball at index 1. It
    // puts the liked tennis balls and rope toy first in supply order and ends with the unliked
    // squeaky toy.
    Pet dog = make_dog();
    dog.supplies.toys = {{ToyKind::squeaky_toy, 100},
                         {ToyKind::crinkle_ball, 100},
                         {ToyKind::tennis_ball, 50},
                         {ToyKind::rope_toy, 90},
                         {ToyKind::tennis_ball, 20}};
    dog.toy_likes = {};
    dog.toy_likes[1] = 0.5;
    dog.toy_likes[2] = 0.5;
    dog.toy_likes[9] = 1;  // a cat toy: never on a dog's list
    EXPECT_EQ(toy_list(dog), (std::vector<size_t>{2, 3, 4, 0}));

    // The choices follow toy_list, each labelled by condition (50 used, 90 like new, 20 worn out).
    // A last row with no toy is added for the free cardboard box, and it is the only row when the
    // cat has no toys.
    const std::vector<ToyChoice> rows = toy_choices(dog);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].toy, 2u);
    EXPECT_EQ(rows[0].text, "Tennis ball (used)");
    EXPECT_EQ(rows[1].text, "Rope toy (like new)");
    EXPECT_EQ(rows[2].text, "Tennis ball (worn out)");
    EXPECT_EQ(rows[3].text, "Squeaky toy (like new)");
    EXPECT_FALSE(rows[4].toy.has_value());
    EXPECT_EQ(rows[4].text, "An empty cardboard box (free)");

    Pet cat = make_cat();
    cat.supplies.toys.clear();
    const std::vector<ToyChoice> box_only = toy_choices(cat);
    ASSERT_EQ(box_only.size(), 1u);
    EXPECT_EQ(box_only[0].text, "An empty cardboard box (free)");
}

// The cases show three bands: 80 and up reads like new, 35 to 79.9 used, and below 35 worn out.
// Catnip counts sprinkles as condition over 10 rounded up, with a floor of 1, so 100 gives 10, 11
// gives 2, and 10, 1 and 0 all give 1.
TEST(Toys, ConditionWords) {
    struct Case {
        uint64_t kind;
        double condition;
        const char* text;
    };
    const Case cases[] = {
        {0, 100, "Squeaky toy (like new)"},     {0, 80, "Squeaky toy (like new)"},
        {3, 79.9, "Rubber chew bone (used)"},   {5, 35, "Flying disc (used)"},
        {7, 34.9, "Feather wand (worn out)"},   {6, 0, "Laser pointer (worn out)"},
        {8, 100, "Catnip (10 sprinkles left)"}, {8, 11, "Catnip (2 sprinkles left)"},
        {8, 10, "Catnip (1 sprinkle left)"},    {8, 1, "Catnip (1 sprinkle left)"},
        {8, 0, "Catnip (1 sprinkle left)"},     {9, 50, "Crinkle ball (used)"},
    };
    Pet cat = make_cat();
    for (const Case& c : cases) {
        cat.supplies.toys = {{static_cast<ToyKind>(c.kind), c.condition}};
        EXPECT_EQ(item_condition(cat, 0), c.text);
    }
    // An index past the single toy yields an empty string.
    EXPECT_EQ(item_condition(cat, 1), "");
}

// ---------------------------------------------------------------- play

struct PlayCase {
    Species species;
    uint64_t kind;
    const char* text;
    SoundId sound;
};

// With x at 0.42 the pet is already at the play spot, so the toss line comes at once and the pet
// starts Playing with the toy at index 0. Dog toys carry no sound and so pan 0, while every cat
// toy purrs at the cat's pan.
TEST(Play, EachToyKindAtThePlayersSpot) {
    const PlayCase cases[] = {
        {Species::dog, 0, "You toss the squeaky toy. He pounces on it!", SoundId::none},
        {Species::dog, 1, "You toss the tennis ball. He pounces on it!", SoundId::none},
        {Species::dog, 2, "You toss the rope toy. He pounces on it!", SoundId::none},
        {Species::dog, 3, "You toss the rubber chew bone. He pounces on it!", SoundId::none},
        {Species::dog, 4, "You toss the plush duck. He pounces on it!", SoundId::none},
        {Species::dog, 5, "You toss the flying disc. He pounces on it!", SoundId::none},
        {Species::cat, 6,
         "You shine the laser pointer on the floor. Misty crouches, wiggles her back end, and "
         "pounces on the red dot again and again.",
         SoundId::purr},
        {Species::cat, 7,
         "You wave the feather wand through the air. Misty leaps up and bats at the feathers.",
         SoundId::purr},
        {Species::cat, 8,
         "You sprinkle some catnip on the floor. Misty sniffs it, rolls in it, and goes a little "
         "silly.",
         SoundId::purr},
        {Species::cat, 9,
         "You toss the crinkle ball. Misty chases it across the floor, crinkle crinkle, and bats "
         "it back.",
         SoundId::purr},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.x = 0.42;
        // With no likes the toss line stays plain; a strong like adds a favourite sentence, as the
        // next test shows.
        pet.toy_likes = {};
        pet.supplies.toys = {{static_cast<ToyKind>(c.kind), 100}};
        const Lines lines = play_with_pet(pet, size_t{0});
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text, c.sound, c.sound == SoundId::none ? 0 : pet_pan(pet));
        const auto* playing = std::get_if<Playing>(&pet.activity);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->with_toy, 1);
        EXPECT_EQ(playing->toy, 0u);
    }
}

// From the kitchen at 0.6 the call returns nothing yet and sets the dog running to the living room
// spot at 0.42. The toss line arrives only when the move ends. With a 0.9 like for kind 0, it adds
// the favourite sentence.
TEST(Play, TheGameStartsWhenThePetArrives) {
    Pet dog = make_dog();
    dog.room = Room::kitchen;
    dog.x = 0.6;
    dog.toy_likes = {};
    dog.toy_likes[0] = 0.9;
    EXPECT_TRUE(play_with_pet(dog, size_t{0}).empty());
    const auto* moving = std::get_if<Moving>(&dog.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->goal.kind, GoalKind::play_toy);
    EXPECT_EQ(moving->target_room, Room::living_room);
    EXPECT_EQ(moving->target_x, 0.42);
    EXPECT_EQ(moving->running, 1);

    const Lines lines = advance_until_not<Moving>(dog);
    ASSERT_EQ(texts(lines),
              std::vector<std::string>{"You toss the squeaky toy. He pounces on it, tail going "
                                       "like crazy. It's his favorite!"});
    EXPECT_TRUE(std::holds_alternative<Playing>(dog.activity));
}

// Index 5 matches no listed toy and gives a chase game with with_toy 0. With no toys and no
// choice, the cat gets the blanket game and a nudge to the store.
TEST(Play, WithoutAToyAndWithAToyPastTheList) {
    Pet dog = make_dog();
    dog.x = 0.42;
    Lines lines = play_with_pet(dog, size_t{5});
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You play a game of chase with Rex around the living room.");
    EXPECT_EQ(std::get<Playing>(dog.activity).with_toy, 0);

    Pet cat = make_cat();
    cat.x = 0.42;
    cat.supplies.toys.clear();
    lines = play_with_pet(cat, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0],
                "You wiggle your fingers under a blanket, and Misty pounces on them again and "
                "again. A toy from the pet store would make it even more fun.");
}

// These are the refusals. A pet already playing is turned away. A sleeper with energy 14 is woken,
// then found too tired and left Idle. A dying pet is sent to the vet.
TEST(Play, RefusalsAndTheToyThatWasBrought) {
    Pet dog = make_dog();
    dog.activity = Playing{0, 0, 10, 1};
    Lines lines = play_with_pet(dog, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You're already playing with Rex.");

    Pet tired = make_dog();
    tired.activity = Sleeping{};
    tired.needs[static_cast<size_t>(Need::energy)] = 14;
    lines = play_with_pet(tired, std::nullopt);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"Rex wakes up and yawns.",
                                                      "Rex is too tired to play right now."}));
    EXPECT_TRUE(std::holds_alternative<Idle>(tired.activity));

    Pet dying = make_cat();
    dying.dying = 100;
    lines = play_with_pet(dying, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Misty is far too sick for that. She needs the vet right now: press V.");

    Pet eager = make_dog();
    eager.x = 0.42;
    eager.toy_likes = {};
    // The brings_toy event is answered by playing with any toy, not only the kind it names. It
    // puts the extra-happy line first, clears the event, and takes attention from 50 to 65.
    eager.event = {EventKind::brings_toy, 1, 60};
    eager.needs[static_cast<size_t>(Need::attention)] = 50;
    eager.supplies.toys.push_back({ToyKind::tennis_ball, 100});
    lines = play_with_pet(eager, size_t{0});  // not the tennis ball it brought
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"Rex is extra happy you played right away!",
                                        "You toss the squeaky toy. He pounces on it!"}));
    EXPECT_EQ(eager.event.kind, EventKind::none);
    EXPECT_DOUBLE_EQ(attention(eager), 65);
}

TEST(Play, TheToyWearsWithEachGame) {
    struct Case {
        Species species;
        uint64_t kind;
        double before;
        std::vector<std::string> ending;
        bool kept;
    };
    const Case cases[] = {
        {Species::dog, 0, 100, {"Rex flops down, panting happily. What a good game!"}, true},
        {Species::dog,
         4,
         40,
         {"Rex flops down, panting happily. What a good game!",
          "The plush duck is getting pretty worn out."},
         true},
        {Species::dog,
         0,
         3,
         {"Rex flops down, panting happily. What a good game!",
          "Rex has chewed the squeaky toy to pieces! You throw it away. You can buy another at "
          "the pet store (U)."},
         false},
        {Species::cat,
         8,
         100,
         {"Misty stretches out on the floor, purring. What a good game!"},
         true},
        {Species::cat,
         8,
         10,
         {"Misty stretches out on the floor, purring. What a good game!",
          "That was the last of the catnip. The pet store has more (U)."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending.back());
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.x = 0.42;
        pet.toy_likes = {};
        pet.supplies.toys = {{static_cast<ToyKind>(c.kind), c.before}};
        play_with_pet(pet, size_t{0});
        ASSERT_TRUE(std::holds_alternative<Playing>(pet.activity));
        EXPECT_EQ(texts(advance_until_not<Playing>(pet)), c.ending);
        ASSERT_EQ(pet.supplies.toys.size(), c.kept ? 1u : 0u);
        // A removed toy has no condition left to measure.
        if (!c.kept) continue;
        const double worn = c.before - pet.supplies.toys[0].condition;
        const double wear = toy_look(static_cast<ToyKind>(c.kind)).wear;
        if (c.kind == 8) {
            EXPECT_EQ(worn, 10);
        } else {
            EXPECT_GE(worn, 0.7 * wear - 1e-6);
            EXPECT_LE(worn, 1.3 * wear + 1e-6);
        }
    }
}

// ---------------------------------------------------------------- grooming

struct GroomCase {
    Pet pet;
    uint8_t kind;
    const char* text;
    SoundId sound;
    double seconds;
};

// Builds the hairless cat the brushing and bath cases rely on; the mixed cat further down uses the
// same arguments with the fifth one set to true.
Pet sphynx() {
    return new_pet(Species::cat, "Nut", Sex::boy, 7, false, 0, "", 1, 5);
}

// Each case is copied so groom can change its pet. Length depends only on kind: brush 10, nails 8
// and bath 12, for dogs, cats and the Sphynx alike. Baths make no sound and so pan 0.
TEST(Grooming, EachKindForADogACatAndASphynx) {
    const GroomCase cases[] = {
        {make_dog(), 0, "You get out the brush and start brushing Rex's coat. He leans into it.",
         SoundId::tags_jingle, 10},
        {make_dog(), 1, "You get out the nail clippers. Rex lies down and gives you his paw.",
         SoundId::tags_jingle, 8},
        {make_dog(), 2, "You run a warm bath and lift Rex in. You lather him up with dog shampoo.",
         SoundId::none, 12},
        {make_cat(), 0,
         "You get out the brush and start brushing Misty. She purrs and pushes her cheek "
         "against it.",
         SoundId::tags_jingle, 10},
        {make_cat(), 1,
         "You get out the cat nail clippers and gently press Misty's paw so the claws come out.",
         SoundId::tags_jingle, 8},
        {make_cat(), 2,
         "You run a little warm water in the sink and lower Misty in. She is not happy about "
         "this at all, and tells you so.",
         SoundId::none, 12},
        {sphynx(), 2,
         "You run a warm bath in the sink and lower Nut in. He doesn't mind; the warm water "
         "feels nice on his bare skin.",
         SoundId::none, 12},
    };
    for (GroomCase c : cases) {
        SCOPED_TRACE(c.text);
        const Lines lines = groom(c.pet, static_cast<GroomKind>(c.kind));
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text, c.sound, c.sound == SoundId::none ? 0 : pet_pan(c.pet));
        const auto* grooming = std::get_if<Grooming>(&c.pet.activity);
        ASSERT_NE(grooming, nullptr);
        EXPECT_EQ(grooming->kind, static_cast<GroomKind>(c.kind));
        EXPECT_EQ(grooming->time_left, c.seconds);
    }
}

// The groom kind indexes the grooming array, so finishing one kind raises only that entry, from 30
// to 100.
TEST(Grooming, TheValueIsRestoredWhenItEnds) {
    for (uint8_t kind = 0; kind < 3; ++kind) {
        Pet dog = make_dog();
        dog.grooming = {30, 30, 30};
        groom(dog, static_cast<GroomKind>(kind));
        advance_until_not<Grooming>(dog);
        EXPECT_EQ(dog.grooming[kind], 100);
        for (uint8_t other = 0; other < 3; ++other) {
            if (other != kind) {
                EXPECT_EQ(dog.grooming[other], 30);
            }
        }
    }
}

// Brushing the hairless cat wakes it, then refuses with a bath hint and leaves it Idle; the same
// cat with the mix flag set is brushed.
TEST(Grooming, ASphynxHasNoFurToBrushButIsWokenFirst) {
    Pet cat = sphynx();
    cat.activity = Sleeping{};
    const Lines lines = groom(cat, GroomKind::brush);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Nut wakes up and yawns.",
                  "Nut is a Sphynx, with no fur to brush. A bath now and then keeps his skin "
                  "nice."}));
    EXPECT_TRUE(std::holds_alternative<Idle>(cat.activity));
    // A Sphynx mixed with a coated breed has fur after all.
    Pet mix = new_pet(Species::cat, "Nut", Sex::boy, 7, true, 0, "", 1, 5);
    groom(mix, GroomKind::brush);
    EXPECT_TRUE(std::holds_alternative<Grooming>(mix.activity));
}

// Grooming is refused while already grooming and while dying, and the dying dog stays Idle.
TEST(Grooming, RefusalsAndTheSmellyRoll) {
    Pet dog = make_dog();
    dog.activity = Grooming{3, GroomKind::nails};
    Lines lines = groom(dog, GroomKind::bath);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is in the middle of being groomed.");

    Pet dying = make_dog();
    dying.dying = 100;
    lines = groom(dying, GroomKind::brush);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex is far too sick for that. He needs the vet right now: press V.");
    EXPECT_TRUE(std::holds_alternative<Idle>(dying.activity));

    Pet smelly = make_dog();
    // A smelly_roll event survives a brush and is cleared only by a bath, which still runs its
    // full 12.
    smelly.event = {EventKind::smelly_roll, 0, 100};
    groom(smelly, GroomKind::brush);
    EXPECT_EQ(smelly.event.kind, EventKind::smelly_roll);
    // Ends the brushing so the bath is not refused as a second grooming.
    smelly.activity = Idle{PetPose::sitting};
    groom(smelly, GroomKind::bath);
    EXPECT_EQ(smelly.event.kind, EventKind::none);
    EXPECT_EQ(std::get<Grooming>(smelly.activity).time_left, 12);
}

// ---------------------------------------------------------------- bedtime

TEST(Bedtime, ASleepyPetGoesToBed) {
    // Energy 70 is low enough for bed, while 70.5 is not, as the next test shows. The dog walks,
    // not runs, to its bed at 0.3 in the bedroom and is Sleeping there once the move ends; the cat
    // heads for 0.62 instead.
    Pet dog = make_dog();
    dog.needs[static_cast<size_t>(Need::energy)] = 70;
    Lines lines = go_to_sleep(dog);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex heads to his bed for some sleep.");
    auto* moving = std::get_if<Moving>(&dog.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->goal.kind, GoalKind::sleep);
    EXPECT_EQ(moving->target_room, Room::bedroom);
    EXPECT_EQ(moving->target_x, 0.3);
    EXPECT_EQ(moving->running, 0);
    advance_until_not<Moving>(dog);
    EXPECT_TRUE(std::holds_alternative<Sleeping>(dog.activity));
    EXPECT_EQ(dog.room, Room::bedroom);

    Pet cat = make_cat();
    cat.needs[static_cast<size_t>(Need::energy)] = 20;
    lines = go_to_sleep(cat);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Misty hops up on your bed and curls up for a nap.");
    moving = std::get_if<Moving>(&cat.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->target_x, 0.62);
}

// Each refusal returns one line and leaves the activity on the same variant it had.
TEST(Bedtime, NotSleepyAsleepDyingOrBusy) {
    struct Case {
        const char* name;
        double energy;
        ActivityState activity;
        bool dying;
        const char* text;
    };
    const Case cases[] = {
        {"not sleepy", 70.5, Idle{PetPose::sitting}, false, "Rex isn't sleepy right now."},
        {"asleep", 10, Sleeping{}, false, "Rex is already asleep."},
        {"dying", 10, Idle{PetPose::lying_down}, true,
         "Rex is lying very still. He needs the vet right now: press V."},
        {"drinking", 10, Drinking{3}, false, "Rex is busy drinking."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pet dog = make_dog();
        dog.needs[static_cast<size_t>(Need::energy)] = c.energy;
        dog.activity = c.activity;
        if (c.dying) dog.dying = 100;
        const Lines lines = go_to_sleep(dog);
        ASSERT_EQ(lines.size(), 1u);
        expect_line(lines[0], c.text);
        EXPECT_EQ(dog.activity.index(), c.activity.index());
    }
}

// ---------------------------------------------------------------- clean-up

TEST(CleanUp, WithAndWithoutAMess) {
    // Clean-up works even mid-walk and resets mess_room to no_room, so a second call finds
    // nothing.
    Pet dog = make_dog();
    dog.mess_room = static_cast<uint8_t>(Room::kitchen);
    dog.mess_x = 0.5;
    dog.activity = OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0};  // no busy check
    Lines lines = clean_up_mess(dog);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You clean up the mess in the kitchen. All better.");
    EXPECT_EQ(dog.mess_room, no_room);

    lines = clean_up_mess(dog);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "There's nothing to clean up.");
    EXPECT_EQ(dog.mess_room, no_room);
}

// ---------------------------------------------------------------- tricks

TEST(TrickOnCommand, AKnownTrick) {
    // A skill of 60 counts as known, so the dog is called over at a run to the play spot at 0.42
    // with a do_trick goal. The sleeping cat is woken first, and its shake is spoken as a high
    // five.
    Pet dog = make_dog();
    dog.x = 0.8;
    dog.skills[static_cast<size_t>(Trick::sit)] = 60;
    Lines lines = do_trick(dog, Trick::sit);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "You call Rex over and say \"Sit!\"");
    const auto* moving = std::get_if<Moving>(&dog.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->goal.kind, GoalKind::do_trick);
    EXPECT_EQ(moving->goal.trick, Trick::sit);
    EXPECT_EQ(moving->target_x, 0.42);
    EXPECT_EQ(moving->running, 1);

    Pet cat = make_cat();
    cat.activity = Sleeping{};
    cat.skills[static_cast<size_t>(Trick::shake)] = 75;
    lines = do_trick(cat, Trick::shake);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"Misty wakes up and yawns.",
                                        "You call Misty over and say \"High five!\""}));
}

// A skill of 59.9 falls just short of knowing the trick. For a cat, roll_over is named "jump up".
// Fetch gets the species refusal even while the cat is eating, but sit, a trick a cat can learn,
// gets the busy line.
TEST(TrickOnCommand, UnknownAndUnlearnableTricks) {
    Pet dog = make_dog();
    dog.skills[static_cast<size_t>(Trick::roll_over)] = 59.9;
    Lines lines = do_trick(dog, Trick::roll_over);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Rex doesn't know \"roll over\" yet. Press R to train.");
    EXPECT_TRUE(std::holds_alternative<Idle>(dog.activity));

    Pet cat = make_cat();  // a Domestic Shorthair can't learn fetch
    lines = do_trick(cat, Trick::roll_over);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Misty doesn't know \"jump up\" yet. Press R to train.");

    cat.activity = Eating{5};  // the species' answer comes before any busy check
    lines = do_trick(cat, Trick::fetch);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "That isn't a trick a cat can learn.");

    lines = do_trick(cat, Trick::sit);
    ASSERT_EQ(lines.size(), 1u);
    expect_line(lines[0], "Misty is busy eating. Let her finish first.");
}

}  // namespace
}  // namespace tw
