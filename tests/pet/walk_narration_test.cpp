/*
 * Tests walk_narration, which picks one of seven walk lines from the pet's seed, applies that
 * line's effect on the needs, and returns the line along with an optional pose. A leash issue can
 * replace the line with a pull and mark itself revealed. Two helpers search for seeds that produce
 * a chosen line or a chosen leash outcome.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "care_pets.h"
#include "pet/walk_narration.h"

namespace tw {
namespace {

using namespace care_test;

// A seed whose next state is k modulo 7.
uint64_t seed_for_line(uint64_t k) {
    // Candidates are odd multiples of a fixed step, so none is zero; each is stepped once by
    // xorshift_step and kept when the result mod 7 equals k, the index of the wanted line.
    for (uint64_t i = 1;; ++i) {
        const uint64_t seed = i * 0x9E3779B97F4A7C15ULL | 1;
        uint64_t state = seed;
        if (xorshift_step(state) % 7 == k) return seed;
    }
}

// A seed whose first fraction lies in [low, high) and whose second state is
// odd or even.
uint64_t seed_for_leash(float low, float high, bool odd) {
    for (uint64_t i = 1;; ++i) {
        const uint64_t seed = i * 0x9E3779B97F4A7C15ULL | 1;
        uint64_t state = seed;
        // The first fraction decides whether a pull happens; the parity of the state after it
        // picks which pull line is used.
        const float u = random_fraction(state);
        if (u < low || u >= high) continue;
        if ((xorshift_step(state) & 1) == (odd ? 1u : 0u)) return seed;
    }
}

TEST(WalkNarration, EachThingThatHappens) {
    struct Case {
        const char* text;
        SoundId sound;
        float pan;
        std::optional<PetPose> pose;
        double fun;
        double attention;
    };
    // Indexed by k. Only the squirrel raises fun (50 to 55), and only the neighbor raises
    // attention (50 to 65).
    const Case cases[7] = {
        {"Rex stops to sniff a fire hydrant.", SoundId::sniff, 0, PetPose::sniffing, 50, 50},
        {"A squirrel! Rex barks and pulls on the leash.", SoundId::bark, 0.5f, std::nullopt, 55,
         50},
        {"A neighbor stops to say hi and pets Rex. He wags his whole body.", SoundId::happy_yip,
         -0.3f, PetPose::standing, 50, 65},
        {"Rex trots along happily with his tail up.", SoundId::tags_jingle, 0, std::nullopt, 50,
         50},
        {"Rex stops to sniff every blade of grass along the sidewalk.", SoundId::sniff, -0.4f,
         PetPose::sniffing, 50, 50},
        {"Another dog barks from behind a fence. Rex stops and perks up his ears.", SoundId::bark,
         -0.8f, PetPose::standing, 50, 50},
        {"Rex looks up at you like he's having the best day ever.", SoundId::panting, 0,
         std::nullopt, 50, 50},
    };
    for (uint64_t k = 0; k < 7; ++k) {
        const Case& c = cases[k];
        Pet pet = dog();
        // Every need is set to 50, so each line's effect shows as a plain difference.
        pet.needs = {50, 50, 50, 50, 50, 50, 50};
        pet.seed = seed_for_line(k);
        const WalkLine walk = walk_narration(pet);
        EXPECT_EQ(walk.line.text, c.text);
        EXPECT_EQ(walk.line.sound, c.sound);
        EXPECT_FLOAT_EQ(walk.line.pan, c.pan);
        EXPECT_FALSE(walk.line.urgent);
        EXPECT_EQ(walk.pose, c.pose);
        EXPECT_DOUBLE_EQ(need_of(pet, Need::fun), c.fun);
        EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), c.attention);
    }
}

TEST(WalkNarration, NeedsStayWithinAHundred) {
    Pet pet = dog();
    pet.needs[static_cast<size_t>(Need::attention)] = 95;
    pet.seed = seed_for_line(2);
    walk_narration(pet);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::attention), 100);
}

TEST(WalkNarration, ALeashPullerPullsAndIsFoundOut) {
    for (const bool odd : {true, false}) {
        Pet pet = dog();
        pet.issues = {Issue{1.0, 0, IssueKind::leash, 0}};
        // At severity 1.0 a first draw under 0.5 pulls; odd picks the line about the street, even
        // the towing line, and revealed flips to 1.
        pet.seed = seed_for_leash(0.0f, 0.5f, odd);
        const WalkLine walk = walk_narration(pet);
        EXPECT_EQ(walk.line.text,
                  odd ? "Rex pulls hard on the leash toward a smell across the street. You hold "
                        "on tight and keep going."
                      : "Rex pulls hard on the leash, towing you down the sidewalk. You stop and "
                        "wait until he comes back to your side.");
        EXPECT_EQ(walk.line.sound, SoundId::tags_jingle);
        EXPECT_EQ(walk.line.pan, 0);
        EXPECT_EQ(walk.pose, std::nullopt);
        EXPECT_EQ(pet.issues[0].revealed, 1);
    }
}

TEST(WalkNarration, AMissedPullGivesAnOrdinaryLine) {
    Pet pet = dog();
    pet.issues = {Issue{0.4, 0, IssueKind::leash, 0}};
    // A draw of 0.2 or more gives an ordinary line and keeps the issue hidden; together with the
    // 0.5 chance at severity 1.0, the pull chance fits half the severity.
    pet.seed = seed_for_leash(0.2f, 1.0f, true);  // 0.2 is the chance at severity 0.4
    const WalkLine walk = walk_narration(pet);
    EXPECT_EQ(walk.line.text.find("pulls hard"), std::string::npos);
    EXPECT_FALSE(walk.line.text.empty());
    EXPECT_EQ(pet.issues[0].revealed, 0);
}

TEST(WalkNarration, AtSeverityOneAboutHalfTheLinesArePulls) {
    Pet pet = dog();
    pet.issues = {Issue{1.0, 0, IssueKind::leash, 1}};
    // The seed advances with each call, so 1000 lines sample the 0.5 pull chance; between 431 and
    // 569 pulls passes.
    int pulls = 0;
    for (int i = 0; i < 1000; ++i)
        pulls += walk_narration(pet).line.text.find("pulls hard") != std::string::npos ? 1 : 0;
    EXPECT_GT(pulls, 430);
    EXPECT_LT(pulls, 570);
}

}  // namespace
}  // namespace tw
