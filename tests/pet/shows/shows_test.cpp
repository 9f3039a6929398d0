/*
 * Tests pet shows from menu to trophy case. show_choices builds the menu from the pet's show_level
 * for each kind and today's special show. enter_show runs the refusal checks, takes the fee,
 * clears show_day and sends the pet Away with four rivals from roll_show_rivals. advance_show then
 * plays the steps: arrival, look-over, ring walk or tricks, health check, judging, prize and the
 * trip home. Wins record an Award, read back by award_line, describe_awards and trophy_case_text.
 * Draws are pinned with seed_drawing and rival scores are set by hand, so every placing traces to
 * known numbers.
 */
#include "pet/shows/awards.h"
#include "pet/shows/run_show.h"
#include "pet/shows/show_entry.h"

#include <gtest/gtest.h>

#include <set>

#include "pet/activity_advance.h"
#include "pet/care_pets.h"
#include "pet/tricks.h"

namespace tw {
namespace {

using namespace care_test;

// The fixed date passed to every advance call and recorded on any award.
constexpr uint16_t year = 2026, month = 3, day = 5;

// Keeps only each choice's text, so a whole menu can be compared at once.
std::vector<std::string> choice_lines(const Pet& pet) {
    std::vector<std::string> lines;
    for (const ShowChoice& choice : show_choices(pet))
        lines.push_back(choice.line);
    return lines;
}

// Four rivals with known scores: Bella the Beagle, Max the Poodle, Lucy the
// Boxer and Duke the Bulldog.
void set_rivals(Pet& pet, double a, double b, double c, double d) {
    // Each rival is a name, a colour word, a breed index, a score and a species; the tests vary
    // only the scores.
    pet.show_day.rivals = {{"Bella", "tricolor", 4, a, Species::dog},
                           {"Max", "white", 6, b, Species::dog},
                           {"Lucy", "fawn", 7, c, Species::dog},
                           {"Duke", "brindle", 5, d, Species::dog}};
}

// Four cat rivals with one shared score; a test can raise a single score to shape the placings.
void set_cat_rivals(Pet& pet, double score) {
    pet.show_day.rivals = {{"Luna", "black", 0, score, Species::cat},
                           {"Cleo", "white", 4, score, Species::cat},
                           {"Felix", "gray", 9, score, Species::cat},
                           {"Oreo", "black", 5, score, Species::cat}};
}

// The pet at the show, the judging still to come, with a noise draw in the
// middle of its range.
Pet at_judging(Pet pet, uint8_t special, ShowKind kind, uint8_t level) {
    pet.supplies.money = 100;
    // seed_drawing takes one range per draw to pin; here only the judging draw is pinned.
    pet.seed = seed_drawing({{0.5f, 0.5001f}});
    // Step 5 with 5.9 seconds left is the point just before judging. special, kind and level are
    // stored into Away's own fields.
    pet.activity = Away{5.9, 5, static_cast<AwayPlace>(special), static_cast<uint8_t>(kind), level};
    return pet;
}

// Runs one advance_show from the Away's stored time and step, which after at_judging gives the
// winners line and the prize line.
Lines judge(Pet& pet) {
    const Away away = std::get<Away>(pet.activity);
    Lines lines;
    // show_of rebuilds the Show from the fields stored in the Away.
    advance_show(pet, *show_of(away), away.away_time, away.step, year, month, day, lines);
    return lines;
}

// Runs the show tick by tick, a second at a time, and gives the lines of
// each step with a text.
std::vector<NarrationLine> run_show(Pet& pet) {
    Lines all;
    // One second per tick while Away, with 60 ticks as a guard; entering gives the show 45
    // seconds.
    for (int i = 0; i < 60 && std::holds_alternative<Away>(pet.activity); ++i)
        advance_activity(pet, 1, 12, year, month, day, all);
    return all;
}

// ---------------------------------------------------------------- chooser

TEST(ShowChooser, ANewDogAndANewCat) {
    // A new pet is at level 0, the neighborhood shows, at a $5 entry and a $40 first prize. A dog
    // gets both the dog show and the trick contest; a cat gets only the cat show.
    EXPECT_EQ(choice_lines(dog()), (std::vector<std::string>{
                                       "Neighborhood dog show: entry $5, first prize $40",
                                       "Neighborhood trick contest: entry $5, first prize $40",
                                   }));
    EXPECT_EQ(choice_lines(cat()), (std::vector<std::string>{
                                       "Neighborhood cat show: entry $5, first prize $40",
                                   }));
    const std::vector<ShowChoice> choices = show_choices(dog());
    // The trick contest choice is plain: special 0 and level 0.
    EXPECT_EQ(choices[1].show.kind, ShowKind::trick_contest);
    EXPECT_EQ(choices[1].show.special, 0);
    EXPECT_EQ(choices[1].show.level, 0);
}

// With dog level 1, both dog lines are town shows at a $10 entry. The special version is listed
// first and doubles the $80 first prize to $160. The trick contest stays at level 0.
TEST(ShowChooser, TodaysSpecialShowComesFirstAtThePetsLevel) {
    Pet pet = dog();
    pet.show_level = {1, 0, 0};
    pet.special_show.kind = ShowKind::dog_show;
    EXPECT_EQ(choice_lines(pet),
              (std::vector<std::string>{
                  "Special town dog show: entry $10, first prize $160 (double prizes, today only)",
                  "Town dog show: entry $10, first prize $80",
                  "Neighborhood trick contest: entry $5, first prize $40",
              }));
}

// A stored level of 9 is shown as national, level 3. The entry is $40 and first prize $320,
// doubled to $640 for the special. The entry fees run 5, 10, 20, 40 and the prizes 40, 80, 160,
// 320 from level 0 to 3.
TEST(ShowChooser, LevelsAboveNationalShowAsNational) {
    Pet pet = cat();
    pet.show_level = {0, 0, 9};
    pet.special_show.kind = ShowKind::cat_show;
    EXPECT_EQ(choice_lines(pet),
              (std::vector<std::string>{
                  "Special national cat show: entry $40, first prize $640 (double prizes, today "
                  "only)",
                  "National cat show: entry $40, first prize $320",
              }));
    EXPECT_EQ(show_choices(pet)[0].show.level, 3);
}

// A special kind of 7 matches no show kind, so the dog sees only its two plain choices.
TEST(ShowChooser, AnUnknownSpecialKindIsNoSpecialShow) {
    Pet pet = dog();
    pet.special_show.kind = static_cast<ShowKind>(7);
    EXPECT_EQ(show_choices(pet).size(), 2u);
}

// ---------------------------------------------------------------- entering

TEST(EnterShow, PaysTheFeeAndLeaves) {
    // The special town show takes its $10 fee (100 to 90). It clears today's special offer and the
    // tallies left from an earlier show. It moves the pet to the front door at 0.84 and starts a
    // 45-second Away at step 0 with four new rivals.
    Pet pet = dog();
    pet.supplies.money = 100;
    pet.special_show.kind = ShowKind::dog_show;
    pet.special_show.left = 500;
    pet.show_day.contest_hits = 2;
    pet.show_day.contest_tries = 3;
    pet.show_day.done = 1;
    const Lines lines = enter_show(pet, Show{1, ShowKind::dog_show, 1});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You and Rex head off to the special town dog show. You pay the $10 entry fee; you "
              "have $90 left.");
    EXPECT_EQ(lines[0].sound, SoundId::door);
    EXPECT_FLOAT_EQ(lines[0].pan, 0.68f);
    EXPECT_EQ(pet.supplies.money, 90);
    EXPECT_EQ(pet.special_show.kind, ShowKind::none);
    EXPECT_EQ(pet.special_show.left, 0);
    EXPECT_EQ(pet.show_day.contest_hits, 0);
    EXPECT_EQ(pet.show_day.contest_tries, 0);
    EXPECT_EQ(pet.show_day.done, 0);
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_DOUBLE_EQ(pet.x, 0.84);
    const Away* away = std::get_if<Away>(&pet.activity);
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->away_time, 45);
    EXPECT_EQ(away->step, 0);
    // A nonzero special flag sends the pet to the special_show place, and kind holds the show
    // kind's number, 0 for the dog show.
    EXPECT_EQ(away->place, AwayPlace::special_show);
    EXPECT_EQ(away->kind, 0);
    EXPECT_EQ(away->level, 1);
    EXPECT_EQ(pet.show_day.rivals.size(), 4u);
}

// A sleeping cat gets a wake line first and is then put in its carrier before leaving. With
// exactly $5, the fee still goes through and leaves $0.
TEST(EnterShow, ASleepingCatWakesAndGoesInItsCarrier) {
    Pet pet = cat();
    pet.supplies.money = 5;
    pet.activity = Sleeping{};
    pet.seed = seed_drawing({{0.0f, 0.01f}});  // goes in at the first try
    const Lines lines = enter_show(pet, Show{0, ShowKind::cat_show, 0});
    EXPECT_EQ(texts(lines), (std::vector<std::string>{
                                "Misty wakes up and yawns.",
                                "You put Misty in the basic plastic carrier. You and Misty head "
                                "off to the neighborhood cat show. You pay the $5 entry fee; you "
                                "have $0 left.",
                            }));
    EXPECT_EQ(pet.supplies.money, 0);
}

// Each case breaks one condition: busy, dying, ill, no known trick for a contest, tired, or short
// of the fee. Each must give one silent, unpanned refusal and leave the seed, money, activity and
// rivals untouched, so a refused entry draws no random numbers.
TEST(EnterShow, RefusalsInOrderChangeNothing) {
    struct Case {
        const char* what;
        void (*set)(Pet&);
        Show show;
        const char* refusal;
    };
    // The last case's level 2 show costs $20, one dollar more than the $19 held. Energy at 19.9 is
    // too tired, while 20 is accepted in EdgesThatLetThePetIn.
    const Case cases[] = {
        {"busy", [](Pet& p) { p.activity = Eating{5}; }, Show{},
         "Rex is busy eating. Let him finish first."},
        {"dying",
         [](Pet& p) {
             p.dying = 600;
             p.sick = Illness::serious;
         },
         Show{}, "Rex is far too sick for that. He needs the vet right now: press V."},
        {"ill", [](Pet& p) { p.sick = Illness::cough; }, Show{},
         "Rex has a cough and doesn't feel up to a show right now."},
        {"no trick for a contest", [](Pet&) {}, Show{0, ShowKind::trick_contest, 0},
         "Rex doesn't know any tricks yet. Teach him one first (R), then enter a trick contest."},
        {"tired", [](Pet& p) { p.needs[static_cast<size_t>(Need::energy)] = 19.9; }, Show{},
         "Rex is too tired for a show right now. Let him rest first."},
        {"short of the fee", [](Pet& p) { p.supplies.money = 19; }, Show{0, ShowKind::dog_show, 2},
         "The entry fee is $20, and you have $19. Good care earns more every day, and odd jobs "
         "(J) help too."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet pet = dog();
        pet.supplies.money = 100;
        c.set(pet);
        // The seed is saved so the test can check that a refusal spends no draws.
        const uint64_t seed = pet.seed;
        const int64_t money = pet.supplies.money;
        const Lines lines = enter_show(pet, c.show);
        EXPECT_EQ(texts(lines), std::vector<std::string>{c.refusal});
        EXPECT_EQ(lines[0].sound, SoundId::none);
        EXPECT_EQ(lines[0].pan, 0);
        EXPECT_EQ(pet.seed, seed);
        EXPECT_EQ(pet.supplies.money, money);
        EXPECT_FALSE(std::holds_alternative<Away>(pet.activity));
        EXPECT_TRUE(pet.show_day.rivals.empty());
    }
}

// Accepted edge cases: energy of exactly 20, old age as the only illness, and play dead at 60
// counting as a known trick for a contest.
TEST(EnterShow, EdgesThatLetThePetIn) {
    Pet tired = dog();
    tired.supplies.money = 5;
    tired.needs[static_cast<size_t>(Need::energy)] = 20;
    EXPECT_EQ(enter_show(tired, Show{}).size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Away>(tired.activity));

    Pet old = dog();
    old.supplies.money = 5;
    old.sick = Illness::oldage;
    enter_show(old, Show{});
    EXPECT_TRUE(std::holds_alternative<Away>(old.activity));

    Pet trick = dog();
    trick.supplies.money = 5;
    trick.skills[static_cast<size_t>(Trick::play_dead)] = 60;
    enter_show(trick, Show{0, ShowKind::trick_contest, 0});
    EXPECT_TRUE(std::holds_alternative<Away>(trick.activity));
}

// A skill the breed cannot use is ignored when looking for a known trick, even at 100.
TEST(EnterShow, ACatsFetchCountsOnlyWhenItsBreedCanFetch) {
    Pet pet = cat();  // a Domestic Shorthair can't learn fetch
    pet.supplies.money = 5;
    pet.skills[static_cast<size_t>(Trick::fetch)] = 100;
    EXPECT_EQ(texts(enter_show(pet, Show{0, ShowKind::trick_contest, 0})),
              std::vector<std::string>{"Misty doesn't know any tricks yet. Teach her one first "
                                       "(R), then enter a trick contest."});
    pet.breed = 2;  // Siamese can
    enter_show(pet, Show{0, ShowKind::trick_contest, 0});
    EXPECT_TRUE(std::holds_alternative<Away>(pet.activity));
}

TEST(EnterShow, ALargeSpecialFlagStillMeansAShow) {
    // Any flag but 0 is a special show; stored as it came, 2 would send the
    // pet to the pet store instead.
    Pet pet = dog();
    pet.supplies.money = 100;
    // The level 8 show is stored as 3, and the $40 national fee leaves $60 of the $100.
    enter_show(pet, Show{2, static_cast<ShowKind>(9), 8});
    const Away away = std::get<Away>(pet.activity);
    EXPECT_EQ(away.place, AwayPlace::special_show);
    EXPECT_EQ(away.kind, 2);
    EXPECT_EQ(away.level, 3);
    EXPECT_EQ(pet.supplies.money, 60);
}

// ---------------------------------------------------------------- rivals

TEST(ShowRivals, FourDifferentNamesNeverThePetsOwn) {
    // Across 399 seeds, a dog at level 2 always gets four distinct rivals. None takes the pet's
    // name, every breed is below 11, every rival is a dog, and scores stay within 12 of 68.
    Pet pet = dog();
    pet.name = "Max";
    for (uint64_t seed = 1; seed < 400; ++seed) {
        // Multiplying by a fixed odd constant turns each loop count into a seed; OR with 1 makes
        // it odd, so it is never zero.
        pet.seed = seed * 0x9E3779B97F4A7C15ULL | 1;
        roll_show_rivals(pet, 2);
        ASSERT_EQ(pet.show_day.rivals.size(), 4u);
        std::set<std::string> names;
        for (const ShowRival& rival : pet.show_day.rivals) {
            names.insert(rival.name);
            EXPECT_NE(rival.name, "Max");
            EXPECT_LT(rival.breed, 11u);
            EXPECT_GE(rival.score, 56);  // 68 - 12
            EXPECT_LT(rival.score, 80);  // 68 + 12
            EXPECT_EQ(rival.species, Species::dog);
        }
        EXPECT_EQ(names.size(), 4u);
    }
}

// At level 3, every cat rival scores from 68 to 92 and has a cat breed below 10.
TEST(ShowRivals, ScoresKeepWithinFiveAndNinetyNine) {
    Pet pet = cat();
    for (uint64_t seed = 1; seed < 200; ++seed) {
        pet.seed = seed * 0x9E3779B97F4A7C15ULL | 1;
        roll_show_rivals(pet, 3);
        for (const ShowRival& rival : pet.show_day.rivals) {
            EXPECT_LE(rival.score, 92);
            EXPECT_GE(rival.score, 68);
            EXPECT_LT(rival.breed, 10u);
            EXPECT_EQ(rival.species, Species::cat);
        }
    }
}

// sort_show_scores puts the highest score first and keeps tied entries in their given order. So
// rivals 0 and 2, both at 50, stay in that order, and the pet's 50, listed last, ends up last.
TEST(ShowRivals, SortingKeepsEqualScoresInOrder) {
    std::vector<ShowScore> scores{
        {false, 0, 50}, {false, 1, 70}, {false, 2, 50}, {false, 3, 90}, {true, 0, 50}};
    sort_show_scores(scores);
    EXPECT_EQ(scores[0].rival, 3u);
    EXPECT_EQ(scores[1].rival, 1u);
    EXPECT_EQ(scores[2].rival, 0u);
    EXPECT_EQ(scores[3].rival, 2u);
    EXPECT_TRUE(scores[4].is_pet);  // a tie with a rival places behind it
}

// ---------------------------------------------------------------- running

TEST(RunShow, ADogShowStepByStep) {
    // A full neighborhood dog show against rivals at 60, 50, 40 and 30. The default dog's grooming
    // gets the best look-over line, and the pet wins: the $5 fee and the $40 prize leave 100 - 5 +
    // 40 = 135. The win moves show_level[0] to 1 and records one award with the fixed date.
    Pet pet = dog();
    pet.supplies.money = 100;
    enter_show(pet, Show{0, ShowKind::dog_show, 0});
    set_rivals(pet, 60, 50, 40, 30);
    // Known needs before the show, so the show's changes to fun, energy and attention can be
    // checked at the end.
    pet.needs = {80, 80, 50, 80, 80, 80, 50};

    const Lines lines = run_show(pet);
    EXPECT_EQ(
        texts(lines),
        (std::vector<std::string>{
            "You're at the neighborhood dog show. 5 dogs are entered today, and the crowd is "
            "cheering. First up: Bella the Beagle.",
            "Now it's Rex's turn. The judge looks him over: a shiny coat, neat nails, and clean as "
            "a whistle. The judge nods.",
            "You walk Rex around the ring. He trots right beside you and stops the moment you "
            "stop.",
            "The judge checks Rex's teeth, eyes and legs. \"A very healthy dog,\" the judge says.",
            "The other dogs take their turns: Max the Poodle, Lucy the Boxer and Duke the Bulldog. "
            "The crowd claps for each one.",
            "The judge calls the winners. Third place: Max the Poodle. Second place: Bella the "
            "Beagle. And first place goes to... Rex!",
            "First place for Rex! You win $40 and a blue ribbon. You have $135. Rex moves up to "
            "the town dog shows! The trophy list has it (Trophies and ribbons, in the Things to do "
            "list).",
            "You bring Rex back home.",
        }));
    // One sound per line: arrival, health check, others' turns and winners are silent. The
    // look-over sniffs, the ring walk jingles, the win yips and the trip home plays the door.
    const std::vector<SoundId> sounds{SoundId::none,      SoundId::sniff, SoundId::tags_jingle,
                                      SoundId::none,      SoundId::none,  SoundId::none,
                                      SoundId::happy_yip, SoundId::door};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].sound, sounds[i]) << i;
    // The trip home is panned at the front door, 0.68.
    EXPECT_FLOAT_EQ(lines.back().pan, 0.68f);

    EXPECT_EQ(pet.supplies.money, 135);
    EXPECT_EQ(pet.show_level[0], 1);
    ASSERT_EQ(pet.awards.size(), 1u);
    const Award& award = pet.awards[0];
    EXPECT_EQ(award.amount, 40);
    EXPECT_EQ(award.year, 2026);
    EXPECT_EQ(award.month, 3);
    EXPECT_EQ(award.day, 5);
    EXPECT_EQ(award.level, 0);
    EXPECT_EQ(award.place, 1);
    EXPECT_EQ(award.kind, ShowKind::dog_show);
    EXPECT_EQ(award.special, 0);
    EXPECT_EQ(pet.show_day.place, 1);
    EXPECT_EQ(pet.show_day.done, 0);  // cleared on the way home
    EXPECT_DOUBLE_EQ(need_of(pet, Need::fun), 60);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::energy), 70);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), 60);
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_DOUBLE_EQ(pet.x, 0.84);
    ASSERT_TRUE(std::holds_alternative<Idle>(pet.activity));
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::standing);
    EXPECT_EQ(pet.idle_timer, 20);
}

// A 4-second tick from 10 seconds at step 4 leaves 6 seconds and passes the judging. So done and
// place are set while the pet is still Away at step 6, before the trip home.
TEST(RunShow, PlacingsAreInAndShownBeforeThePetComesHome) {
    Pet pet = at_judging(dog(), 0, ShowKind::dog_show, 0);
    set_rivals(pet, 5, 5, 5, 5);
    pet.activity = Away{10, 4, AwayPlace::show, 0, 0};
    Lines lines;
    advance_activity(pet, 4, 12, year, month, day, lines);  // 41 s: judged
    EXPECT_EQ(pet.show_day.done, 1);
    EXPECT_EQ(pet.show_day.place, 1);
    const Away away = std::get<Away>(pet.activity);
    EXPECT_EQ(away.step, 6);
    EXPECT_DOUBLE_EQ(away.away_time, 6);
}

// A bare dog with no Away, given time -3 at step 0, catches up every step in one call: eight
// lines, ending with the trip home.
TEST(RunShow, OneLongTickRunsEverythingInOrder) {
    Pet pet = dog();
    set_rivals(pet, 5, 5, 5, 5);
    Lines lines;
    advance_show(pet, Show{0, ShowKind::dog_show, 0}, -3, 0, year, month, day, lines);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back().text, "You bring Rex back home.");
}

// A show with no rivals stored rolls new ones before its first line, which names rival 0. Time 40
// at step 0 gives only the arrival and moves on to step 1.
TEST(RunShow, AShowWithoutItsRivalsGetsNewOnes) {
    Pet pet = cat();
    Lines lines;
    advance_show(pet, Show{0, ShowKind::cat_show, 1}, 40, 0, year, month, day, lines);
    ASSERT_EQ(pet.show_day.rivals.size(), 4u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("First up: " + rival_label(pet.show_day.rivals[0]) + "."),
              std::string::npos);
    EXPECT_EQ(std::get<Away>(pet.activity).step, 1);
}

// All three grooming values are set equal. 80 and above gets the best look-over. Below 80 gets the
// middle line, down to 50. Below 50 gets the frown. Cat breed 7 is told with skin rather than fur.
// Dogs sniff and cats purr.
TEST(RunShow, TheLookOverByGrooming) {
    struct Case {
        Species species;
        uint64_t breed;
        double grooming;
        const char* text;
    };
    const Case cases[] = {
        {Species::dog, 0, 80,
         "Now it's Rex's turn. The judge looks him over: a shiny coat, neat nails, and clean as a "
         "whistle. The judge nods."},
        {Species::dog, 0, 79.9,
         "Now it's Rex's turn. The judge looks him over and says his grooming is pretty good."},
        {Species::dog, 0, 49.9,
         "Now it's Rex's turn. The judge looks him over and frowns a little at his coat and "
         "nails."},
        {Species::cat, 0, 90,
         "Now it's Misty's turn. The judge looks her over: soft, clean fur, neat claws, bright "
         "eyes. The judge nods."},
        {Species::cat, 7, 90,
         "Now it's Misty's turn. The judge looks her over: smooth skin, neat claws, bright eyes. "
         "The judge nods."},
        {Species::cat, 0, 50,
         "Now it's Misty's turn. The judge looks her over and says her grooming is pretty good."},
        {Species::cat, 0, 10,
         "Now it's Misty's turn. The judge looks her over and frowns a little at her coat and "
         "claws."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? dog() : cat();
        pet.breed = c.breed;
        pet.grooming = {c.grooming, c.grooming, c.grooming};
        set_rivals(pet, 5, 5, 5, 5);
        Lines lines;
        // Kind 0 is the dog show and 2 the cat show.
        const uint8_t kind = c.species == Species::dog ? 0 : 2;
        advance_show(pet, Show{0, static_cast<ShowKind>(kind), 0}, 34, 1, year, month, day, lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, c.species == Species::dog ? SoundId::sniff : SoundId::purr);
    }
}

// The dog's ring walk goes well for an adult of 1095.75 days and badly for a puppy under a year.
// The cat's handling line and sound follow bond: 100 purrs, 60 wiggles with a meow, and 0 hisses.
TEST(RunShow, TheRingWalkAndTheHandling) {
    struct Case {
        Species species;
        double age_days;
        double bond;
        uint8_t crate_kind;
        const char* text;
        SoundId sound;
    };
    // A Labrador's trainability is 0.8, a puppy's 0.48; a Domestic
    // Shorthair's calmness 0.65.
    const Case cases[] = {
        {Species::dog, 1095.75, 0, 0,
         "You walk Rex around the ring. He trots right beside you and stops the moment you stop.",
         SoundId::tags_jingle},
        {Species::dog, 364, 0, 0,
         "You walk Rex around the ring. He pulls on the leash and stops to sniff the ground.",
         SoundId::tags_jingle},
        {Species::cat, 1095.75, 100, 3,
         "The judge lifts Misty up high to look at her. She stays perfectly calm and even purrs.",
         SoundId::purr},
        {Species::cat, 1095.75, 60, 0,
         "The judge lifts Misty up to look at her. She wiggles a little, but stays polite.",
         SoundId::meow},
        {Species::cat, 1095.75, 0, 0,
         "The judge lifts Misty up to look at her. She squirms and lets out a grumpy hiss.",
         SoundId::hiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet pet = c.species == Species::dog ? dog() : cat();
        pet.age_days = c.age_days;
        pet.bond = c.bond;
        pet.crate_kind = c.crate_kind;
        set_rivals(pet, 5, 5, 5, 5);
        Lines lines;
        advance_show(
            pet, Show{0, c.species == Species::dog ? ShowKind::dog_show : ShowKind::cat_show, 0},
            27, 2, year, month, day, lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, c.sound);
    }
}

// Health of 80 or more gets the very-healthy line, 50 to 79 a note, and below 50 worry. Kind 2
// switches the parts checked and the species word to cat, even though the test pet is the dog.
TEST(RunShow, TheHealthCheck) {
    struct Case {
        uint8_t kind;
        double health;
        const char* text;
    };
    const Case cases[] = {
        {0, 80,
         "The judge checks Rex's teeth, eyes and legs. \"A very healthy dog,\" the judge "
         "says."},
        {0, 50, "The judge checks Rex's teeth, eyes and legs, and makes a note."},
        {0, 49, "The judge checks Rex's teeth, eyes and legs, and looks a little worried."},
        {2, 80,
         "The judge checks Rex's teeth, ears and eyes. \"A very healthy cat,\" the judge "
         "says."},
        {2, 79, "The judge checks Rex's teeth, ears and eyes, and makes a note."},
        {2, 10, "The judge checks Rex's teeth, ears and eyes, and looks a little worried."},
    };
    for (const Case& c : cases) {
        Pet pet = dog();
        pet.health = c.health;
        set_rivals(pet, 5, 5, 5, 5);
        Lines lines;
        advance_show(pet, Show{0, static_cast<ShowKind>(c.kind), 0}, 20, 3, year, month, day,
                     lines);
        EXPECT_EQ(texts(lines), std::vector<std::string>{c.text});
    }
}

// A trick contest with only sit known, at 80. The trick lands, the pet bows out of its second
// turn, and nothing is said at the third. The score places third behind Bella at 70 and Max at 60,
// so the $10 prize after the $5 fee gives 100 - 5 + 10 = 105.
TEST(RunShow, ATrickContestWithOneKnownTrick) {
    Pet pet = dog();
    pet.supplies.money = 100;
    pet.skills[static_cast<size_t>(Trick::sit)] = 80;
    // The long unpracticed count is reset to 0 once sit is done at the contest.
    pet.unpracticed[static_cast<size_t>(Trick::sit)] = 5000;
    enter_show(pet, Show{0, ShowKind::trick_contest, 0});
    set_rivals(pet, 70, 60, 50, 40);
    // The trick goes right; the judging's noise is near its top.
    pet.seed = seed_drawing({{0.0f, 0.1f}, {0.99f, 1.0f}});

    const Lines lines = run_show(pet);
    const std::vector<std::string> said = texts(lines);
    ASSERT_EQ(said.size(), 7u);
    EXPECT_EQ(said[0],
              "You're at the neighborhood trick contest. 5 dogs are entered today, and the crowd "
              "is cheering. First up: Bella the Beagle.");
    EXPECT_EQ(said[1], "You say \"Sit!\" Rex sits down nicely. The crowd claps and cheers!");
    EXPECT_EQ(lines[1].sound, SoundId::happy_yip);
    EXPECT_EQ(said[2], "Rex only knows one trick, so he takes a bow while the judge writes notes.");
    // Nothing at the third turn.
    EXPECT_EQ(said[3],
              "The other dogs take their turns: Max the Poodle, Lucy the Boxer and Duke the "
              "Bulldog. The crowd claps for each one.");
    // (0.35 x 80/100 + 0.45 x 1/9 + 0.2) x 100 = 53, and the noise: about 57.
    EXPECT_EQ(said[4],
              "The judge calls the winners. Third place: Rex. Second place: Max the Poodle. And "
              "first place goes to... Bella the Beagle!");
    EXPECT_EQ(said[5],
              "Third place for Rex! You win $10 and a yellow ribbon. You have $105. The trophy "
              "list has it (Trophies and ribbons, in the Things to do list).");
    EXPECT_EQ(said[6], "You bring Rex back home.");
    // contest_hits counts the tricks that landed and contest_tries the tricks tried.
    EXPECT_EQ(pet.show_day.contest_hits, 1);
    EXPECT_EQ(pet.show_day.contest_tries, 1);
    EXPECT_EQ(pet.unpracticed[static_cast<size_t>(Trick::sit)], 0);
    EXPECT_EQ(pet.show_level[1], 0);  // only first place moves up
    ASSERT_EQ(pet.awards.size(), 1u);
    EXPECT_EQ(pet.awards[0].kind, ShowKind::trick_contest);
    EXPECT_EQ(pet.awards[0].place, 3);
}

// Sit is known at 80, but the first draw is pinned near the top of its range, so the trick fails.
// That gives no hits from one try, fifth place, no award, and only the $5 fee spent (100 to 95).
TEST(RunShow, AForgottenTrickAndNoRibbon) {
    Pet pet = dog();
    pet.supplies.money = 100;
    pet.skills[static_cast<size_t>(Trick::sit)] = 80;
    enter_show(pet, Show{0, ShowKind::trick_contest, 0});
    set_rivals(pet, 70, 60, 50, 40);
    pet.seed = seed_drawing({{0.9f, 1.0f}, {0.5f, 0.51f}});  // p is 0.86

    const std::vector<std::string> said = texts(run_show(pet));
    ASSERT_EQ(said.size(), 7u);
    EXPECT_EQ(said[1],
              "You say \"Sit!\" Rex wags at the crowd and forgets what to do. A few people laugh "
              "kindly.");
    // Every trick failed: 33 and the noise.
    EXPECT_EQ(said[5],
              "Rex came in fifth place. No ribbon this time, but he had fun. Learning more "
              "tricks, and practicing them, will help.");
    EXPECT_EQ(pet.show_day.contest_hits, 0);
    EXPECT_EQ(pet.show_day.contest_tries, 1);
    EXPECT_TRUE(pet.awards.empty());
    EXPECT_EQ(pet.supplies.money, 95);
    EXPECT_EQ(pet.show_day.place, 5);
}

// The three best skills are shown from highest down: speak at 90, fetch at 85 and sit at 70. Stay
// at 60 is left out. All three draws are pinned low, so every trick lands, and each trick has its
// own sound.
TEST(RunShow, TheBestThreeTricksInTurnWithTheirSounds) {
    Pet pet = dog();
    pet.skills[static_cast<size_t>(Trick::sit)] = 70;
    pet.skills[static_cast<size_t>(Trick::fetch)] = 85;
    pet.skills[static_cast<size_t>(Trick::speak)] = 90;
    pet.skills[static_cast<size_t>(Trick::stay)] = 60;  // fourth best: not shown
    set_rivals(pet, 5, 5, 5, 5);
    pet.seed = seed_drawing({{0.0f, 0.05f}, {0.0f, 0.05f}, {0.0f, 0.05f}});
    Lines lines;
    advance_show(pet, Show{0, ShowKind::trick_contest, 0}, 19, 1, year, month, day,
                 lines);  // 26 s: the three turns
    ASSERT_EQ(lines.size(), 3u);
    // The crowd line wraps the trick's own performance text from trick_performance_line.
    EXPECT_EQ(lines[0].text, "You say \"Speak!\" " + trick_performance_line(pet, Trick::speak) +
                                 " The crowd claps and cheers!");
    EXPECT_EQ(lines[0].sound, SoundId::bark);
    EXPECT_EQ(lines[1].text.rfind("You say \"Fetch!\"", 0), 0u);
    EXPECT_EQ(lines[1].sound, SoundId::pawsteps);
    EXPECT_EQ(lines[2].text.rfind("You say \"Sit!\"", 0), 0u);
    EXPECT_EQ(lines[2].sound, SoundId::happy_yip);
    EXPECT_EQ(pet.show_day.contest_hits, 3);
    EXPECT_EQ(pet.show_day.contest_tries, 3);
}

// Judged at cat level 1, the town show. Luna at 99 wins, the pet takes second, and second at town
// pays $40. at_judging skips the fee, so 100 + 40 = 140.
TEST(RunShow, ACatShowToAPlacing) {
    Pet pet = at_judging(cat(), 0, ShowKind::cat_show, 1);
    pet.bond = 60;
    set_cat_rivals(pet, 5);
    pet.show_day.rivals[0].score = 99;
    const Lines lines = judge(pet);
    // Grooming 0.9, health 1, handling 0.6: (0.36 + 0.35 + 0.15) x 100 = 86.
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "The judge calls the winners. Third place: Cleo the Persian. Second place: "
                  "Misty. And first place goes to... Luna the Domestic Shorthair!",
                  "Second place for Misty! You win $40 and a red ribbon. You have $140. The "
                  "trophy list has it (Trophies and ribbons, in the Things to do list).",
              }));
    EXPECT_EQ(pet.awards.at(0).kind, ShowKind::cat_show);
    EXPECT_EQ(pet.awards.at(0).amount, 40);
}

// The illness lowers only the show score: the pet's health stays 100 either way, yet an ill pet
// drops to second.
TEST(RunShow, AnIllnessCountsAgainstTheHealthShare) {
    for (const bool ill : {false, true}) {
        Pet pet = at_judging(dog(), 0, ShowKind::dog_show, 0);
        pet.sick = ill ? Illness::tummy : Illness::none;
        // 91 when well; 80.5 with 0.3 off the health share.
        set_rivals(pet, 90, 5, 5, 5);
        judge(pet);
        EXPECT_EQ(pet.show_day.place, ill ? 2 : 1);
        EXPECT_EQ(pet.health, 100);
    }
}

// Town first prize is $80. The $30 debt is paid first, so money goes 100 + 80 - 30 = 150, while
// the award still records the full $80.
TEST(RunShow, PrizesPayTheVetDebtFirst) {
    Pet pet = at_judging(dog(), 0, ShowKind::dog_show, 1);
    pet.supplies.debt = 30;
    set_rivals(pet, 5, 5, 5, 5);
    const Lines lines = judge(pet);
    EXPECT_EQ(lines.at(1).text,
              "First place for Rex! You win $80 and a blue ribbon. You have $150. Rex moves up to "
              "the state dog shows! The trophy list has it (Trophies and ribbons, in the Things "
              "to do list).");
    EXPECT_EQ(pet.supplies.debt, 0);
    EXPECT_EQ(pet.supplies.money, 150);
    EXPECT_EQ(pet.awards.at(0).amount, 80);
}

// A first place sets the pet's level to the show's level plus one, capped at 3, when that is
// higher than its current level. So a state win from 2 gives 3, a national win from 1 jumps to 3,
// and a town win at pet level 2 changes nothing. A show level of 7 counts as national, and a
// national winner already at 3 is told as champion. The special flag doubles the $320 prize to
// $640.
TEST(RunShow, PromotionStopsAtNational) {
    struct Case {
        uint8_t show_level;
        uint8_t pet_level;
        uint8_t special;
        uint8_t level_after;
        const char* words;  // what the prize line says after the money
    };
    const Case cases[] = {
        {2, 2, 0, 3,
         "You win $160 and a trophy. You have $260. Rex moves up to the national dog "
         "shows!"},
        {3, 3, 0, 3, "You win $320 and a trophy. You have $420. Rex is a national champion!"},
        {3, 3, 1, 3, "You win $640 and a trophy. You have $740. Rex is a national champion!"},
        {3, 1, 0, 3,
         "You win $320 and a trophy. You have $420. Rex moves up to the national dog "
         "shows!"},
        // A level past national is a national show, and never stored higher.
        {7, 2, 0, 3,
         "You win $320 and a trophy. You have $420. Rex moves up to the national dog "
         "shows!"},
        {7, 3, 0, 3, "You win $320 and a trophy. You have $420. Rex is a national champion!"},
        // A win below the pet's level moves nothing.
        {1, 2, 0, 2, "You win $80 and a blue ribbon. You have $180. The trophy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Pet pet = at_judging(dog(), c.special, ShowKind::dog_show, c.show_level);
        pet.show_level[0] = c.pet_level;
        set_rivals(pet, 5, 5, 5, 5);
        const Lines lines = judge(pet);
        EXPECT_NE(lines.at(1).text.find(c.words), std::string::npos) << lines.at(1).text;
        EXPECT_EQ(pet.show_level[0], c.level_after);
        EXPECT_LE(pet.awards.at(0).level, 3);
    }
}

// Fourth place, behind 99, 98 and 97, gets no ribbon, no sound, no award and no money. at_judging
// skips the fee, so money stays 100.
TEST(RunShow, FourthPlaceIsToldInLowerCase) {
    Pet pet = at_judging(dog(), 0, ShowKind::dog_show, 0);
    set_rivals(pet, 99, 98, 97, 5);
    const Lines lines = judge(pet);
    EXPECT_EQ(lines.at(1).text,
              "Rex came in fourth place. No ribbon this time, but he had fun. Brushing, nail "
              "trims, baths and training all help in the ring.");
    EXPECT_EQ(lines.at(1).sound, SoundId::none);
    EXPECT_TRUE(pet.awards.empty());
    EXPECT_EQ(pet.supplies.money, 100);
}

// ---------------------------------------------------------------- awards

TEST(Awards, EachAwardsLine) {
    // Award fields are amount, year, month, day, level, place, kind and special. Months outside 1
    // to 12 are clamped, so 0 reads January and 13 December. Levels above 3 read national, and
    // place 9 reads fifth. A trophy goes only to first place at state or above; other places get
    // ribbons by place, so the level-9 second is a red ribbon.
    EXPECT_EQ(award_line(Award{160, 2026, 3, 5, 1, 1, ShowKind::dog_show, 1}),
              "First place, special town dog show, March 5, 2026: blue ribbon and $160");
    EXPECT_EQ(award_line(Award{160, 2025, 12, 31, 2, 1, ShowKind::trick_contest, 0}),
              "First place, state trick contest, December 31, 2025: trophy and $160");
    EXPECT_EQ(award_line(Award{40, 2026, 0, 1, 9, 2, ShowKind::cat_show, 0}),
              "Second place, national cat show, January 1, 2026: red ribbon and $40");
    EXPECT_EQ(award_line(Award{10, 2026, 13, 2, 0, 3, ShowKind::dog_show, 0}),
              "Third place, neighborhood dog show, December 2, 2026: yellow ribbon and $10");
    EXPECT_EQ(award_line(Award{0, 2026, 6, 2, 0, 9, ShowKind::dog_show, 0}),
              "Fifth place, neighborhood dog show, June 2, 2026: yellow ribbon and $0");
}

// Firsts at state or above count as trophies and everything else as ribbons. Each count is made
// plural as needed and the two are joined with "and". An empty list gives an empty string.
TEST(Awards, TrophiesAndRibbonsCounted) {
    const Award town_first{80, 2026, 1, 1, 1, 1, ShowKind::dog_show, 0};
    const Award state_first{160, 2026, 1, 2, 2, 1, ShowKind::dog_show, 0};
    const Award state_second{80, 2026, 1, 3, 2, 2, ShowKind::dog_show, 0};
    EXPECT_EQ(describe_awards({}), "");
    EXPECT_EQ(describe_awards({town_first}), "1 ribbon");
    EXPECT_EQ(describe_awards({state_first}), "1 trophy");
    EXPECT_EQ(describe_awards({state_first, town_first, state_second, state_first}),
              "2 trophies and 2 ribbons");
}

// With no awards, only a hint line. Otherwise a summary with the prize total ($40 + $160 + $10 =
// $210) comes first, then one line per award, newest first, which here is the reverse of the
// stored order.
TEST(Awards, TheTrophyCaseNewestFirst) {
    Pet pet = dog();
    EXPECT_EQ(trophy_case_text(pet),
              std::vector<std::string>{
                  "No ribbons or trophies yet. Enter a dog show or trick contest with Rex (E)."});
    pet.awards = {{40, 2026, 3, 5, 0, 1, ShowKind::dog_show, 0},
                  {160, 2026, 4, 1, 2, 1, ShowKind::dog_show, 0},
                  {10, 2026, 4, 9, 0, 3, ShowKind::trick_contest, 0}};
    EXPECT_EQ(trophy_case_text(pet),
              (std::vector<std::string>{
                  "Rex has won 1 trophy and 2 ribbons, and $210 in prizes.",
                  "Third place, neighborhood trick contest, April 9, 2026: yellow ribbon and $10",
                  "First place, state dog show, April 1, 2026: trophy and $160",
                  "First place, neighborhood dog show, March 5, 2026: blue ribbon and $40",
              }));
}

}  // namespace
}  // namespace tw
