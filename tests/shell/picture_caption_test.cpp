/*
 * Tests the picture caption helpers. picture_place_text turns a pet's activity and room into a
 * place name, and picture_caption ends with the room in brackets. pets_sharing_place lists the
 * other pets seen in the same place. set_scene_house copies crate marks and toys from a Household
 * into a Scene.
 */
#include "shell/picture_caption.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Each case pairs an activity with a room. Idle pets are named by their room, while walks, away
// trips and the park jobs give their own place even with the room left at the kitchen.
TEST(PictureCaption, PlaceForEveryWhereabouts) {
    const struct {
        ActivityState activity;
        Room room;
        const char* place;
    } cases[] = {
        {OnWalk{}, Room::kitchen, "Out on a walk"},
        {Away{0, 0, AwayPlace::store, 0, 0}, Room::kitchen, "The pet store"},
        {Away{0, 0, AwayPlace::vet, 0, 0}, Room::kitchen, "The vet"},
        {Away{0, 0, AwayPlace::show, 0, 1}, Room::kitchen, "Town dog show"},
        {Away{0, 0, AwayPlace::special_show, 2, 9}, Room::kitchen, "National cat show"},
        {OnOddJob{OddJob::puppy_class, 1, 0}, Room::kitchen, "The park"},
        {OnOddJob{OddJob::hand_out_flyers, 1, 0}, Room::kitchen, "The park"},
        {OnOddJob{OddJob::walk_dog, 1, 0}, Room::kitchen, "Out on a walk"},
        {OnOddJob{OddJob::bathe_dog, 1, 0}, Room::laundry_room, "Laundry room"},
        {Idle{}, Room::bedroom, "Bedroom"},
        {Idle{}, Room::living_room, "Living room"},
        {Idle{}, Room::back_yard, "Back yard"},
        {Idle{}, Room::bathroom, "Bathroom"},
    };
    for (const auto& c : cases) {
        Pet pet;
        pet.activity = c.activity;
        pet.room = c.room;
        EXPECT_EQ(picture_place_text(pet), c.place);
    }
    // A default Pet in the kitchen: the caption ends with three spaces and the room in brackets, 3
    // + 9 = 12 characters, so the last 12 are compared.
    Pet pet;
    pet.room = Room::kitchen;
    const std::string caption = picture_caption(pet);
    EXPECT_EQ(caption.substr(caption.size() - 12), "   (Kitchen)");
}

// Four pets start idle in the bedroom. Pet 2 is then out on a walk and pet 3 is in the kitchen, so
// only pet 1 shares pet 0's place, and the walking pet 2 shares with no one.
TEST(PictureCaption, WhoSharesThePicture) {
    std::vector<Pet> pets(4);
    for (Pet& pet : pets)
        pet.room = Room::bedroom;
    pets[2].activity = OnWalk{};
    pets[3].room = Room::kitchen;
    const auto others = pets_sharing_place(pets, 0);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0], &pets[1]);
    EXPECT_TRUE(pets_sharing_place(pets, 2).empty());
    // With every pet moved to the back yard, pet 0 is expected to have no one sharing its picture.
    for (Pet& pet : pets)
        pet.room = Room::back_yard;
    EXPECT_TRUE(pets_sharing_place(pets, 0).empty());
}

// crates_by_room holds a bit mask for each room, indexed by the Room value. The cat's crate keeps
// its default door and the dog's crate door is shut, so both marks land in the kitchen.
TEST(PictureCaption, EmptyCratesByRoom) {
    Household household;
    household.pets.resize(2);
    household.pets[0].species = Species::cat;
    household.pets[0].crate_room = Room::kitchen;
    household.pets[1].crate_room = Room::kitchen;
    household.pets[1].crate_door_open = 0;
    Scene scene;
    set_scene_house(scene, household);
    EXPECT_EQ(scene.crates_by_room[static_cast<size_t>(Room::kitchen)],
              crate_mark_cat | crate_mark_dog_shut);
    // Once the cat is inside its crate, its mark drops out and only the shut dog crate is left
    // marked.
    household.pets[0].activity = InCrate{};
    set_scene_house(scene, household);
    EXPECT_EQ(scene.crates_by_room[static_cast<size_t>(Room::kitchen)], crate_mark_dog_shut);
}

TEST(PictureCaption, TheHouseholdsToysGoToTheScene) {
    // A playing pet's toy is looked up there: its own lent toys are empty
    // whenever the picture is painted.
    Household household;
    household.pets.resize(1);
    household.supplies.toys = {Toy{ToyKind::flying_disc, 40}, Toy{ToyKind::tennis_ball, 100}};
    Scene scene;
    set_scene_house(scene, household);
    ASSERT_EQ(scene.toys.size(), 2u);
    EXPECT_EQ(scene.toys[0].kind, ToyKind::flying_disc);
    EXPECT_EQ(scene.toys[1].kind, ToyKind::tennis_ball);
    // A second set_scene_house with no toys leaves the scene empty, so the scene's toys are
    // replaced on each call, not added to.
    household.supplies.toys.clear();
    set_scene_house(scene, household);
    EXPECT_TRUE(scene.toys.empty());
}

}  // namespace
}  // namespace tw
