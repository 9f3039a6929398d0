/*
 * Holds each issue kind's texts and the rules that roll, reveal and ease behaviour issues stored
 * in pet.issues. roll_issues fills the list, and reveal_issue turns a hidden issue into a revealed
 * one and queues the news on pending_lines. report_issue_progress then lowers a revealed issue's
 * severity toward a floor, queueing one line when the floor is reached. Only revealed issues can
 * be eased or appear in issue_texts. Shyness lowers the starting bond when issues are rolled, and
 * later lowers cooperation_chance.
 */
#include "pet/issues.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/code_table.h"
#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"

namespace tw {

namespace {

// One kind's texts; the cat column is empty where dogs and cats share one.
// Hints take her/him as {0} and she/he as {1}.
struct IssueTexts {
    std::string_view name_dog, name_cat;
    std::string_view reveal_dog, reveal_cat;
    std::string_view solved_dog, solved_cat;
    std::string_view hint_dog, hint_cat;
};

// Rows follow IssueKind order, and texts_of and issues_for_species both lean on leash pulling
// being the last row.
constexpr auto issue_table = one_row_per_code<IssueKind, IssueTexts>({
    {"shyness", "", "is a little shy", "", "isn't shy anymore", "",
     "affection, treats and calm, happy days help", ""},
    {"accidents", "", "isn't house-trained yet", "isn't litter-trained yet", "is house-trained now",
     "is litter-trained now",
     "taking {} out often (O) and walks help; every time {} goes outside counts",
     "a clean litter box helps; every time {1} uses it counts"},
    {"grumpiness with other pets", "", "doesn't like other pets much", "",
     "is fine with other pets now", "", "calm time in the same room as your other pets helps", ""},
    {"chewing", "scratching", "likes to chew things", "likes to scratch things",
     "doesn't chew your things anymore", "has stopped scratching the furniture",
     "trading what {1} chews for a toy, and playing with toys, help",
     "the scratching post and play help"},
    {"barking", "meowing", "barks a lot", "meows a lot", "doesn't bark so much anymore",
     "doesn't meow so much anymore", "walks, play and training help", "play and training help"},
    {"worry about being left alone", "", "gets upset when left alone", "",
     "is fine being left alone now", "",
     "time with the game open, affection, and calm time in the crate help",
     "time with the game open, and affection, help"},
    {"leash pulling", "", "pulls on the leash", "", "walks nicely on the leash now", "",
     "walks and training help", ""},
});

// An issue kind read from a file may be out of range; it counts as the last.
const IssueTexts& texts_of(IssueKind kind) {
    // Out-of-range values are clamped to the last row, so any stored value past the end reads as
    // leash pulling.
    return issue_table[std::min<size_t>(static_cast<size_t>(kind), issue_kind_count - 1)];
}

std::string_view pick(Species species, std::string_view dog, std::string_view cat) {
    // An empty cat column falls back to the dog text, which is how a shared text is stored only
    // once.
    return species == Species::cat && !cat.empty() ? cat : dog;
}

Issue* find_issue(Pet& pet, IssueKind kind) {
    for (Issue& issue : pet.issues) {
        if (issue.kind == kind) return &issue;
    }
    return nullptr;
}

}  // namespace

std::vector<IssueKind> issues_for_species(const Pet& pet) {
    std::vector<IssueKind> kinds;
    // Cats get every kind but the last (leash pulling), which holds only while that kind stays
    // last.
    const int count = pet.species == Species::cat ? issue_kind_count - 1 : issue_kind_count;
    for (int k = 0; k < count; ++k)
        kinds.push_back(static_cast<IssueKind>(k));
    return kinds;
}

void roll_issues(Pet& pet, uint64_t& state) {
    pet.issues.clear();
    // About half of all pets get no issues. Of the rest, a quarter get two and the others one.
    if (random_fraction(state) >= 0.5f) return;
    const size_t count = random_fraction(state) < 0.25f ? 2 : 1;
    const std::vector<IssueKind> kinds = issues_for_species(pet);
    while (pet.issues.size() < count) {
        const IssueKind kind = kinds[random_below(state, kinds.size())];
        // A kind already drawn is drawn again, so two issues always differ. Both species have at
        // least two kinds, so the loop can end.
        if (find_issue(pet, kind) != nullptr) continue;
        Issue issue;
        issue.kind = kind;
        // Severity lands between 0.7 and 1.0. Three in four issues start revealed, and the rest
        // wait for reveal_issue.
        issue.severity = 0.7f + 0.3f * random_fraction(state);
        issue.revealed = random_fraction(state) >= 0.25f ? 1 : 0;
        const float u = random_fraction(state);
        // progress sets how the issue fades: u below 0.06 gives 2 (about 6%), below 0.2 gives 1
        // (about 14%), and otherwise 0. report_issue_progress treats 1 as slow easing and 2 as a
        // floor of 0.35.
        issue.progress = u < 0.06f ? 2 : u < 0.2f ? 1 : 0;
        pet.issues.push_back(issue);
    }
    const double shy = issue_severity(pet, IssueKind::shy);
    // A shy pet starts with less bond; shyness 0.8 gives add_bond(pet, -24, 5).
    if (shy > 0) add_bond(pet, -30 * shy, 5);
}

const Issue* first_issue(const Pet& pet, IssueKind kind) {
    for (const Issue& issue : pet.issues) {
        if (issue.kind == kind) return &issue;
    }
    return nullptr;
}

double issue_severity(const Pet& pet, IssueKind kind) {
    const Issue* issue = first_issue(pet, kind);
    return issue ? issue->severity : 0;
}

void reveal_issue(Pet& pet, IssueKind kind) {
    for (Issue& issue : pet.issues) {
        // Skips issues already revealed or with no severity left. Only the first match is revealed
        // before returning.
        if (issue.kind != kind || issue.revealed || !(issue.severity > 0)) continue;
        issue.revealed = 1;
        NarrationLine line;
        line.text =
            fill("Something new about {}: {} {}. The shelter didn't know about it. That's OK: {}.",
                 {pet.name, she_he(pet.sex), issue_reveal_text(pet.species, kind),
                  issue_help_hint(pet.sex, pet.species, kind)});
        line.urgent = true;
        pet.pending_lines.push_back(std::move(line));
        return;
    }
}

void report_issue_progress(Pet& pet, IssueKind kind, double amount) {
    Issue* found = nullptr;
    for (Issue& issue : pet.issues) {
        if (issue.kind == kind && issue.revealed) {
            found = &issue;
            break;
        }
    }
    if (found == nullptr) return;
    Issue& issue = *found;
    // Issues with progress 2 never drop below 0.35; the others can fall to 0.
    const double floor = issue.progress >= 2 ? 0.35 : 0.0;
    if (issue.severity <= floor) return;
    // Progress 1 eases at 40% of the amount. With severity 0.8 and amount 0.1, it drops to 0.76.
    const double step = issue.progress == 1 ? amount * 0.4 : amount;
    issue.severity = std::max(issue.severity - step, floor);
    // The max above stops severity exactly at the floor, so the line is queued once. The early
    // return at the floor check keeps later calls from repeating it.
    if (issue.severity > floor) return;

    NarrationLine line;
    // A floored issue is called much milder rather than solved.
    if (issue.progress >= 2) {
        line.text = fill(
            "{} has come a long way with {} {}. It's much milder now, though it may never go "
            "away completely.",
            {pet.name, her_his(pet.sex), issue_name_text(pet.species, kind)});
    } else {
        line.text = fill("{} {}! Your patience and good care did it.",
                         {pet.name, issue_solved_text(pet.species, kind)});
    }
    line.sound = pet.species == Species::cat ? SoundId::purr : SoundId::happy_yip;
    line.pan = pet_pan(pet);
    line.urgent = true;
    pet.pending_lines.push_back(std::move(line));
}

std::string issue_help_hint(Sex sex, Species species, IssueKind kind) {
    const IssueTexts& t = texts_of(kind);
    // Hints are filled with her/him as the first argument and she/he as the second; a text may use
    // only {1}.
    return fill(pick(species, t.hint_dog, t.hint_cat), {her_him(sex), she_he(sex)});
}

std::string_view issue_name_text(Species species, IssueKind kind) {
    const IssueTexts& t = texts_of(kind);
    return pick(species, t.name_dog, t.name_cat);
}

std::string_view issue_reveal_text(Species species, IssueKind kind) {
    const IssueTexts& t = texts_of(kind);
    return pick(species, t.reveal_dog, t.reveal_cat);
}

std::string_view issue_solved_text(Species species, IssueKind kind) {
    const IssueTexts& t = texts_of(kind);
    return pick(species, t.solved_dog, t.solved_cat);
}

std::vector<std::string> issue_texts(const Pet& pet) {
    std::vector<std::string> texts;
    for (const Issue& issue : pet.issues) {
        if (issue.revealed) texts.emplace_back(issue_reveal_text(pet.species, issue.kind));
    }
    return texts;
}

std::string issues_summary(const Pet& pet) {
    const std::vector<std::string> texts = issue_texts(pet);
    if (texts.empty()) return {};
    return fill("{} {}.", {pet.name, join_and(texts)});
}

double cooperation_chance(const Pet& pet) {
    // Bond 0 to 100 gives up to 0.55, plus 0.35 times the breed's cooperation. Bond 60 and
    // cooperation 0.5 give 0.33 + 0.175 = 0.505.
    double base = pet.bond * 0.55 / 100 + breed_traits(pet).cooperation * 0.35;

    double lowest = pet.needs[0];
    double sum = 0;
    for (const double need : pet.needs) {
        lowest = std::min(lowest, need);
        sum += need;
    }
    const bool plainly_ill = pet.sick != Illness::none && pet.sick != Illness::oldage;
    // Unhappy when any need is under 15, when dying, or when the average need is under 55, unless
    // an illness other than old age is present.
    const bool unhappy =
        lowest < 15 || pet.dying.has_value() || (!plainly_ill && sum / need_count < 55);
    if (unhappy) base -= 0.2;

    // Very easygoing pets are lifted to at least 0.85 before shyness is taken off, so shyness can
    // still pull them down.
    if (pet.easygoing >= 0.85) base = std::max(base, 0.85);
    // Shyness costs up to 0.3. Continuing the example, shyness 0.8 takes 0.505 to 0.265, inside
    // the 0.1 to 0.97 clamp.
    return std::clamp(base - 0.3 * issue_severity(pet, IssueKind::shy), 0.1, 0.97);
}

}  // namespace tw
