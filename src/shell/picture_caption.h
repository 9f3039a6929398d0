#pragma once
// What the picture above the lists shows besides its drawing: who shares
// the shown pet's place, the house's state, and the caption.
#include <cstddef>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/types.h"
#include "picture/scene.h"

namespace tw {

// The picture's share of the game state.
struct PictureState {
    PaintedScene painted;  // the drawing, kept so that a frame redraws only what changed
    Scene scene;
    double facing_last_x = 0.42;  // the shown pet's place at the previous tick
    Room facing_last_room = Room::living_room;
};

// The other pets drawn beside the shown one, in the household's order.
std::vector<const Pet*> pets_sharing_place(const std::vector<Pet>& pets, size_t shown);

// Copies the house's doors, gate, litter box, post, empty crates and the
// household's toys into the scene.
void set_scene_house(Scene& scene, const Household& household);

// "Out on a walk", "The vet", "Town dog show", "Kitchen", ...
std::string picture_place_text(const Pet& pet);

// "{activity}   ({place})".
std::string picture_caption(const Pet& pet);

}  // namespace tw
