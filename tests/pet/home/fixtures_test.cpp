/*
 * Tests the household-level fixtures: doors and the pet gate, and moving the litter box and each
 * pet's crate or carrier between rooms. They also cover scooping the box, the store's shelves and
 * purchases, the house-upgrade notice, and store trips, shows and odd jobs run through with_pet.
 * Most tests build a Household directly with with_pets, set its flags, rooms and money, call one
 * function, then compare the NarrationLine text, sound and stereo pan along with the fields that
 * changed. Several tests pin the order in which refusals are chosen, such as money before
 * ownership, or the back yard before owning a litter box.
 */
#include "pet/home/fixtures.h"

#include <gtest/gtest.h>

#include "home_fixtures.h"
#include "pet/shows/odd_job_start.h"
#include "pet/shows/show_entry.h"
#include "pet/store_trip.h"
#include "pet/home/with_pet.h"
#include "pet/rooms.h"
#include "pet/shows/odd_job_course.h"

namespace tw {
namespace {

using test::make_pet;

// Reduces narration to text so results with several lines compare as whole vectors.
std::vector<std::string> texts_of(const Lines& lines) {
    std::vector<std::string> out;
    for (const NarrationLine& line : lines)
        out.push_back(line.text);
    return out;
}

// Builds a household straight from a pet list without new_household. Doors, gate, litter box and
// rooms keep the Household defaults, and money defaults to 100.
Household with_pets(std::vector<Pet> pets, int64_t money = 100) {
    Household household;
    household.pets = std::move(pets);
    household.supplies.money = money;
    return household;
}

// Returns a copy of the pet placed in a room with an activity, Sleeping unless one is given.
Pet in_room(Pet pet, Room room, ActivityState activity = Sleeping{}) {
    pet.room = room;
    pet.activity = activity;
    return pet;
}

// Puts the pet away at the store, which the food purchases need in the buying pet.
Pet shopping(Pet pet) {
    pet.activity = Away{0, 0, AwayPlace::store, 0, 0};
    return pet;
}

// ---------------------------------------------------------------- doors

TEST(Doors, TheSentenceAndTheRows) {
    // A fresh household has both doors open and no gate.
    Household household = with_pets({make_pet(Species::dog, "Rex", 1)});
    EXPECT_EQ(describe_doors(household),
              "The bedroom door is open, the bathroom door is open, and you don't have a pet "
              "gate. The laundry room is open to the kitchen.");
    // Rows come in a fixed order: bedroom door, gate, bathroom door. Without a gate the middle row
    // is no_gate and only points to the store.
    std::vector<DoorEntry> rows = door_and_gate_entries(household);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].choice, DoorChoice::bedroom_door);
    EXPECT_EQ(rows[0].text, "Close the bedroom door");
    EXPECT_EQ(rows[1].choice, DoorChoice::no_gate);
    EXPECT_EQ(rows[1].text, "Pet gate: you don't have one yet (the pet store has them)");
    EXPECT_EQ(rows[2].choice, DoorChoice::bathroom_door);
    EXPECT_EQ(rows[2].text, "Close the bathroom door");

    // Setting the flags directly flips each door row to the opposite verb and turns the gate row
    // into pet_gate, naming the kind that is up.
    household.door_open = 0;
    household.bath_door = 0;
    household.gate_kind = GateKind::tall_gate;
    household.gate_up = 1;
    EXPECT_EQ(describe_doors(household),
              "The bedroom door is closed, the bathroom door is closed, and the extra-tall pet "
              "gate is up. The laundry room is open to the kitchen.");
    rows = door_and_gate_entries(household);
    EXPECT_EQ(rows[0].text, "Open the bedroom door");
    EXPECT_EQ(rows[1].choice, DoorChoice::pet_gate);
    EXPECT_EQ(rows[1].text,
              "Take down the extra-tall pet gate between the living room and the kitchen");
    EXPECT_EQ(rows[2].text, "Open the bathroom door");
    // An owned plain gate that is down is offered to be put up.
    household.gate_kind = GateKind::pet_gate;
    household.gate_up = 0;
    EXPECT_EQ(door_and_gate_entries(household)[1].text,
              "Put up the pet gate between the living room and the kitchen");
}

TEST(Doors, ClosingNamesThePetsInside) {
    Household household = with_pets({
        in_room(make_pet(Species::dog, "Rex", 1), Room::bedroom),
        in_room(
            make_pet(Species::dog, "Scout", 2), Room::bedroom,
            OnWalk{60, 8, 0, PetPose::walking, WalkKind::normal, 0}),  // out on a walk: not named
        in_room(make_pet(Species::cat, "Misty", 3), Room::bathroom),
    });
    // Closing names only pets that are actually in the room; Scout is on a walk, so only Rex is
    // listed. The bedroom door sound pans to -0.9.
    NarrationLine line = toggle_door_or_gate(household, DoorChoice::bedroom_door);
    EXPECT_EQ(line.text, "You close the bedroom door. Rex is in the bedroom.");
    EXPECT_EQ(line.sound, SoundId::door);
    EXPECT_FLOAT_EQ(line.pan, -0.9f);
    EXPECT_EQ(household.door_open, 0);

    // Once Scout is idle he counts as inside, the names are joined with "and", and the same choice
    // now opens the door.
    household.pets[1].activity = Idle{PetPose::sitting};
    line = toggle_door_or_gate(household, DoorChoice::bedroom_door);
    EXPECT_EQ(line.text, "You open the bedroom door. Rex and Scout are in the bedroom.");
    EXPECT_EQ(household.door_open, 1);

    // A pet with a death set is left out, so closing the bathroom names nobody; the bathroom door
    // pans to 0.18.
    household.pets[2].death = Death{"gone", "old age"};
    line = toggle_door_or_gate(household, DoorChoice::bathroom_door);
    EXPECT_EQ(line.text, "You close the bathroom door.");
    EXPECT_FLOAT_EQ(line.pan, 0.18f);
    EXPECT_EQ(household.bath_door, 0);
}

TEST(Doors, ThePetGate) {
    Household household = with_pets({make_pet(Species::dog, "Rex", 1)});
    // Without a gate, both gate choices are refused the same way, with no sound and the gate still
    // down.
    for (DoorChoice choice : {DoorChoice::pet_gate, DoorChoice::no_gate}) {
        const NarrationLine line = toggle_door_or_gate(household, choice);
        EXPECT_EQ(line.text, "You don't have a pet gate yet. The pet store has them (U).");
        EXPECT_EQ(line.sound, SoundId::none);
        EXPECT_EQ(household.gate_up, 0);
    }
    household.gate_kind = GateKind::pet_gate;
    // The plain gate stops dogs but not cats, plays the crate sound and pans to -0.96. A second
    // toggle takes it down.
    NarrationLine line = toggle_door_or_gate(household, DoorChoice::pet_gate);
    EXPECT_EQ(line.text,
              "You put up the pet gate between the living room and the kitchen. Dogs can't get "
              "past it, but a cat can hop over.");
    EXPECT_EQ(line.sound, SoundId::crate);
    EXPECT_FLOAT_EQ(line.pan, -0.96f);
    EXPECT_EQ(household.gate_up, 1);
    line = toggle_door_or_gate(household, DoorChoice::pet_gate);
    EXPECT_EQ(line.text,
              "You take down the pet gate. The way between the living room and the kitchen is "
              "open.");
    EXPECT_EQ(household.gate_up, 0);
    // Changing only gate_kind to the tall gate makes the put-up line say that cats are stopped
    // too.
    household.gate_kind = GateKind::tall_gate;
    EXPECT_EQ(toggle_door_or_gate(household, DoorChoice::pet_gate).text,
              "You put up the extra-tall pet gate between the living room and the kitchen. Dogs "
              "and cats can't get past it.");
}

// ---------------------------------------------------------------- where things go

Household dogs_and_cat() {
    // Rex keeps the default crate, open in the living room, and Scout's covered den crate (kind 2)
    // is shut in the kitchen. Misty's carrier stays in the bedroom, and the owned litter box
    // starts in the laundry room.
    Pet rex = make_pet(Species::dog, "Rex", 1);
    Pet scout = make_pet(Species::dog, "Scout", 2);
    scout.crate_room = Room::kitchen;
    scout.crate_door_open = 0;
    scout.crate_kind = 2;
    Pet misty = make_pet(Species::cat, "Misty", 3);
    misty.sex = Sex::girl;
    Household household = with_pets({rex, scout, misty});
    household.litter_box = 1;
    return household;
}

TEST(WhereThingsGo, TheRows) {
    const Household household = dogs_and_cat();
    // Rows list the litter box first, since it is owned, then one row per pet in pet order: crates
    // for dogs, carriers for cats.
    const std::vector<MovableRow> rows = describe_where_things_are(household);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].thing.litter_box);
    EXPECT_EQ(rows[0].text, "The litter box: in the laundry room");
    EXPECT_EQ(rows[1].text, "Rex's basic crate: in the living room, door left open");
    EXPECT_EQ(rows[2].text, "Scout's covered den crate: in the kitchen, door shut");
    EXPECT_EQ(rows[3].text, "Misty's basic plastic carrier: in the bedroom");
    // Pet rows carry the pet's id, not its index: Misty is id 3 at index 2.
    EXPECT_EQ(rows[3].thing.pet_id, 3u);

    // movable_name leaves out the crate kind, and an id that matches no pet gives an empty string.
    EXPECT_EQ(movable_name(household, rows[0].thing), "the litter box");
    EXPECT_EQ(movable_name(household, rows[2].thing), "Scout's crate");
    EXPECT_EQ(movable_name(household, rows[3].thing), "Misty's carrier");
    EXPECT_EQ(movable_name(household, MovableThing{false, 99}), "");

    Household no_box = with_pets({make_pet(Species::dog, "Rex", 1)});
    // Without a litter box, only the dog's crate row remains.
    EXPECT_EQ(describe_where_things_are(no_box).size(), 1u);
}

TEST(WhereThingsGo, TheLitterBox) {
    Household household = dogs_and_cat();
    const MovableThing box{true, 0};
    // Misty is set heading to the litter box, so the effect of a real move on her can be checked.
    household.pets[2].activity = Moving{Goal{GoalKind::litter_box}, 0.88, Room::laundry_room, 0};

    // A move to the room the box is already in only narrates, and Misty is still Moving.
    EXPECT_EQ(move_thing_to_room(household, box, Room::laundry_room)->text,
              "The litter box is already in the laundry room.");
    EXPECT_TRUE(std::holds_alternative<Moving>(household.pets[2].activity));

    // A real move updates box_room, pans the litter sound for the new room, and stops Misty's
    // trip, leaving her idle and standing.
    const std::optional<NarrationLine> line = move_thing_to_room(household, box, Room::bathroom);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "You move the litter box to the bathroom. Your cats will find it there.");
    EXPECT_EQ(line->sound, SoundId::litter);
    EXPECT_FLOAT_EQ(line->pan, litter_box_pan(Room::bathroom));
    EXPECT_EQ(household.box_room, Room::bathroom);
    ASSERT_TRUE(std::holds_alternative<Idle>(household.pets[2].activity));
    EXPECT_EQ(std::get<Idle>(household.pets[2].activity).pose, PetPose::standing);

    // With no cats, the move line drops the sentence about the cats finding it.
    Household dogs = with_pets({make_pet(Species::dog, "Rex", 1)});
    dogs.litter_box = 1;
    EXPECT_EQ(move_thing_to_room(dogs, box, Room::kitchen)->text,
              "You move the litter box to the kitchen.");
}

TEST(WhereThingsGo, RefusalsInOrder) {
    Household no_box = with_pets({make_pet(Species::dog, "Rex", 1)});
    // The back yard first, even without a litter box.
    EXPECT_EQ(move_thing_to_room(no_box, MovableThing{true, 0}, Room::back_yard)->text,
              "That goes inside the house.");
    // Only after the room check is the move refused for lack of a box.
    EXPECT_EQ(move_thing_to_room(no_box, MovableThing{true, 0}, Room::kitchen)->text,
              "You don't have a litter box. The pet store has one (U).");
    // A thing that is neither the box nor a known pet's crate gives no line at all, and box_room
    // keeps its laundry room default.
    EXPECT_FALSE(move_thing_to_room(no_box, MovableThing{false, 42}, Room::kitchen));
    EXPECT_EQ(no_box.box_room, Room::laundry_room);
}

TEST(WhereThingsGo, CratesAndCarriers) {
    Household household = dogs_and_cat();
    const MovableThing rex{false, 1};
    const MovableThing misty{false, 3};

    // A dog crate may not share a room with a cat carrier. The refusal names the carrier, and
    // Rex's crate stays in the living room.
    EXPECT_EQ(move_thing_to_room(household, rex, Room::bedroom)->text,
              "You can't put Rex's crate in the bedroom: Misty's carrier is there. Dog crates and "
              "cat carriers go in different rooms, so your dogs and cats each have a quiet spot "
              "away from each other. Pick another room, or move Misty's carrier first.");
    EXPECT_EQ(household.pets[0].crate_room, Room::living_room);

    household.pets[2].activity = InCrate{};
    household.pets[2].room = Room::bedroom;
    // Already there comes before being inside.
    EXPECT_EQ(move_thing_to_room(household, misty, Room::bedroom)->text,
              "Misty's carrier is already in the bedroom.");
    // With Misty inside her carrier, moving it to another room is refused, and the line says where
    // to let her out.
    EXPECT_EQ(move_thing_to_room(household, misty, Room::laundry_room)->text,
              "Misty is in her carrier right now. Let her out first (Crate or carrier, in the "
              "Things to do list).");

    // Beside another dog's crate is fine; a dog on its way to its crate stops.
    household.pets[0].activity = Moving{Goal{GoalKind::crate}, 0.5, Room::living_room, 0};
    // Rex's crate may join Scout's in the kitchen. The crate sound pans by crate_pan for the
    // kitchen, and Rex's trip to his crate ends in Idle.
    const std::optional<NarrationLine> line = move_thing_to_room(household, rex, Room::kitchen);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "You move Rex's crate to the kitchen.");
    EXPECT_EQ(line->sound, SoundId::crate);
    EXPECT_FLOAT_EQ(line->pan, crate_pan(Room::kitchen));
    EXPECT_EQ(household.pets[0].crate_room, Room::kitchen);
    EXPECT_TRUE(std::holds_alternative<Idle>(household.pets[0].activity));
}

// ---------------------------------------------------------------- scooping

TEST(ScoopLitterBox, WhatItSays) {
    struct Case {
        double dirt;
        double litter;
        const char* text;
    };
    // Leftover litter is reported in whole uses rounded down: 12.7 reads as 12, 1.9 as a single
    // use and 0.9 as out of litter. Dirt of 0.5 is called already clean, while 1 and 5 are
    // scooped.
    const Case cases[] = {
        {5, 12.7, "You scoop the litter box. Nice and clean again. About 12 uses of litter left."},
        {0.5, 1.9, "You check the litter box. It's already clean. About 1 use of litter left."},
        {1, 0.9,
         "You scoop the litter box. Nice and clean again. But it's out of litter: buy a bag at "
         "the pet store (U)."},
    };
    for (const Case& c : cases) {
        Household household = with_pets({make_pet(Species::cat, "Misty", 1)});
        household.litter_box = 1;
        household.box_room = Room::bathroom;
        household.box_dirt = c.dirt;
        // Both warnings start set to show that scooping clears box_warned but leaves litter_warned
        // alone.
        household.box_warned = 2;
        household.litter_warned = 1;
        household.supplies.litter = c.litter;
        const NarrationLine line = scoop_litter_box(household);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.sound, SoundId::litter);
        EXPECT_FLOAT_EQ(line.pan, litter_box_pan(Room::bathroom));
        // Whatever the dirt was, scooping sets it to zero.
        EXPECT_EQ(household.box_dirt, 0);
        EXPECT_EQ(household.box_warned, 0);
        EXPECT_EQ(household.litter_warned, 1);  // only buying litter answers that
    }
    // Without a box the scoop is refused with no sound, and the dirt is kept.
    Household no_box = with_pets({make_pet(Species::dog, "Rex", 1)});
    no_box.box_dirt = 3;
    const NarrationLine line = scoop_litter_box(no_box);
    EXPECT_EQ(line.text, "You don't have a litter box. The pet store has one (U).");
    EXPECT_EQ(line.sound, SoundId::none);
    EXPECT_EQ(no_box.box_dirt, 3);
}

// ---------------------------------------------------------------- the store

TEST(StoreShelves, ByTheHouseholdsSpecies) {
    // The expected shelves are built from ItemKind values: dogs get 0 to 14 and 30 to 34, cats 15
    // to 31 and 35 to 37, so 30 and 31 appear on both lists.
    std::vector<ItemKind> dogs;
    for (size_t i = 0; i <= 14; ++i)
        dogs.push_back(static_cast<ItemKind>(i));
    for (size_t i : {30, 31, 32, 33, 34})
        dogs.push_back(static_cast<ItemKind>(i));
    EXPECT_EQ(store_rows_for_species(true, false), dogs);

    std::vector<ItemKind> cats;
    for (size_t i = 15; i <= 31; ++i)
        cats.push_back(static_cast<ItemKind>(i));
    for (size_t i : {35, 36, 37})
        cats.push_back(static_cast<ItemKind>(i));
    EXPECT_EQ(store_rows_for_species(false, true), cats);

    Household both = dogs_and_cat();
    both.pets[2].death = Death{"gone", "old age"};  // still counts
    // With dogs and a cat the union covers every kind from 0 to 37, 38 in all. A cat that has died
    // still puts cat items on the shelves.
    EXPECT_EQ(store_items_for_household(both).size(), 38u);
}

TEST(BuyStoreItem, SuppliesGoThroughThePetAtTheStore) {
    // Only Scout, at index 1, is shopping, and every pet starts with its low-food warning set.
    Household household =
        with_pets({make_pet(Species::dog, "Rex", 1), shopping(make_pet(Species::dog, "Scout", 2)),
                   make_pet(Species::cat, "Misty", 3)});
    for (Pet& pet : household.pets)
        pet.low_food_warned = 1;

    // The better dog food costs 30, taking money from 100 to 70. The bag goes into household food,
    // not into Scout's supplies.
    const Lines lines = buy_store_item(household, 1, ItemKind::lamb_dog_food);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You buy a bag of better dog food, lamb and rice for $30. You have $70 left.");
    EXPECT_EQ(household.supplies.money, 70);
    ASSERT_EQ(household.supplies.food.size(), 1u);
    EXPECT_TRUE(test::is_empty(household.pets[1].supplies));
    // The food is shared: every dog may be warned again, the cat not.
    EXPECT_EQ(household.pets[0].low_food_warned, 0);
    EXPECT_EQ(household.pets[1].low_food_warned, 0);
    EXPECT_EQ(household.pets[2].low_food_warned, 1);

    // A pet that isn't at the store buys nothing.
    EXPECT_TRUE(buy_store_item(household, 0, ItemKind::lamb_dog_food).empty());
    EXPECT_EQ(household.supplies.money, 70);
}

TEST(BuyStoreItem, FoodNotBoughtClearsNoWarning) {
    // With only 5 on hand the 30 bag is refused, and because nothing was bought Scout's warning
    // stays set.
    Household household = with_pets(
        {shopping(make_pet(Species::dog, "Rex", 1)), make_pet(Species::dog, "Scout", 2)}, 5);
    household.pets[1].low_food_warned = 1;
    EXPECT_EQ(texts_of(buy_store_item(household, 0, ItemKind::lamb_dog_food)).size(), 1u);
    EXPECT_EQ(household.pets[1].low_food_warned, 1);
}

TEST(BuyStoreItem, CatLitterAnswersTheWarningEvenUnpaid) {
    Household household = with_pets({shopping(make_pet(Species::cat, "Misty", 1))}, 5);
    household.litter_warned = 1;
    // Index 9 is past the end, so it means Misty. She can't afford the 12 bag, yet the litter
    // warning is cleared, and a second line notes there is no litter box yet.
    Lines lines = buy_store_item(household, 9, ItemKind::cat_litter);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "That costs $12, and you have $5. Good care earns more every day.");
    EXPECT_EQ(lines[1].text, "You don't have a litter box yet: the pet store has one.");
    EXPECT_EQ(household.litter_warned, 0);

    household.supplies.money = 20;
    household.litter_box = 1;
    household.litter_warned = 1;
    // With a box owned and 20 on hand the bag is bought, leaving 8 in money and 30 units of
    // litter.
    lines = buy_store_item(household, 0, ItemKind::cat_litter);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You buy a big bag of cat litter for $12. You have $8 left.");
    EXPECT_EQ(household.supplies.litter, 30);
    EXPECT_EQ(household.litter_warned, 0);
}

TEST(BuyStoreItem, HouseItems) {
    // Rex is not shopping here, yet house items are still bought through index 0.
    Household household = with_pets({make_pet(Species::dog, "Rex", 1)}, 100);
    Lines lines = buy_store_item(household, 0, ItemKind::den_crate);
    ASSERT_EQ(lines.size(), 1u);
    // The den crate goes to Rex, setting crate_kind 2 with the tags jingle. The soft bed crate is
    // then refused with the good-or-better line and no charge.
    EXPECT_EQ(lines[0].text, "You buy the covered den crate for Rex, for $45. You have $55 left.");
    EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
    EXPECT_EQ(household.pets[0].crate_kind, 2);

    EXPECT_EQ(texts_of(buy_store_item(household, 0, ItemKind::soft_bed_crate)),
              std::vector<std::string>{"All your dogs already have a crate that good or better."});
    EXPECT_EQ(household.supplies.money, 55);

    // A bought gate is owned but left down, and a second plain gate is refused.
    lines = buy_store_item(household, 0, ItemKind::pet_gate);
    EXPECT_EQ(lines[0].text,
              "You buy the pet gate. Put it up or take it down with Doors and gates, in the Things "
              "to do list, for $25. You have $30 left.");
    EXPECT_EQ(household.gate_kind, GateKind::pet_gate);
    EXPECT_EQ(household.gate_up, 0);
    EXPECT_EQ(texts_of(buy_store_item(household, 0, ItemKind::pet_gate)),
              std::vector<std::string>{"You already have a pet gate that good."});

    // The litter box costs 15, leaving 15, and starts in the laundry room; buying another is
    // refused.
    lines = buy_store_item(household, 0, ItemKind::litter_box);
    EXPECT_EQ(lines[0].text,
              "You buy a litter box. It goes in the laundry room (Where things go, in the Things "
              "to do list, moves it), for $15. You have $15 left.");
    EXPECT_EQ(household.litter_box, 1);
    EXPECT_EQ(texts_of(buy_store_item(household, 0, ItemKind::litter_box)),
              std::vector<std::string>{"You already have a litter box."});

    // Money is checked first, even for something already owned.
    household.supplies.money = 10;
    EXPECT_EQ(texts_of(buy_store_item(household, 0, ItemKind::litter_box)),
              std::vector<std::string>{
                  "That costs $15, and you have $10. Good care earns more every day."});

    household.supplies.money = 20;
    // The scratching post takes exactly the 20 on hand, leaving 0, and sets post.
    lines = buy_store_item(household, 0, ItemKind::scratching_post);
    EXPECT_EQ(lines[0].text,
              "You buy a scratching post. It goes in the living room, by the bedroom doorway, for "
              "$20. You have $0 left.");
    EXPECT_EQ(household.post, 1);
}

TEST(BuyStoreItem, AGateNoBetterThanTheOneOwned) {
    Household household = with_pets({make_pet(Species::cat, "Misty", 1)}, 100);
    // The tall gate costs 40 (100 down to 60). A plain gate bought afterwards is refused as no
    // better, with no charge.
    buy_store_item(household, 0, ItemKind::tall_pet_gate);
    EXPECT_EQ(household.gate_kind, GateKind::tall_gate);
    EXPECT_EQ(texts_of(buy_store_item(household, 0, ItemKind::pet_gate)),
              std::vector<std::string>{"You already have a pet gate that good."});
    EXPECT_EQ(household.supplies.money, 60);
}

TEST(BuyStoreItem, CarriersGoToTheCatWithTheLeastOne) {
    Pet a = make_pet(Species::cat, "Misty", 1);
    a.crate_kind = 1;
    Pet b = make_pet(Species::cat, "Tom", 2);
    Household household = with_pets({a, make_pet(Species::dog, "Rex", 3), b}, 200);
    // pick_pet_for_crate picks Tom at index 2 over Misty, whose carrier is kind 1, and skips the
    // dog at index 1.
    EXPECT_EQ(pick_pet_for_crate(household, Species::cat, 2), 2u);
    // Window carriers at 35 each go to Tom, then Misty. The third is refused once both cats have
    // kind 2, so money ends at 130 and the dog's crate stays untouched.
    EXPECT_EQ(buy_store_item(household, 0, ItemKind::window_carrier)[0].text,
              "You buy the carrier with a window for Tom, for $35. You have $165 left.");
    EXPECT_EQ(buy_store_item(household, 0, ItemKind::window_carrier)[0].text,
              "You buy the carrier with a window for Misty, for $35. You have $130 left.");
    EXPECT_EQ(
        texts_of(buy_store_item(household, 0, ItemKind::window_carrier)),
        std::vector<std::string>{"All your cats already have a carrier that good or better."});
    EXPECT_EQ(household.supplies.money, 130);
    EXPECT_EQ(household.pets[0].crate_kind, 2);
    EXPECT_EQ(household.pets[2].crate_kind, 2);
    EXPECT_EQ(household.pets[1].crate_kind, 0);
}

// ---------------------------------------------------------------- the notice

TEST(HouseUpgrade, TheNoticeBySpecies) {
    Household both = dogs_and_cat();
    // The notice starts with a space. With both dogs and a cat, it places crates and carriers and
    // explains the open crate doors.
    EXPECT_EQ(announce_house_upgrade(both),
              " Something new: the house has two new rooms, a laundry room off the kitchen and a "
              "bathroom off the living room. The litter box has moved to the laundry room. Dog "
              "crates are in the living room, and cat carriers in the bedroom. Where things go, in "
              "the Things to do list, moves them to any room. Crate doors are left open, so a dog "
              "can go in and out of its crate by itself; Crate or carrier, in the list, can shut "
              "it.");
    Household cats = with_pets({make_pet(Species::cat, "Misty", 1)});
    // A household of only cats gets no crate-door sentence.
    EXPECT_EQ(announce_house_upgrade(cats),
              " Something new: the house has two new rooms, a laundry room off the kitchen and a "
              "bathroom off the living room. Cat carriers are in the bedroom. Where things go, in "
              "the Things to do list, moves them to any room.");
    Household dogs = with_pets({make_pet(Species::dog, "Rex", 1)});
    // A household of only dogs reads "Crates" rather than "Dog crates".
    EXPECT_NE(announce_house_upgrade(dogs).find(" Crates are in the living room. Where"),
              std::string::npos);
}

// ---------------------------------------------------------------- through the household

TEST(PetActionsStore, ATripSpendsTheHouseholdsMoney) {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.sex = Sex::boy;
    rex.toy_likes.fill(-0.5);
    Household household = with_pets({rex}, 50);
    // Index 3 is past the end, so it means Rex, the only pet; the trip line states the 50 on hand.
    const Lines lines = with_pet(household, 3, [](Pet& p) { return store_trip(p); });
    EXPECT_EQ(lines.at(0).text,
              "You take Rex along to the pet store. You have $50. Arrow through the shelves: Rex "
              "will show you what he likes.");
    // Rex is now at the store, so index 0 can buy. The tennis ball costs 3 and goes to household
    // toys.
    buy_store_item(household, 0, ItemKind::tennis_ball);
    EXPECT_EQ(household.supplies.money, 47);
    ASSERT_EQ(household.supplies.toys.size(), 1u);
    EXPECT_TRUE(test::is_empty(household.pets[0].supplies));
    EXPECT_EQ(texts_of(with_pet(household, 0, [](Pet& p) { return head_home(p); })),
              std::vector<std::string>{"You head back home with Rex."});
    // Once Rex is home, a second head_home returns no lines.
    EXPECT_TRUE(with_pet(household, 0, [](Pet& p) { return head_home(p); }).empty());
}

TEST(PetActionsShows, TheFeeAndThePayAreTheHouseholds) {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    // Starting with 12 in money and a debt of 3 lets the test follow both the fee and the pay.
    Household household = with_pets({rex}, 12);
    household.supplies.debt = 3;
    // A dog's first show choice is the neighborhood dog show; its 5 fee leaves 7.
    EXPECT_EQ(texts_of(with_pet(household, 0, [](Pet& p) { return enter_show(p, show_choices(p).front().show); })),
              std::vector<std::string>{"You and Rex head off to the neighborhood dog show. You "
                                       "pay the $5 entry fee; you have $7 left."});
    EXPECT_EQ(household.supplies.money, 7);
    EXPECT_TRUE(test::is_empty(household.pets[0].supplies));
    // While it is away the job is refused.
    EXPECT_EQ(texts_of(with_pet(household, 0, [&](Pet& p) { return start_odd_job(p, OddJob::hand_out_flyers); })),
              std::vector<std::string>{"You're at the neighborhood dog show with Rex. It's almost "
                                       "over."});

    household.pets[0].activity = Idle{PetPose::standing};
    // Back to standing idle, Rex's first odd job is walking the neighbour's dog.
    EXPECT_EQ(texts_of(with_pet(household, 0, [](Pet& p) { return start_odd_job(p, odd_jobs_for(p).front()); })),
              std::vector<std::string>{"Mrs. Parker next door asks you to walk her beagle, Daisy. "
                                       "You clip on both leashes and head out with Rex and "
                                       "Daisy."});
    // advance_odd_job writes into a Lines it is handed, so the lambda wraps it to fit with_pet.
    with_pet(household, 0, [](Pet& pet) {
        Lines lines;
        advance_odd_job(pet, OddJob::walk_dog, 0, 3, lines);
        return lines;
    });
    // Going from 7 with a debt of 3 to 12 with no debt means the job's pay covered the debt and
    // added 5.
    EXPECT_EQ(household.supplies.debt, 0);
    EXPECT_EQ(household.supplies.money, 12);

    // A cat-show Show built by hand still sends the dog away, and the test pins the Away kind it
    // leaves.
    const Show cat_show{0, ShowKind::cat_show, 0};
    household.pets[0].activity = Idle{PetPose::standing};
    with_pet(household, 0, [&](Pet& p) { return enter_show(p, cat_show); });
    EXPECT_EQ(std::get<Away>(household.pets[0].activity).kind, 2);
}

}  // namespace
}  // namespace tw
