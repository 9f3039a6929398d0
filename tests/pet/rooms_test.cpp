/*
 * Tests the house layout helpers. room_path gives the rooms passed between two rooms, each with
 * the doorway used to enter it. can_reach_room and room_barrier read the pet's house facts to
 * decide whether a shut door or the pet gate blocks that path, and to name what blocks it.
 * nearest_spot, place_text, the pan helpers and crate_name turn positions and pet kinds into words
 * and stereo pans. Each reach test starts from a pet with only its room set and shuts barriers one
 * at a time, so the effect and wording of each barrier can be seen on its own.
 */
#include "pet/rooms.h"

#include <gtest/gtest.h>

#include <limits>

#include "pet/say.h"

namespace tw {
namespace {

// Keeps only the rooms of a path, so a whole route can be checked in one expectation.
std::vector<Room> rooms_of(const std::vector<PathStep>& path) {
    std::vector<Room> rooms;
    for (const auto& step : path)
        rooms.push_back(step.room);
    return rooms;
}

// A default pet placed in the given room; the tests then change its house facts.
Pet pet_in(Room room) {
    Pet pet;
    pet.room = room;
    return pet;
}

// Each step records the doorway used to enter its room. Leaving the bedroom crosses the bedroom
// door, entering the kitchen crosses the pet gate, and the kitchen-to-yard doorway has no barrier.
// The reverse trip and a bathroom-to-laundry trip check that routes also work backward and between
// side rooms.
TEST(RoomPath, WalksTheTreeBothWays) {
    const auto there = room_path(Room::bedroom, Room::back_yard);
    EXPECT_EQ(rooms_of(there),
              (std::vector<Room>{Room::living_room, Room::kitchen, Room::back_yard}));
    ASSERT_EQ(there.size(), 3u);
    EXPECT_EQ(there[0].doorway.barrier, Barrier::bedroom_door);
    EXPECT_EQ(there[1].doorway.barrier, Barrier::pet_gate);
    // An empty barrier value on the last step is what lets the kitchen reach the yard whatever the
    // house facts say.
    EXPECT_FALSE(there[2].doorway.barrier);

    const auto back = room_path(Room::back_yard, Room::bedroom);
    EXPECT_EQ(rooms_of(back), (std::vector<Room>{Room::kitchen, Room::living_room, Room::bedroom}));

    const auto wash = room_path(Room::bathroom, Room::laundry_room);
    EXPECT_EQ(rooms_of(wash),
              (std::vector<Room>{Room::living_room, Room::kitchen, Room::laundry_room}));
    ASSERT_EQ(wash.size(), 3u);
    EXPECT_FLOAT_EQ(wash[0].doorway.door_x_a, 0.59f);  // the bathroom doorway
    EXPECT_FLOAT_EQ(wash[2].doorway.door_x_a, 0.75f);  // the laundry doorway
}

TEST(RoomPath, SameRoomIsEmpty) {
    // Every room index up to room_count is cast to a Room; a trip to the room the pet is already
    // in has no steps.
    for (int r = 0; r < room_count; ++r) {
        EXPECT_TRUE(room_path(Room(r), Room(r)).empty()) << r;
    }
}

// room_barrier lists every shut barrier on the path in path order, joined with "and". With both
// shut, the bedroom pet gets two names. Opening the bedroom door leaves only the gate. An empty
// string means nothing blocks.
TEST(Reach, ShutDoorsAndTheGateStopAPetAndAreNamed) {
    Pet pet = pet_in(Room::bedroom);
    pet.house.bedroom_door_open = 0;
    pet.house.can_pass_gate = 0;
    EXPECT_FALSE(can_reach_room(pet, Room::kitchen));
    EXPECT_EQ(room_barrier(pet, Room::kitchen),
              "the bedroom door is closed and the pet gate is up");

    pet.house.bedroom_door_open = 1;
    EXPECT_FALSE(can_reach_room(pet, Room::kitchen));
    EXPECT_EQ(room_barrier(pet, Room::kitchen), "the pet gate is up");
    EXPECT_TRUE(can_reach_room(pet, Room::living_room));
    EXPECT_EQ(room_barrier(pet, Room::living_room), "");

    // Only barriers on the path count: the living room reaches the yard through the gate alone, so
    // the shut bedroom door is not named.
    Pet lounging = pet_in(Room::living_room);
    lounging.house.bedroom_door_open = 0;
    lounging.house.can_pass_gate = 0;
    EXPECT_EQ(room_barrier(lounging, Room::back_yard), "the pet gate is up");

    // The bathroom-to-bedroom route crosses the bathroom doorway and then the bedroom doorway, and
    // both are named in that order.
    Pet bathing = pet_in(Room::bathroom);
    bathing.house.bathroom_door_open = 0;
    bathing.house.bedroom_door_open = 0;
    EXPECT_EQ(room_barrier(bathing, Room::bedroom),
              "the bathroom door is closed and the bedroom door is closed");
}

// With every door and the gate shut, the kitchen pet still reaches its own room and the rooms
// joined to it by open archways, and nothing is named.
TEST(Reach, OwnRoomAndOpenArchwaysAreAlwaysReachable) {
    Pet pet = pet_in(Room::kitchen);
    pet.house.bedroom_door_open = pet.house.can_pass_gate = pet.house.bathroom_door_open = 0;
    for (Room r : {Room::kitchen, Room::back_yard, Room::laundry_room}) {
        EXPECT_TRUE(can_reach_room(pet, r));
        EXPECT_EQ(room_barrier(pet, r), "");
    }
}

// all_rooms_reachable overrides can_reach_room for every room, but room_barrier still names the
// shut barriers, so the two answers are independent.
TEST(Reach, CarriedPetGoesAnywhereButShutBarriersAreStillNamed) {
    Pet pet = pet_in(Room::bathroom);
    pet.house.bedroom_door_open = pet.house.can_pass_gate = pet.house.bathroom_door_open = 0;
    pet.all_rooms_reachable = 1;
    for (int r = 0; r < room_count; ++r)
        EXPECT_TRUE(can_reach_room(pet, Room(r)));
    EXPECT_EQ(room_barrier(pet, Room::kitchen),
              "the bathroom door is closed and the pet gate is up");
}

// A house fact counts as open only when it is exactly 1; the value 2 blocks the gate just like 0
// would.
TEST(Reach, AFactOtherThanOneBlocksAndIsNamed) {
    Pet pet = pet_in(Room::living_room);
    pet.house.can_pass_gate = 2;
    EXPECT_FALSE(can_reach_room(pet, Room::kitchen));
    EXPECT_EQ(room_barrier(pet, Room::kitchen), "the pet gate is up");
}

// nearest_spot picks the room's landmark closest to x. An x outside 0 to 1, such as -3, still maps
// to a landmark of that room. place_text joins the spot text with the room's name.
TEST(Spots, NearestLandmarkAndPlaceText) {
    struct Case {
        Room room;
        double x;
        const char* text;
    };
    const Case cases[] = {
        {Room::living_room, 0.45, "by the couch"}, {Room::living_room, 0.5, "on the rug"},
        {Room::back_yard, 0.5, "on the grass"},    {Room::bedroom, -3.0, "in the dog bed"},
        {Room::bathroom, 1.0, "by the tub"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearest_spot(c.room, c.x).text, c.text) << c.x;
        EXPECT_EQ(nearest_spot(c.room, c.x).room, c.room);
    }
    Pet pet = pet_in(Room::living_room);
    pet.x = 0.45;
    EXPECT_EQ(place_text(pet), "by the couch in the living room");
}

// place_pan maps a place from 0 to 1 onto -1 to 1 as 2x - 1 in float, for example 0.84 gives 0.68.
// It clamps beyond either end (-4 gives -1, 1e300 gives 1) and sends NaN to the centre. The door
// pans are the pans of places 0.84 and 0.9.
TEST(Pans, FixedPlacesPanInFloat) {
    EXPECT_EQ(place_pan(0.84), 2.0f * 0.84f - 1.0f);
    EXPECT_EQ(front_door_pan, place_pan(0.84));
    EXPECT_EQ(back_door_pan, place_pan(0.9));
    EXPECT_FLOAT_EQ(place_pan(0.5), 0.0f);
    EXPECT_EQ(place_pan(-4.0), -1.0f);
    EXPECT_EQ(place_pan(1e300), 1.0f);
    EXPECT_EQ(place_pan(std::numeric_limits<double>::quiet_NaN()), 0.0f);
    // The kitchen crate sits at place 0.18, giving a pan of -0.64. The bathroom litter box is at
    // 0.15, and 2 x 0.15 - 1 gives its pan of -0.70.
    EXPECT_FLOAT_EQ(crate_pan(Room::kitchen), -0.64f);
    EXPECT_FLOAT_EQ(litter_box_spot(Room::bathroom), 0.15f);
    EXPECT_FLOAT_EQ(litter_box_pan(Room::bathroom), -0.70f);
    EXPECT_FLOAT_EQ(move_spot(Room::back_yard), 0.4f);
}

// A default Pet is a dog and gets the basic name. Setting crate_kind to 2 or 3 picks the other two
// names, and each kind has a dog word and a cat word.
TEST(CrateName, BySpeciesAndKind) {
    Pet dog;
    Pet cat;
    cat.species = Species::cat;
    EXPECT_EQ(crate_name(dog), "basic crate");
    EXPECT_EQ(crate_name(cat), "basic plastic carrier");
    dog.crate_kind = cat.crate_kind = 2;
    EXPECT_EQ(crate_name(dog), "covered den crate");
    EXPECT_EQ(crate_name(cat), "carrier with a window");
    dog.crate_kind = cat.crate_kind = 3;
    EXPECT_EQ(crate_name(dog), "wooden furniture crate");
    EXPECT_EQ(crate_name(cat), "backpack carrier");
}

}  // namespace
}  // namespace tw
