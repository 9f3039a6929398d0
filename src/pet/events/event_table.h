#pragma once
// The one table of random events: for each kind how often it comes and
// when, how a dog and a cat start it, what a pet busy with it is doing,
// what Status says while it waits, how it ends by itself and the player's
// two answers. Adding an event means adding its row here, its starter and
// its texts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pet/pet.h"

namespace tw {

// A function a row may give, and whether it gives one. Building can't tell a
// declared function's address from null, so the row notes it: the table's
// checks read `given`.
template <typename Fn>
struct RowFunction {
    Fn call = nullptr;
    bool given = false;
    constexpr RowFunction() = default;
    constexpr RowFunction(std::nullptr_t) {}
    constexpr RowFunction(Fn fn) : call(fn), given(true) {}
};

// When the tick draws an event: each draws among the rows drawn on it.
enum class EventOccasion : uint8_t {
    dog_asleep,
    dog_in_yard,
    dog_yard_mischief,  // in the yard and up to no good
    dog_mischief,       // awake indoors and up to no good
    dog_calm,           // awake indoors and behaving
    cat_indoors,
    count,
};

// The occasions an event is drawn on; none: never drawn, only started by name.
struct EventOccasions {
    uint32_t bits = 0;
    constexpr bool has(EventOccasion when) const {
        return ((bits >> static_cast<uint32_t>(when)) & 1) != 0;
    }
    constexpr bool empty() const { return bits == 0; }
};
static_assert(static_cast<size_t>(EventOccasion::count) <= 32, "an occasion is a bit of the set");

template <typename... When>
constexpr EventOccasions on(When... when) {
    return EventOccasions{((uint32_t{1} << static_cast<uint32_t>(when)) | ... | 0u)};
}
inline constexpr EventOccasions never_drawn{};

// The event's chance beside the others drawn on the occasion, worked out from
// the pet; 0 when it doesn't come then. Asked only on the row's occasions.
using EventWeight = double (*)(const Pet& pet, EventOccasion when);

// The chance an event drawn ahead of the others comes, worked out from the
// pet and the total weight of the others drawn on the occasion.
using EventChance = double (*)(const Pet& pet, double others);

// Starts one event on the pet and adds its narration: what the pet does. An
// event that waits for the player is asked of them from its row's answers
// after the starter, so no starter names its answers. `event` is the event as
// it will be recorded: its kind, the caller's argument and how long its row
// says it lasts; a starter may give it an argument of its own. Gives whether
// the event is now under way, false when nothing started.
using EventStarter = bool (*)(Pet& pet, PetEvent& event, Lines& lines);

// Whether a line is said when the event runs out, after putting the pet
// right; null when it always is.
using EventRunsOut = bool (*)(Pet& pet);

struct EventWaits;

// Carries out the first or the second answer of the event's row; one line.
using EventAnswer = Lines (*)(Pet& pet, const EventWaits& waits, bool second);

// How an event ends by itself: the line said, with the name and her/him, and
// what puts the pet right first.
struct EventEnd {
    std::string_view line;
    EventRunsOut ends = nullptr;
};

// One of the player's two answers: its label in the "Things to do" list
// (with the name), what it says (filled as its EventAnswer tells) and how far
// it mends a chewing habit.
struct EventAnswerRow {
    std::string_view label;
    std::string_view said;
    double mends_chewing = 0;
};

// An event that waits for the player: what Status says meanwhile (with the
// name), its two answers and what carries them out.
struct EventWaits {
    std::string_view status;
    EventAnswerRow first;
    EventAnswerRow second;
    RowFunction<EventAnswer> answer;
};

struct EventRow {
    EventKind kind = EventKind::none;
    EventOccasions when;                        // the occasions it is drawn on
    double weight = 0;                          // its chance then beside the others
    RowFunction<EventWeight> weight_now;        // or its chance worked out from the pet
    // Or drawn on its own ahead of the others, with a chance worked out from
    // the pet and their weight; the others are drawn when it doesn't come.
    RowFunction<EventChance> ahead;
    double lasts = 0;                           // seconds it lasts unless ended sooner
    RowFunction<EventStarter> dog;              // how a dog starts it; none: as a cat does
    RowFunction<EventStarter> cat;              // how a cat starts it; none: as a dog does
    // What a pet busy with it is doing, "is chewing a shoe"; empty: "is up to
    // something".
    std::string_view busy;
    EventEnd end;      // none when nothing is said
    EventWaits waits;  // none for an event that doesn't wait for the player
};

// The row of a kind other than none.
const EventRow& event_row(EventKind kind);

// Draws an event for the occasion: each row drawn ahead in table order with
// a draw of its own, then the others by their weights; none when no event
// comes.
EventKind draw_event(Pet& pet, EventOccasion when);

// Says the line and keeps the pet busy in a pose for a while: the shape of
// most events that happen where the pet is.
void tell_and_stay(Pet& pet, NarrationLine line, double seconds, PetPose pose, Lines& lines);

// Runs the starter of `kind` for a pet of the species (the other species'
// when it has none) and records the event with `arg`; an event that waits for
// the player ends the starter's first spoken line with where its answers are.
// None starts nothing.
void start_event(Pet& pet, Species as, EventKind kind, uint64_t arg, Lines& lines);

}  // namespace tw
