#include "pet/events/event_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/events/answers.h"
#include "pet/events/cat_events.h"
#include "pet/events/dog_events.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

// ---------------------------------------------------------------- weights that depend on the pet

// Louder in the yard than through the window.
double neighbor_dog_weight(const Pet&, EventOccasion when) {
    return when == EventOccasion::dog_in_yard ? 1.5 : 1;
}

// A dog brings any toy; a cat only one it can carry.
double brings_toy_weight(const Pet& pet, EventOccasion when) {
    if (when == EventOccasion::dog_calm) return pet.supplies.toys.empty() ? 0 : 1;
    return std::any_of(pet.supplies.toys.begin(), pet.supplies.toys.end(),
                       [](const Toy& toy) { return toy_look(toy.kind).carried; })
               ? 0.8
               : 0;
}

// A dog that chews goes for the shoes.
double shoe_weight(const Pet& pet, EventOccasion) {
    return 1 + 3 * std::max(issue_severity(pet, IssueKind::chews), 0.0);
}

double hairball_weight(const Pet& pet, EventOccasion) {
    return breed_traits(pet).long_coat ? 0.75 : 0.35;
}

double sunbeam_weight(const Pet& pet, EventOccasion) {
    const uint32_t hour = pet.hour;
    return hour >= 11 && hour <= 15                              ? 2
           : hour == 9 || hour == 10 || hour == 16 || hour == 17 ? 1
                                                                 : 0;
}

double present_weight(const Pet& pet, EventOccasion) {
    return pet.outdoor ? 0.6 : 0;
}

double bird_chatter_weight(const Pet& pet, EventOccasion) {
    return pet.hour >= 9 && pet.hour <= 17 ? 0.8 : 0.2;
}

// A shy cat hides more.
double hiding_weight(const Pet& pet, EventOccasion) {
    return 0.7 + 2.5 * issue_severity(pet, IssueKind::shy);
}

bool is_dinner_time(const Pet& pet) {
    return pet.hour >= 17 && pet.hour <= 19;
}

double dinner_rub_weight(const Pet& pet, EventOccasion) {
    return is_dinner_time(pet) ? 2 : 0;
}

// A dog begs at the table only while you eat.
double begging_weight(const Pet& pet, EventOccasion) {
    return is_dinner_time(pet) ? 1 : 0;
}

double pounce_on_dog_weight(const Pet& pet, EventOccasion) {
    return pet.house.companion ? 1 : 0;
}

// A young dog gets the zoomies more often than an old one.
double zoomies_chance(const Pet& pet, double others) {
    const double zoomies = pet.age_days < 2920 ? 1.0 : 0.4;
    return zoomies / (zoomies + others);
}

// Most of a dog's mischief in the yard is digging, whatever else is about.
double digging_chance(const Pet&, double) {
    return 0.6f;
}

// ---------------------------------------------------------------- events running out

// A cat that came out by itself: "Where" no longer names the spot.
bool comes_out_of_hiding(Pet& pet) {
    if (!pet.hiding_spot) return false;
    pet.hiding_spot.reset();
    return true;
}

// A cat taken somewhere else meanwhile (the vet) isn't up there any more.
bool jumps_down(Pet& pet) {
    if (!std::holds_alternative<Busy>(pet.activity) && !std::holds_alternative<Idle>(pet.activity))
        return false;
    pet.activity = Idle{PetPose::standing};
    return true;
}

// ---------------------------------------------------------------- the table

using K = EventKind;
using O = EventOccasion;

// clang-format off
// Each occasion draws among its rows in the order they stand here, and a
// seed must keep drawing the same events: a toy brought comes after the
// mailman among a calm dog's events and between the pounce and the cupboard
// among a cat's, and a neighbor's dog after the squirrel in the yard and
// after the cat outside indoors. Rows drawn ahead are drawn before the
// others wherever they stand.
constexpr EventRow table[] = {
//   kind                 drawn on                         weight  or worked out         or ahead        lasts dog                    cat                     busy words
    {K::knocks_off_shelf, on(O::cat_indoors),              1,      nullptr,              nullptr,        20,   nullptr,               start_knocks_off_shelf, "knocked something off the shelf", {}, {}},
    {K::hairball,         on(O::cat_indoors),              0,      hairball_weight,      nullptr,        10,   nullptr,               start_hairball,         "coughed up a hairball", {}, {}},
    {K::sunbeam,          on(O::cat_indoors),              0,      sunbeam_weight,       nullptr,        60,   nullptr,               start_sunbeam,          "is napping in a sunbeam", {}, {}},
    {K::keyboard,         on(O::cat_indoors),              0.8,    nullptr,              nullptr,        40,   nullptr,               start_keyboard,         "is sitting on your keyboard", {}, {}},
    {K::kneading,         on(O::cat_indoors),              1,      nullptr,              nullptr,        25,   nullptr,               start_kneading,         "is kneading your lap", {}, {}},
    {K::box,              on(O::cat_indoors),              0.8,    nullptr,              nullptr,        60,   nullptr,               start_box,              "is sitting in a box", {}, {}},
    {K::present,          on(O::cat_indoors),              0,      present_weight,       nullptr,        10,   nullptr,               start_present,          "brought you a present", {}, {}},
    {K::bird_chatter,     on(O::cat_indoors),              0,      bird_chatter_weight,  nullptr,        20,   nullptr,               start_bird_chatter,     "is chattering at the birds", {}, {}},
    {K::hiding,           on(O::cat_indoors),              0,      hiding_weight,        nullptr,        600,  nullptr,               start_hiding,           "is hiding",
     {"{} comes out of hiding by {}self.", comes_out_of_hiding}, {}},
    {K::dinner_rub,       on(O::cat_indoors),              0,      dinner_rub_weight,    nullptr,        15,   nullptr,               start_dinner_rub,       "is rubbing against your legs", {}, {}},
    {K::stuck_up_high,    on(O::cat_indoors),              0.4,    nullptr,              nullptr,        300,  nullptr,               start_stuck_up_high,    "is stuck up high",
     {"{} finally works up the nerve and jumps down by {}self.", jumps_down}, {}},
    {K::pounce_on_dog,    on(O::cat_indoors),              0,      pounce_on_dog_weight, nullptr,        10,   nullptr,               start_pounce_on_dog,    "is pouncing on the dog", {}, {}},
    {K::mailman,          on(O::dog_calm),                 1,      nullptr,              nullptr,        40,   start_mailman,         nullptr,                {}, {}, {}},
    {K::brings_toy,       on(O::dog_calm, O::cat_indoors), 0,      brings_toy_weight,    nullptr,        60,   start_dog_brings_toy,  start_cat_brings_toy,   {}, {}, {}},
    {K::cupboard,         on(O::cat_indoors),              0.5,    nullptr,              nullptr,        15,   nullptr,               start_cupboard,         "is in the cupboard", {}, {}},
    {K::belly_trap,       on(O::cat_indoors),              0.8,    nullptr,              nullptr,        30,   nullptr,               start_belly_trap,       "is showing its belly", {}, {}},
    {K::tail_chase,       on(O::dog_calm),                 1,      nullptr,              nullptr,        6,    start_tail_chase,      nullptr,                "is chasing its tail", {}, {}},
    {K::belly_rub,        on(O::dog_calm),                 1,      nullptr,              nullptr,        45,   start_belly_rub,       nullptr,                "wants a belly rub", {}, {}},
    {K::loose_change,     on(O::dog_calm),                 0.5,    nullptr,              nullptr,        20,   start_loose_change,    nullptr,                {}, {}, {}},
    {K::leans_and_sighs,  on(O::dog_calm),                 1,      nullptr,              nullptr,        15,   start_leans_and_sighs, nullptr,                {}, {}, {}},
    {K::cat_outside,      on(O::dog_calm),                 0.7,    nullptr,              nullptr,        20,   start_cat_outside,     nullptr,                {}, {}, {}},
    {K::squirrel,         on(O::dog_in_yard),              2,      nullptr,              nullptr,        15,   start_squirrel,        nullptr,                {}, {}, {}},
    {K::neighbor_dog,     on(O::dog_in_yard, O::dog_calm), 0,      neighbor_dog_weight,  nullptr,        10,   start_neighbor_dog,    nullptr,                {}, {}, {}},
    {K::smelly_roll,      on(O::dog_in_yard),              1,      nullptr,              nullptr,        30,   start_smelly_roll,     nullptr,                {}, {}, {}},
    {K::thunderstorm,     on(O::dog_calm),                 0.25,   nullptr,              nullptr,        90,   start_thunderstorm,    nullptr,                "is hiding from the thunder",
     {"The storm passes. {} comes out from under the table.", nullptr}, {}},
    {K::shoe,             on(O::dog_mischief),             0,      shoe_weight,          nullptr,        90,   start_shoe,            nullptr,                "is chewing a shoe",
     {"{} gets bored of the shoe and wanders off.", nullptr},
     {"{} is chewing one of your shoes!",
      {"Scold {}", "You say \"No!\" and take the shoe away. {} drops {} ears.", 0.06},
      {"Give {} a toy instead", "You trade the shoe for {} {}. {} happily chews on that instead. "
       "That teaches {} what's OK.", 0.12},
      mischief_answer}},
    {K::trash_can,        on(O::dog_mischief),             1,      nullptr,              nullptr,        90,   start_trash_can,       nullptr,                {},
     {"{} gives up on the trash. You clean it up.", nullptr},
     {"{} is into the kitchen trash!",
      {"Scold {}", "You say \"No!\" and clean up the trash. {} slinks away.", 0},
      {"Give {} a toy instead", "You trade the trash for {} {}. {} happily chews on that instead. "
       "That teaches {} what's OK. You clean up the trash.", 0.05},
      mischief_answer}},
    {K::sock,             on(O::dog_mischief),             1,      nullptr,              nullptr,        90,   start_sock,            nullptr,                "has your sock",
     {"{} drops your sock and wanders off.", nullptr},
     {"{} has one of your socks!",
      {"Take the sock back", "You take your sock back. {} looks a little disappointed.", 0},
      {"Chase {} for the sock", "You chase {} all around the house! {} finally drops the sock, "
       "tail wagging like crazy.", 0},
      sock_answer}},
    {K::digging,          on(O::dog_yard_mischief),        0,      nullptr,              digging_chance, 90,   start_digging,         nullptr,                {},
     {"{} stops digging. You fill the hole back in.", nullptr},
     {"{} is digging a hole in the yard!",
      {"Scold {}", "You call {} away from the hole and fill it back in.", 0},
      {"Give {} a toy instead", "You trade digging for {} {}. {} happily chews on that instead. "
       "That teaches {} what's OK. You fill the hole back in.", 0.05},
      mischief_answer}},
    {K::begging,          on(O::dog_mischief),             0,      begging_weight,       nullptr,        90,   start_begging,         nullptr,                {},
     {"Dinner's over. {} gives up begging.", nullptr},
     {"{} is begging at the table.",
      {"Tell {} no", "You tell {} no. {} sighs and lies down under the table.", 0},
      {"Sneak {} a bite", "You sneak {} a bite of your dinner. {} gobbles it up and begs for "
       "more!", 0},
      begging_answer}},
    {K::snoring,          on(O::dog_asleep),               1,      nullptr,              nullptr,        20,   start_snoring,         nullptr,                {}, {}, {}},
    {K::dreaming,         on(O::dog_asleep),               1,      nullptr,              nullptr,        15,   start_dreaming,        nullptr,                {}, {}, {}},
    {K::zoomies,          on(O::dog_calm),                 0,      nullptr,              zoomies_chance, 0,    start_zoomies,         nullptr,                {}, {}, {}},
};
// clang-format on

// Where each kind's row stands in the table.
constexpr std::array<size_t, event_kind_count> rows_by_kind = [] {
    std::array<size_t, event_kind_count> rows{};
    rows.fill(std::size(table));
    for (size_t i = 0; i < std::size(table); ++i)
        rows[static_cast<size_t>(table[i].kind)] = i;
    return rows;
}();

constexpr bool every_kind_has_one_row() {
    for (size_t kind = 0; kind < rows_by_kind.size(); ++kind) {
        if (rows_by_kind[kind] == std::size(table)) return false;
    }
    return std::size(table) == event_kind_count;
}
static_assert(every_kind_has_one_row(), "every event kind has one row");

// A waiting event is told, answered and shown in Status alike: it has its
// Status text, both answers with their labels and lines, and what carries
// them out; an event that doesn't wait has none of them.
constexpr bool answers_complete() {
    return std::all_of(std::begin(table), std::end(table), [](const EventRow& row) {
        const EventWaits& w = row.waits;
        const bool waits = w.answer.given;
        return !w.status.empty() == waits && !w.first.label.empty() == waits &&
               !w.first.said.empty() == waits && !w.second.label.empty() == waits &&
               !w.second.said.empty() == waits;
    });
}
static_assert(answers_complete(),
              "an event waiting for an answer has its Status text, both answers and their lines");

// A dog or a cat starts every event, as the other does when its own row
// gives no way.
constexpr bool every_event_starts() {
    return std::all_of(std::begin(table), std::end(table),
                       [](const EventRow& row) { return row.dog.given || row.cat.given; });
}
static_assert(every_event_starts(), "every event has a starter, a dog's or a cat's");

// A row drawn on some occasion has one way to weigh it there: a weight, a
// rule for one, or a chance ahead of the others; a row never drawn has none.
constexpr bool drawn_as_its_occasions_say() {
    return std::all_of(std::begin(table), std::end(table), [](const EventRow& row) {
        const int ways = (row.weight > 0 ? 1 : 0) + (row.weight_now.given ? 1 : 0) +
                         (row.ahead.given ? 1 : 0);
        return ways == (row.when.empty() ? 0 : 1);
    });
}
static_assert(drawn_as_its_occasions_say(),
              "an event drawn on an occasion has one weight or chance, one never drawn none");

// The row's weight among those drawn by weight on the occasion.
double weight_on(const EventRow& row, const Pet& pet, EventOccasion when) {
    if (!row.when.has(when) || row.ahead.given) return 0;
    return row.weight_now.given ? row.weight_now.call(pet, when) : row.weight;
}

// The sum of the weights drawn on the occasion, in the order the draw adds
// them.
double weight_total(const Pet& pet, EventOccasion when) {
    double total = 0;
    for (const EventRow& row : table)
        total += weight_on(row, pet, when);
    return total;
}

// A starter tells what the pet does; an event that waits for the player
// goes on to say where its answers are, in the starter's first spoken line,
// when they are at the top of the list. Behind another pet's answers they are
// told once they come to the top.
void ask_for_answer(Pet& pet, EventKind kind, size_t told, Lines& lines) {
    if (!event_waits_for_answer(kind) || pet.house.answers_ahead) return;
    pet.event.prompted = true;
    const std::string prompt = event_prompt(pet, kind, pet.house.answer_rows);
    const auto spoken = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(told),
                                     lines.end(),
                                     [](const NarrationLine& line) { return !line.text.empty(); });
    if (spoken == lines.end())
        lines.push_back(say(prompt));
    else
        spoken->text += " " + prompt;
}

}  // namespace

const EventRow& event_row(EventKind kind) {
    return table[rows_by_kind[static_cast<size_t>(kind)]];
}

EventKind draw_event(Pet& pet, EventOccasion when) {
    for (const EventRow& row : table) {
        if (!row.ahead.given || !row.when.has(when)) continue;
        if (random_fraction(pet.seed) < row.ahead.call(pet, weight_total(pet, when)))
            return row.kind;
    }
    std::vector<double> weights;
    for (const EventRow& row : table)
        weights.push_back(weight_on(row, pet, when));
    const auto index = pick_weighted(pet.seed, weights);
    return index ? table[*index].kind : EventKind::none;
}

void tell_and_stay(Pet& pet, NarrationLine line, double seconds, PetPose pose, Lines& lines) {
    lines.push_back(std::move(line));
    pet.activity = Busy{seconds, pose};
}

void start_event(Pet& pet, Species as, EventKind kind, uint64_t arg, Lines& lines) {
    // None, or a number no event has, starts nothing.
    if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(event_kind_count)) return;
    const EventRow& row = event_row(kind);
    const RowFunction<EventStarter>& own = as == Species::dog ? row.dog : row.cat;
    const RowFunction<EventStarter>& start = own.given ? own
                                             : as == Species::dog ? row.cat
                                                                  : row.dog;
    PetEvent event{kind, arg, row.lasts};
    const size_t told = lines.size();
    if (!start.call(pet, event, lines)) return;
    pet.event = event;
    pet.event.hold = event_hold(pet);
    ask_for_answer(pet, kind, told, lines);
}

}  // namespace tw
