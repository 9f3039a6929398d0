#include "shell/picture_caption.h"

#include <array>
#include <variant>

#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/rooms.h"
#include "pet/shows/odd_job_table.h"
#include "pet/shows/show_title.h"
#include "picture/caption_fit.h"

namespace tw {

namespace {

bool out_of_place(const Pet& pet) {
    const ActivityState& a = pet.activity;
    return std::holds_alternative<OnWalk>(a) || std::holds_alternative<Away>(a) ||
           std::holds_alternative<OnOddJob>(a) || std::holds_alternative<Exploring>(a);
}

}  // namespace

std::vector<const Pet*> pets_sharing_place(const std::vector<Pet>& pets, size_t shown) {
    std::vector<const Pet*> others;
    if (shown >= pets.size()) return others;
    const Pet& s = pets[shown];
    if (s.death || out_of_place(s)) return others;
    for (size_t i = 0; i < pets.size(); ++i) {
        const Pet& pet = pets[i];
        if (i == shown || pet.death || out_of_place(pet)) continue;
        if (pet.room == Room::back_yard || pet.room != s.room) continue;
        others.push_back(&pet);
    }
    return others;
}

void set_scene_house(Scene& scene, const Household& household) {
    scene.scratching_post = household.post ? 1 : 0;
    scene.has_litter_box = household.litter_box ? 1 : 0;
    scene.bedroom_door_closed = household.door_open ? 0 : 1;
    scene.litter_box_dirty = household.box_dirt >= 4 ? 1 : 0;
    scene.bathroom_door_closed = household.bath_door ? 0 : 1;
    scene.litter_box_room = household.box_room;
    scene.gate_shown = household.gate_up ? static_cast<uint8_t>(household.gate_kind) : 0;
    scene.toys = household.supplies.toys;
    scene.crates_by_room.fill(0);
    for (const Pet& pet : household.pets) {
        if (pet.death || std::holds_alternative<Away>(pet.activity) ||
            std::holds_alternative<InCrate>(pet.activity))
            continue;
        const uint8_t mark = pet.species == Species::cat ? crate_mark_cat
                             : pet.crate_door_open       ? crate_mark_dog_open
                                                         : crate_mark_dog_shut;
        scene.crates_by_room[static_cast<size_t>(clamp_room(pet.crate_room))] |= mark;
    }
}

std::string picture_place_text(const Pet& pet) {
    static constexpr std::array<const char*, room_count> rooms{
        "Bedroom", "Living room", "Kitchen", "Back yard", "Laundry room", "Bathroom"};
    if (std::holds_alternative<OnWalk>(pet.activity)) return "Out on a walk";
    if (const auto* away = std::get_if<Away>(&pet.activity)) {
        if (away->place == AwayPlace::store) return "The pet store";
        if (away->place == AwayPlace::vet) return "The vet";
        const auto level = static_cast<ShowLevel>(std::min<uint8_t>(away->level, 3));
        const auto kind = static_cast<ShowKind>(std::min<uint8_t>(away->kind, show_kind_count - 1));
        return capitalize_first(std::string(show_level_text(level)) + " " +
                                std::string(show_kind_text(kind)));
    }
    if (const auto* job = std::get_if<OnOddJob>(&pet.activity)) {
        const OddJobPlace place = odd_job_info(job->job).place;
        if (place == OddJobPlace::park) return "The park";
        if (place == OddJobPlace::street) return "Out on a walk";
    }
    return rooms[static_cast<size_t>(clamp_room(pet.room))];
}

std::string picture_caption(const Pet& pet) {
    return caption_text({activity_phrase(pet), picture_place_text(pet)});
}

}  // namespace tw
