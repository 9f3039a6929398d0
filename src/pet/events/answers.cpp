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
    pet.manners = std::clamp(pet.manners + amount, 0.0, 1.0);
}

// The scolding for the shoe, the trash or the hole.
std::string scolding(const Pet& pet, EventKind kind) {
    switch (kind) {
        case EventKind::shoe:
            return fill("You say \"No!\" and take the shoe away. {} drops {} ears.",
                        {pet.name, her_his(pet.sex)});
        case EventKind::trash_can:
            return fill("You say \"No!\" and clean up the trash. {} slinks away.", {pet.name});
        default:
            return fill("You call {} away from the hole and fill it back in.", {pet.name});
    }
}

}  // namespace

Lines sock_answer(Pet& pet, EventKind, bool second) {
    if (!second) {
        add_manners(pet, 0.05);
        return {say(fill("You take your sock back. {} looks a little disappointed.", {pet.name}))};
    }
    add_need(pet, Need::fun, 25);
    add_need(pet, Need::attention, 10);
    return {say(fill("You chase {} all around the house! {} finally drops the sock, tail "
                     "wagging like crazy.",
                     {pet.name, she_he_cap(pet.sex)}),
                SoundId::pawsteps, pet_pan(pet))};
}

Lines begging_answer(Pet& pet, EventKind, bool second) {
    if (!second) {
        add_manners(pet, 0.05);
        return {say(fill("You tell {} no. {} sighs and lies down under the table.",
                         {pet.name, she_he_cap(pet.sex)}))};
    }
    add_need(pet, Need::attention, 10);
    add_need(pet, Need::food, 3);
    pet.extra_weight += pet.adult_weight * 0.002;
    return {say(fill("You sneak {} a bite of your dinner. {} gobbles it up and begs for more!",
                     {pet.name, she_he_cap(pet.sex)}),
                SoundId::eating, pet_pan(pet))};
}

// The shoe, the trash can and digging: a toy instead, or a scolding.
Lines mischief_answer(Pet& pet, EventKind kind, bool second) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    const auto toy = favourite_toy(pet);
    if (second && toy) {
        add_manners(pet, 0.08);
        add_need(pet, Need::fun, 10);
        report_issue_progress(pet, IssueKind::chews, kind == EventKind::shoe ? 0.12 : 0.05);
        const std::string_view what = kind == EventKind::shoe        ? "the shoe"
                                      : kind == EventKind::trash_can ? "the trash"
                                                                     : "digging";
        const std::string_view closing = kind == EventKind::shoe ? ""
                                         : kind == EventKind::trash_can
                                             ? " You clean up the trash."
                                             : " You fill the hole back in.";
        return {say(fill("You trade {} for {} {}. {} happily chews on that instead. That teaches "
                         "{} what's OK.{}",
                         {what, her_his(sex), toy_look(pet.supplies.toys[*toy].kind).name, name,
                          her_him(sex), closing}),
                    SoundId::squeaky_toy, pet_pan(pet))};
    }
    add_manners(pet, 0.03);
    if (kind == EventKind::shoe) report_issue_progress(pet, IssueKind::chews, 0.06);
    const std::string text = scolding(pet, kind);
    return {say(second ? fill("You don't have a toy to give. {}", {text}) : text)};
}

bool event_waits_for_answer(EventKind kind) {
    return kind != EventKind::none && event_row(kind).waits.answer != nullptr;
}

EventAnswers event_responses(const Pet& pet, EventKind kind) {
    const EventRow& row = event_row(kind);
    return {fill(row.waits.first, {pet.name}), fill(row.waits.second, {pet.name})};
}

std::string event_prompt(const Pet& pet, EventKind kind) {
    const EventAnswers answers = event_responses(pet, kind);
    return fill("At the top of the Things to do list: {}, or {}.", {answers.first, answers.second});
}

Lines respond_to_event(Pet& pet, uint8_t choice) {
    const EventKind kind = pet.event.kind;
    if (!event_waits_for_answer(kind)) return {say("That's all over now.")};
    pet.event.kind = EventKind::none;
    Lines lines = event_row(kind).waits.answer(pet, kind, choice != 0);
    if (std::holds_alternative<Idle>(pet.activity) || std::holds_alternative<Busy>(pet.activity)) {
        pet.activity = Idle{PetPose::standing};
        pet.idle_timer = 20;
    }
    return lines;
}

}  // namespace tw
