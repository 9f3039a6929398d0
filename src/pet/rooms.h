#pragma once
// The house: six rooms in a tree of five doorways, three of which a door or
// the pet gate can shut; the landmarks and fixed places in each room; and the
// names of the pets' crates and carriers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"
#include "pet/types.h"

namespace tw {

// Every room here is one of the house's: the files' readers cap the rooms
// they read, and the room lists offer only real ones.

// "the bedroom", "the living room", ... in lower case.
std::string_view room_name(Room room);
// "Bedroom", "Living room", ...: the name as the room lists and the
// picture's caption show it.
std::string room_title(Room room);

// What can shut a doorway.
enum class Barrier : uint8_t { bedroom_door = 0, pet_gate = 1, bathroom_door = 2 };

// "the bedroom door is closed", "the pet gate is up", ...
std::string_view barrier_text(Barrier barrier);

// Whether the pet may pass the barrier now, by the house facts copied into
// it. Only a fact of exactly 1 lets it through; reaching and naming a
// barrier both use this one rule, so a barrier that stops a pet is always
// the one named.
bool barrier_passable(const Pet& pet, Barrier barrier);

struct Doorway {
    std::optional<Barrier> barrier;  // none for an open archway
    float door_x_a = 0;              // where the doorway is across room_a
    float door_x_b = 0;              // ... and across room_b
    Room room_a = Room::bedroom;
    Room room_b = Room::bedroom;
};

// The house's doorways; their order is the order paths are searched in.
inline constexpr std::array<Doorway, 5> room_doorways{{
    {Barrier::bedroom_door, 1.0f, 0.0f, Room::bedroom, Room::living_room},
    {Barrier::pet_gate, 1.0f, 0.0f, Room::living_room, Room::kitchen},
    {std::nullopt, 1.0f, 0.0f, Room::kitchen, Room::back_yard},
    {Barrier::bathroom_door, 0.59f, 0.0f, Room::living_room, Room::bathroom},
    {std::nullopt, 0.75f, 0.0f, Room::kitchen, Room::laundry_room},
}};

// One step of a way through the house: the room entered and the doorway
// passed to enter it.
struct PathStep {
    Room room = Room::bedroom;
    Doorway doorway;
};

// The way from one room to another in walking order, the starting room left
// out, whatever the doors and the gate; empty when the rooms are the same.
std::vector<PathStep> room_path(Room from, Room to);

// Whether the pet can walk from its room to the target now. A pet that is
// carried or called (all_rooms_reachable) goes through anything.
bool can_reach_room(const Pet& pet, Room target);

// The shut barriers between the pet and the target, in walking order, joined
// in plain English; empty when nothing is shut. Ignores all_rooms_reachable.
std::string room_barrier(const Pet& pet, Room target);

// A landmark in a room.
struct RoomSpot {
    std::string_view text;
    float place = 0;  // across the room, 0 left wall .. 1 right wall
    Room room = Room::bedroom;
};

inline constexpr std::array<RoomSpot, 21> room_spots{{
    {"in the dog bed", 0.30f, Room::bedroom},
    {"by your bed", 0.62f, Room::bedroom},
    {"by the closet", 0.88f, Room::bedroom},
    {"by the bedroom doorway", 0.08f, Room::living_room},
    {"by the couch", 0.38f, Room::living_room},
    {"on the rug", 0.58f, Room::living_room},
    {"by the front window", 0.84f, Room::living_room},
    {"by the food and water bowls", 0.32f, Room::kitchen},
    {"under the table", 0.60f, Room::kitchen},
    {"by the back door", 0.90f, Room::kitchen},
    {"by the back door", 0.08f, Room::back_yard},
    {"on the grass", 0.40f, Room::back_yard},
    {"under the big tree", 0.68f, Room::back_yard},
    {"by the fence", 0.92f, Room::back_yard},
    {"by the doorway", 0.08f, Room::laundry_room},
    {"by the washer and dryer", 0.33f, Room::laundry_room},
    {"by the laundry basket", 0.55f, Room::laundry_room},
    {"by the door", 0.08f, Room::bathroom},
    {"by the sink", 0.30f, Room::bathroom},
    {"on the bath mat", 0.58f, Room::bathroom},
    {"by the tub", 0.85f, Room::bathroom},
}};

// The landmark of the room nearest to x; on equal distance the earlier row.
const RoomSpot& nearest_spot(Room room, double x);
// The pet's own spot: nearest to its x in its room.
const RoomSpot& pet_spot(const Pet& pet);
// "by the couch in the living room".
std::string place_text(const Pet& pet);

// Fixed places and pans by room.
float crate_spot(Room room);       // where a crate or carrier stands
float crate_pan(Room room);        // pan of sounds at a crate or carrier
float move_spot(Room room);        // where a pet moved or running to the room is put
float litter_box_spot(Room room);  // where the litter box stands
float litter_box_pan(Room room);   // pan of sounds at the litter box

// The pan of a place across a room: 2x - 1 within -1..1, worked out in float
// (0.84 gives 0.6799999). A place that is not a number pans to the middle.
float place_pan(double x);
// The pan of the pet's own lines.
float pet_pan(const Pet& pet);

// The name of the pet's own crate (dogs) or carrier (cats).
std::string_view crate_name(const Pet& pet);

}  // namespace tw
