/*
 * Answers questions about the house for the pets: the names of rooms and barriers, the way between
 * two rooms, and whether a pet can take that way now. It also finds the landmark nearest a place
 * and gives each room's fixed spots and pans. room_path searches the doorway table breadth-first.
 * can_reach_room and room_barrier both walk its steps and test each barrier with barrier_passable
 * against the house facts copied into the pet, so they agree for the same facts.
 */
#include "pet/rooms.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "base/code_table.h"
#include "base/text.h"

namespace tw {

namespace {

size_t room_index(Room room) {
    return static_cast<size_t>(room);
}

// Each table has one row per Room code, in the same order as the names in room_name.
constexpr auto crate_spots = one_row_per_code<Room, float>({0.10f, 0.70f, 0.18f, 0.50f, 0.68f, 0.42f});
constexpr auto crate_pans = one_row_per_code<Room, float>({-0.8f, 0.4f, -0.64f, 0.0f, 0.36f, -0.16f});
constexpr auto move_spots = one_row_per_code<Room, float>({0.45f, 0.58f, 0.62f, 0.4f, 0.45f, 0.58f});
constexpr auto litter_box_spots =
    one_row_per_code<Room, float>({0.88f, 0.90f, 0.45f, 0.50f, 0.88f, 0.15f});
constexpr auto litter_box_pans =
    one_row_per_code<Room, float>({0.76f, 0.80f, -0.10f, 0.0f, 0.76f, -0.70f});

}  // namespace

std::string_view room_name(Room room) {
    static constexpr auto names = one_row_per_code<Room, std::string_view>({
        "the bedroom",   "the living room",  "the kitchen",
        "the back yard", "the laundry room", "the bathroom",
    });
    return names[room_index(room)];
}

std::string room_title(Room room) {
    constexpr std::string_view article = "the ";
    // Drops the leading "the " from the lower-case name and capitalizes the rest: "the living
    // room" gives "Living room".
    return capitalize_first(room_name(room).substr(article.size()));
}

std::string_view barrier_text(Barrier barrier) {
    switch (barrier) {
        case Barrier::bedroom_door:
            return "the bedroom door is closed";
        case Barrier::pet_gate:
            return "the pet gate is up";
        case Barrier::bathroom_door:
            return "the bathroom door is closed";
    }
    return "the bathroom door is closed";
}

bool barrier_passable(const Pet& pet, Barrier barrier) {
    switch (barrier) {
        case Barrier::bedroom_door:
            // Any stored value but 1 counts as shut, so a flag of 2 keeps the bedroom door closed.
            return pet.house.bedroom_door_open == 1;
        case Barrier::pet_gate:
            return pet.house.can_pass_gate == 1;
        case Barrier::bathroom_door:
            return pet.house.bathroom_door_open == 1;
    }
    return false;
}

std::vector<PathStep> room_path(Room from, Room to) {
    const size_t start = room_index(from);
    const size_t target = room_index(to);
    struct Parent {
        size_t room;
        size_t doorway;
    };
    // Breadth-first search from the starting room over every doorway, in table order. For each
    // room reached, parent keeps the room it was reached from and the doorway's index.
    std::array<bool, room_count> visited{};
    std::array<std::optional<Parent>, room_count> parent{};
    visited[start] = true;
    std::deque<size_t> queue{start};
    while (!queue.empty()) {
        const size_t room = queue.front();
        queue.pop_front();
        for (size_t d = 0; d < room_doorways.size(); ++d) {
            const Doorway& door = room_doorways[d];
            const size_t a = static_cast<size_t>(door.room_a);
            const size_t b = static_cast<size_t>(door.room_b);
            size_t neighbour;
            if (a == room) {
                neighbour = b;
            } else if (b == room) {
                neighbour = a;
            } else {
                continue;
            }
            if (visited[neighbour]) continue;
            visited[neighbour] = true;
            parent[neighbour] = Parent{room, d};
            queue.push_back(neighbour);
        }
    }
    std::vector<PathStep> steps;
    // Walking parents back from the target gives the steps target-first, hence the reverse. From
    // the bedroom to the kitchen, the result is the living room through the bedroom door, then the
    // kitchen through the pet gate. Equal rooms skip the loop and give an empty path.
    for (size_t room = target; room != start;) {
        // A target that was never reached has no parent and gives an empty path.
        if (!parent[room]) return {};
        steps.push_back(PathStep{static_cast<Room>(room), room_doorways[parent[room]->doorway]});
        room = parent[room]->room;
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

bool can_reach_room(const Pet& pet, Room target) {
    if (pet.all_rooms_reachable) return true;
    for (const PathStep& step : room_path(pet.room, target)) {
        // One shut barrier anywhere on the way is enough to stop the pet.
        if (step.doorway.barrier && !barrier_passable(pet, *step.doorway.barrier)) return false;
    }
    return true;
}

std::string room_barrier(const Pet& pet, Room target) {
    std::vector<std::string> shut;
    for (const PathStep& step : room_path(pet.room, target)) {
        if (step.doorway.barrier && !barrier_passable(pet, *step.doorway.barrier)) {
            // Unlike can_reach_room, this goes on past the first shut barrier, so every one on the
            // way is named.
            shut.emplace_back(barrier_text(*step.doorway.barrier));
        }
    }
    return join_and(shut);
}

const RoomSpot& nearest_spot(Room room, double x) {
    const RoomSpot* best = nullptr;
    double best_distance = 0;
    for (const RoomSpot& spot : room_spots) {
        if (spot.room != room) continue;
        const double distance = std::fabs(static_cast<double>(spot.place) - x);
        // A place that is not a number is nowhere near anything: the room's
        // first landmark stands in.
        if (best == nullptr || distance < best_distance) {
            best = &spot;
            best_distance = distance;
        }
    }
    return *best;  // every room has landmarks
}

const RoomSpot& pet_spot(const Pet& pet) {
    return nearest_spot(pet.room, pet.x);
}

std::string place_text(const Pet& pet) {
    return fill("{} in {}", {pet_spot(pet).text, room_name(pet.room)});
}

float crate_spot(Room room) {
    return crate_spots[room_index(room)];
}
float crate_pan(Room room) {
    return crate_pans[room_index(room)];
}
float move_spot(Room room) {
    return move_spots[room_index(room)];
}
float litter_box_spot(Room room) {
    return litter_box_spots[room_index(room)];
}
float litter_box_pan(Room room) {
    return litter_box_pans[room_index(room)];
}

float place_pan(double x) {
    // A NaN is checked first because clamp would return it unchanged.
    if (std::isnan(x)) return 0.0f;
    // Places far outside the room pan fully to one side; narrowing them to
    // float first keeps the conversion in range.
    const float place = static_cast<float>(std::clamp(x, -1.0, 2.0));
    // A place of 0.25 gives -0.5; a place of 3 is held to 2 and then to a pan of 1.
    return std::clamp(2.0f * place - 1.0f, -1.0f, 1.0f);
}

float pet_pan(const Pet& pet) {
    return place_pan(pet.x);
}

std::string_view crate_name(const Pet& pet) {
    static constexpr auto crates = one_row_per_code<CrateKind, std::string_view>(
        {"basic crate", "crate with a soft bed", "covered den crate", "wooden furniture crate"});
    static constexpr auto carriers = one_row_per_code<CrateKind, std::string_view>(
        {"basic plastic carrier", "soft padded carrier", "carrier with a window",
         "backpack carrier"});
    // Cats get the carrier row and dogs the crate row of the same kind.
    return pet.species == Species::cat ? carriers[pet.crate_kind] : crates[pet.crate_kind];
}

}  // namespace tw
