// The tick's random events: an event running out, today's special show, and
// the timers that start dog events, cat behaviours and a cat's night zoomies.

#include "pet/tick_events.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/activity_start.h"
#include "pet/cats/cat_commands.h"
#include "pet/events/answers.h"
#include "pet/events/cat_events.h"
#include "pet/events/dog_events.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/show_title.h"
#include "pet/store.h"
#include "pet/tick_behaviours.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// Seconds to the next event: an hour on average, shortened by the event
// setting.
double next_event_time(Pet& pet, double events_factor) {
    const double u = std::max(random_fraction(pet.seed), 0.000001f);
    return -std::log(u) * 3600 / std::max(events_factor, 0.01);
}

// Two laps of the house, starting toward the kitchen (the bedroom when
// already there).
void start_zoomies(Pet& pet, Lines& lines) {
    Goal goal{GoalKind::zoomies};
    goal.laps = 2;
    set_activity_goal(pet, 0.5, pet.room == Room::kitchen ? Room::bedroom : Room::kitchen, goal, 1,
                      lines);
}

// The chance a dog gets up to mischief: higher when it's bored, unhappy,
// untrained or chews, lower with manners.
double mischief_chance(const Pet& pet) {
    double t = breed_traits(pet).trainability;
    if (pet.age_days < 365) t *= 0.6;
    double skills = 0;
    for (const double skill : pet.skills)
        skills += skill;
    const double obedience = std::clamp(t + (1 - t) * 0.5 * (skills / 900), 0.0, 1.0);
    const double bored = 1 - need(pet, Need::fun) / 100;
    const Mood mood = pet_mood(pet);
    const double moody = mood == Mood::happy ? 0 : mood == Mood::content ? 0.06 : 0.2;
    double p = 0.3 * (1 - obedience) + 0.35 * bored + 0.1 + moody - 0.3 * pet.manners;
    const double chews = issue_severity(pet, IssueKind::chews);
    if (chews > 0) return std::clamp(p + 0.3 * chews, 0.05, 0.85);
    return std::clamp(p, 0.05, 0.75);
}

EventKind pick(Pet& pet, const std::vector<std::pair<EventKind, double>>& choices) {
    std::vector<double> weights;
    for (const auto& choice : choices)
        weights.push_back(choice.second);
    const auto index = pick_weighted(pet.seed, weights);
    return index ? choices[*index].first : EventKind::none;
}

void start_dog_event(Pet& pet, Lines& lines) {
    const float u = random_fraction(pet.seed);
    const double p = mischief_chance(pet);
    const double chews = std::max(issue_severity(pet, IssueKind::chews), 0.0);
    EventKind kind = EventKind::none;
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        kind = random_fraction(pet.seed) < 0.5f ? EventKind::snoring : EventKind::dreaming;
    } else if (std::holds_alternative<InYard>(pet.activity)) {
        if (p > u && random_fraction(pet.seed) < 0.6f) {
            kind = EventKind::digging;
        } else {
            kind = pick(pet, {{EventKind::squirrel, 2},
                              {EventKind::neighbor_dog, 1.5},
                              {EventKind::smelly_roll, 1}});
        }
    } else if (p > u) {
        kind = pick(pet, {{EventKind::shoe, 1 + 3 * chews},
                          {EventKind::trash_can, 1},
                          {EventKind::sock, 1},
                          {EventKind::begging, 1}});
    } else {
        const double z = pet.age_days < 2920 ? 1.0 : 0.4;
        const std::vector<std::pair<EventKind, double>> choices = {
            {EventKind::mailman, 1},
            {EventKind::brings_toy, pet.supplies.toys.empty() ? 0 : 1},
            {EventKind::tail_chase, 1},
            {EventKind::belly_rub, 1},
            {EventKind::loose_change, 0.5},
            {EventKind::leans_and_sighs, 1},
            {EventKind::cat_outside, 0.7},
            {EventKind::neighbor_dog, 1},
            {EventKind::thunderstorm, 0.25},
        };
        double total = 0;
        for (const auto& choice : choices)
            total += choice.second;
        if (random_fraction(pet.seed) < z / (z + total)) {
            add_need(pet, Need::fun, 10);
            lines.push_back(say(fill("{} gets the zoomies! {} tears around the house in wild laps.",
                                     {pet.name, she_he_cap(pet.sex)})));
            start_zoomies(pet, lines);
            return;
        }
        kind = pick(pet, choices);
    }
    run_dog_event(pet, kind, 0, lines);
}

bool has_toy_of_kind(const Pet& pet, ToyKind kind) {
    return std::any_of(pet.supplies.toys.begin(), pet.supplies.toys.end(),
                       [&](const Toy& toy) { return toy.kind == kind; });
}

void start_cat_behaviour(Pet& pet, Lines& lines) {
    const uint32_t hour = pet.hour;
    const double sunbeam = hour >= 11 && hour <= 15                              ? 2
                           : hour == 9 || hour == 10 || hour == 16 || hour == 17 ? 1
                                                                                 : 0;
    const EventKind kind =
        pick(pet, {
                      {EventKind::knocks_off_shelf, 1},
                      {EventKind::hairball, breed_traits(pet).long_coat ? 0.75 : 0.35},
                      {EventKind::sunbeam, sunbeam},
                      {EventKind::keyboard, 0.8},
                      {EventKind::kneading, 1},
                      {EventKind::box, 0.8},
                      {EventKind::present, pet.outdoor ? 0.6 : 0},
                      {EventKind::bird_chatter, hour >= 9 && hour <= 17 ? 0.8 : 0.2},
                      {EventKind::hiding, 0.7 + 2.5 * issue_severity(pet, IssueKind::shy)},
                      {EventKind::dinner_rub, hour >= 17 && hour <= 19 ? 2 : 0},
                      {EventKind::stuck_up_high, 0.4},
                      {EventKind::pounce_on_dog, pet.house.companion ? 1 : 0},
                      {EventKind::brings_toy, has_toy_of_kind(pet, ToyKind::feather_wand) ||
                                                      has_toy_of_kind(pet, ToyKind::crinkle_ball)
                                                  ? 0.8
                                                  : 0},
                      {EventKind::cupboard, 0.5},
                      {EventKind::belly_trap, 0.8},
                  });
    run_cat_event(pet, kind, 0, lines);
    if (kind == EventKind::hiding) reveal_issue(pet, IssueKind::shy);
}

void special_show_draw(Pet& pet, double dt, Lines& lines) {
    if (!pet.special_show.next_in) pet.special_show.next_in = 10800;
    *pet.special_show.next_in -= dt;
    if (*pet.special_show.next_in > 0) return;
    pet.special_show.next_in = -std::log(std::max(random_fraction(pet.seed), 0.000001f)) * 21600;
    if (pet.special_show.kind != ShowKind::none) return;
    ShowKind kind = ShowKind::cat_show;
    if (pet.species == Species::dog) {
        kind = random_fraction(pet.seed) < 0.5f ? ShowKind::dog_show
               : !known_tricks(pet).empty()     ? ShowKind::trick_contest
                                                : ShowKind::dog_show;
    }
    pet.special_show.kind = kind;
    pet.special_show.left = 3600;
    const Show show{1, kind, pet.show_level[static_cast<size_t>(kind)]};
    lines.push_back(say(fill("Good news! A special {} is on today, with double prizes. Press E to "
                             "enter. It's open for the next hour.",
                             {show_title(show)}),
                        SoundId::tags_jingle, 0));
}

}  // namespace

void night_zoomies(Pet& pet, Lines& lines) {
    add_need(pet, Need::fun, 15);
    lines.push_back(say(fill("Thunder paws in the dark! {} has the night zoomies, racing from room "
                             "to room and skidding around corners.",
                             {pet.name}),
                        SoundId::pawsteps, pet_pan(pet)));
    start_zoomies(pet, lines);
}

void event_timeout(Pet& pet, const TickStep& step, Lines& lines) {
    if (pet.event.kind == EventKind::none) return;
    pet.event.left -= step.dt;
    if (pet.event.left > 0) return;
    const EventKind kind = pet.event.kind;
    pet.event.kind = EventKind::none;
    const std::string_view name = pet.name;
    std::string text;
    switch (kind) {
        case EventKind::shoe:
            text = fill("{} gets bored of the shoe and wanders off.", {name});
            break;
        case EventKind::trash_can:
            text = fill("{} gives up on the trash. You clean it up.", {name});
            break;
        case EventKind::sock:
            text = fill("{} drops your sock and wanders off.", {name});
            break;
        case EventKind::digging:
            text = fill("{} stops digging. You fill the hole back in.", {name});
            break;
        case EventKind::begging:
            text = fill("Dinner's over. {} gives up begging.", {name});
            break;
        case EventKind::thunderstorm:
            text = fill("The storm passes. {} comes out from under the table.", {name});
            break;
        case EventKind::hiding:
            // The cat came out by itself: "Where" no longer names the spot.
            if (!pet.hiding_spot) return;
            pet.hiding_spot.reset();
            text = fill("{} comes out of hiding by {}self.", {name, her_him(pet.sex)});
            break;
        case EventKind::stuck_up_high:
            // A cat taken somewhere else meanwhile (the vet) isn't up there
            // any more.
            if (!std::holds_alternative<Busy>(pet.activity) &&
                !std::holds_alternative<Idle>(pet.activity)) {
                return;
            }
            pet.activity = Idle{PetPose::standing};
            text = fill("{} finally works up the nerve and jumps down by {}self.",
                        {name, her_him(pet.sex)});
            break;
        default:
            return;
    }
    lines.push_back(say(std::move(text)));
}

void event_timers(Pet& pet, const TickStep& step, Lines& lines) {
    const TickContext& context = *step.context;
    if (pet.special_show.kind != ShowKind::none) {
        pet.special_show.left -= step.dt;
        if (pet.special_show.left <= 0) {
            const ShowKind kind = pet.special_show.kind;
            pet.special_show.kind = ShowKind::none;
            pet.special_show.left = 0;
            if (!context.in_tray) {
                lines.push_back(
                    say(fill("The special {} is over for today.", {show_kind_text(kind)})));
            }
        }
    }
    if (context.in_tray || pet.dying || !(context.events_factor > 0)) return;
    const double factor = context.events_factor;

    if (!step.daytime) {
        if (pet.species == Species::dog) return;
        if (!pet.next_event_in) {
            pet.next_event_in = next_event_time(pet, factor);
            return;
        }
        *pet.next_event_in -= step.dt;
        if (*pet.next_event_in > 0) return;
        pet.next_event_in = next_event_time(pet, factor);
        if (random_fraction(pet.seed) < 0.3f && pet.event.kind == EventKind::none &&
            (std::holds_alternative<Idle>(pet.activity) ||
             std::holds_alternative<Sleeping>(pet.activity))) {
            pet.activity = Idle{PetPose::standing};
            night_zoomies(pet, lines);
        }
        return;
    }

    special_show_draw(pet, step.dt, lines);

    if (!pet.next_event_in) {
        pet.next_event_in = next_event_time(pet, factor);
        return;
    }
    *pet.next_event_in -= step.dt;
    if (*pet.next_event_in > 0) return;
    const bool idle = std::holds_alternative<Idle>(pet.activity);
    const bool sleeping = std::holds_alternative<Sleeping>(pet.activity);
    const bool in_yard = std::holds_alternative<InYard>(pet.activity);
    if (pet.event.kind != EventKind::none || !(idle || sleeping || in_yard)) {
        pet.next_event_in = 30;
        return;
    }
    pet.next_event_in = next_event_time(pet, factor);
    if (pet.species == Species::dog) {
        start_dog_event(pet, lines);
    } else if (in_yard) {
        lines.push_back(say(fill("{} crouches low in the grass, tail twitching, watching a "
                                 "butterfly.",
                                 {pet.name}),
                            SoundId::tags_jingle, pet_pan(pet)));
    } else if (idle) {
        start_cat_behaviour(pet, lines);
    }
}

}  // namespace tw
