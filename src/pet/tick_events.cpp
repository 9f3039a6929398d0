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
#include "pet/events/answers.h"
#include "pet/events/cat_events.h"
#include "pet/events/dog_events.h"
#include "pet/events/event_table.h"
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
    // -ln(u) of a uniform draw gives exponential waits: at factor 1 a draw of u = 0.5 waits about
    // 2,495 seconds, and factor 2 halves that. The floor on u caps a wait near 13.8 hours at
    // factor 1, and the factor floor of 0.01 bounds the division.
    const double u = std::max(random_fraction(pet.seed), 0.000001f);
    return -std::log(u) * 3600 / std::max(events_factor, 0.01);
}

// The chance a dog gets up to mischief: higher when it's bored, unhappy,
// untrained or chews, lower with manners.
double mischief_chance(const Pet& pet) {
    // A dog under 365 days keeps 60% of its breed's trainability; the summed skills, reaching 900,
    // close up to half of the remaining gap.
    double t = breed_traits(pet).trainability;
    if (pet.age_days < 365) t *= 0.6;
    double skills = 0;
    for (const double skill : pet.skills)
        skills += skill;
    const double obedience = std::clamp(t + (1 - t) * 0.5 * (skills / 900), 0.0, 1.0);
    const double bored = 1 - need(pet, Need::fun) / 100;
    const Mood mood = pet_mood(pet);
    const double moody = mood == Mood::happy ? 0 : mood == Mood::content ? 0.06 : 0.2;
    // Worked case: an adult with trainability 0.5 and no skills has obedience 0.5; fun at 50 makes
    // bored 0.5; a content mood adds 0.06; with no manners p = 0.15 + 0.175 + 0.1 + 0.06 = 0.485.
    double p = 0.3 * (1 - obedience) + 0.35 * bored + 0.1 + moody - 0.3 * pet.manners;
    const double chews = issue_severity(pet, IssueKind::chews);
    // A chewing issue both raises the chance and lifts its ceiling from 0.75 to 0.85; the floor of
    // 0.05 holds either way.
    if (chews > 0) return std::clamp(p + 0.3 * chews, 0.05, 0.85);
    return std::clamp(p, 0.05, 0.75);
}

void start_dog_event(Pet& pet, Lines& lines) {
    // The draw is made whatever the activity, so a sleeping dog uses up a number from the seed
    // just as an awake one does.
    const float u = random_fraction(pet.seed);
    const bool mischief = mischief_chance(pet) > u;
    EventKind kind = EventKind::none;
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        kind = draw_event(pet, EventOccasion::dog_asleep);
    } else if (std::holds_alternative<InYard>(pet.activity)) {
        // A dog up to no good that doesn't get up to it does what any dog
        // in the yard does.
        if (mischief) kind = draw_event(pet, EventOccasion::dog_yard_mischief);
        if (kind == EventKind::none) kind = draw_event(pet, EventOccasion::dog_in_yard);
    } else {
        kind = draw_event(pet, mischief ? EventOccasion::dog_mischief : EventOccasion::dog_calm);
    }
    // kind can still be none here when every draw found nothing, and run_dog_event is handed it as
    // it is.
    run_dog_event(pet, kind, 0, lines);
}

void start_cat_behaviour(Pet& pet, Lines& lines) {
    run_cat_event(pet, draw_event(pet, EventOccasion::cat_indoors), 0, lines);
}

void special_show_draw(Pet& pet, double dt, Lines& lines) {
    // The first countdown is three hours; later ones are exponential draws with a six-hour mean.
    if (!pet.special_show.next_in) pet.special_show.next_in = 10800;
    *pet.special_show.next_in -= dt;
    if (*pet.special_show.next_in > 0) return;
    // The next countdown is drawn before checking for a running show, so a show still on when the
    // timer fires costs that chance.
    pet.special_show.next_in = -std::log(std::max(random_fraction(pet.seed), 0.000001f)) * 21600;
    if (pet.special_show.kind != ShowKind::none) return;
    ShowKind kind = ShowKind::cat_show;
    if (pet.species == Species::dog) {
        // A coin flip picks a dog show; otherwise a trick contest, falling back to a dog show when
        // the dog knows no tricks.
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
    zoomies_laps(pet, lines);
}

void event_timeout(Pet& pet, const TickStep& step, Lines& lines) {
    if (pet.event.kind == EventKind::none) return;
    pet.event.left -= step.dt;
    if (pet.event.left > 0) return;
    const EventKind kind = pet.event.kind;
    // The event is cleared before its row is read, so it ends even when no closing line is said.
    pet.event.kind = EventKind::none;
    const EventRow& row = event_row(kind);
    // No line when the row has none, or when its ends test exists and returns false for this pet.
    if (row.end.line.empty() || (row.end.ends && !row.end.ends(pet))) return;
    lines.push_back(say(fill(row.end.line, {pet.name, her_him(pet.sex)})));
}

void event_timers(Pet& pet, const TickStep& step, Lines& lines) {
    const TickContext& context = *step.context;
    // The show's hour keeps running in the tray and while the pet is dying; only the closing line
    // is held back in the tray.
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
    // The negated test also stops on a NaN factor; the event timers stay frozen, not reset, while
    // any of these holds.
    if (context.in_tray || pet.dying || !(context.events_factor > 0)) return;
    const double factor = context.events_factor;

    // Night and day share next_event_in, so a countdown begun in one carries on into the other.
    if (!step.daytime) {
        if (pet.species == Species::dog) return;
        // An unset timer is only drawn on this tick, never fired at once.
        if (!pet.next_event_in) {
            pet.next_event_in = next_event_time(pet, factor);
            return;
        }
        *pet.next_event_in -= step.dt;
        if (*pet.next_event_in > 0) return;
        pet.next_event_in = next_event_time(pet, factor);
        // Only 30% of night firings become zoomies, and only for a cat with no event that is idle
        // or asleep; a sleeping cat is woken to standing.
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
    // A busy pet, or one with an event under way, is tried again in 30 seconds instead of losing
    // the firing.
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
