/*
 * Feeds the pet a treat or a can of wet food and reports it in lines. give_treat sends cans to
 * open_can, which, when such a can is stocked, removes it and feeds fully. Other treats lose one
 * from their stock and go through treat_reaction, whose fraction eaten (0, 0.4 or 1) scales the
 * attention, food, weight and recent-treat effects. treat_command picks which treat to give, then
 * either folds it into a practice under way or gives it as a plain treat. wet_food_line builds the
 * chooser's text from the same supplies.
 */
#include "pet/treats.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "pet/activity_advance.h"
#include "pet/activity_start.h"
#include "pet/feeding.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// Wet food is told apart by store category.
bool is_can(ItemKind item) {
    return store_item(item).category == ItemCategory::wet_food;
}

// An item with no flavor counts as chicken for likes and names.
size_t flavor_index(const StoreItem& row) {
    return static_cast<size_t>(row.flavor.value_or(Flavor::chicken));
}

bool open_can(Pet& pet, ItemKind item, Lines& lines) {
    auto& cans = pet.supplies.cans;
    const auto can =
        std::find_if(cans.begin(), cans.end(), [item](const Can& c) { return c.item == item; });
    // With no such can nothing changes and the caller hears it wasn't eaten.
    if (can == cans.end()) return false;
    cans.erase(can);

    const size_t flavor = flavor_index(store_item(item));
    const float pan = pet_pan(pet);
    lines.push_back(cue(SoundId::can_open, pan));
    lines.push_back(say(fill("You open a can of {} wet food. {} comes running at the sound, "
                             "gobbles it all up, and licks the dish clean, purring.",
                             {flavor_names[flavor], pet.name}),
                        SoundId::purr, pan));
    add_need(pet, Need::food, 40);
    add_need(pet, Need::attention, 15);
    add_bond(pet, 3);
    // Unlike a treat, a can makes its flavor a little better liked each time, capped at 1.
    pet.flavor_likes[flavor] = std::min(pet.flavor_likes[flavor] + 0.02, 1.0);
    return true;
}

// How much of the treat the pet ate: 0 when it refused it.
double treat_reaction(Pet& pet, const StoreItem& row, Lines& lines) {
    const size_t flavor = flavor_index(row);
    const double like = pet.flavor_likes[flavor];
    const std::string_view she = she_he_cap(pet.sex);
    const float pan = pet_pan(pet);
    // A disliked flavor (below -0.3) splits one draw into thirds: refused (0), nibbled (0.4) or
    // eaten with a grumble (1).
    if (like < -0.3) {
        const float u = random_fraction(pet.seed);
        if (u < 1.0 / 3) {
            lines.push_back(say(fill("You give {} a {}. {} sniffs it, drops it, and walks away. {} "
                                     "doesn't like {}.",
                                     {pet.name, row.short_name, she, she, flavor_names[flavor]}),
                                SoundId::sniff, pan));
            return 0;
        }
        if (u < 2.0 / 3) {
            lines.push_back(
                say(fill("You give {} a {}. {} nibbles a little of it and leaves the rest.",
                         {pet.name, row.short_name, she}),
                    SoundId::sniff, pan));
            return 0.4;
        }
        lines.push_back(say(fill("You give {} a {}. {} eats it, but grumbles about it.",
                                 {pet.name, row.short_name, she}),
                            SoundId::whine, pan));
        // Something it eats against its taste may not agree with it.
        if (pet.sick == Illness::none && random_fraction(pet.seed) < 0.15f) {
            fall_ill(pet, Illness::tummy, "a treat that didn't agree with", lines);
        }
        return 1;
    }
    // From -0.3 to 0.3 inclusive the treat is just eaten; above 0.3 it is loved; both count as
    // eaten in full.
    if (like <= 0.3) {
        lines.push_back(say(
            fill("You give {} a {}. {} crunches it up happily.", {pet.name, row.short_name, she}),
            SoundId::eating, pan));
        return 1;
    }
    lines.push_back(
        say(fill("You give {} a {}. {} gobbles it up and wags {} whole body. {} loves {}!",
                 {pet.name, row.short_name, she, her_his(pet.sex), she, flavor_names[flavor]}),
            SoundId::happy_yip, pan));
    return 1;
}

}  // namespace

bool give_treat(Pet& pet, ItemKind item, Lines& lines) {
    if (is_can(item)) return open_can(pet, item, lines);

    const StoreItem& row = store_item(item);
    // Bond rises by one even when the treat is then refused.
    add_bond(pet, 1);
    auto& treats = pet.supplies.treats;
    const auto stock = std::find_if(treats.begin(), treats.end(),
                                    [item](const TreatStock& t) { return t.item == item; });
    // A stock is only counted down when above zero; the erase then drops every stock at zero, not
    // only this one.
    if (stock != treats.end() && stock->count > 0) --stock->count;
    std::erase_if(treats, [](const TreatStock& t) { return t.count == 0; });

    const double t = treat_reaction(pet, row, lines);
    // A refused treat is still used up but gives nothing further.
    if (t == 0) return false;

    add_need(pet, Need::attention, 8 * t);
    add_need(pet, Need::food, 3 * t);
    report_issue_progress(pet, IssueKind::shy, 0.02);
    const bool healthy = row.treat == TreatKind::healthy;
    // Weight gain scales with adult size: an adult weight of 30 and a whole ordinary treat add
    // 0.12; a healthy treat adds 0.03.
    pet.extra_weight += (healthy ? 0.001 : 0.004) * pet.adult_weight * t;
    // Ordinary treats count 1.5 times toward treats_recent; above 5, each treat has a 35% chance
    // of a tummy upset.
    pet.treats_recent += healthy ? t : 1.5 * t;
    double& like = pet.flavor_likes[flavor_index(row)];
    // Each treat eaten wears the liking down by 0.005, floored at -1, so a like of 0.5 stops being
    // loved after 40 treats.
    like = std::max(like - 0.005, -1.0);
    if (pet.treats_recent > 5 && pet.sick == Illness::none && random_fraction(pet.seed) < 0.35f) {
        fall_ill(pet, Illness::tummy, "too many treats. Poor", lines);
    }
    return true;
}

Lines treat_command(Pet& pet, std::optional<ItemKind> chosen) {
    const std::vector<ItemKind> owned = owned_treat_kinds(pet);
    if (owned.empty()) {
        return {
            say(fill("You don't have any treats for {}. You can buy some at the pet store: "
                     "press U.",
                     {pet.name}))};
    }
    // owned is not empty here and best_liked_treat ranks the same owned list, so it has a value.
    const ItemKind treat = chosen && std::find(owned.begin(), owned.end(), *chosen) != owned.end()
                               ? *chosen
                               : *best_liked_treat(pet);
    Lines lines;
    if (const auto* practice = std::get_if<Practicing>(&pet.activity)) {
        // pose_for at zero or below means no good attempt is showing, so the treat is held back.
        if (practice->pose_for <= 0) {
            return {say(fill("Wait for {} to get it right, then give the treat.", {pet.name}))};
        }
        // The practice is copied first: the pointer into pet.activity is no longer usable if a
        // call replaces the activity, and writing the copy back keeps the practice going.
        Practicing kept = *practice;
        if (give_treat(pet, treat, lines)) {
            treat_taken_in_practice(kept);
            const Trick trick = kept.trick;
            double& skill = pet.skills[static_cast<size_t>(trick)];
            // A training treat adds two thirds of a success's gain, 8 / difficulty times the gain
            // factor: 0.9 × 8 / 1.6 = 4.5 on shake.
            skill = std::min(skill + trick_gain_factor(pet) * 8 / trick_difficulty(trick), 100.0);
            lines.push_back(say(
                fill("That treat helps {} learn {}.", {pet.name, trick_name(pet.species, trick)})));
        }
        // The practice goes on where it was.
        pet.activity = kept;
        return lines;
    }
    if (auto refusal = busy_reason(pet, ActionWord::treat)) return {std::move(*refusal)};
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        return {say(fill("{} is asleep. Save the treat for when {} wakes up.",
                         {pet.name, she_he(pet.sex)}))};
    }
    // The pet sits to eat only when it ate and is not dying; a refusal leaves the activity as it
    // was.
    if (give_treat(pet, treat, lines) && !pet.dying) pet.activity = EatingTreat{3};
    return lines;
}

std::string wet_food_line(const Pet& pet, ItemKind item) {
    std::string name(store_item(item).short_name);
    uint64_t count = 0;
    if (is_can(item)) {
        // The six letters of "can of" become "cans of" for the plural.
        if (const size_t at = name.find("can of"); at != std::string::npos) {
            name.replace(at, 6, "cans of");
        }
        count =
            static_cast<uint64_t>(std::count_if(pet.supplies.cans.begin(), pet.supplies.cans.end(),
                                                [item](const Can& c) { return c.item == item; }));
    } else {
        // Treat names are made plural with an s; the count comes from the first stock of that
        // item, or 0 when there is none.
        name += "s";
        for (const TreatStock& stock : pet.supplies.treats) {
            if (stock.item == item) {
                count = stock.count;
                break;
            }
        }
    }
    return fill("{} ({} left)", {capitalize_first(name), uint_text(count)});
}

}  // namespace tw
