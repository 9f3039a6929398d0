// The tick's behaviour steps: accidents, grooming, the crate, mood and bond,
// cats' own ways and the behaviour issues.

#include "pet/tick_behaviours.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

namespace {

bool is_cat(const Pet& pet) {
    return pet.species == Species::cat;
}

template <typename State>
bool doing(const Pet& pet) {
    return std::holds_alternative<State>(pet.activity);
}

// Out of the house: on a walk, away, on an odd job or exploring.
bool out_and_about(const Pet& pet) {
    return doing<OnWalk>(pet) || doing<Away>(pet) || doing<OnOddJob>(pet) || doing<Exploring>(pet);
}

bool in_back_yard(const Pet& pet) {
    // A pet counts as in the back yard either by its activity or by its room.
    return doing<InYard>(pet) || pet.room == Room::back_yard;
}

bool at_home(const Pet& pet) {
    return !out_and_about(pet) && !in_back_yard(pet);
}

std::string single_spaced(std::string text) {
    // The search restarts at the same place after each erase, so runs of spaces shrink to one. An
    // empty reason in "{}. {} You'll" thus leaves ". You'll".
    for (size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
        text.erase(at, 1);
    return text;
}

// ---------------------------------------------------------------- grooming

std::string groom_warning_text(const Pet& pet, size_t which, bool strong) {
    const std::string_view name = pet.name;
    // Index 0 is the coat, 1 the nails, and anything else the bath, matching the slots of
    // pet.grooming.
    switch (which) {
        case 0:
            return strong ? fill(
                                "{} scratches and scratches at {} matted coat. {} really needs "
                                "brushing (in the Things to do list).",
                                {name, her_his(pet.sex), she_he_cap(pet.sex)})
                          : fill(
                                "{} scratches at {} coat. It's getting tangled; a brushing "
                                "would help.",
                                {name, her_his(pet.sex)});
        case 1:
            return strong ? fill(
                                "{}'s nails clack on the floor with every step. They're very "
                                "long. Time for a trim.",
                                {name})
                          : fill(
                                "You hear {}'s nails clicking on the floor. They're getting "
                                "long.",
                                {name});
        default:
            return strong ? fill("Phew, {} really smells! {} needs a bath.",
                                 {name, she_he_cap(pet.sex)})
                          : fill("{} is getting a bit smelly. A bath would help.", {name});
    }
}

// ---------------------------------------------------------------- cats

void chatty_line(Pet& pet, const TickStep& step, Lines& lines) {
    if (!doing<Idle>(pet) || !step.daytime || pet.dying || step.context->in_tray) return;
    // This uses real dt. A talkativeness of 1 gives about one remark per 30 minutes of idle
    // daytime.
    if (!(random_fraction(pet.seed) < breed_traits(pet).talkativeness * step.dt / 1800)) return;
    std::string text;
    switch (random_below(pet.seed, 3)) {
        case 0:
            text = fill("{} looks at you and says \"Mrrrow?\"", {pet.name});
            break;
        case 1:
            text = fill("{} meows at you, telling you all about {} day.",
                        {pet.name, her_his(pet.sex)});
            break;
        default:
            text = fill("{} chirps a little meow as {} goes by.", {pet.name, she_he(pet.sex)});
    }
    lines.push_back(say(std::move(text), SoundId::meow, pet_pan(pet)));
}

void outing(Pet& pet, const TickStep& step, Lines& lines) {
    if (!pet.outdoor || pet.dying || pet.sick != Illness::none) return;
    pet.outing_in -= step.pet_time;
    // When the timer runs out, it is reset to 2–4 hours of pet time even if the cat cannot go now.
    // A missed outing waits a full new interval.
    if (pet.outing_in > 0) return;
    pet.outing_in = (2.0 * random_fraction(pet.seed) + 2) * 3600;
    if (!doing<Idle>(pet) || !step.daytime || in_back_yard(pet) ||
        !can_reach_room(pet, Room::kitchen)) {
        return;
    }
    lines.push_back(
        say(fill("{} pushes through the pet door and heads out into the back yard.", {pet.name}),
            SoundId::door, back_door_pan));
    pet.x = 0.08;
    pet.room = Room::back_yard;
    // The cat is put just past the back door in the yard, with the sniffing pose.
    pet.activity = InYard{0, 1.0, 0.5, PetPose::sniffing, 0};
}

void scratching(Pet& pet, const TickStep& step, Lines& lines) {
    const double chews = std::max(issue_severity(pet, IssueKind::chews), 0.0);
    pet.chew_in -= step.pet_time;
    if (pet.chew_in > 0) return;
    // The habit shortens the interval. At chews 1, the 2–5 hours become 0.8–2 hours.
    pet.chew_in = (3.0 * random_fraction(pet.seed) + 2) * 3600 / (1 + 1.5 * chews);
    if (!doing<Idle>(pet) || !step.daytime) return;
    const bool habit = chews > 0 && random_fraction(pet.seed) < 0.5 * chews;
    std::string why;
    if (!pet.house.has_scratching_post) {
        why = " A scratching post from the pet store (U) would save the couch.";
    } else if (need(pet, Need::fun) < 40) {
        if (random_fraction(pet.seed) >= 0.6f) {
            why = " Bored cats do that; some play would help.";
        } else if (habit) {
            why = fill(
                " {} still has the habit; every time {} uses the scratching post instead, "
                "it gets better.",
                {she_he_cap(pet.sex), she_he(pet.sex)});
        }
    } else if (habit) {
        why = fill(
            " {} still has the habit; every time {} uses the scratching post instead, it "
            "gets better.",
            {she_he_cap(pet.sex), she_he(pet.sex)});
    }
    // An empty reason means the cat used the post. That adds 20 to the nails value, capped at 100,
    // and counts toward the chews issue.
    if (why.empty()) {
        double& nails = pet.grooming[1];
        nails = std::min(nails + 20, 100.0);
        lines.push_back(say(fill("{} stretches up tall and sharpens {} claws on the scratching "
                                 "post.",
                                 {pet.name, her_his(pet.sex)}),
                            SoundId::scratch_furniture, -0.6f));
        report_issue_progress(pet, IssueKind::chews, 0.08);
        return;
    }
    lines.push_back(
        say(fill("Scritch, scratch! {} is scratching the arm of the couch.{}", {pet.name, why}),
            SoundId::scratch_furniture, place_pan(0.38)));
    if (chews > 0) reveal_issue(pet, IssueKind::chews);
}

void stuck_crying(Pet& pet, const TickStep& step, Lines& lines) {
    if (pet.event.kind != EventKind::stuck_up_high) return;
    pet.cry_in -= step.dt;
    // The timer is real seconds. Once it reaches zero, the cry repeats every 45 s while event.left
    // is above 1.
    if (pet.event.left <= 1 || pet.cry_in > 0) return;
    pet.cry_in = 45;
    lines.push_back(say(fill("{} is crying from up high. Help {} down (in the Things to do list).",
                             {pet.name, her_him(pet.sex)}),
                        SoundId::meow, pet_pan(pet), true));
}

// ---------------------------------------------------------------- issues

void noisy_issue(Pet& pet, const TickStep& step, Lines& lines) {
    const double severity = issue_severity(pet, IssueKind::noisy);
    if (!step.daytime || !(severity > 0) || !at_home(pet) || step.context->in_tray ||
        !doing<Idle>(pet)) {
        return;
    }
    pet.noisy_in -= step.dt;
    if (pet.noisy_in > 0) return;
    // Severity below 0.25 counts as 0.25. Barks come every 10–25 minutes at severity 1, and every
    // 40–100 minutes at 0.25 or less.
    pet.noisy_in = (15.0 * random_fraction(pet.seed) + 10) * 60 / std::max(severity, 0.25);
    static constexpr const char* cat_lines[3] = {
        "{} meows, and meows, and meows some more, at nothing at all.",
        "{} wanders from room to room, meowing loudly.",
        "{} sits in the doorway and meows at you, over and over."};
    static constexpr const char* dog_lines[3] = {"{} barks at a noise outside. Woof! Woof! Woof!",
                                                 "{} barks at nothing in particular, just because.",
                                                 "{} stands at the window and barks and barks."};
    const uint64_t r = random_below(pet.seed, 3);
    lines.push_back(say(fill(is_cat(pet) ? cat_lines[r] : dog_lines[r], {pet.name}),
                        is_cat(pet) ? SoundId::meow : SoundId::bark, pet_pan(pet)));
    reveal_issue(pet, IssueKind::noisy);
}

void alone_issue(Pet& pet, const TickStep& step, Lines& lines) {
    const double severity = issue_severity(pet, IssueKind::alone);
    if (!(severity > 0)) return;
    if (!step.context->in_tray) {
        // While the window is shown, the timer is held at 10–20 minutes or more, so crying starts
        // only after that long in the tray.
        pet.alone_in = std::max(pet.alone_in, (10.0 * random_fraction(pet.seed) + 10) * 60);
        return;
    }
    if (!at_home(pet) || !step.daytime || doing<Sleeping>(pet)) return;
    pet.alone_in -= step.dt;
    if (pet.alone_in > 0) return;
    // The next cry comes 30–50 minutes later, divided by the severity with a floor of 0.3.
    pet.alone_in = (20.0 * random_fraction(pet.seed) + 30) * 60 / std::max(severity, 0.3);
    const std::string text =
        is_cat(pet) ? fill(
                          "{} is crying by the door, meowing for you. {} doesn't like being left "
                          "alone. Open the game and spend a little time with {}.",
                          {pet.name, she_he_cap(pet.sex), her_him(pet.sex)})
                    : fill(
                          "{} is whining and crying. {} doesn't like being left alone. Open the "
                          "game and spend a little time with {}.",
                          {pet.name, she_he_cap(pet.sex), her_him(pet.sex)});
    lines.push_back(say(text, is_cat(pet) ? SoundId::meow : SoundId::whine, pet_pan(pet), true));
    reveal_issue(pet, IssueKind::alone);
}

}  // namespace

Mood pet_mood(const Pet& pet) {
    const double lowest = *std::min_element(pet.needs.begin(), pet.needs.end());
    const double mean = std::accumulate(pet.needs.begin(), pet.needs.end(), 0.0) / need_count;
    // The checks go in order, so a dying pet or any need below 15 is unhappy even when ill. An
    // illness other than old age then caps the mood at neutral.
    if (lowest < 15 || pet.dying) return Mood::unhappy;
    if (pet.sick != Illness::none && pet.sick != Illness::oldage) return Mood::neutral;
    // For example, needs averaging 80 with the lowest at 45 give happy; averaging 60 give content.
    if (mean >= 75 && lowest >= 40) return Mood::happy;
    if (mean >= 55) return Mood::content;
    return Mood::neutral;
}

bool wants_out_of_crate(const Pet& pet) {
    return need(pet, Need::food) < 40 || need(pet, Need::water) < 40 ||
           need(pet, Need::potty) < 40 || need(pet, Need::attention) < 40 ||
           need(pet, Need::fun) < 25;
}

void potty_accidents(Pet& pet, const TickStep&, Lines& lines) {
    const bool cat = is_cat(pet);
    // A cat has an accident only at potty 0. A dog's threshold is 15 × the potty issue severity,
    // which is 0 without the issue.
    const double threshold = cat ? 0 : 15 * issue_severity(pet, IssueKind::potty);
    if (need(pet, Need::potty) > threshold || in_back_yard(pet) || out_and_about(pet)) return;
    // With a chance of half its crate comfort, a dog holds on: potty goes to 8 and must drain
    // again before the next check.
    if (!cat && pet.crate_comfort > 0.2 && random_fraction(pet.seed) < 0.5 * pet.crate_comfort) {
        // A dog that likes its crate holds on a little longer.
        need(pet, Need::potty) = 8;
        return;
    }
    need(pet, Need::potty) = 100;
    // Only the first mess keeps its place. Later accidents reuse it until the mess room is cleared
    // back to no_room.
    if (pet.mess_room == no_room) {
        pet.mess_room = static_cast<uint8_t>(pet.room);
        pet.mess_x = pet.x;
    }
    const std::string where = doing<InCrate>(pet)
                                  ? fill("in {} {}", {her_his(pet.sex), crate_name(pet)})
                                  : place_text(pet);
    if (!cat && issue_severity(pet, IssueKind::potty) > 0) reveal_issue(pet, IssueKind::potty);
    const float pan = pet_pan(pet);
    // A line with no text, which plays the potty sound first.
    lines.push_back(NarrationLine{{}, SoundId::potty, pan, true});
    if (!cat) {
        lines.push_back(say(fill("Oh no! {} couldn't hold it and had an accident {}. You'll need "
                                 "to clean it up.",
                                 {pet.name, where}),
                            SoundId::whine, pan, true));
        return;
    }
    std::string reason;
    if (!pet.house.litter_box_usable) {
        reason = "The litter box is empty or missing.";
    } else if (!can_reach_room(pet, pet.house.litter_box_room)) {
        reason = fill("{} couldn't get to the litter box: {}.",
                      {she_he_cap(pet.sex), room_barrier(pet, pet.house.litter_box_room)});
    }
    lines.push_back(
        say(single_spaced(fill("Oh no! {} went potty {}. {} You'll need to clean it up.",
                               {pet.name, where, reason})),
            SoundId::meow, pan, true));
}

void grooming_step(Pet& pet, const TickStep& step, Lines& lines) {
    const BreedTraits traits = breed_traits(pet);
    const double pt = step.pet_time;
    const bool dog_like_bath = !is_cat(pet) || traits.hairless;
    auto& g = pet.grooming;
    // From full, the coat runs down in 5 days for a long coat or 12 days otherwise, and the nails
    // in 35 days. A bath is due in 25 days for dogs and hairless cats and 75 days for other cats.
    // A hairless coat never needs brushing.
    g[0] = std::clamp(g[0] - 100 * pt / (traits.long_coat ? 432000.0 : 1036800.0), 0.0, 100.0);
    g[1] = std::clamp(g[1] - 100 * pt / 3024000, 0.0, 100.0);
    g[2] = std::clamp(g[2] - 100 * pt / (dog_like_bath ? 2160000.0 : 6480000.0), 0.0, 100.0);
    if (traits.hairless) g[0] = 100;

    const bool can_warn =
        !pet.dying && (doing<Idle>(pet) || doing<Moving>(pet) || doing<InYard>(pet) ||
                       (doing<Busy>(pet) && pet.event.kind != EventKind::none));
    for (size_t which = 0; which < 3; ++which) {
        // The nag timer runs even while warnings wait, so a strong warning can come as soon as the
        // pet is free again.
        pet.nag_in.grooming[which] -= step.dt;
        const double value = g[which];
        if (value >= 40) {
            if (value >= 50) pet.groom_warned[which] = 0;
            continue;
        }
        const uint64_t level = value < 15 ? 3 : 2;
        if (!can_warn) continue;
        if (!(level > pet.groom_warned[which] || (value < 15 && pet.nag_in.grooming[which] <= 0)))
            continue;
        pet.groom_warned[which] = level;
        pet.nag_in.grooming[which] = 7200;
        const bool coat = which == 0;
        // Only the coat warning has a sound and a pan; the others are spoken without sound,
        // centred.
        lines.push_back(say(groom_warning_text(pet, which, level == 3),
                            coat ? SoundId::scratch_door : SoundId::none,
                            coat ? pet_pan(pet) : 0.0f, true));
    }
}

void crate_step(Pet& pet, const TickStep& step, Lines& lines) {
    auto* crate = std::get_if<InCrate>(&pet.activity);
    if (!crate) return;
    const bool cat = is_cat(pet);
    crate->elapsed += step.pet_time;
    if (!cat && crate->elapsed < 14400) {
        // Only a dog gains comfort, and only in its first 4 hours in the crate. It gains 0.05 × (1
        // + 0.2 × crate_kind) per hour of pet time, so kind 0 adds 0.2 over those hours.
        pet.crate_comfort = std::min(
            pet.crate_comfort + (step.pet_time / 21600) * (1 + 0.2 * pet.crate_kind) * 0.3, 1.0);
    }
    if (cat || !pet.crate_door_open) {
        pet.crate_line_in -= step.dt;
        // In a closed crate, or always for a cat, the pet asks to get out after 1 hour (cat) or 4
        // hours (dog), then every 1800 real seconds.
        if (crate->elapsed >= (cat ? 3600 : 14400) && pet.crate_line_in <= 0) {
            pet.crate_line_in = 1800;
            lines.push_back(
                cat ? say(fill("{} meows from the {}. {} wants out (Crate or carrier, in the "
                               "Things to do list).",
                               {pet.name, crate_name(pet), she_he_cap(pet.sex)}),
                          SoundId::meow, pet_pan(pet), true)
                    : say(fill("{} whines in the {}. {} has been in there a long time and wants "
                               "out (Crate or carrier, in the Things to do list).",
                               {pet.name, crate_name(pet), she_he_cap(pet.sex)}),
                          SoundId::whine, pet_pan(pet), true));
        }
        return;
    }
    if (pet.dying) return;
    // A dog in an open crate leaves at once for a pressing need. Otherwise, in the daytime, it
    // rolls every 10–25 minutes. A rested dog (energy 85 or more) leaves with a chance of 0.7 -
    // 0.3 × comfort; any other dog with 0.15.
    bool leaves = wants_out_of_crate(pet);
    if (!leaves && step.daytime) {
        pet.crate_time_left -= step.dt;
        if (pet.crate_time_left <= 0) {
            pet.crate_time_left = (15.0 * random_fraction(pet.seed) + 10) * 60;
            const double chance =
                need(pet, Need::energy) >= 85 ? 0.7 - 0.3 * pet.crate_comfort : 0.15;
            leaves = random_fraction(pet.seed) < chance;
        }
    }
    if (!leaves) return;
    static constexpr const char* leaving[3] = {"{} stretches and strolls out of {} crate.",
                                               "{} comes out of {} crate, tail wagging.",
                                               "{} pads out of {} crate and gives a big shake."};
    lines.push_back(say(fill(leaving[random_below(pet.seed, 3)], {pet.name, her_his(pet.sex)}),
                        SoundId::tags_jingle, pet_pan(pet)));
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
    // This wait is what the next open-crate roll counts down from.
    pet.crate_time_left = (30.0 * random_fraction(pet.seed) + 30) * 60;
}

void mood_and_bond(Pet& pet, const TickStep& step, Lines&) {
    const Mood mood = pet_mood(pet);
    // Bond changes per hour of pet time by mood: happy +1, content +0.5, unhappy -0.3, neutral 0.
    // Dogs get double.
    double change = mood == Mood::happy     ? 1.0
                    : mood == Mood::content ? 0.5
                    : mood == Mood::unhappy ? -0.3
                                            : 0.0;
    if (!is_cat(pet)) change *= 2;
    const double delta = change * step.pet_time / 3600;
    // An unhappy pet grows distant, but never below 10 on its own.
    if (delta > 0) {
        add_bond(pet, delta);
    } else if (delta < 0 && pet.bond > 10) {
        add_bond(pet, delta, 10);
    }
}

void cat_tick_steps(Pet& pet, const TickStep& step, Lines& lines) {
    if (!is_cat(pet)) return;
    // These steps run in a fixed order, each with its own timer on the pet.
    chatty_line(pet, step, lines);
    outing(pet, step, lines);
    scratching(pet, step, lines);
    stuck_crying(pet, step, lines);
}

void issue_tick_steps(Pet& pet, const TickStep& step, Lines& lines) {
    if (pet.issues.empty() || pet.dying) return;
    noisy_issue(pet, step, lines);
    alone_issue(pet, step, lines);
    // A happy pet eases shyness by 0.02 per hour. It eases the alone issue the same amount, but
    // only while the window is shown.
    if (pet_mood(pet) == Mood::happy) {
        report_issue_progress(pet, IssueKind::shy, 0.02 * step.pet_time / 3600);
        if (!step.context->in_tray) {
            report_issue_progress(pet, IssueKind::alone, 0.02 * step.pet_time / 3600);
        }
    }
    // A dog in its crate eases the alone issue by 0.04 per hour, even in the tray.
    if (!is_cat(pet) && doing<InCrate>(pet)) {
        report_issue_progress(pet, IssueKind::alone, 0.04 * step.pet_time / 3600);
    }
}

}  // namespace tw
