/*
 * Keeps each trick's name, command, difficulty and pose in tables read by trick code, with cats
 * renaming some tricks. The learnable, known and best trick lists come from the species and the
 * pet's skills. practice_attempt and come_chance turn those skills and learning_base into odds,
 * and a practice raises the skill it uses. pose_for_picture maps whatever activity the pet is in
 * to a pose through the PoseOf visitor. The treat helpers list the treats this pet can be given
 * and rank them by compare_item_preference.
 */
#include "pet/tricks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/code_table.h"
#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/shows/odd_job_table.h"
#include "pet/store.h"

namespace tw {

namespace {

size_t trick_index(Trick trick) {
    return static_cast<size_t>(trick);
}

double skill_of(const Pet& pet, Trick trick) {
    return pet.skills[trick_index(trick)];
}

// The order a cat learns its tricks in; fetch only for a breed that fetches.
constexpr std::array<Trick, 5> cat_trick_order{Trick::sit, Trick::shake, Trick::come,
                                               Trick::roll_over, Trick::fetch};

// How readily the pet learns from what it already knows: B of the learning
// rule, from trainability (less for the young) and the sum of all skills.
double learning_base(const Pet& pet) {
    // A pet under 365 days keeps 60% of its trainability, and the summed skills over 900 close up
    // to half of the rest. Example: trainability 0.5 and skills summing 450 give 0.5 + 0.5 × 0.5 ×
    // 0.5 = 0.625.
    double t = breed_traits(pet).trainability;
    if (pet.age_days < 365) t *= 0.6;
    double sum = 0;
    for (const double skill : pet.skills)
        sum += skill;
    return std::clamp((1 - t) * 0.5 * (sum / 900) + t, 0.0, 1.0);
}

// Only ask for a treat when the treat key would find one for this pet.
bool has_training_treat(const Pet& pet) {
    return !owned_treat_kinds(pet).empty();
}

}  // namespace

std::string_view trick_name(Species species, Trick trick) {
    // Rows follow Trick codes in order: sit, shake, roll over, fetch, come, stay, lie down, speak,
    // play dead; every table here relies on the same order.
    static constexpr auto names = one_row_per_code<Trick, std::string_view>(
        {"sit", "shake", "roll over", "fetch", "come", "stay", "lie down", "speak", "play dead"});
    // Cats keep the same codes but call shake high five and roll over jump up.
    if (species == Species::cat) {
        if (trick == Trick::shake) return "high five";
        if (trick == Trick::roll_over) return "jump up";
    }
    return names[static_cast<size_t>(trick)];
}

std::string_view trick_command(Species species, Trick trick) {
    static constexpr auto commands = one_row_per_code<Trick, std::string_view>(
        {"Sit!", "Shake!", "Roll over!", "Fetch!", "Come!", "Stay!", "Down!", "Speak!",
         "Bang! Play dead!"});
    if (species == Species::cat) {
        if (trick == Trick::shake) return "High five!";
        if (trick == Trick::roll_over) return "Up!";
        if (trick == Trick::come) return "Here, kitty! Come!";
    }
    return commands[static_cast<size_t>(trick)];
}

float trick_difficulty(Trick trick) {
    static constexpr auto difficulty =
        one_row_per_code<Trick, float>({1.0f, 1.6f, 2.6f, 1.8f, 1.2f, 2.0f, 1.3f, 1.8f, 3.5f});
    return difficulty[trick_index(trick)];
}

PetPose trick_pose_code(Trick trick) {
    static constexpr auto poses = one_row_per_code<Trick, PetPose>(
        {PetPose::sitting, PetPose::giving_paw, PetPose::on_back, PetPose::playing,
         PetPose::standing, PetPose::sitting, PetPose::lying_down, PetPose::standing,
         PetPose::playing_dead});
    return poses[trick_index(trick)];
}

std::string_view learning_level(double skill) {
    // Checked from the top down so the highest level reached wins; a skill of 0.5 or less still
    // reads as not learned.
    if (skill >= 90) return "knows it very well";
    if (skill >= known_skill) return "knows it";
    if (skill >= 30) return "learning it";
    if (skill > 0.5) return "just starting";
    return "not learned yet";
}

std::vector<Trick> allowed_tricks(const std::vector<Trick>& tricks, bool can_fetch) {
    std::vector<Trick> out;
    for (const Trick t : tricks) {
        // Fetch is dropped unless allowed; all others pass through in their given order.
        if (t != Trick::fetch || can_fetch) out.push_back(t);
    }
    return out;
}

std::vector<Trick> learnable_tricks(const Pet& pet) {
    if (pet.species == Species::cat) {
        // A cat learns only the five tricks in cat_trick_order, and fetch only when its breed
        // fetches.
        return allowed_tricks({cat_trick_order.begin(), cat_trick_order.end()},
                              breed_traits(pet).can_fetch != 0);
    }
    std::vector<Trick> all;
    // A dog gets every trick code from 0 to trick_count, in code order.
    for (int t = 0; t < trick_count; ++t)
        all.push_back(static_cast<Trick>(t));
    return all;
}

std::vector<Trick> keep_known_tricks(const Pet& pet, const std::vector<Trick>& tricks) {
    std::vector<Trick> out;
    for (const Trick t : tricks) {
        if (skill_of(pet, t) >= known_skill) out.push_back(t);
    }
    return out;
}

std::vector<Trick> known_tricks(const Pet& pet) {
    return keep_known_tricks(pet, learnable_tricks(pet));
}

void sort_tricks_by_skill(const Pet& pet, std::vector<Trick>& tricks) {
    // Stable, so tricks with equal skill keep the learnable order.
    std::stable_sort(tricks.begin(), tricks.end(),
                     [&pet](Trick a, Trick b) { return skill_of(pet, a) > skill_of(pet, b); });
}

std::vector<Trick> best_tricks(const Pet& pet) {
    std::vector<Trick> tricks = known_tricks(pet);
    sort_tricks_by_skill(pet, tricks);
    // At most three, the most practised first; fewer when fewer are known.
    if (tricks.size() > 3) tricks.resize(3);
    return tricks;
}

std::string trick_list_text(const Pet& pet, Trick trick) {
    return fill("{}: {}", {capitalize_first(trick_name(pet.species, trick)),
                           learning_level(skill_of(pet, trick))});
}

std::vector<std::string> trick_menu(const Pet& pet) {
    std::vector<std::string> lines;
    for (const Trick t : learnable_tricks(pet))
        lines.push_back(trick_list_text(pet, t));
    return lines;
}

std::string trick_performance_line(const Pet& pet, Trick trick) {
    const std::string_view his = her_his(pet.sex);
    if (pet.species == Species::cat) {
        switch (trick) {
            case Trick::sit:
                return fill("{} sits down and wraps {} tail around {1} paws.", {pet.name, his});
            case Trick::shake:
                return fill("{} reaches up and taps your hand with {} paw. High five!",
                            {pet.name, his});
            case Trick::roll_over:
                return fill("{} jumps right up onto the chair.", {pet.name});
            case Trick::fetch:
                return fill(
                    "You toss a little toy mouse. {} chases it down and, amazingly, brings it "
                    "back to you.",
                    {pet.name});
            // Any other trick for a cat, such as come, uses the come-over line.
            default:
                return fill("{} trots right over to you, tail up.", {pet.name});
        }
    }
    switch (trick) {
        case Trick::sit:
            return fill("{} sits down nicely.", {pet.name});
        case Trick::shake:
            return fill("{} lifts {} paw and shakes your hand.", {pet.name, his});
        case Trick::roll_over:
            return fill("{} rolls all the way over!", {pet.name});
        case Trick::fetch:
            return fill("You throw a ball. {} runs after it and brings it right back to you.",
                        {pet.name});
        case Trick::come:
            return fill("{} comes trotting right over to you.", {pet.name});
        case Trick::stay:
            return fill("{} stays put while you walk across the room, and waits for your OK.",
                        {pet.name});
        case Trick::lie_down:
            return fill("{} lies down.", {pet.name});
        case Trick::speak:
            return fill("{} barks: woof!", {pet.name});
        default:
            return fill("{} flops over and plays dead. What an actor!", {pet.name});
    }
}

std::string_view good_pet_word(const Pet& pet) {
    if (pet.species == Species::cat) return "kitty";
    return pet.sex == Sex::boy ? "boy" : "girl";
}

SoundId trick_sound(Species species, Trick trick) {
    if (trick == Trick::fetch) return SoundId::pawsteps;
    if (species == Species::cat) return SoundId::meow;
    return trick == Trick::speak ? SoundId::bark : SoundId::happy_yip;
}

double trick_gain_factor(const Pet& pet) {
    double gain = breed_traits(pet).trainability * 0.6 + 0.6;
    if (pet.age_days < 365) gain *= 1.2;
    // 2920 days is eight years; an older pet learns at 80%. Trainability 0.5 gives 0.9 for an
    // adult dog, 1.08 for a puppy and 0.45 for an adult cat.
    if (pet.age_days >= 2920) gain *= 0.8;
    if (pet.species == Species::cat) gain *= 0.5;
    return gain;
}

PracticeAttempt practice_attempt(Pet& pet, Trick trick) {
    const size_t index = trick_index(trick);
    double& skill = pet.skills[index];
    const double base = learning_base(pet);
    // Success odds grow with the skill itself: base 0.5 and skill 0 give 0.9 × 0.2 = 0.18, and
    // skill 100 gives 0.9 × 0.95 = 0.855. The clamp keeps every attempt between 5% and 97%.
    const double chance = std::clamp((base * 0.4 + 0.7) * (skill * 0.75 / 100 + 0.2), 0.05, 0.97);
    const double gain = trick_gain_factor(pet);
    const double difficulty = trick_difficulty(trick);

    PracticeAttempt attempt;
    if (random_fraction(pet.seed) < chance) {
        // A success adds 12 / difficulty times the gain, 0.9 × 12 / 1.0 = 10.8 on sit; a failure
        // still adds a third of that.
        skill = std::min(skill + gain * 12 / difficulty, 100.0);
        attempt.success = true;
        attempt.line.text =
            fill("{} Good {}!", {trick_performance_line(pet, trick), good_pet_word(pet)});
        // The treat prompt is only added when the treat key would find something to give.
        attempt.asks_for_treat = has_training_treat(pet);
        if (attempt.asks_for_treat) attempt.line.text += " Give a treat now (G) to help it stick.";
        attempt.line.sound = trick_sound(pet.species, trick);
        attempt.line.pan = pet_pan(pet);
        return attempt;
    }
    skill = std::min(skill + gain * 4 / difficulty, 100.0);
    // The failure line comes from a further draw of the same seed, one of three.
    switch (xorshift_step(pet.seed) % 3) {
        case 0:
            attempt.line.text =
                pet.species == Species::cat
                    ? fill("{} looks at you and twitches {} whiskers, not sure what you want.",
                           {pet.name, her_his(pet.sex)})
                    : fill("{} tilts {} head and wags, not sure what you want.",
                           {pet.name, her_his(pet.sex)});
            break;
        case 1:
            attempt.line.text = fill("{} almost gets it, then gets distracted.", {pet.name});
            break;
        default:
            attempt.line.text = fill("{} sniffs your hand, hoping for a treat.", {pet.name});
            break;
    }
    return attempt;
}

double come_chance(const Pet& pet) {
    const double base = learning_base(pet);
    const double skill = skill_of(pet, Trick::come);
    // A known come works 97% of the time; below that the chance rises from base toward 1 with the
    // skill. Shyness then cuts it by 35% of its severity: base 0.5 and skill 40 give 0.7, and shy
    // severity 0.5 makes that 0.7 × 0.825 = 0.5775.
    const double chance = skill >= known_skill ? 0.97 : base + (1 - base) * skill / 100;
    return (1 - issue_severity(pet, IssueKind::shy) * 0.35) * chance;
}

PetPose trick_pose(const Pet& pet, const Show& show, uint8_t step) {
    // Some show steps have fixed poses; a trick contest's steps 2 to 4 show its best three tricks
    // in turn.
    if (step == 2 && show.kind == ShowKind::dog_show) return PetPose::standing;
    if (step == 3 && show.kind == ShowKind::cat_show) return PetPose::sitting;
    if (step == 3 && show.kind == ShowKind::dog_show) return PetPose::walking;
    if (step == 6) return PetPose::sitting;
    if (show.kind == ShowKind::trick_contest && step >= 2 && step <= 4) {
        const std::vector<Trick> best = best_tricks(pet);
        const size_t place = step - 2;
        // A contest step with no known trick at that place shows the pet sitting.
        return place < best.size() ? trick_pose_code(best[place]) : PetPose::sitting;
    }
    return PetPose::standing;
}

namespace {

PetPose odd_job_pose(const OnOddJob& job) {
    // The job's current step picks the pose from that job's table.
    return odd_job_info(job.job).poses[job.step];
}

// std::visit needs an overload for every alternative of pet.activity, so a new activity kind must
// get a pose here or the visit won't compile.
struct PoseOf {
    const Pet& pet;

    PetPose operator()(const Moving& s) const {
        return s.running ? PetPose::running : PetPose::walking;
    }
    PetPose operator()(const Idle& s) const { return s.pose; }
    PetPose operator()(const Eating&) const { return PetPose::eating; }
    PetPose operator()(const Drinking&) const { return PetPose::drinking; }
    PetPose operator()(const Playing&) const { return PetPose::playing; }
    PetPose operator()(const BeingPetted& s) const {
        return s.kind == ComfortKind::belly_rub ? PetPose::on_back : PetPose::sitting;
    }
    PetPose operator()(const Sleeping&) const { return PetPose::sleeping; }
    PetPose operator()(const InYard& s) const {
        // Walking while more than 0.005 from its yard target, else the pose it was given.
        return std::fabs(pet.x - s.target_x) > 0.005 ? PetPose::walking : s.pose;
    }
    // An OnWalk pose shows only while its pose_for is above zero.
    PetPose operator()(const OnWalk& s) const { return s.pose_for > 0 ? s.pose : PetPose::walking; }
    PetPose operator()(const EatingTreat&) const { return PetPose::sitting; }
    PetPose operator()(const Practicing& s) const {
        // A practice shows the trick only after a success; otherwise the pet sits.
        return s.success ? trick_pose_code(s.trick) : PetPose::sitting;
    }
    PetPose operator()(const DoingTrick& s) const { return trick_pose_code(s.trick); }
    PetPose operator()(const Away& s) const {
        if (s.place == AwayPlace::store) return PetPose::sniffing;
        if (s.place == AwayPlace::vet) return PetPose::sitting;
        // Any other place is a show, posed by step through trick_pose.
        return trick_pose(pet, *show_of(s), s.step);
    }
    PetPose operator()(const Busy& s) const { return s.pose; }
    PetPose operator()(const Grooming& s) const {
        if (s.kind == GroomKind::brush) return PetPose::sitting;
        if (s.kind == GroomKind::nails) return PetPose::lying_down;
        return PetPose::standing;
    }
    PetPose operator()(const OnOddJob& s) const { return odd_job_pose(s); }
    PetPose operator()(const InCrate&) const {
        // In the crate a pet with energy at 60 or more lies awake from hour 7 to hour 21
        // inclusive; otherwise it is shown asleep.
        const bool awake_hours = pet.hour >= 7 && pet.hour <= 21;
        return pet.needs[static_cast<size_t>(Need::energy)] >= 60 && awake_hours
                   ? PetPose::lying_down
                   : PetPose::sleeping;
    }
    PetPose operator()(const Exploring&) const { return PetPose::walking; }
};

}  // namespace

PetPose pose_for_picture(const Pet& pet) {
    return std::visit(PoseOf{pet}, pet.activity);
}

std::vector<ItemKind> treat_ids_for_species(const Pet& pet) {
    std::vector<ItemKind> ids;
    for (const TreatStock& stock : pet.supplies.treats) {
        // Stocks at zero and treats for the other species are skipped.
        if (stock.count > 0 && store_item(stock.item).species == pet.species) {
            ids.push_back(stock.item);
        }
    }
    return ids;
}

std::vector<ItemKind> owned_treat_kinds(const Pet& pet) {
    std::vector<ItemKind> ids = treat_ids_for_species(pet);
    // Only cats are offered cans; each can item appears once however many cans are stocked.
    if (pet.species == Species::cat) {
        for (const Can& can : pet.supplies.cans) {
            if (std::find(ids.begin(), ids.end(), can.item) == ids.end()) {
                ids.push_back(can.item);
            }
        }
    }
    return ids;
}

void sort_treats_by_preference(const Pet& pet, std::vector<ItemKind>& items) {
    // Insertion sort: each item moves left while compare_item_preference ranks it before its
    // neighbour, so items it doesn't rank apart keep their order.
    for (size_t i = 1; i < items.size(); ++i) {
        const ItemKind item = items[i];
        size_t j = i;
        while (j > 0 && compare_item_preference(pet, item, items[j - 1])) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}

std::optional<ItemKind> best_liked_treat(const Pet& pet) {
    std::vector<ItemKind> items = owned_treat_kinds(pet);
    // With no treats or cans there is no favourite.
    if (items.empty()) return std::nullopt;
    sort_treats_by_preference(pet, items);
    return items.front();
}

}  // namespace tw
