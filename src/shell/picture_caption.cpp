/*
 * Works out what the picture shows beyond its drawing: which other pets stand beside the shown
 * one, the house's fixtures copied into the Scene, and the caption under it. pets_sharing_place
 * and set_scene_house both skip dead pets and pets whose activity puts them somewhere other than
 * their room. picture_caption joins the pet's activity phrase with picture_place_text, which names
 * the outside place for walks, jobs, the store, the vet and shows, and otherwise falls back to the
 * title of the pet's room.
 */
#include "shell/picture_caption.h"

#include <variant>

#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/rooms.h"
#include "pet/shows/show_title.h"
#include "picture/caption_fit.h"

namespace tw {

namespace {

// A pet that is walking, away, on an odd job or exploring is not drawn in its room, so it neither
// shares the shown pet's place nor gets company drawn beside it.
bool out_of_place(const Pet& pet) {
    const ActivityState& a = pet.activity;
    return std::holds_alternative<OnWalk>(a) || std::holds_alternative<Away>(a) ||
           std::holds_alternative<OnOddJob>(a) || std::holds_alternative<Exploring>(a);
}

// "Town dog show", as the picture draws the ring.
std::string show_place_text(const Away& away) {
    // Both stored values go through the clamps before the casts, so an out-of-range level or kind
    // still names a real enum value for the text lookups.
    const auto level = static_cast<ShowLevel>(clamped_show_level(away.level));
    const auto kind = static_cast<ShowKind>(clamped_show_kind(away.kind));
    return capitalize_first(std::string(show_level_text(level)) + " " +
                            std::string(show_kind_text(kind)));
}

}  // namespace

std::vector<const Pet*> pets_sharing_place(const std::vector<Pet>& pets, size_t shown) {
    std::vector<const Pet*> others;
    // An index past the end, a dead shown pet or a shown pet that is out of place all give an
    // empty list.
    if (shown >= pets.size()) return others;
    const Pet& s = pets[shown];
    if (s.death || out_of_place(s)) return others;
    for (size_t i = 0; i < pets.size(); ++i) {
        const Pet& pet = pets[i];
        if (i == shown || pet.death || out_of_place(pet)) continue;
        // The back yard never counts as a shared place, even when both pets are in it.
        if (pet.room == Room::back_yard || pet.room != s.room) continue;
        others.push_back(&pet);
    }
    return others;
}

void set_scene_house(Scene& scene, const Household& household) {
    scene.scratching_post = household.post ? 1 : 0;
    scene.has_litter_box = household.litter_box ? 1 : 0;
    // The household keeps whether the door is open; the scene wants whether it is closed, so an
    // open door gives 0.
    scene.bedroom_door_closed = household.door_open ? 0 : 1;
    // The box is drawn dirty once box_dirt reaches 4; at 3 it still looks clean.
    scene.litter_box_dirty = household.box_dirt >= 4 ? 1 : 0;
    scene.bathroom_door_closed = household.bath_door ? 0 : 1;
    scene.litter_box_room = household.box_room;
    scene.gate_shown = household.gate_up ? static_cast<uint8_t>(household.gate_kind) : 0;
    scene.toys = household.supplies.toys;
    // Cleared first because the loop below only ORs marks in; without this, crates from the
    // previous frame would stay drawn.
    scene.crates_by_room.fill(0);
    for (const Pet& pet : household.pets) {
        // A pet that is away or inside its crate adds no mark, so only crates standing empty are
        // drawn.
        if (pet.death || std::holds_alternative<Away>(pet.activity) ||
            std::holds_alternative<InCrate>(pet.activity))
            continue;
        // A cat's crate gets the cat mark whatever its door; a dog's mark follows its door. Two
        // crates in one room OR their marks into the same byte.
        const uint8_t mark = pet.species == Species::cat ? crate_mark_cat
                             : pet.crate_door_open       ? crate_mark_dog_open
                                                         : crate_mark_dog_shut;
        scene.crates_by_room[static_cast<size_t>(pet.crate_room)] |= mark;
    }
}

std::string picture_place_text(const Pet& pet) {
    switch (scene_place(pet)) {
        case ScenePlace::walk:
        case ScenePlace::job_street:
            return "Out on a walk";
        case ScenePlace::job_park:
            return "The park";
        case ScenePlace::pet_store:
            return "The pet store";
        case ScenePlace::vet:
            return "The vet";
        case ScenePlace::show_ring:
            // The show ring's title comes from the level and kind stored in the pet's Away
            // activity.
            return show_place_text(std::get<Away>(pet.activity));
        case ScenePlace::job_room:
        // Home, a job room and count all fall through to the room title below.
        case ScenePlace::home:
        case ScenePlace::count:
            break;
    }
    return room_title(pet.room);
}

std::string picture_caption(const Pet& pet) {
    return caption_text({activity_phrase(pet), picture_place_text(pet)});
}

}  // namespace tw
