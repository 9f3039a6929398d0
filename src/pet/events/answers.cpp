/*
 * Carries out the player's two answers to an event that waits for them, and tracks whether the pet
 * is still where that event holds it. event_row supplies each kind's labels, lines and answer
 * function. respond_to_event clears the event, runs that function with second set for any non-zero
 * choice, then settles an idle or busy pet. event_hold snapshots the activity's variant index,
 * room and pose when the event starts, or the goal of a walk to a pose. at_event compares the pet
 * against that snapshot, so end_mischief_left can drop the event once the pet has moved on.
 */
#include "pet/events/answers.h"

#include <algorithm>

#include "base/text.h"
#include "pet/events/dog_events.h"
#include "pet/events/event_table.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

void add_manners(Pet& pet, double amount) {
    // Manners stay within 0 to 1: 0.98 plus 0.05 gives 1.0, not 1.03.
    pet.manners = std::clamp(pet.manners + amount, 0.0, 1.0);
}

// The pose a pet at an event shows where its activity has one to hold.
PetPose held_pose(const ActivityState& activity) {
    if (const auto* idle = std::get_if<Idle>(&activity)) return idle->pose;
    if (const auto* busy = std::get_if<Busy>(&activity)) return busy->pose;
    // Any activity other than Idle or Busy reports standing, so the hold and the check below agree
    // on it.
    return PetPose::standing;
}

}  // namespace

Lines sock_answer(Pet& pet, const EventWaits& waits, bool second) {
    if (!second) {
        add_manners(pet, 0.05);
        return {say(fill(waits.first.said, {pet.name}))};
    }
    add_need(pet, Need::fun, 25);
    add_need(pet, Need::attention, 10);
    return {say(fill(waits.second.said, {pet.name, she_he_cap(pet.sex)}), SoundId::pawsteps,
                pet_pan(pet))};
}

Lines begging_answer(Pet& pet, const EventWaits& waits, bool second) {
    if (!second) {
        add_manners(pet, 0.05);
        return {say(fill(waits.first.said, {pet.name, she_he_cap(pet.sex)}))};
    }
    add_need(pet, Need::attention, 10);
    add_need(pet, Need::food, 3);
    // Weight gain scales with the adult weight: a dog with an adult weight of 20 gains 0.04 per
    // answer.
    pet.extra_weight += pet.adult_weight * 0.002;
    return {say(fill(waits.second.said, {pet.name, she_he_cap(pet.sex)}), SoundId::eating,
                pet_pan(pet))};
}

// The second answer trades the mischief for the dog's favourite toy; without
// one, or as the first answer, the dog is scolded.
Lines mischief_answer(Pet& pet, const EventWaits& waits, bool second) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    const auto toy = favourite_toy(pet);
    // The trade needs both the second answer and a toy; a second answer without a toy falls
    // through to the scolding below.
    if (second && toy) {
        add_manners(pet, 0.08);
        add_need(pet, Need::fun, 10);
        report_issue_progress(pet, IssueKind::chews, waits.second.mends_chewing);
        return {say(fill(waits.second.said, {her_his(sex),
                                             toy_look(pet.supplies.toys[*toy].kind).name, name,
                                             her_him(sex)}),
                    SoundId::squeaky_toy, pet_pan(pet))};
    }
    add_manners(pet, 0.03);
    // The first answer reports chewing progress only when the row gives it a positive amount.
    if (waits.first.mends_chewing > 0)
        report_issue_progress(pet, IssueKind::chews, waits.first.mends_chewing);
    const std::string text = fill(waits.first.said, {name, her_his(sex)});
    // With no toy to trade, the second answer says so before the scolding text.
    return {say(second ? fill("You don't have a toy to give. {}", {text}) : text)};
}

bool event_waits_for_answer(EventKind kind) {
    // none is answered false without looking up its row.
    return kind != EventKind::none && event_row(kind).waits.answer.given;
}

EventAnswers event_responses(const Pet& pet, EventKind kind) {
    const EventRow& row = event_row(kind);
    return {fill(row.waits.first.label, {pet.name}), fill(row.waits.second.label, {pet.name})};
}

std::string event_prompt(const Pet& pet, EventKind kind, AnswerRows rows) {
    if (!event_waits_for_answer(kind)) return {};
    const EventAnswers answers = event_responses(pet, kind);
    // A player who goes to the top of the list and presses Enter should get
    // the answer, never a dying pet's vet visit.
    const char* text = rows == AnswerRows::after_vet_visit
                           ? "Just after the vet visit in the Things to do list: {}, or {}."
                           : "At the top of the Things to do list: {}, or {}.";
    return fill(text, {answers.first, answers.second});
}

Lines respond_to_event(Pet& pet, uint8_t choice) {
    const EventKind kind = pet.event.kind;
    if (!event_waits_for_answer(kind)) return {say("That's all over now.")};
    // Cleared before the answer runs, so the event is over whatever the answer does, and a
    // repeated answer gets "That's all over now."
    pet.event.kind = EventKind::none;
    const EventWaits& waits = event_row(kind).waits;
    // Any non-zero choice is the second answer.
    Lines lines = waits.answer.call(pet, waits, choice != 0);
    // A pet that is walking, in the yard or doing anything else keeps that activity; only Idle or
    // Busy is reset to standing idle for 20.
    if (std::holds_alternative<Idle>(pet.activity) || std::holds_alternative<Busy>(pet.activity)) {
        pet.activity = Idle{PetPose::standing};
        pet.idle_timer = 20;
    }
    return lines;
}

EventHold event_hold(const Pet& pet) {
    const auto* way = std::get_if<Moving>(&pet.activity);
    if (way && way->goal.kind == GoalKind::pose) {
        const ActivityState there = Idle{way->goal.pose};
        // A pet still walking to a pose is held where it will be on arrival: the Idle variant's
        // index, the goal's room, pose and x, with sent set.
        return {there.index(), way->target_room, way->goal.pose, true, way->target_x};
    }
    return {pet.activity.index(), pet.room, held_pose(pet.activity), false, 0};
}

bool at_event(const Pet& pet) {
    const EventHold& hold = pet.event.hold;
    if (const auto* way = std::get_if<Moving>(&pet.activity)) {
        // A walking pet is at the event only if the hold was made from a walk, and that walk still
        // targets the same pose, room and x.
        return hold.sent && way->goal.kind == GoalKind::pose && way->goal.pose == hold.pose &&
               way->target_room == hold.room && way->target_x == hold.sent_x;
    }
    // Compares the variant index, room and held pose only; x is not compared here.
    return pet.activity.index() == hold.doing && pet.room == hold.room &&
           held_pose(pet.activity) == hold.pose;
}

void end_mischief_left(Pet& pet) {
    // Only an event that still waits for answers is ended, and only once the pet is no longer
    // where its hold puts it.
    if (event_waits_for_answer(pet.event.kind) && !at_event(pet)) pet.event.kind = EventKind::none;
}

}  // namespace tw
