/*
 * Tests the behavior issues a pet can have. It covers rolling them from a seeded random state,
 * which kinds each species can have, revealing a hidden issue with news, and easing an issue as
 * the player works on it. It also covers the hint and summary texts and the chance that a pet
 * cooperates. The helpers build a bare dog or cat and an issue with a chosen severity, progress
 * and revealed flag.
 */
#include "pet/issues.h"

#include <gtest/gtest.h>

#include <set>

#include "base/random.h"

namespace tw {
namespace {

Pet dog_named(const char* name) {
    Pet pet;
    pet.name = name;
    pet.sex = Sex::boy;
    pet.species = Species::dog;
    pet.breed = 0;  // Labrador Retriever: cooperation 0.8
    pet.x = 0.5;
    return pet;
}

Pet cat_named(const char* name) {
    Pet pet = dog_named(name);
    pet.species = Species::cat;
    pet.sex = Sex::girl;
    pet.breed = 0;  // Domestic Shorthair: cooperation 0.65
    return pet;
}

// The progress value picks how report_issue_progress eases the issue, and a revealed value of 0
// keeps it hidden.
Issue issue(IssueKind kind, double severity, uint8_t progress, uint8_t revealed) {
    Issue i;
    i.kind = kind;
    i.severity = severity;
    i.progress = progress;
    i.revealed = revealed;
    return i;
}

TEST(RollIssues, FollowsTheDrawsAndKeepsKindsApart) {
    int none = 0, one = 0, two = 0;
    // Four thousand seeds, alternating dog and cat, make sure the counts of none, one and two
    // issues are all reached.
    for (uint64_t seed = 1; seed <= 4000; ++seed) {
        Pet pet = seed % 2 ? dog_named("Rex") : cat_named("Tib");
        pet.bond = 70;
        pet.issues.push_back(issue(IssueKind::noisy, 1, 0, 1));  // replaced by the roll
        // Multiplying each seed by a fixed constant gives the roll a varied start state.
        uint64_t state = seed * 0x9E3779B97F4A7C15ULL;

        // The first two draws decide how many issues there are.
        uint64_t preview = state;
        // The preview copy draws the same first two fractions the roll will draw, without moving
        // the real state.
        const float u0 = random_fraction(preview);
        const float u1 = random_fraction(preview);
        roll_issues(pet, state);
        // If u0 is 0.5 or more there are no issues; otherwise u1 below 0.25 gives two and anything
        // else gives one. For example, u0 0.3 and u1 0.1 expect two issues.
        const size_t expected = u0 >= 0.5f ? 0 : (u1 < 0.25f ? 2 : 1);
        ASSERT_EQ(pet.issues.size(), expected) << seed;
        (expected == 0 ? none : expected == 1 ? one : two)++;

        // The set must be as large as the list, so no kind may be rolled twice.
        std::set<IssueKind> kinds;
        for (const Issue& i : pet.issues) {
            kinds.insert(i.kind);
            EXPECT_GE(i.severity, 0.7);
            EXPECT_LT(i.severity, 1.0);
            EXPECT_LE(i.progress, 2);
            if (pet.species == Species::cat) {
                EXPECT_NE(i.kind, IssueKind::leash);
            }
        }
        EXPECT_EQ(kinds.size(), pet.issues.size());
        const double shy = issue_severity(pet, IssueKind::shy);
        // A shy roll lowers the bond by 30 per unit of severity, with a floor of 5; a shyness of
        // 0.8 takes a bond of 70 to 46.
        EXPECT_DOUBLE_EQ(pet.bond, shy > 0 ? std::max(70 - 30 * shy, 5.0) : 70.0) << seed;
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(one, 0);
    EXPECT_GT(two, 0);
}

TEST(RollIssues, ShynessLowersTheBondButNotBelowFive) {
    // Find a roll that gives a shy issue, then replay it from two bonds.
    for (uint64_t seed = 1;; ++seed) {
        Pet probe = dog_named("Rex");
        uint64_t state = seed;
        roll_issues(probe, state);
        if (issue_severity(probe, IssueKind::shy) <= 0) continue;
        const double shy = issue_severity(probe, IssueKind::shy);
        // The same seed replays the same roll. So from bond 20, a shyness of 0.8 would give 20 -
        // 24, which is held at 5.
        for (const double bond : {70.0, 20.0}) {
            Pet pet = dog_named("Rex");
            pet.bond = bond;
            state = seed;
            roll_issues(pet, state);
            EXPECT_DOUBLE_EQ(pet.bond, std::max(bond - 30 * shy, 5.0));
        }
        break;
    }
}

TEST(IssuesForSpecies, CatsNeverPullOnTheLeash) {
    // Dogs can have seven kinds and cats six, with no leash kind, and alone comes last in the cat
    // list.
    EXPECT_EQ(issues_for_species(dog_named("Rex")).size(), 7u);
    const auto cat = issues_for_species(cat_named("Tib"));
    ASSERT_EQ(cat.size(), 6u);
    EXPECT_EQ(cat.back(), IssueKind::alone);
}

TEST(RevealIssue, RevealsAHiddenIssueOnceWithTheNews) {
    Pet pet = cat_named("Tib");
    // Noisy is hidden at severity 0.8; potty is hidden too, but at severity 0, so it has nothing
    // to reveal.
    pet.issues = {issue(IssueKind::noisy, 0.8, 0, 0), issue(IssueKind::potty, 0, 0, 0)};
    reveal_issue(pet, IssueKind::noisy);
    EXPECT_EQ(pet.issues[0].revealed, 1);
    ASSERT_EQ(pet.pending_lines.size(), 1u);
    const NarrationLine& line = pet.pending_lines[0];
    EXPECT_EQ(line.text,
              "Something new about Tib: she meows a lot. The shelter didn't know about it. "
              "That's OK: play and training help.");
    EXPECT_EQ(line.sound, SoundId::none);
    // A pan of 0 matches x 0.5 under the 2x - 1 rule.
    EXPECT_EQ(line.pan, 0.0f);
    EXPECT_TRUE(line.urgent);

    reveal_issue(pet, IssueKind::noisy);  // already known
    reveal_issue(pet, IssueKind::potty);  // severity 0: nothing to tell
    reveal_issue(pet, IssueKind::shy);    // none at all
    EXPECT_EQ(pet.pending_lines.size(), 1u);
    EXPECT_EQ(pet.issues[1].revealed, 0);
}

TEST(ReportIssueProgress, EasesByProgressKind) {
    struct Case {
        uint8_t progress;
        double severity, amount, expected;
        bool line;
    };
    // Progress 0 takes off the whole amount. Progress 1 takes only part of it: 0.5 eases to 0.46,
    // so 0.04 of the 0.1. Progress 2 stops at a floor of 0.35. A line is told when the severity
    // reaches zero or first reaches the floor; an issue already at 0 or at its floor does not
    // change.
    const Case cases[] = {
        {0, 0.5, 0.1, 0.4, false},   {1, 0.5, 0.1, 0.46, false}, {2, 0.5, 0.1, 0.4, false},
        {0, 0.05, 0.1, 0.0, true},   {1, 0.03, 0.1, 0.0, true},  {2, 0.4, 0.1, 0.35, true},
        {2, 0.35, 0.1, 0.35, false},  // at its floor already
        {0, 0.0, 0.1, 0.0, false},
    };
    for (const auto& c : cases) {
        Pet pet = dog_named("Rex");
        pet.issues = {issue(IssueKind::leash, c.severity, c.progress, 1)};
        report_issue_progress(pet, IssueKind::leash, c.amount);
        EXPECT_NEAR(pet.issues[0].severity, c.expected, 1e-12) << int(c.progress) << c.severity;
        EXPECT_EQ(pet.pending_lines.size(), c.line ? 1u : 0u) << int(c.progress) << c.severity;
    }
}

TEST(ReportIssueProgress, TellsOnceWhenTheFloorIsReached) {
    Pet dog = dog_named("Rex");
    // x 0.84 gives a pan of 2 * 0.84 - 1 = 0.68.
    dog.x = 0.84;
    dog.issues = {issue(IssueKind::leash, 0.4, 2, 1)};
    // The first call reaches the 0.35 floor and tells the news; the second finds the issue already
    // there and says nothing.
    report_issue_progress(dog, IssueKind::leash, 0.1);
    report_issue_progress(dog, IssueKind::leash, 0.1);
    ASSERT_EQ(dog.pending_lines.size(), 1u);
    EXPECT_EQ(dog.pending_lines[0].text,
              "Rex has come a long way with his leash pulling. It's much milder now, though it "
              "may never go away completely.");
    EXPECT_EQ(dog.pending_lines[0].sound, SoundId::happy_yip);
    EXPECT_EQ(dog.pending_lines[0].pan, 2.0f * 0.84f - 1.0f);
    EXPECT_TRUE(dog.pending_lines[0].urgent);

    Pet cat = cat_named("Tib");
    cat.issues = {issue(IssueKind::chews, 0.05, 0, 1)};
    // Easing 0.05 by 0.08 stops at zero and tells the player the cat has stopped; the dog's news
    // comes with a yip and the cat's with a purr.
    report_issue_progress(cat, IssueKind::chews, 0.08);
    ASSERT_EQ(cat.pending_lines.size(), 1u);
    EXPECT_EQ(cat.pending_lines[0].text,
              "Tib has stopped scratching the furniture! Your patience and good care did it.");
    EXPECT_EQ(cat.pending_lines[0].sound, SoundId::purr);
}

TEST(ReportIssueProgress, HiddenIssuesNeverEase) {
    Pet pet = dog_named("Rex");
    // With revealed at 0 the severity stays 0.8 and no news is queued, however large the amount.
    pet.issues = {issue(IssueKind::shy, 0.8, 0, 0)};
    report_issue_progress(pet, IssueKind::shy, 0.5);
    EXPECT_DOUBLE_EQ(pet.issues[0].severity, 0.8);
    EXPECT_TRUE(pet.pending_lines.empty());
}

TEST(IssueTexts, HintsBySpeciesAndSex) {
    struct Case {
        Sex sex;
        Species species;
        IssueKind kind;
        const char* hint;
    };
    // For the same kind, the hint changes with species and uses the pet's pronoun; a kind outside
    // the range gets the walks and training hint.
    const Case cases[] = {
        {Sex::girl, Species::dog, IssueKind::potty,
         "taking her out often (O) and walks help; every time she goes outside counts"},
        {Sex::boy, Species::dog, IssueKind::potty,
         "taking him out often (O) and walks help; every time he goes outside counts"},
        {Sex::boy, Species::cat, IssueKind::potty,
         "a clean litter box helps; every time he uses it counts"},
        {Sex::girl, Species::dog, IssueKind::chews,
         "trading what she chews for a toy, and playing with toys, help"},
        {Sex::girl, Species::cat, IssueKind::chews, "the scratching post and play help"},
        {Sex::boy, Species::cat, IssueKind::alone, "time with the game open, and affection, help"},
        {Sex::boy, Species::dog, IssueKind::shy, "affection, treats and calm, happy days help"},
        {Sex::boy, Species::dog, IssueKind(40), "walks and training help"},  // out of range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(issue_help_hint(c.sex, c.species, c.kind), c.hint) << int(c.kind);
    }
}

TEST(IssueTexts, SummaryNamesOnlyRevealedIssues) {
    Pet pet = dog_named("Rex");
    // A hidden issue alone gives an empty summary. With two revealed issues, they are joined with
    // "and" and the hidden shy one is left out.
    pet.issues = {issue(IssueKind::noisy, 0.8, 0, 0)};
    EXPECT_EQ(issues_summary(pet), "");
    pet.issues = {issue(IssueKind::noisy, 0.8, 0, 1), issue(IssueKind::shy, 0.8, 0, 0),
                  issue(IssueKind::leash, 0.8, 0, 1)};
    EXPECT_EQ(issue_texts(pet), (std::vector<std::string>{"barks a lot", "pulls on the leash"}));
    EXPECT_EQ(issues_summary(pet), "Rex barks a lot and pulls on the leash.");
    Pet cat = cat_named("Tib");
    cat.issues = {issue(IssueKind::potty, 0.8, 0, 1)};
    EXPECT_EQ(issues_summary(cat), "Tib isn't litter-trained yet.");
}

TEST(CooperationChance, BondBreedMoodEasygoingAndShyness) {
    Pet pet = dog_named("Rex");  // every need 80 or more, not ill
    pet.needs = {80, 80, 80, 80, 80, 80, 80};
    pet.bond = 70;
    // With bond 70 and every need at 80, the chance is 0.385 plus 0.35 times the breed's
    // cooperation of 0.8.
    EXPECT_NEAR(cooperation_chance(pet), 0.385 + 0.8f * 0.35, 1e-6);

    pet.needs[3] = 10;  // one need very low: unhappy
    EXPECT_NEAR(cooperation_chance(pet), 0.385 + 0.8f * 0.35 - 0.2, 1e-6);

    pet.needs = {50, 50, 50, 50, 50, 50, 50};  // low on average and not ill: unhappy
    EXPECT_NEAR(cooperation_chance(pet), 0.385 + 0.8f * 0.35 - 0.2, 1e-6);
    pet.sick = Illness::cough;  // an illness explains the low mood
    EXPECT_NEAR(cooperation_chance(pet), 0.385 + 0.8f * 0.35, 1e-6);
    // Old age does not explain the low mood, so the 0.2 penalty comes back.
    pet.sick = Illness::oldage;
    EXPECT_NEAR(cooperation_chance(pet), 0.385 + 0.8f * 0.35 - 0.2, 1e-6);

    Pet easy = dog_named("Rex");
    easy.needs = {80, 80, 80, 80, 80, 80, 80};
    // An easygoing 0.9 with bond 20 is expected to give 0.85; the shyness of 0.5 below takes 0.15
    // off, leaving 0.70.
    easy.bond = 20;
    easy.easygoing = 0.9;
    EXPECT_NEAR(cooperation_chance(easy), 0.85, 1e-9);
    easy.issues = {issue(IssueKind::shy, 0.5, 0, 0)};  // hidden shyness counts too
    EXPECT_NEAR(cooperation_chance(easy), 0.70, 1e-9);

    Pet low = cat_named("Tib");
    low.bond = 0;
    low.dying = 100.0;
    low.issues = {issue(IssueKind::shy, 1, 0, 1)};
    // Bond 0, dying and full revealed shyness together are expected to bring the chance down to
    // exactly 0.1.
    EXPECT_DOUBLE_EQ(cooperation_chance(low), 0.1);
    Pet high = dog_named("Rex");
    high.bond = 100;
    high.needs = {100, 100, 100, 100, 100, 100, 100};
    // Bond 100 with every need full gives 0.55 plus the same breed share, against 0.385 at bond 70
    // above.
    EXPECT_NEAR(cooperation_chance(high), 0.55 + 0.8f * 0.35, 1e-6);
}

}  // namespace
}  // namespace tw
