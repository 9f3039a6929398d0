/*
 * Drives run_dog_event on fresh dogs from make_dog and checks each event's first line, its event
 * record, where it sends the dog and which needs it changes. The answer side is tested too:
 * prompts, labels and respond_to_event results for events that wait for an answer, and
 * mischief_answer driven by a custom row. The local start helper wraps the starter and returns its
 * lines, while the pet is changed in place. Random amounts are predicted by replaying the pet's
 * seed on a copy. Routing is checked both ways: a cat kind started on a dog goes to the cat
 * starter, and codes outside the event table do nothing.
 */
#include "pet/events/answers.h"
#include "pet/events/dog_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../sim_fixture.h"
#include "base/random.h"
#include "pet/rooms.h"
#include "pet/store.h"

namespace tw {
namespace {

using namespace tw::testing;

// Pans of the fixed places, worked out in float.
constexpr float front_window = 0.679999948f;  // x 0.84
// Each pan with an x noted equals 2·x − 1 for that x in float, and all are compared exactly.
constexpr float couch = -0.24000001f;         // x 0.38
// No x is noted here. The value matches the cat tests' kitchen-left pan, whose x is 0.15.
constexpr float kitchen_trash = -0.699999988f;
constexpr float by_the_table = 0.200000048f;  // x 0.6
constexpr float fence = 0.799999952f;         // x 0.9
// The pan of any line said where Rex stands when he is first made.
constexpr float rex_pan = -0.160000026f;      // Rex stands at x 0.42

// Runs one dog event starter and returns its lines. The pet is changed in place and inspected
// afterwards.
Lines start(Pet& pet, EventKind kind, uint64_t arg = 0) {
    Lines lines;
    run_dog_event(pet, kind, arg, lines);
    return lines;
}

// left is the event's remaining time. Movement, pose and need changes are checked in separate
// tests.
struct DogCase {
    EventKind kind;
    const char* text;
    SoundId sound;
    float pan;
    double left;
};

TEST(DogEvents, EachStartsWithItsLineSoundPanAndTime) {
    const DogCase cases[] = {
        {EventKind::mailman,
         "The mailman comes up the walk. Rex races to the front window, barking like crazy! A "
         "bit of mail drops through the slot.",
         SoundId::bark, front_window, 40},
        {EventKind::brings_toy,
         "Rex trots over with his squeaky toy and drops it at your feet, tail wagging. Play now "
         "(P) and he will be extra happy.",
         SoundId::tags_jingle, rex_pan, 60},
        {EventKind::leans_and_sighs,
         "Rex comes over, leans against your legs, and lets out a big, happy sigh.",
         SoundId::panting, rex_pan, 15},
        {EventKind::belly_rub,
         "Rex flops over on his back by your feet and looks up at you. He wants a belly rub!",
         SoundId::tags_jingle, rex_pan, 45},
        {EventKind::snoring, "Rex is snoring loudly in his sleep.", SoundId::none, 0, 20},
        {EventKind::dreaming,
         "Rex is dreaming: little muffled woofs, and his paws twitch like he is running.",
         SoundId::happy_yip, rex_pan, 15},
        {EventKind::tail_chase, "Rex spots his own tail and spins around and around, chasing it!",
         SoundId::happy_yip, rex_pan, 6},
        {EventKind::shoe,
         "Rex found one of your shoes and is chewing on it! At the top of the Things to do list: "
         "Scold Rex, or Give Rex a toy instead.",
         SoundId::squeaky_toy, rex_pan, 90},
        {EventKind::trash_can,
         "Crash! Rex tipped over the kitchen trash can and is nosing through it. At the top of "
         "the Things to do list: Scold Rex, or Give Rex a toy instead.",
         SoundId::sniff, kitchen_trash, 90},
        {EventKind::sock,
         "Rex runs past with one of your socks in his mouth, play-bowing and waiting for you to "
         "chase him! At the top of the Things to do list: Take the sock back, or Chase Rex for "
         "the sock.",
         SoundId::happy_yip, rex_pan, 90},
        {EventKind::digging,
         "Rex is digging a hole in the yard, dirt flying everywhere! At the top of the Things to "
         "do list: Scold Rex, or Give Rex a toy instead.",
         SoundId::scratch_door, rex_pan, 90},
        {EventKind::begging,
         "It's your dinner time, and Rex sits by the table with big, begging eyes. At the top of "
         "the Things to do list: Tell Rex no, or Sneak Rex a bite.",
         SoundId::whine, by_the_table, 90},
        {EventKind::squirrel,
         "A squirrel runs along the fence! Rex barks and races after it, but it's gone up the "
         "tree.",
         SoundId::bark, fence, 15},
        {EventKind::cat_outside, "Rex spots a cat outside the front window and barks at it!",
         SoundId::bark, front_window, 20},
        {EventKind::thunderstorm,
         "Thunder rumbles outside, and rain pounds on the roof. Rex is scared and hides under the "
         "kitchen table, shaking. Pet or cuddle him to comfort him.",
         SoundId::whine, rex_pan, 90},
        {EventKind::smelly_roll,
         "Rex finds something smelly in the yard and rolls around in it. Phew! He needs a bath "
         "(Give Rex a bath, in the Things to do list).",
         SoundId::sniff, rex_pan, 30},
    };
    // Each row starts a fresh dog with arg 7 and expects exactly one line, never urgent.
    for (const DogCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Pet rex = make_dog();
        const Lines lines = start(rex, c.kind, 7);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, c.sound);
        EXPECT_EQ(lines[0].pan, c.pan);
        EXPECT_FALSE(lines[0].urgent);
        EXPECT_EQ(rex.event.kind, c.kind);
        EXPECT_EQ(rex.event.left, c.left);
        // Only the brought toy gives the argument a meaning: its toy kind.
        EXPECT_EQ(rex.event.arg, c.kind == EventKind::brings_toy ? 0u : 7u);
    }
}

TEST(DogEvents, WhereTheyTakeTheDogAndWhatTheyChange) {
    Pet rex = make_dog();
    rex.needs = {50, 50, 50, 50, 50, 50, 50};
    // The mailman sends him running to the front window at x 0.84 to stand there, and adds 3 fun.
    start(rex, EventKind::mailman);
    auto* moving = std::get_if<Moving>(&rex.activity);
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->target_x, 0.84);
    EXPECT_EQ(moving->target_room, Room::living_room);
    EXPECT_EQ(moving->running, 1);
    EXPECT_EQ(moving->goal.kind, GoalKind::pose);
    EXPECT_EQ(moving->goal.pose, PetPose::standing);
    EXPECT_EQ(need_of(rex, Need::fun), 53);

    rex = make_dog();
    rex.needs[2] = 50;
    // tail_chase keeps him where he is, Busy and playing for 6 seconds, and adds 5 fun.
    start(rex, EventKind::tail_chase);
    EXPECT_EQ(need_of(rex, Need::fun), 55);
    auto* busy = std::get_if<Busy>(&rex.activity);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->time_left, 6);
    EXPECT_EQ(busy->pose, PetPose::playing);

    rex = make_dog();
    // The thunderstorm walks him to the kitchen, x 0.6, where he will lie down under the table.
    start(rex, EventKind::thunderstorm);
    moving = std::get_if<Moving>(&rex.activity);
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->target_room, Room::kitchen);
    EXPECT_EQ(moving->target_x, 0.6);
    EXPECT_EQ(moving->goal.pose, PetPose::lying_down);

    rex = make_dog();
    rex.needs[6] = 50;
    // The same dog gets both events. leans_and_sighs adds 10 attention. belly_rub then sets
    // idle_timer to 60 from the preset 5, so the timer is replaced, not raised by 60.
    rex.idle_timer = 5;
    start(rex, EventKind::leans_and_sighs);
    EXPECT_EQ(need_of(rex, Need::attention), 60);
    start(rex, EventKind::belly_rub);
    EXPECT_EQ(rex.idle_timer, 60);
}

TEST(DogEvents, TheShoeBringsOutAHiddenChewingHabit) {
    Pet rex = make_dog();
    rex.issues.push_back(Issue{0.5, 0, IssueKind::chews, 0});
    // The shoe reveals a hidden chewing habit and queues one pending line about it. He lies down,
    // Busy for 90 seconds, the event's whole length.
    start(rex, EventKind::shoe);
    EXPECT_EQ(rex.issues[0].revealed, 1);
    ASSERT_EQ(rex.pending_lines.size(), 1u);
    auto* busy = std::get_if<Busy>(&rex.activity);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->time_left, 90);
    EXPECT_EQ(busy->pose, PetPose::lying_down);
}

TEST(DogEvents, LooseChangePaysTheVetDebtFirstButNamesTheWholeAmount) {
    Pet rex = make_dog();
    rex.seed = 1000;  // finds $3
    // The amount found is 1 plus random_below over 3, so $1 to $3, and the assert guards the seed
    // choice. After the call the pet's seed must equal the copy, which has made exactly that one
    // draw.
    uint64_t seed = rex.seed;
    ASSERT_EQ(1 + random_below(seed, 3), 3u);
    // With $10 and a $2 debt, the $3 clears the debt and adds only $1, for 11 in all, yet the line
    // names the whole $3.
    rex.supplies.money = 10;
    rex.supplies.debt = 2;
    const Lines lines = start(rex, EventKind::loose_change);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Rex sniffs under the couch and noses out some loose change! You find $3.");
    EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
    EXPECT_EQ(lines[0].pan, couch);
    EXPECT_EQ(rex.supplies.debt, 0);
    EXPECT_EQ(rex.supplies.money, 11);
    EXPECT_EQ(rex.seed, seed);
    EXPECT_EQ(rex.event.left, 20);
}

TEST(DogEvents, TheNeighboursDogBarksFromTheFarSideOfTheRoom) {
    // Positions on each side of 0.5 and at it. Below 0.5 the bark sits at pan 0.95, and from 0.5
    // up at −0.95, the far side from Rex.
    for (const double x : {0.3, 0.5, 0.8}) {
        Pet rex = make_dog();
        rex.x = x;
        const Lines lines = start(rex, EventKind::neighbor_dog);
        ASSERT_EQ(lines.size(), 2u);
        // The first line is sound only, with empty text. The spoken line that follows is panned
        // from Rex's own place.
        EXPECT_EQ(lines[0].text, "");
        EXPECT_EQ(lines[0].sound, SoundId::bark);
        EXPECT_EQ(lines[0].pan, x < 0.5 ? 0.95f : -0.95f);
        EXPECT_EQ(lines[1].text,
                  "A neighbor's dog barks down the street. Rex perks up his ears and answers "
                  "with a woof!");
        EXPECT_EQ(lines[1].pan, place_pan(x));
        EXPECT_EQ(rex.event.left, 10);
    }
}

TEST(DogEvents, YardEventsChangeOnlyADogThatIsInTheYard) {
    Pet rex = make_dog();
    rex.room = Room::back_yard;
    // The squirrel lowers next_in from 10 to 6 and aims him at x 0.85, leaving his standing pose.
    rex.activity = InYard{10, 2, 0.3, PetPose::standing, 0};
    start(rex, EventKind::squirrel);
    auto yard = std::get<InYard>(rex.activity);
    EXPECT_EQ(yard.next_in, 6);
    EXPECT_EQ(yard.target_x, 0.85);
    EXPECT_EQ(yard.pose, PetPose::standing);
    start(rex, EventKind::digging);
    yard = std::get<InYard>(rex.activity);
    EXPECT_EQ(yard.next_in, 90);
    EXPECT_EQ(yard.pose, PetPose::sniffing);
    start(rex, EventKind::squirrel);
    EXPECT_EQ(std::get<InYard>(rex.activity).next_in, 90);  // the larger stays
    // smelly_roll sets next_in to 6 even from 90 and puts him on his back.
    start(rex, EventKind::smelly_roll);
    yard = std::get<InYard>(rex.activity);
    EXPECT_EQ(yard.next_in, 6);
    EXPECT_EQ(yard.pose, PetPose::on_back);

    // Indoors the same events leave what the dog does alone.
    Pet inside = make_dog();
    inside.activity = Idle{PetPose::sitting};
    // Outside the yard these events still become the current event but leave an idle, sitting dog
    // as he was.
    for (const EventKind kind : {EventKind::digging, EventKind::squirrel, EventKind::smelly_roll}) {
        start(inside, kind);
        ASSERT_TRUE(std::holds_alternative<Idle>(inside.activity));
        EXPECT_EQ(std::get<Idle>(inside.activity).pose, PetPose::sitting);
        EXPECT_EQ(inside.event.kind, kind);
    }
}

TEST(DogEvents, ASmellyRollCountsAsTheBathWarning) {
    Pet rex = make_dog();
    // From 60 the smelly roll drops grooming[2] to 10, sets its warning count to 3 and its nag
    // timer to 7200 seconds. From 4 it stays at 4, so the roll never raises the value.
    rex.grooming[2] = 60;
    start(rex, EventKind::smelly_roll);
    EXPECT_EQ(rex.grooming[2], 10);
    EXPECT_EQ(rex.groom_warned[2], 3u);
    EXPECT_EQ(rex.nag_in.grooming[2], 7200);
    rex.grooming[2] = 4;
    start(rex, EventKind::smelly_roll);
    EXPECT_EQ(rex.grooming[2], 4);
}

TEST(DogEvents, NoToyNoBroughtToy) {
    Pet rex = make_dog();
    rex.supplies.toys = {Toy{ToyKind::crinkle_ball, 100}};  // a cat's crinkle ball only
    // With only a cat toy he has nothing to bring. The starter returns no lines and leaves the
    // running mailman event and its 12 seconds untouched.
    rex.event = PetEvent{EventKind::mailman, 0, 12};
    const Lines lines = start(rex, EventKind::brings_toy);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(rex.event.kind, EventKind::mailman);
    EXPECT_EQ(rex.event.left, 12);
}

TEST(DogEvents, KindsOutsideTheTableStartNothing) {
    for (const int32_t code : {-1, -7, event_kind_count, 1000}) {
        Pet rex = make_dog();
        // The seed is recorded to show that out-of-range codes make no random draw.
        const uint64_t seed = rex.seed;
        const Lines lines = start(rex, static_cast<EventKind>(code));
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(rex.event.kind, EventKind::none);
        EXPECT_EQ(rex.seed, seed);
    }
}

TEST(DogEvents, ACatKindGoesToTheCatStarter) {
    Pet rex = make_dog();
    // belly_trap is a cat kind. Started on a dog it goes to the cat starter, which words the line
    // for him.
    const Lines lines = start(rex, EventKind::belly_trap);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Rex flops over and shows you his fuzzy belly. So tempting...");
    EXPECT_EQ(rex.event.kind, EventKind::belly_trap);
}

// ---------------------------------------------------------------- toys

TEST(FavouriteToy, BestLikedOfTheSpeciesToysEarlierOnATie) {
    Pet rex = make_dog();
    rex.toy_likes = {};
    rex.toy_likes[1] = 0.5;
    rex.toy_likes[2] = 0.5;
    // Two entries tie at 0.5. Index 9 is liked most but is a cat toy, so it does not count for a
    // dog.
    rex.toy_likes[9] = 0.9;  // a cat toy: not for Rex
    rex.supplies.toys = {Toy{ToyKind::squeaky_toy, 100}, Toy{ToyKind::crinkle_ball, 100},
                         Toy{ToyKind::rope_toy, 100}, Toy{ToyKind::tennis_ball, 100}};
    EXPECT_EQ(favourite_toy(rex), 2u);
    EXPECT_TRUE(compare_toy_preference(rex, 2, 0));
    EXPECT_FALSE(compare_toy_preference(rex, 2, 3));
    // With only a cat toy nothing qualifies, and nullopt comes back.
    rex.supplies.toys = {Toy{ToyKind::crinkle_ball, 100}};
    EXPECT_EQ(favourite_toy(rex), std::nullopt);
}

// ---------------------------------------------------------------- answers

TEST(EventAnswers, LabelsAndPrompt) {
    const Pet rex = make_dog();
    // Labels come as a pair: first the firm answer, then the indulgent one. The prompt's opening
    // wording depends on where the answer rows sit.
    EXPECT_EQ(event_responses(rex, EventKind::sock).first, "Take the sock back");
    EXPECT_EQ(event_responses(rex, EventKind::sock).second, "Chase Rex for the sock");
    EXPECT_EQ(event_responses(rex, EventKind::begging).first, "Tell Rex no");
    EXPECT_EQ(event_responses(rex, EventKind::begging).second, "Sneak Rex a bite");
    for (const EventKind kind : {EventKind::shoe, EventKind::trash_can, EventKind::digging}) {
        EXPECT_EQ(event_prompt(rex, kind, AnswerRows::at_top),
                  "At the top of the Things to do list: Scold Rex, or Give Rex a toy instead.");
        EXPECT_EQ(event_prompt(rex, kind, AnswerRows::after_vet_visit),
                  "Just after the vet visit in the Things to do list: Scold Rex, or Give Rex a "
                  "toy instead.");
    }
}

// Every event started says where its answers are when its row has answers,
// in its first spoken line and once, and says nothing of them otherwise.
TEST(EventAnswers, AnEventIsPromptedFromItsOwnRowOnly) {
    const std::string prompt_start = "At the top of the Things to do list:";
    // Walks every kind in the table on a dog that owns a squeaky toy, so brings_toy can start as
    // well.
    for (int k = 0; k < event_kind_count; ++k) {
        const auto kind = static_cast<EventKind>(k);
        SCOPED_TRACE(k);
        Pet rex = make_dog();
        rex.supplies.toys = {Toy{ToyKind::squeaky_toy, 100}};
        const Lines lines = start(rex, kind);
        size_t prompts = 0;
        for (const NarrationLine& line : lines)
            if (line.text.find(prompt_start) != std::string::npos) ++prompts;
        // Kinds that don't wait for an answer must have an empty prompt, and no line may carry
        // prompt text.
        if (!event_waits_for_answer(kind)) {
            EXPECT_EQ(event_prompt(rex, kind, AnswerRows::at_top), "");
            EXPECT_EQ(prompts, 0u);
            continue;
        }
        EXPECT_EQ(prompts, 1u);
        // The prompt must end the first line that has text. Sound-only lines with empty text, such
        // as the neighbor dog's bark, are skipped.
        const auto spoken = std::find_if(lines.begin(), lines.end(),
                                         [](const NarrationLine& line) { return !line.text.empty(); });
        ASSERT_NE(spoken, lines.end());
        EXPECT_TRUE(spoken->text.ends_with(" " + event_prompt(rex, kind, AnswerRows::at_top)))
            << spoken->text;
    }
}

// manners is the gain over the starting 0.5. chews is the severity left on a chewing issue that
// starts at 0.5. fun, attention and food are the needs after answering, each from 50.
struct AnswerCase {
    EventKind kind;
    uint8_t choice;
    bool has_toy;
    const char* text;
    SoundId sound;
    double manners;  // gained
    double chews;    // severity left of 0.5
    double fun, attention, food;
};

TEST(EventAnswers, EachAnswerOfEachMischief) {
    const AnswerCase cases[] = {
        {EventKind::sock, 0, true, "You take your sock back. Rex looks a little disappointed.",
         SoundId::none, 0.05, 0.5, 50, 50, 50},
        {EventKind::sock, 1, true,
         "You chase Rex all around the house! He finally drops the sock, tail wagging like "
         "crazy.",
         SoundId::pawsteps, 0, 0.5, 75, 60, 50},
        {EventKind::begging, 0, true, "You tell Rex no. He sighs and lies down under the table.",
         SoundId::none, 0.05, 0.5, 50, 50, 50},
        {EventKind::begging, 1, true,
         "You sneak Rex a bite of your dinner. He gobbles it up and begs for more!",
         SoundId::eating, 0, 0.5, 50, 60, 53},
        {EventKind::shoe, 0, true, "You say \"No!\" and take the shoe away. Rex drops his ears.",
         SoundId::none, 0.03, 0.44, 50, 50, 50},
        {EventKind::shoe, 1, true,
         "You trade the shoe for his squeaky toy. Rex happily chews on that instead. That "
         "teaches him what's OK.",
         SoundId::squeaky_toy, 0.08, 0.38, 60, 50, 50},
        {EventKind::shoe, 1, false,
         "You don't have a toy to give. You say \"No!\" and take the shoe away. Rex drops his "
         "ears.",
         SoundId::none, 0.03, 0.44, 50, 50, 50},
        {EventKind::trash_can, 0, true, "You say \"No!\" and clean up the trash. Rex slinks away.",
         SoundId::none, 0.03, 0.5, 50, 50, 50},
        {EventKind::trash_can, 1, true,
         "You trade the trash for his squeaky toy. Rex happily chews on that instead. That "
         "teaches him what's OK. You clean up the trash.",
         SoundId::squeaky_toy, 0.08, 0.45, 60, 50, 50},
        {EventKind::digging, 0, true, "You call Rex away from the hole and fill it back in.",
         SoundId::none, 0.03, 0.5, 50, 50, 50},
        {EventKind::digging, 1, true,
         "You trade digging for his squeaky toy. Rex happily chews on that instead. That "
         "teaches him what's OK. You fill the hole back in.",
         SoundId::squeaky_toy, 0.08, 0.45, 60, 50, 50},
        {EventKind::digging, 1, false,
         "You don't have a toy to give. You call Rex away from the hole and fill it back in.",
         SoundId::none, 0.03, 0.5, 50, 50, 50},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet rex = make_dog();
        rex.needs = {50, 50, 50, 50, 50, 50, 50};
        rex.manners = 0.5;
        // Only the shoe answers and the toy answers for trash and digging lower chewing. The shoe
        // cuts it by 0.06 when scolded and 0.12 when traded, and trash and digging cut it by 0.05
        // when traded.
        rex.issues.push_back(Issue{0.5, 0, IssueKind::chews, 1});
        // Without a toy, the toy answer becomes the scold with a lead-in sentence, and it takes
        // the scold's amounts.
        if (!c.has_toy) rex.supplies.toys.clear();
        rex.event = PetEvent{c.kind, 0, 40};
        const double weight = rex.extra_weight;
        const Lines lines = respond_to_event(rex, c.choice);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, c.sound);
        // Lines with a sound pan from Rex, and silent ones sit at pan 0.
        EXPECT_EQ(lines[0].pan, c.sound == SoundId::none ? 0 : rex_pan);
        EXPECT_NEAR(rex.manners, 0.5 + c.manners, 1e-9);
        EXPECT_NEAR(rex.issues[0].severity, c.chews, 1e-9);
        EXPECT_EQ(need_of(rex, Need::fun), c.fun);
        EXPECT_EQ(need_of(rex, Need::attention), c.attention);
        EXPECT_EQ(need_of(rex, Need::food), c.food);
        EXPECT_EQ(rex.event.kind, EventKind::none);
        // Sneaking a bite adds 0.2% of the adult weight to extra_weight. Every other answer leaves
        // it unchanged.
        const bool bite = c.kind == EventKind::begging && c.choice == 1;
        EXPECT_NEAR(rex.extra_weight, weight + (bite ? rex.adult_weight * 0.002 : 0), 1e-9);
    }
}

// A new mischief event answered as the shoe is says its own row's lines and
// mends chewing by its own amounts, not another event's.
TEST(EventAnswers, TheMischiefAnswerSaysItsRowsLines) {
    // The row's {} slots are filled with the dog's name, pronouns and toy, as the expected lines
    // show. Each answer carries its own chewing cut, 0.2 for the scold and 0.1 for the toy, and
    // mischief_answer is the row's handler.
    const EventWaits waits{"{} is into the laundry!",
                           {"Scold {}", "You shoo {} out of the laundry; {} tail droops.", 0.2},
                           {"Give {} a toy instead", "You swap {} {} for the towel. {} runs "
                            "off with it. That teaches {}.", 0.1},
                           mischief_answer};
    struct Case {
        bool second;
        bool has_toy;
        const char* text;
        double chews;
    };
    const Case cases[] = {
        {false, true, "You shoo Rex out of the laundry; his tail droops.", 0.3},
        {true, true, "You swap his squeaky toy for the towel. Rex runs off with it. That teaches him.",
         0.4},
        {true, false,
         "You don't have a toy to give. You shoo Rex out of the laundry; his tail droops.", 0.3},
    };
    // The cuts come from this row's amounts, 0.2 and 0.1, not the built-in shoe row's 0.06 and
    // 0.12. Without a toy the scold's cut applies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet rex = make_dog();
        rex.issues.push_back(Issue{0.5, 0, IssueKind::chews, 1});
        if (!c.has_toy) rex.supplies.toys.clear();
        const Lines lines = mischief_answer(rex, waits, c.second);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_NEAR(rex.issues[0].severity, c.chews, 1e-9);
    }
}

TEST(EventAnswers, MannersStayWithinOne) {
    Pet rex = make_dog();
    // 0.98 plus the toy answer's 0.08 would pass 1, so manners is capped at 1.
    rex.manners = 0.98;
    rex.event = PetEvent{EventKind::shoe, 0, 40};
    respond_to_event(rex, 1);
    EXPECT_EQ(rex.manners, 1);
}

TEST(EventAnswers, ABusyDogStandsIdleAWalkingOneWalksOn) {
    Pet rex = make_dog();
    rex.event = PetEvent{EventKind::sock, 0, 40};
    // Answering while Busy leaves him standing idle for 20 seconds. While Moving, as the trash can
    // event leaves him, the walk goes on.
    rex.activity = Busy{80, PetPose::playing};
    respond_to_event(rex, 0);
    ASSERT_TRUE(std::holds_alternative<Idle>(rex.activity));
    EXPECT_EQ(std::get<Idle>(rex.activity).pose, PetPose::standing);
    EXPECT_EQ(rex.idle_timer, 20);

    start(rex, EventKind::trash_can);
    ASSERT_TRUE(std::holds_alternative<Moving>(rex.activity));
    respond_to_event(rex, 0);
    EXPECT_TRUE(std::holds_alternative<Moving>(rex.activity));
}

TEST(EventAnswers, NothingToAnswerIsAllOver) {
    // Events with no answers, and no event at all, get only the closing line. Both the event
    // record and the activity stay as they were.
    for (const EventKind kind : {EventKind::none, EventKind::mailman, EventKind::hiding}) {
        Pet rex = make_dog();
        rex.event = PetEvent{kind, 0, 40};
        rex.activity = Busy{80, PetPose::playing};
        const Lines lines = respond_to_event(rex, 1);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "That's all over now.");
        EXPECT_EQ(lines[0].sound, SoundId::none);
        EXPECT_EQ(rex.event.kind, kind);
        EXPECT_TRUE(std::holds_alternative<Busy>(rex.activity));
    }
}

}  // namespace
}  // namespace tw
