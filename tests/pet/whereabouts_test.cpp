/*
 * Checks the sentences that tell the player where a pet is, how it greets them, and how much food
 * is left. Two fixed pets, a dog and a cat, are rebuilt for each check. Their activity, room, x,
 * needs, illness and food bags are then set by hand before where_is_pet, whereabouts,
 * food_status_line or food_bag_line is called. Whole sentences are compared exactly, so any change
 * of wording, pronoun or punctuation in the pet code shows up here.
 */
#include "pet/whereabouts.h"

#include <gtest/gtest.h>

#include <string>

#include "pet/pet.h"

namespace tw {
namespace {

Pet rex() {
    Pet pet = new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 12345);
    // Cleared so the first food check starts from no bags at all and expects "none left".
    pet.supplies = {};
    pet.room = Room::living_room;
    // x picks the landmark named in the sentence: in the living room 0.45 gives the couch, 0.5 the
    // rug and 0.84 the front window.
    pet.x = 0.45;
    return pet;
}

Pet misty() {
    Pet pet = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 777);
    pet.supplies = {};
    // Misty starts in the bedroom at 0.5, which the cat checks rely on for "by your bed in the
    // bedroom".
    pet.room = Room::bedroom;
    pet.x = 0.5;
    return pet;
}

// One row of the activity table: why labels a failure through SCOPED_TRACE, and the rest is set on
// a fresh dog before the whole sentence is compared.
struct WhereCase {
    const char* why;
    ActivityState activity;
    Room room;
    double x;
    const char* text;
};

TEST(WhereIsPet, EachActivityAndPlace) {
    // The two Moving values differ only in their target. Leaving the living room for the kitchen
    // gives "heading to the kitchen", while targeting the room the pet is already in gives
    // "walking across".
    Moving to_kitchen;
    to_kitchen.target_room = Room::kitchen;
    Moving across;
    across.target_room = Room::living_room;
    // Some rows show room or x being ignored: OnWalk in the kitchen and every Away row name no
    // room, and a Busy pose without wording of its own (potty) falls back to "standing".
    const WhereCase cases[] = {
        {"sitting", Idle{PetPose::sitting}, Room::living_room, 0.45,
         "Rex is sitting by the couch in the living room."},
        {"lying", Idle{PetPose::lying_down}, Room::living_room, 0.5,
         "Rex is lying on the rug in the living room."},
        {"standing", Idle{PetPose::standing}, Room::kitchen, 0.9,
         "Rex is standing by the back door in the kitchen."},
        {"waiting", Idle{PetPose::waiting_by_door}, Room::laundry_room, 0.45,
         "Rex is waiting by the laundry basket in the laundry room."},
        {"in the yard", InYard{}, Room::back_yard, 0.5,
         "Rex is out in the back yard, on the grass."},
        {"on a walk", OnWalk{}, Room::kitchen, 0.3, "Rex is out on a walk with you."},
        {"heading off", to_kitchen, Room::living_room, 0.7,
         "Rex is in the living room, heading to the kitchen."},
        {"walking across", across, Room::living_room, 0.7,
         "Rex is walking across the living room."},
        {"eating", Eating{}, Room::kitchen, 0.32, "Rex is eating at the food bowl in the kitchen."},
        {"drinking", Drinking{}, Room::kitchen, 0.32,
         "Rex is drinking at the water bowl in the kitchen."},
        {"playing", Playing{}, Room::bedroom, 0.5, "Rex is playing with you in the bedroom."},
        {"asleep", Sleeping{}, Room::bedroom, 0.5, "Rex is asleep by your bed in the bedroom."},
        {"pet store", Away{0, 0, AwayPlace::store, 0, 0}, Room::living_room, 0.84,
         "Rex is with you at the pet store."},
        {"vet", Away{0, 0, AwayPlace::vet, 0, 0}, Room::living_room, 0.84,
         "Rex is with you at the vet."},
        {"show", Away{0, 0, AwayPlace::special_show, 0, 1}, Room::living_room, 0.84,
         "Rex is with you at the town dog show."},
        {"contest", Away{0, 0, AwayPlace::show, 1, 9}, Room::living_room, 0.84,
         "Rex is with you at the national trick contest."},
        {"on his back", Busy{5, PetPose::on_back}, Room::living_room, 0.45,
         "Rex is lying on his back by the couch in the living room."},
        {"sniffing", Busy{5, PetPose::sniffing}, Room::back_yard, 0.95,
         "Rex is sniffing around by the fence in the back yard."},
        {"playing busy", Busy{5, PetPose::playing}, Room::living_room, 0.84,
         "Rex is playing by the front window in the living room."},
        {"other pose", Busy{5, PetPose::potty}, Room::bathroom, 0.3,
         "Rex is standing by the sink in the bathroom."},
        {"groomed", Grooming{10, GroomKind::bath}, Room::bathroom, 0.85,
         "Rex is right next to you, by the tub in the bathroom, being groomed."},
        {"odd job", OnOddJob{OddJob::bathe_dog, 10, 0}, Room::living_room, 0.84,
         "Rex is with you, watching you bathe a neighbor's dog."},
        {"crate open", InCrate{}, Room::living_room, 0.2,
         "Rex is curled up in his basic crate in the living room, with the door open."},
        {"petted", BeingPetted{}, Room::living_room, 0.45,
         "Rex is right next to you, by the couch in the living room."},
        {"treat", EatingTreat{}, Room::kitchen, 0.6,
         "Rex is right next to you, under the table in the kitchen."},
        {"practising", Practicing{}, Room::living_room, 0.45,
         "Rex is right next to you, by the couch in the living room."},
        {"trick", DoingTrick{}, Room::living_room, 0.45,
         "Rex is right next to you, by the couch in the living room."},
    };
    for (const WhereCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh dog for each row, so nothing set by an earlier row carries into the next.
        Pet pet = rex();
        pet.activity = c.activity;
        pet.room = c.room;
        pet.x = c.x;
        EXPECT_EQ(where_is_pet(pet), c.text);
    }
}

TEST(WhereIsPet, CratesAndCarriersAndExploring) {
    Pet dog = rex();
    dog.activity = InCrate{};
    // With the door shut (0) and crate_kind 2 the crate reads as a covered den crate, unlike the
    // open basic crate in the table.
    dog.crate_door_open = 0;
    dog.crate_kind = 2;
    dog.room = Room::kitchen;
    EXPECT_EQ(where_is_pet(dog), "Rex is in his covered den crate in the kitchen.");

    // The cat's default crate reads as a carrier, and every pronoun switches to her or She.
    Pet cat = misty();
    cat.activity = InCrate{};
    EXPECT_EQ(where_is_pet(cat), "Misty is in her basic plastic carrier in the bedroom.");
    cat.activity = Exploring{};
    EXPECT_EQ(where_is_pet(cat),
              "Misty is out exploring the neighborhood. She will come home through the pet door.");
    cat.activity = Busy{5, PetPose::on_back};
    EXPECT_EQ(where_is_pet(cat), "Misty is lying on her back by your bed in the bedroom.");
}

TEST(Whereabouts, TheGreetingWhenThePlayerComesBack) {
    Pet dog = rex();
    // With no pressing need or illness the greeting is the species' happy line: a tail wag for the
    // dog, a slow blink for the cat.
    dog.activity = Idle{PetPose::sitting};
    EXPECT_EQ(whereabouts(dog), "Rex wags his tail. He's happy to see you.");

    // Fun at 60 adds nothing, while water at 10 adds "very thirsty"; the illness sentence follows
    // the need.
    dog.needs[static_cast<size_t>(Need::fun)] = 60;
    dog.needs[static_cast<size_t>(Need::water)] = 10;
    dog.sick = Illness::cough;
    EXPECT_EQ(whereabouts(dog), "Rex wags his tail. He's very thirsty. He has a cough.");

    // While asleep, the greeting gives way to the location sentence; in the yard it is shorter
    // than what where_is_pet gives.
    dog.activity = Sleeping{};
    dog.room = Room::bedroom;
    dog.x = 0.5;
    EXPECT_EQ(whereabouts(dog), "Rex is asleep by your bed in the bedroom.");
    dog.activity = InYard{};
    EXPECT_EQ(whereabouts(dog), "Rex is out in the back yard.");
    // Setting dying replaces everything else with a countdown; 125.0 reads as about 3 minutes.
    dog.dying = 125.0;
    EXPECT_EQ(whereabouts(dog),
              "Rex is dying! Press V to rush him to the vet. About 3 minutes left.");

    Pet cat = misty();
    EXPECT_EQ(whereabouts(cat), "Misty blinks at you slowly. She's happy to see you.");
    // Food at 50 gives the milder "a little hungry", and old age has its own sentence.
    cat.needs[static_cast<size_t>(Need::food)] = 50;
    cat.sick = Illness::oldage;
    EXPECT_EQ(whereabouts(cat),
              "Misty blinks at you slowly. She's a little hungry. She is very old and frail.");
}

// ---------------------------------------------------------------- food lines

TEST(FoodStatusLine, MealsLeftInTheBagsForTheSpecies) {
    Pet dog = rex();  // grown size 3: a whole bag portion a meal
    EXPECT_EQ(food_status_line(dog), " Dog food: none left! Buy some at the pet store (U).");

    // Only dog food counts for the dog, so the cat bag of 14 is skipped. A 0.9 bag gives "about 0
    // meals", so the count is cut down rather than rounded.
    dog.supplies.food = {{ItemKind::chicken_dog_food, 0.9}, {ItemKind::chicken_cat_food, 14}};
    EXPECT_EQ(food_status_line(dog),
              " Dog food: about 0 meals left for Rex. The open bag is cheap dog food, chicken "
              "flavor.");
    // A second dog bag adds 1.2 to 0.9 for 2.1, shown as 2 meals. The first bag listed stays the
    // open bag and the rest are counted as more bags.
    dog.supplies.food.push_back({ItemKind::salmon_dog_food, 1.2});
    EXPECT_EQ(food_status_line(dog),
              " Dog food: about 2 meals left for Rex. The open bag is cheap dog food, chicken "
              "flavor, plus 1 more bag.");
    // Another 14 makes 16.1, so the line shows 16 meals and the plural "2 more bags".
    dog.supplies.food.push_back({ItemKind::beef_dog_food, 14});
    EXPECT_EQ(food_status_line(dog),
              " Dog food: about 16 meals left for Rex. The open bag is cheap dog food, chicken "
              "flavor, plus 2 more bags.");

    Pet cat = misty();  // size 1: 0.22 a meal
    // For the cat only the tuna bag counts: 0.25 at 0.22 a meal is about 1.14, shown as the
    // singular "1 meal".
    cat.supplies.food = {{ItemKind::chicken_dog_food, 14}, {ItemKind::tuna_cat_food, 0.25}};
    EXPECT_EQ(food_status_line(cat),
              " Cat food: about 1 meal left for Misty. The open bag is cheap cat food, tuna "
              "flavor.");
}

TEST(FoodBagLine, ShelfRowsForThePetOnTheTrip) {
    Pet dog = rex();
    // Meals per bag depend on the pet: the same chicken bag is 14 meals for the new dog and 20
    // once age_days is 70.
    EXPECT_EQ(food_bag_line(dog, ItemKind::chicken_dog_food),
              "Cheap dog food, chicken flavor: bag of about 14 meals, $20");
    dog.age_days = 70;
    EXPECT_EQ(food_bag_line(dog, ItemKind::chicken_dog_food),
              "Cheap dog food, chicken flavor: bag of about 20 meals, $20");
    // A dog still gets a line for cat food, with its own meal count and price; treats show a piece
    // count and toys only a price.
    EXPECT_EQ(food_bag_line(dog, ItemKind::chicken_cat_food),
              "Cheap cat food, chicken flavor: bag of about 64 meals, $15");
    EXPECT_EQ(food_bag_line(dog, ItemKind::bacon_strips),
              "Bacon strips (tasty, not so healthy): bag of 20, $6");
    EXPECT_EQ(food_bag_line(dog, ItemKind::squeaky_toy), "Squeaky toy: $5");

    Pet cat = misty();
    // The cat sees dog food as 14 meals and cat food as 64, the same counts as the young dog gets.
    EXPECT_EQ(food_bag_line(cat, ItemKind::beef_dog_food),
              "Cheap dog food, beef flavor: bag of about 14 meals, $20");
    EXPECT_EQ(food_bag_line(cat, ItemKind::tuna_cat_food),
              "Cheap cat food, tuna flavor: bag of about 64 meals, $15");
}

}  // namespace
}  // namespace tw
