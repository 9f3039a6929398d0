// Renders a scene of every place a pet can be, by day and by night, into a
// folder of PNG files for looking over by eye:
//   render_scenes OUTPUT_FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "pet/shows/odd_job_table.h"
#include "picture/scene.h"

#include "output_folder.h"

namespace {

// One picture to render: name is the file stem that main adds "_day.png" or "_night.png" to, shown
// is the pet the scene is drawn for, others are drawn alongside it, and scene holds the settings,
// whose night flag main sets on each pass.
struct Shot {
    std::string name;
    tw::Pet shown;
    std::vector<tw::Pet> others;
    tw::Scene scene;
};

// Builds a pet through tw::new_pet with a fixed name per species ("Misty" for cats, "Rex"
// otherwise), then overrides its room, horizontal position and activity so every shot can place
// pets directly.
tw::Pet make(tw::Species species, uint64_t breed, const char* colour, tw::Room room, double x,
             tw::ActivityState activity) {
    tw::Pet pet = tw::new_pet(species, species == tw::Species::cat ? "Misty" : "Rex", tw::Sex::boy,
                              breed, false, 0, colour, 1, 7);
    pet.supplies = {};  // the household holds them, as in the game
    pet.room = room;
    pet.x = x;
    pet.activity = activity;
    return pet;
}

// The default pet for most shots: breed 0 in "chocolate", standing idle at x 0.5 in the living
// room unless a room or activity is given.
tw::Pet dog(tw::Room room = tw::Room::living_room,
            tw::ActivityState activity = tw::Idle{tw::PetPose::standing}) {
    return make(tw::Species::dog, 0, "chocolate", room, 0.5, activity);
}

// Shared scene settings. Only anim_time varies between shots: 0.4 by default, 2.45 for the crated
// sleepers and 0.1 for the lightning flash.
tw::Scene a_scene(double anim_time = 0.4) {
    tw::Scene scene;
    scene.anim_time = anim_time;
    scene.walk_scroll = 130;
    scene.has_litter_box = 1;
    scene.scratching_post = 1;
    scene.toys = {tw::Toy{tw::ToyKind::tennis_ball, 100}, tw::Toy{tw::ToyKind::squeaky_toy, 100}};
    return scene;
}

std::vector<Shot> shots() {
    using tw::Room;
    std::vector<Shot> all;
    // Indexed by the room number r, so this list must hold one name for each Room value, in the
    // enum's order.
    static constexpr const char* room_names[] = {"bedroom",   "living_room",  "kitchen",
                                                 "back_yard", "laundry_room", "bathroom"};
    // Two shots per room, a standing dog then a sitting cat, named home_dog_ROOM and
    // home_cat_ROOM.
    for (int r = 0; r < tw::room_count; ++r) {
        const auto room = static_cast<Room>(r);
        all.push_back({std::string("home_dog_") + room_names[r], dog(room), {}, a_scene()});
        all.push_back(
            {std::string("home_cat_") + room_names[r],
             make(tw::Species::cat, 0, "orange tabby", room, 0.45, tw::Idle{tw::PetPose::sitting}),
             {},
             a_scene()});
    }
    // Eight pets in the living room, a thunderstorm over the shown dog.
    Shot eight{"home_eight_pets", dog(Room::living_room, tw::Playing{1, 0, 10, 0}), {}, a_scene()};
    // The storm is set on the shown pet's event only; the seven others keep their own.
    eight.shown.event.kind = tw::EventKind::thunderstorm;
    const struct {
        tw::Species species;
        uint64_t breed;
        const char* colour;
        double x;
        tw::ActivityState activity;
    } rest[] = {{tw::Species::dog, 4, "tricolor", 0.08, tw::Sleeping{}},
                {tw::Species::cat, 2, "Siamese-style points", 0.2, tw::Idle{tw::PetPose::sitting}},
                {tw::Species::dog, 9, "black and tan", 0.32, tw::Idle{tw::PetPose::lying_down}},
                {tw::Species::cat, 3, "calico", 0.62, tw::Eating{5}},
                {tw::Species::dog, 6, "white", 0.74, tw::InCrate{}},
                {tw::Species::cat, 7, "gray", 0.86, tw::Idle{tw::PetPose::standing}},
                {tw::Species::dog, 3, "gray", 0.95, tw::Playing{1, 1, 10, 0}}};
    // The others spread across the room from x 0.08 to 0.95 around the shown dog at 0.5, each in a
    // different activity.
    for (const auto& p : rest)
        eight.others.push_back(
            make(p.species, p.breed, p.colour, Room::living_room, p.x, p.activity));
    all.push_back(eight);
    all.push_back(
        {"bath", dog(Room::bathroom, tw::Grooming{10, tw::GroomKind::bath}), {}, a_scene()});
    all.push_back({"crate", dog(Room::bedroom, tw::InCrate{}), {}, a_scene()});
    // Asleep in their crates and carriers, where the sleep mark climbs highest.
    Shot crated{"crate_asleep", dog(Room::bedroom, tw::InCrate{}), {}, a_scene(2.45)};
    // All three pets get hour 2, the shown one here and the others in the loop below.
    crated.shown.hour = 2;
    crated.shown.x = 0.40;  // three crates side by side, none in front of another
    crated.others.push_back(make(tw::Species::dog, 8, "red", Room::bedroom, 0.84, tw::InCrate{}));
    crated.others.push_back(
        make(tw::Species::cat, 4, "brown tabby", Room::bedroom, 0.12, tw::InCrate{}));
    for (tw::Pet& pet : crated.others)
        pet.hour = 2;
    all.push_back(crated);
    // On its way through the kitchen's doorway to the yard, and beside the
    // right edge in a crate with its door open.
    Shot edge{"kitchen_edge", dog(Room::kitchen, tw::Idle{tw::PetPose::walking}), {}, a_scene()};
    // At x 0.0 with facing_right cleared, the dog stands at the left edge facing left, while the
    // open crate sits at x 1.0, the right edge.
    edge.shown.x = 0.0;
    edge.scene.facing_right = 0;
    tw::Pet crate_at_edge = make(tw::Species::dog, 1, "golden", Room::kitchen, 1.0, tw::InCrate{});
    crate_at_edge.crate_door_open = 1;
    edge.others.push_back(crate_at_edge);
    all.push_back(edge);
    // The storm in the yard, and at home in the flash of its lightning.
    Shot yard_storm{"storm_back_yard", dog(Room::back_yard), {}, a_scene()};
    yard_storm.shown.event.kind = tw::EventKind::thunderstorm;
    all.push_back(yard_storm);
    // Same as the yard storm but indoors, with anim_time 0.1 in place of the default 0.4 to catch
    // the flash.
    Shot flash{"storm_living_room_flash", dog(Room::living_room), {}, a_scene(0.1)};
    flash.shown.event.kind = tw::EventKind::thunderstorm;
    all.push_back(flash);
    Shot eating{"eating", dog(Room::kitchen, tw::Eating{5}), {}, a_scene()};
    all.push_back(eating);
    all.push_back({"petting",
                   dog(Room::living_room, tw::BeingPetted{5, tw::ComfortKind::cuddle}),
                   {},
                   a_scene()});
    // The two street shots differ only in the third OnWalk value (0 against 4) and the pose,
    // standing against potty.
    all.push_back({"street_moving",
                   dog(Room::kitchen, tw::OnWalk{60, 0, 0, tw::PetPose::standing}),
                   {},
                   a_scene()});
    all.push_back({"street_stop",
                   dog(Room::kitchen, tw::OnWalk{60, 0, 4, tw::PetPose::potty}),
                   {},
                   a_scene()});
    // One shot per odd job, named job_0, job_1 and so on by its index; a cat is used when the
    // job's info names cats, otherwise the default dog. The Idle activity given to make is
    // replaced on the next lines.
    for (int i = 0; i < tw::odd_job_count; ++i) {
        const auto job = static_cast<tw::OddJob>(i);
        const bool for_cats = tw::odd_job_info(job).species == tw::Species::cat;
        tw::Pet pet = for_cats ? make(tw::Species::cat, 0, "gray", Room::kitchen, 0.5,
                                      tw::Idle{tw::PetPose::sitting})
                               : dog(Room::kitchen);
        pet.activity = tw::OnOddJob{job, 20, 2};
        all.push_back({"job_" + std::to_string(i), pet, {}, a_scene()});
    }
    // The index into this list is also passed as the show kind in Away, so kind 2 is the cat show
    // and gets a cat.
    static constexpr const char* kinds[] = {"dog_show", "trick_contest", "cat_show"};
    for (uint8_t kind = 0; kind < 3; ++kind)
        for (uint8_t level = 0; level < 4; ++level) {
            tw::Pet pet = kind == 2 ? make(tw::Species::cat, 4, "white", Room::kitchen, 0.5,
                                           tw::Idle{tw::PetPose::sitting})
                                    : dog(Room::kitchen);
            // Even levels take step 1 and odd levels step 6, which also sets done; level 3 alone
            // is placed first. For example, level 0 gives step 1, done 0, place 2, and level 3
            // gives step 6, done 1, place 1.
            const uint8_t step = level % 2 == 0 ? 1 : 6;  // a rival, or the placings in
            pet.activity = tw::Away{40, step, tw::AwayPlace::show, kind, level};
            pet.show_day.rivals = {{"Bo", "golden", 1, 50, tw::Species::dog},
                                   {"Kit", "calico", 3, 50, tw::Species::cat}};
            // In the cat show the dog rival is swapped for a cat, so both rivals are cats.
            if (kind == 2) pet.show_day.rivals[0] = {"Tom", "black", 5, 50, tw::Species::cat};
            pet.show_day.done = step == 6 ? 1 : 0;
            pet.show_day.place = static_cast<uint8_t>(level == 3 ? 1 : 2);
            all.push_back({std::string("ring_") + kinds[kind] + "_" + std::to_string(level),
                           pet,
                           {},
                           a_scene()});
        }
    all.push_back(
        {"store", dog(Room::kitchen, tw::Away{10, 0, tw::AwayPlace::store, 0, 0}), {}, a_scene()});
    all.push_back(
        {"vet", dog(Room::kitchen, tw::Away{10, 0, tw::AwayPlace::vet, 0, 0}), {}, a_scene()});
    return all;
}

}  // namespace

// Draws each shot by day and by night onto one reused canvas, keeps going after a failed write,
// and exits 1 if any write failed, 2 on wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_scenes OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    tw::Canvas canvas = tw::new_canvas();
    int failures = 0;
    for (Shot& shot : shots()) {
        // Pointers into shot.others stay valid because that vector is not changed while this shot
        // is drawn.
        std::vector<const tw::Pet*> others;
        for (const tw::Pet& pet : shot.others)
            others.push_back(&pet);
        for (uint8_t night = 0; night <= 1; ++night) {
            // The night flag is written into the shot's own scene before each of its two draws.
            shot.scene.night = night;
            tw::draw_scene(canvas, shot.shown, others, shot.scene);
            const std::string file = shot.name + (night ? "_night.png" : "_day.png");
            if (!tools::write_png_file(folder, file, canvas)) ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
