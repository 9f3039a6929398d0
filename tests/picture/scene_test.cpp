// The scene composer: which place each activity is drawn in, the figures in
// their places, what is drawn over them, and the night.
#include "picture/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "picture/backdrops.h"
#include "picture/canvas_probe.h"
#include "picture/cat_figure.h"
#include "picture/dog_figure.h"
#include "picture/home_scene.h"
#include "picture/props.h"
#include "picture/scene_details.h"
#include "picture/scene_figures.h"
#include "picture/weather.h"

namespace tw {
namespace {

using test::canvas_hash;
using test::filled_canvas;
using test::pixel;

// The colour of the person's hand, checked under the pet while it is petted or scratched behind
// the ears.
constexpr uint32_t skin = rgb(235, 190, 150);
// The pet's own leash colour; the leash test expects it on walks and on job 0 but never in the
// park jobs.
constexpr uint32_t red_leash = rgb(200, 40, 40);
// The visiting dog's leash colour; only job 0 draws it, and it is drawn after the red one, so it
// lies on top where the two meet.
constexpr uint32_t blue_leash = rgb(40, 90, 200);

// The standard shown pet: a dog of breed 0, idle and standing at mid-room (x 0.5) in the living
// room. Most expected canvases put it at pixel x 320 (0.5 of 640) on ground 255.
Pet dog(std::string_view colour = "black", uint64_t breed = 0) {
    Pet pet = new_pet(Species::dog, "Rex", Sex::boy, breed, false, 0, colour, 1, 7);
    // With supplies empty, any toy a playing pet shows must come from the Scene, which the toy
    // test relies on.
    pet.supplies = {};  // the household holds them outside an action
    pet.room = Room::living_room;
    pet.x = 0.5;
    pet.activity = Idle{PetPose::standing};
    return pet;
}

// The standard cat: gray, sitting idle at mid-room in the living room; the job 5 and 6 tests and
// the frame test use it as the shown or other pet.
Pet cat(std::string_view colour = "gray") {
    Pet pet = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, colour, 1, 7);
    pet.supplies = {};
    pet.room = Room::living_room;
    pet.x = 0.5;
    pet.activity = Idle{PetPose::sitting};
    return pet;
}

// Draws the full scene (backdrop, figures, details and any night shading) over a canvas first
// filled with rgb(1, 2, 3), the same fill the guarded canvas uses.
Canvas scene_of(const Pet& pet, const Scene& scene = Scene{},
                const std::vector<const Pet*>& others = {}) {
    // Every pixel is painted over here, so the starting colour shows only where draw_scene leaves
    // a pixel untouched.
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_scene(c, pet, others, scene);
    return c;
}

// What the figure stage alone draws on a blank canvas.
Canvas figures_of(const Pet& pet, PlaceFlags place, const Scene& scene = Scene{},
                  const std::vector<const Pet*>& others = {}) {
    // A zero canvas, so the figures-only expectations (also built on filled_canvas(0)) compare
    // pixel for pixel, and the edge test can treat any non-zero pixel as drawn.
    Canvas c = filled_canvas(0);
    draw_scene_figures(c, pet, others, scene, place);
    return c;
}

// Keeps only the ShownFigure (position, ground, facing, anchors, bowl, leash end) and throws the
// pixels away; no other pets are passed.
ShownFigure figure_of(const Pet& pet, PlaceFlags place = {}, const Scene& scene = Scene{}) {
    Canvas scratch = filled_canvas(0);
    return draw_scene_figures(scratch, pet, {}, scene, place);
}

// Rebuilds a visitor exactly as the expected canvases need it: needs all at 90, idle in the given
// pose, not outdoors. Any field that differs from the scene's own visitor would change the pixels
// and fail the comparison.
Pet made_up(Species species, uint64_t breed, std::string_view colour, uint8_t age, PetPose pose) {
    Pet pet = new_pet(species, "Visitor", Sex::boy, breed, false, 0, colour, age, 7);
    pet.needs.fill(90);
    pet.activity = Idle{pose};
    pet.outdoor = 0;
    return pet;
}

// Any species other than cat is drawn as a dog, matching how the tests mix dogs and cats among the
// other pets.
FigureAnchors draw_any(Canvas& c, const Pet& pet, double t, bool right, float x, float y) {
    return pet.species == Species::cat ? draw_cat(c, pet, t, right, x, y)
                                       : draw_dog(c, pet, t, right, x, y);
}

// Counts exact matches only, so a blended or shaded version of the colour is not counted.
size_t count_colour(const Canvas& c, uint32_t colour) {
    size_t n = 0;
    for (uint32_t p : c.pixels)
        n += p == colour ? 1 : 0;
    return n;
}

// --- The dispatch -----------------------------------------------------------

struct PlaceCase {
    // Printed with each failure so the failing row can be found.
    const char* name;
    // The activity and room are the only inputs a row sets on the standard dog.
    ActivityState activity;
    Room room;
    // What scene_place must return for this activity and room.
    ScenePlace place;
    int32_t x, y;  // a pixel only this branch paints so
    // Zero means the pixel is instead taken from a canvas drawn by draw_bath_backdrop alone, as
    // the job 2 and bath rows use.
    uint32_t colour;
    uint64_t hash;  // the whole picture, so any drawing change is seen
};

// The job rows follow the OddJob values in order 0 to 6. Every row that takes the pet away uses
// the kitchen as its room, so a kitchen pixel at that point would show the room leaking through.
// The crate row shares the bedroom's pixel, showing that a crate is drawn in the ordinary home
// room.
const PlaceCase place_cases[] = {
    {"walk", OnWalk{60, 0, 0, PetPose::standing}, Room::kitchen, ScenePlace::walk, 400, 100,
     rgb(60, 130, 90), 0xadee116a3a663febull},
    {"walk at a stop", OnWalk{60, 0, 4, PetPose::potty}, Room::kitchen, ScenePlace::walk, 400, 100,
     rgb(60, 130, 90), 0x9eda489dc6cf6bf8ull},
    {"job 0", OnOddJob{OddJob::walk_dog, 30, 1}, Room::kitchen, ScenePlace::job_street, 400, 100,
     rgb(60, 130, 90), 0x56da88f831ba1941ull},
    {"job 1", OnOddJob{OddJob::pet_sit_dog, 30, 2}, Room::kitchen, ScenePlace::job_room, 300, 20,
     rgb(225, 210, 180), 0x8d1bb313b1db62beull},
    {"job 2", OnOddJob{OddJob::bathe_dog, 30, 1}, Room::kitchen, ScenePlace::job_room, 5, 5, 0,
     0xe7a4678e55c5bc5dull},
    {"job 3", OnOddJob{OddJob::puppy_class, 30, 1}, Room::kitchen, ScenePlace::job_park, 485, 173,
     rgb(140, 95, 55), 0xdbbf578aec819d46ull},
    {"job 4", OnOddJob{OddJob::hand_out_flyers, 30, 1}, Room::kitchen, ScenePlace::job_park, 485,
     173, rgb(140, 95, 55), 0x0f7180d0f33fc33cull},
    {"job 5", OnOddJob{OddJob::feed_cat, 30, 1}, Room::kitchen, ScenePlace::job_room, 300, 20,
     rgb(225, 210, 180), 0xc114eadb989f08cdull},
    {"job 6", OnOddJob{OddJob::shelter_cat_room, 30, 1}, Room::kitchen, ScenePlace::job_room, 300,
     20, rgb(225, 210, 180), 0xf2c6d6ad0c3ce879ull},
    {"dog show", Away{10, 1, AwayPlace::show, 0, 1}, Room::kitchen, ScenePlace::show_ring, 200, 25,
     rgb(60, 90, 200), 0xebb90e99e9c7acd0ull},
    {"store", Away{10, 0, AwayPlace::store, 0, 0}, Room::kitchen, ScenePlace::pet_store, 545, 115,
     rgb(140, 220, 140), 0x1d0ed476d824ca97ull},
    {"vet", Away{10, 0, AwayPlace::vet, 0, 0}, Room::kitchen, ScenePlace::vet, 87, 45,
     rgb(210, 40, 40), 0x88f3c849d739523eull},
    {"bath", Grooming{10, GroomKind::bath}, Room::kitchen, ScenePlace::home, 5, 5, 0,
     0x92cb40538a73b2ccull},
    {"bedroom", Idle{PetPose::sitting}, Room::bedroom, ScenePlace::home, 10, 10, rgb(200, 215, 235),
     0x802e12f49c04d640ull},
    {"living room", Idle{PetPose::sitting}, Room::living_room, ScenePlace::home, 300, 20,
     rgb(225, 210, 180), 0x4a45980a39a4432eull},
    {"kitchen", Idle{PetPose::sitting}, Room::kitchen, ScenePlace::home, 300, 20,
     rgb(240, 235, 200), 0x5248fe76d07c742dull},
    {"back yard", Idle{PetPose::sitting}, Room::back_yard, ScenePlace::home, 300, 10,
     rgb(140, 200, 245), 0xe29e37667cde3416ull},
    {"laundry room", Idle{PetPose::sitting}, Room::laundry_room, ScenePlace::home, 300, 20,
     rgb(215, 230, 220), 0xa383905c171c53caull},
    {"bathroom", Idle{PetPose::sitting}, Room::bathroom, ScenePlace::home, 300, 20,
     rgb(230, 235, 245), 0xcccd669dfc837c53ull},
    {"crate", InCrate{5}, Room::bedroom, ScenePlace::home, 10, 10, rgb(200, 215, 235),
     0x6804c581582f4dc0ull},
};

// Checks both halves of the dispatch: the place chosen, and one pixel that only that place's
// backdrop paints with that colour.
TEST(SceneDispatch, EachActivityPicksItsPlace) {
    // Drawn once as the reference for rows whose colour is zero, since the bath backdrop's colour
    // at the probe point is not written in the table.
    Canvas bath = filled_canvas(rgb(1, 2, 3));
    draw_bath_backdrop(bath);
    for (const PlaceCase& k : place_cases) {
        Pet pet = dog();
        pet.activity = k.activity;
        pet.room = k.room;
        EXPECT_EQ(scene_place(pet), k.place) << k.name;
        const Canvas c = scene_of(pet);
        // For a zero colour the bath reference decides, so job 2 and the bath are both proved to
        // draw the bath backdrop.
        const uint32_t expected = k.colour ? k.colour : pixel(bath, k.x, k.y);
        EXPECT_EQ(pixel(c, k.x, k.y), expected) << k.name;
    }
}

// Keeps going past the first mismatch and prints every new hash in the table's own literal form,
// so a deliberate drawing change can be pasted back into place_cases in one pass.
TEST(SceneDispatch, WholePictureOfEveryPlace) {
    bool all_match = true;
    for (const PlaceCase& k : place_cases) {
        Pet pet = dog();
        pet.activity = k.activity;
        pet.room = k.room;
        const uint64_t got = canvas_hash(scene_of(pet));
        if (got != k.hash) {
            all_match = false;
            std::printf("  %s: 0x%016llxull\n", k.name, static_cast<unsigned long long>(got));
        }
    }
    EXPECT_TRUE(all_match) << "a picture changed; the hashes it gives now are printed above";
}

// --- Figures in their places ------------------------------------------------

TEST(SceneFigures, OnePetStandsAtItsPlaceOnTheFloor) {
    // The expected picture is the home scene with the dog drawn over it at time 0, facing right at
    // x 320 on ground 255. The real scene must match it in every pixel.
    const Pet pet = dog();
    Scene scene;
    Canvas expected = filled_canvas(0);
    draw_home_scene(expected, pet, scene);
    draw_dog(expected, pet, 0, true, 320.0f, 255.0f);
    EXPECT_EQ(scene_of(pet, scene).pixels, expected.pixels);
    // Zero turns the shown pet to face left; only the flag in the ShownFigure is checked.
    scene.facing_right = 0;
    EXPECT_FALSE(figure_of(pet, {}, scene).facing_right);

    // In the back yard the ground drops to 260 from the indoor 255. Setting only the second place
    // flag drops it the same way.
    Pet yard = pet;
    yard.room = Room::back_yard;
    EXPECT_EQ(figure_of(yard).ground, 260.0f);
    EXPECT_EQ(figure_of(pet).ground, 255.0f);
    EXPECT_EQ(figure_of(pet, PlaceFlags{false, true, false}).ground, 260.0f);
}

// Other pets are drawn before the shown one, in list order, on ground 249 (6 above the shown pet's
// 255), at their x times 640, all at time 1.7. Each faces right only when it stands left of the
// shown pet at 320. The counts 1, 2 and 7 check the first pet alone, a mixed pair, and the whole
// crowd.
TEST(SceneFigures, OtherPetsStandBehindAndLookAtTheShownPet) {
    const Pet shown = dog("black");
    std::vector<Pet> pets{dog("white"),    cat("orange"),     dog("red", 9),  cat("cream"),
                          dog("brown", 4), cat("gray tabby"), dog("cream", 6)};
    // The last two are out of x order (0.9, then 0.88), so the overlapping pair must be drawn in
    // list order, as the expected canvas does.
    const double xs[] = {0.15, 0.2, 0.5, 0.7, 0.8, 0.9, 0.88};
    for (size_t i = 0; i < pets.size(); ++i)
        pets[i].x = xs[i];
    pets[2].activity = InCrate{};  // right at the shown pet's x: it faces left
    pets[2].crate_door_open = 1;
    // The door is set open, but the expected canvas passes false for a cat, so the carrier must
    // come out shut anyway.
    pets[3].activity = InCrate{};  // a cat's carrier is always drawn shut
    pets[3].crate_door_open = 1;
    for (size_t count : {size_t{1}, size_t{2}, size_t{7}}) {
        std::vector<const Pet*> others;
        Canvas expected = filled_canvas(0);
        draw_home_scene(expected, shown, Scene{});
        for (size_t i = 0; i < count; ++i) {
            const Pet& p = pets[i];
            others.push_back(&p);
            const float x = static_cast<float>(p.x) * 640.0f;
            // 320.0f > x is strict, so the crated dog at exactly 320 faces left.
            draw_any(expected, p, 1.7, 320.0f > x, x, 249.0f);
            // The crate goes over the pet, so the pet is seen inside it.
            if (std::holds_alternative<InCrate>(p.activity))
                draw_pet_crate(expected, p, x, 249.0f, p.species == Species::dog);
        }
        // Drawn last, so the shown pet lies over every other pet.
        draw_dog(expected, shown, 0, true, 320.0f, 255.0f);
        EXPECT_EQ(scene_of(shown, Scene{}, others).pixels, expected.pixels) << count << " others";
    }
}

// A pet at the very edge of its room, as on its way through a door, is
// drawn far enough in to show whole, its crate with it when it is in one.
TEST(SceneFigures, PetsAtTheEdgesShowWhole) {
    // True when the leftmost and rightmost columns stay at the blank 0 in every row, meaning no
    // figure or crate was clipped at the side.
    const auto untouched_edges = [](const Canvas& c) {
        for (int32_t y = 0; y < canvas_height; ++y)
            if (pixel(c, 0, y) != 0 || pixel(c, canvas_width - 1, y) != 0) return false;
        return true;
    };
    // Each activity is tried at both extremes of x, with both facings and both species, once as
    // the shown pet and once as another pet beside a shown white dog.
    for (const ActivityState& activity :
         {ActivityState{Idle{PetPose::walking}}, ActivityState{Sleeping{}},
          ActivityState{InCrate{}}, ActivityState{Idle{PetPose::on_back}}}) {
        for (const double x : {0.0, 1.0}) {
            for (const uint8_t facing : {0, 1}) {
                for (Pet pet : {dog("black"), cat("gray")}) {
                    pet.room = Room::kitchen;
                    pet.activity = activity;
                    // With the door open, a dog's crate is drawn at its widest, so the hardest
                    // case is the one tested.
                    pet.crate_door_open = 1;
                    pet.x = x;
                    Scene scene;
                    scene.facing_right = facing;
                    EXPECT_TRUE(untouched_edges(figures_of(pet, {}, scene)))
                        << "shown at " << x << " facing " << int(facing) << ", "
                        << int(activity_code(pet.activity)) << " " << int(pet.species);
                    Pet shown = dog("white");
                    shown.room = Room::kitchen;
                    const std::vector<const Pet*> others{&pet};
                    EXPECT_TRUE(untouched_edges(figures_of(shown, {}, scene, others)))
                        << "beside it at " << x << ", " << int(activity_code(pet.activity));
                }
            }
        }
    }
}

// For each of these activities, the picture with another pet passed in must equal the picture with
// none, pixel for pixel. The home pet-sitting job is in the list, so leaving others out is not
// only for places outside the house.
TEST(SceneFigures, OthersAreNeverDrawnAwayOnAJobOnAWalkOrInTheBath) {
    const Pet other = dog("white");
    const std::vector<const Pet*> others{&other};
    const ActivityState alone[] = {
        OnWalk{60, 0, 0, PetPose::standing},  OnOddJob{OddJob::walk_dog, 30, 1},
        OnOddJob{OddJob::pet_sit_dog, 30, 1}, OnOddJob{OddJob::puppy_class, 30, 1},
        Away{10, 1, AwayPlace::show, 0, 0},   Away{10, 0, AwayPlace::store, 0, 0},
        Away{10, 0, AwayPlace::vet, 0, 0},    Grooming{10, GroomKind::bath}};
    for (const ActivityState& a : alone) {
        Pet shown = dog();
        shown.activity = a;
        EXPECT_EQ(scene_of(shown, Scene{}, others).pixels, scene_of(shown).pixels)
            << "activity " << a.index();
    }
}

// Shown-pet x by activity, as fractions of 640: 288 is 0.45, 140.8 is 0.22, 268.8 is 0.42 and 352
// is 0.55. Brushing keeps the home default of 320 (0.5). Exact equality is used, so these must
// come out bit for bit.
TEST(SceneFigures, ShownPetsPlaceByActivity) {
    const struct {
        ActivityState activity;
        float x;
    } cases[] = {{OnWalk{60, 0, 0, PetPose::standing}, 288.0f},
                 {Away{10, 1, AwayPlace::show, 0, 0}, 288.0f},
                 {Away{10, 0, AwayPlace::vet, 0, 0}, 288.0f},
                 {OnOddJob{OddJob::bathe_dog, 30, 1}, 140.8f},
                 {OnOddJob{OddJob::pet_sit_dog, 30, 1}, 268.8f},
                 {OnOddJob{OddJob::hand_out_flyers, 30, 1}, 288.0f},
                 {Grooming{10, GroomKind::bath}, 352.0f},
                 {Grooming{10, GroomKind::brush}, 320.0f}};
    for (const auto& k : cases) {
        Pet pet = dog();
        pet.activity = k.activity;
        EXPECT_EQ(figure_of(pet).x, k.x) << "activity " << k.activity.index();
    }
    Pet bathed = dog();
    bathed.activity = Grooming{10, GroomKind::bath};
    // In the bath, with the second place flag, the ground rises to 240, the same ground the job 2
    // tub and its dog use.
    EXPECT_EQ(figure_of(bathed, PlaceFlags{false, true, false}).ground, 240.0f);
}

// The pet stands a body-size-dependent gap from the bowl and faces it. At the food bowl
// (food_bowl_x) it stands at 126.5 facing right; at the water bowl it stands at 283.1 facing left.
// The bowl is then drawn over the pet, so the bowl's colours show at the probe points.
TEST(SceneFigures, EatingAndDrinkingBesideTheBowl) {
    Pet lab = dog("yellow", 0);  // grown Labrador Retriever: body size 46
    lab.activity = Eating{5};
    ShownFigure f = figure_of(lab);
    EXPECT_NEAR(f.x, 126.5f, 0.05f);
    EXPECT_TRUE(f.facing_right);
    ASSERT_TRUE(f.bowl.has_value());
    EXPECT_EQ(f.bowl->x, food_bowl_x);
    lab.activity = Drinking{5};
    f = figure_of(lab);
    EXPECT_NEAR(f.x, 283.1f, 0.05f);
    EXPECT_FALSE(f.facing_right);
    EXPECT_EQ(f.bowl->kind, BowlKind::water);
    // A puppy's gap is smaller.
    Pet pup = lab;
    // Age zero gives the smaller puppy gap. The copy is still drinking, facing left with the bowl
    // on its left, so a smaller gap means a smaller x.
    pup.age_days = 0;
    EXPECT_LT(figure_of(pup).x, f.x);
    // Drawn over the pet: red bowl with brown food, blue bowl with water.
    lab.activity = Eating{5};
    const Canvas eating = scene_of(lab);
    // The rim colour low on the bowl, and the food colour six pixels above it.
    EXPECT_EQ(pixel(eating, 186, 263), rgb(200, 60, 50));
    EXPECT_EQ(pixel(eating, 186, 257), rgb(120, 80, 40));
    lab.activity = Drinking{5};
    const Canvas drinking = scene_of(lab);
    // The same two rows on the water bowl: its blue rim, then the water.
    EXPECT_EQ(pixel(drinking, 222, 263), rgb(60, 90, 200));
    EXPECT_EQ(pixel(drinking, 222, 257), rgb(150, 200, 245));
}

// The three flag sets are the room, the park and the street, as the job places are passed to the
// figure stage. Each visitor is drawn first and the shown pet over it, so every expected canvas
// follows that order.
TEST(SceneFigures, VisitorsOfEachJob) {
    const PlaceFlags room{false, false, true};
    const PlaceFlags park{false, true, true};
    const PlaceFlags street{true, true, true};
    using S = Species;
    // Job 0: the neighbor's Beagle walks beside the pet; its leash ends
    // beside its head.
    {
        Pet pet = dog();
        pet.activity = OnOddJob{OddJob::walk_dog, 30, 1};
        Canvas expected = filled_canvas(0);
        // The Beagle walks at 179.2 (0.28 of 640) on the street ground 260, facing right like the
        // pet at 288. Its anchors give the leash end checked below.
        const FigureAnchors a = draw_dog(
            expected, made_up(S::dog, 4, "tricolor", 1, PetPose::walking), 0, true, 179.2f, 260.0f);
        draw_dog(expected, pet, 0, true, 288.0f, 260.0f);
        EXPECT_EQ(figures_of(pet, street).pixels, expected.pixels);
        const ShownFigure f = figure_of(pet, street);
        ASSERT_TRUE(f.visitor_leash_end.has_value());
        // The leash end sits 6 left of and 8 below the visitor's head anchor, the same offset the
        // pet's own leash uses from its head.
        EXPECT_EQ(f.visitor_leash_end->x, a.head_x - 6.0f);
        EXPECT_EQ(f.visitor_leash_end->y, a.head_y + 8.0f);
    }
    // Job 1: the Poodle takes the pet's own job pose by stage.
    for (uint8_t stage : {0, 2, 3}) {
        Pet pet = dog();
        pet.activity = OnOddJob{OddJob::pet_sit_dog, 30, stage};
        // Stage 2 plays, stage 3 lies down, and any other stage (0 here) stands.
        const PetPose pose = stage == 2   ? PetPose::playing
                             : stage == 3 ? PetPose::lying_down
                                          : PetPose::standing;
        Canvas expected = filled_canvas(0);
        // The Poodle faces the pet from 460.8 (0.72 of 640) on the indoor ground 255.
        draw_dog(expected, made_up(S::dog, 6, "white", 1, pose), 0, false, 460.8f, 255.0f);
        draw_dog(expected, pet, 0, true, 268.8f, 255.0f);
        EXPECT_EQ(figures_of(pet, room).pixels, expected.pixels) << "stage " << int{stage};
        EXPECT_FALSE(figure_of(pet, room).visitor_leash_end.has_value());
    }
    // Job 2: the Golden Retriever in the tub.
    {
        Pet pet = dog();
        pet.activity = OnOddJob{OddJob::bathe_dog, 30, 1};
        Canvas expected = filled_canvas(0);
        // The Golden Retriever stands in the tub at 396.8 (0.62 of 640) on ground 240. The tub is
        // drawn after it so the tub's side hides its legs, while the shown dog stays at 140.8 on
        // the floor.
        draw_dog(expected, made_up(S::dog, 1, "golden", 1, PetPose::standing), 0, false, 396.8f,
                 240.0f);
        draw_bathtub(expected, 396.8f, 240.0f, 0);
        draw_dog(expected, pet, 0, true, 140.8f, 255.0f);
        EXPECT_EQ(figures_of(pet, room).pixels, expected.pixels);
    }
    // Job 5 and 6: the neighbor's cat; the shelter's two cats.
    {
        Pet pet = cat();
        pet.activity = OnOddJob{OddJob::feed_cat, 30, 1};
        Canvas expected = filled_canvas(0);
        // One black cat faces the pet from 448 (0.7 of 640).
        draw_cat(expected, made_up(S::cat, 0, "black", 1, PetPose::sitting), 0, false, 448.0f,
                 255.0f);
        draw_cat(expected, pet, 0, true, 288.0f, 255.0f);
        EXPECT_EQ(figures_of(pet, room).pixels, expected.pixels);
        pet.activity = OnOddJob{OddJob::shelter_cat_room, 30, 1};
        expected = filled_canvas(0);
        draw_cat(expected, made_up(S::cat, 1, "orange tabby", 1, PetPose::lying_down), 0, false,
                 422.4f, 255.0f);
        // The second shelter cat is drawn at time 1 rather than 0, so its animation runs a second
        // apart from the first's.
        draw_cat(expected, made_up(S::cat, 6, "brown tabby", 1, PetPose::playing), 1, false, 524.8f,
                 255.0f);
        draw_cat(expected, pet, 0, true, 288.0f, 255.0f);
        EXPECT_EQ(figures_of(pet, room).pixels, expected.pixels);
    }
    // Job 4: the flyer person, and no animal.
    {
        Pet pet = dog();
        pet.activity = OnOddJob{OddJob::hand_out_flyers, 30, 1};
        // No animal is compared here; four probe pixels prove the person with a flyer is drawn in
        // the park.
        const Canvas c = figures_of(pet, park);
        EXPECT_EQ(pixel(c, 390, 110), rgb(250, 250, 250));  // flyer
        EXPECT_EQ(pixel(c, 390, 114), rgb(60, 90, 200));    // its heading
        EXPECT_EQ(pixel(c, 428, 40), rgb(60, 40, 30));      // hair
        EXPECT_EQ(pixel(c, 417, 260), rgb(60, 60, 90));     // back leg
    }
}

// Which puppy plays follows whole seconds in a three-second cycle in the order first, third,
// second. So t 3.2 (second 3) is back to the first. The other two sit.
TEST(SceneFigures, PuppiesTakeTurnsPlaying) {
    // The first plays in second 0, the third in second 1, the second in second 2.
    const struct {
        double t;
        size_t playing;
    } cases[] = {{0.0, 0}, {1.5, 2}, {2.0, 1}, {3.2, 0}};
    const struct {
        uint64_t breed;
        const char* colour;
        float x;
    } puppies[] = {{4, "tricolor", 422.4f}, {6, "apricot", 492.8f}, {0, "yellow", 563.2f}};
    for (const auto& k : cases) {
        Pet pet = dog();
        pet.activity = OnOddJob{OddJob::puppy_class, 30, 1};
        Scene scene;
        scene.anim_time = k.t;
        Canvas expected = filled_canvas(0);
        for (size_t i = 0; i < 3; ++i)
            draw_dog(expected,
                     made_up(Species::dog, puppies[i].breed, puppies[i].colour, 0,
                             i == k.playing ? PetPose::playing : PetPose::sitting),
                     k.t + static_cast<double>(i), false, puppies[i].x, 260.0f);
        // The pet is drawn last, over the puppies, at the park x of 288.
        draw_dog(expected, pet, k.t, true, 288.0f, 260.0f);
        EXPECT_EQ(figures_of(pet, PlaceFlags{false, true, true}, scene).pixels, expected.pixels)
            << "t " << k.t;
    }
}

// At step 1 the first rival is drawn and at step 5 the second. With only one rival, step 5 shows
// the first again. Other steps, or no rivals, draw nobody. The rival faces left at 512 (0.8 of
// 640) on ground 255, a dog walking and a cat sitting, matching its colour and species.
TEST(SceneFigures, RivalEntersAtTheFirstAndFifthSteps) {
    ShowRival first{"Bo", "golden", 1, 50, Species::dog};
    ShowRival second{"Kit", "calico", 2, 50, Species::cat};
    const Pet bo = made_up(Species::dog, 1, "golden", 1, PetPose::walking);
    const Pet kit = made_up(Species::cat, 2, "calico", 1, PetPose::sitting);
    const struct {
        uint8_t step;
        std::vector<ShowRival> rivals;
        const Pet* drawn;
    } cases[] = {{1, {first, second}, &bo},     {5, {first, second}, &kit}, {5, {first}, &bo},
                 {2, {first, second}, nullptr}, {1, {}, nullptr},           {5, {}, nullptr}};
    for (const auto& k : cases) {
        Pet pet = dog();
        pet.activity = Away{10, k.step, AwayPlace::show, 0, 1};
        pet.show_day.rivals = k.rivals;
        Canvas expected = filled_canvas(0);
        // Drawn before the pet so the pet lies over it; a null entry leaves just the pet.
        if (k.drawn) draw_any(expected, *k.drawn, 0, false, 512.0f, 255.0f);
        draw_dog(expected, pet, 0, true, 288.0f, 255.0f);
        EXPECT_EQ(figures_of(pet, {}).pixels, expected.pixels)
            << "step " << int{k.step} << " with " << k.rivals.size() << " rivals";
    }
}

// A playing pet is drawn as if the household's toy list were its own supplies. The toy index 1
// picks the flying disc from the Scene's list.
TEST(SceneFigures, PlayingPetHoldsTheHouseholdsToy) {
    Pet pet = dog();
    pet.activity = Playing{1, 1, 10, 0};
    Scene scene;
    scene.toys = {Toy{ToyKind::squeaky_toy, 100},
                  Toy{ToyKind::flying_disc, 100}};  // a flying disc at the index
    // The copy differs only in carrying the Scene's toys, so the two pictures agree only if the
    // lent toys are the ones drawn.
    Pet lent = pet;
    lent.supplies.toys = scene.toys;
    Canvas expected = filled_canvas(0);
    draw_dog(expected, lent, 0, true, 320.0f, 255.0f);
    EXPECT_EQ(figures_of(pet, {}, scene).pixels, expected.pixels);
    // Past the household's toys: the squeaky toy every dog starts with.
    scene.toys.clear();
    Pet starter = pet;
    starter.supplies.toys = {Toy{ToyKind::squeaky_toy, 100}};
    std::get<Playing>(starter.activity).toy = 0;
    expected = filled_canvas(0);
    draw_dog(expected, starter, 0, true, 320.0f, 255.0f);
    EXPECT_EQ(figures_of(pet, {}, scene).pixels, expected.pixels);
}

// --- Details over the figures -------------------------------------------------

TEST(SceneDetails, BothLeashesOnJobZeroRedThenBlue) {
    // Both leashes start at the walker's hand near (384.8, 160). One point 70% along each line is
    // probed: the red one ending at the pet's head offset, the blue one at the visitor's leash
    // end.
    Pet pet = dog();
    pet.activity = OnOddJob{OddJob::walk_dog, 30, 1};
    const ShownFigure f = figure_of(pet, PlaceFlags{true, true, true});
    const Canvas c = scene_of(pet);
    // Both start at the walker's hand; the blue one, drawn last, lies on top.
    EXPECT_EQ(pixel(c, 384, 160), blue_leash);
    // A straight-line point at fraction u, truncated to whole pixels as the drawing would land.
    const auto along = [](float x0, float y0, float x1, float y1, float u) {
        return std::pair<int32_t, int32_t>{static_cast<int32_t>(x0 + u * (x1 - x0)),
                                           static_cast<int32_t>(y0 + u * (y1 - y0))};
    };
    const auto [rx, ry] =
        along(384.8f, 160.0f, f.anchors.head_x - 6.0f, f.anchors.head_y + 8.0f, 0.7f);
    EXPECT_EQ(pixel(c, rx, ry), red_leash);
    const auto [bx, by] =
        along(384.8f, 160.0f, f.visitor_leash_end->x, f.visitor_leash_end->y, 0.7f);
    EXPECT_EQ(pixel(c, bx, by), blue_leash);

    // On a walk only the pet's own red leash is drawn; in the two park jobs neither leash is
    // drawn.
    pet.activity = OnWalk{60, 0, 0, PetPose::standing};
    const Canvas walk = scene_of(pet);
    EXPECT_GT(count_colour(walk, red_leash), 0u);
    EXPECT_EQ(count_colour(walk, blue_leash), 0u);
    for (OddJob park_job : {OddJob::puppy_class, OddJob::hand_out_flyers}) {
        pet.activity = OnOddJob{park_job, 30, 1};
        const Canvas park = scene_of(pet);
        EXPECT_EQ(count_colour(park, red_leash), 0u);
        EXPECT_EQ(count_colour(park, blue_leash), 0u);
    }
}

// The award shows only once the show is done and the place is 1 to 3. At place 1 its colour
// depends on the level: 1 is blue, while 2 and 9 share the same gold. Place 4, or a show not yet
// done, draws nothing at all.
TEST(SceneDetails, AwardAboveTheHeadAfterTheShow) {
    const struct {
        uint8_t level, place, done;
        uint32_t colour;  // at the award's centre; 0 for none
    } cases[] = {{1, 1, 1, rgb(40, 80, 220)},
                 {0, 2, 1, rgb(220, 40, 40)},
                 {3, 3, 1, rgb(240, 210, 50)},
                 {2, 1, 1, rgb(230, 185, 50)},
                 {9, 1, 1, rgb(230, 185, 50)},
                 {1, 4, 1, 0},
                 {1, 1, 0, 0}};
    for (const auto& k : cases) {
        Pet pet = dog();
        pet.activity = Away{44, 6, AwayPlace::show, 0, k.level};
        pet.show_day.done = k.done;
        pet.show_day.place = k.place;
        const ShownFigure f = figure_of(pet);
        const Canvas c = scene_of(pet);
        // The award's centre is 30 right of and 40 above the head anchor.
        const int32_t cx = static_cast<int32_t>(f.anchors.head_x + 30.0f);
        const int32_t cy = static_cast<int32_t>(f.anchors.head_y - 40.0f);
        if (k.colour) {
            EXPECT_EQ(pixel(c, cx, cy), k.colour) << int{k.level} << " " << int{k.place};
        } else {
            // A case with no award must match the place-0 picture in every pixel, so no part of an
            // award may be drawn anywhere.
            Pet none = pet;
            none.show_day.place = 0;
            EXPECT_EQ(c.pixels, scene_of(none).pixels) << int{k.level} << " " << int{k.place};
        }
    }
}

// Petting puts the hand 16 above the body anchor with the sleeve at 50 above. An ear scratch moves
// the same hand to 16 above the head anchor.
TEST(SceneDetails, HandsWhilePettedGivenATreatOrCued) {
    Pet pet = dog();
    pet.activity = BeingPetted{5, ComfortKind::pet};
    ShownFigure f = figure_of(pet);
    Canvas c = scene_of(pet);
    EXPECT_EQ(pixel(c, static_cast<int32_t>(f.anchors.body_x),
                    static_cast<int32_t>(f.anchors.body_y - 16.0f)),
              skin);
    EXPECT_EQ(pixel(c, static_cast<int32_t>(f.anchors.body_x),
                    static_cast<int32_t>(f.anchors.body_y - 50.0f)),
              rgb(70, 100, 160));                              // sleeve
    pet.activity = BeingPetted{5, ComfortKind::scratch_ears};  // behind the ears: at the head
    f = figure_of(pet);
    c = scene_of(pet);
    EXPECT_EQ(pixel(c, static_cast<int32_t>(f.anchors.head_x),
                    static_cast<int32_t>(f.anchors.head_y - 16.0f)),
              skin);

    // A treat held by the head: hx = H.x + 30 F G, the treat at (hx - 2, hy - 2).
    pet.activity = EatingTreat{3};
    f = figure_of(pet);
    c = scene_of(pet);
    // The treat's offset scales with the pet's size factor, which is 1 for this pet, so hx is just
    // 30 past the head anchor.
    const float F = 1.0f;  // a grown Labrador Retriever
    const float hx = f.anchors.head_x + 30.0f * F;
    EXPECT_EQ(pixel(c, static_cast<int32_t>(hx - 2.0f),
                    static_cast<int32_t>(f.anchors.head_y + 4.0f - 2.0f)),
              rgb(160, 100, 50));
    // The cue in training shows the hand; a result already in doesn't.
    Practicing cue;
    cue.phase = 1;
    cue.success = 0;
    pet.activity = cue;
    f = figure_of(pet);
    c = scene_of(pet);
    EXPECT_EQ(pixel(c, static_cast<int32_t>(f.anchors.head_x + 45.0f - 2.0f),
                    static_cast<int32_t>(f.anchors.head_y - 25.0f - 2.0f)),
              rgb(160, 100, 50));
    cue.phase = 0;
    pet.activity = cue;
    EXPECT_EQ(count_colour(scene_of(pet), rgb(160, 100, 50)), 0u);
}

TEST(SceneDetails, DirtAndEventPropsOnlyAtHome) {
    Pet pet = dog();
    // Dirt shows while this grooming value is below 15: 14.9 draws the dirt pixel and 15 does not.
    pet.grooming[2] = 14.9;
    const ShownFigure f = figure_of(pet);
    const int32_t dx = static_cast<int32_t>(f.anchors.body_x - 14.0f);
    const int32_t dy = static_cast<int32_t>(f.anchors.body_y + 8.0f);
    EXPECT_EQ(pixel(scene_of(pet), dx, dy), rgb(110, 80, 40));
    pet.grooming[2] = 15;
    EXPECT_NE(pixel(scene_of(pet), dx, dy), rgb(110, 80, 40));

    // A heart for leaning and sighing, centred above the head.
    pet.event.kind = EventKind::leans_and_sighs;
    const int32_t hx = static_cast<int32_t>(f.anchors.head_x + 10.0f - 5.0f);
    const int32_t hy = static_cast<int32_t>(f.anchors.head_y - 34.0f);
    EXPECT_EQ(pixel(scene_of(pet), hx, hy), rgb(230, 60, 90));
    // Not away, at work or in the bath.
    pet.grooming[2] = 5;
    pet.activity = Away{10, 0, AwayPlace::vet, 0, 0};
    Pet clean = pet;
    clean.grooming[2] = 90;
    clean.event.kind = EventKind::none;
    EXPECT_EQ(scene_of(pet).pixels, scene_of(clean).pixels);
    pet.activity = clean.activity = OnOddJob{OddJob::feed_cat, 30, 1};
    EXPECT_EQ(scene_of(pet).pixels, scene_of(clean).pixels);
}

// At time 0.1 the bolt shows in the yard's sky; at 1.0 there is no bolt, but well over 100 pixels
// of rain.
TEST(SceneDetails, ThunderstormLightningComesAndGoes) {
    Pet pet = dog();
    pet.room = Room::back_yard;
    pet.event.kind = EventKind::thunderstorm;
    Scene scene;
    scene.anim_time = 0.1;
    EXPECT_EQ(pixel(scene_of(pet, scene), 80, 20), rgb(255, 240, 120));
    scene.anim_time = 1.0;
    EXPECT_EQ(count_colour(scene_of(pet, scene), rgb(255, 240, 120)), 0u);
    EXPECT_GT(count_colour(scene_of(pet, scene), rgb(170, 190, 230)), 100u);
    // A storm weeks into the game still rains, on whole-number clocks.
    scene.anim_time = 3.0e6;
    EXPECT_GT(count_colour(scene_of(pet, scene), rgb(170, 190, 230)), 100u);
}

// Outdoors the rain falls down to the bottom of the picture, where the pets
// stand, not just through the sky.
TEST(SceneDetails, RainOutdoorsReachesTheGround) {
    // At time 1.0, between flashes, more than 30 rain pixels must lie in rows 240 to the bottom,
    // where the figures stand.
    Pet pet = dog();
    pet.room = Room::back_yard;
    pet.event.kind = EventKind::thunderstorm;
    Scene scene;
    scene.anim_time = 1.0;
    const Canvas c = scene_of(pet, scene);
    size_t near_the_ground = 0;
    for (int32_t y = 240; y < canvas_height; ++y)
        for (int32_t x = 0; x < canvas_width; ++x)
            near_the_ground += pixel(c, x, y) == rain_colour ? 1 : 0;
    EXPECT_GT(near_the_ground, 30u);
}

// Indoors the storm is seen through the window: rain only on its glass, a
// storm's sky instead of the sun, and the room lit up while the lightning
// flashes.
TEST(SceneDetails, StormIndoorsShowsOnlyThroughTheWindow) {
    // Every pixel outside the glass must match the calm room exactly, so rain, storm sky and bolt
    // are all clipped to the window.
    Pet pet = dog();  // the living room, whose glass is x 500..599, y 50..129
    pet.event.kind = EventKind::thunderstorm;
    Pet calm = pet;
    calm.event.kind = EventKind::none;
    Scene scene;
    scene.anim_time = 1.0;  // between flashes
    const Canvas stormy = scene_of(pet, scene);
    const Canvas still = scene_of(calm, scene);
    size_t rain_on_glass = 0;
    for (int32_t y = 0; y < canvas_height; ++y)
        for (int32_t x = 0; x < canvas_width; ++x) {
            const bool glass = x >= 500 && x <= 599 && y >= 50 && y <= 129;
            if (!glass) {
                ASSERT_EQ(pixel(stormy, x, y), pixel(still, x, y)) << x << "," << y;
                continue;
            }
            rain_on_glass += pixel(stormy, x, y) == rain_colour ? 1 : 0;
            EXPECT_NE(pixel(stormy, x, y), rgb(255, 225, 90)) << "the sun at " << x << "," << y;
        }
    EXPECT_GT(rain_on_glass, 50u);
    // The glass is 100 by 80, or 8000 pixels, so the storm sky must cover over half of it.
    EXPECT_GT(count_colour(stormy, rgb(105, 115, 130)), 4000u) << "the storm's sky in the glass";

    // At the flash the wall and the sofa are lit, and the bolt is in the glass.
    scene.anim_time = 0.1;
    const Canvas flash = scene_of(pet, scene);
    const Canvas dark = scene_of(calm, scene);
    // One wall pixel and one sofa pixel. The flash must raise both of the two lowest colour bytes
    // above the calm picture's.
    for (const auto& [x, y] : {std::pair{300, 20}, std::pair{200, 150}}) {
        const uint32_t lit = pixel(flash, x, y);
        const uint32_t unlit = pixel(dark, x, y);
        EXPECT_GT(lit & 0xFFu, unlit & 0xFFu) << x << "," << y;
        EXPECT_GT((lit >> 8) & 0xFFu, (unlit >> 8) & 0xFFu) << x << "," << y;
    }
    // Even at the flash, the bolt is kept inside the window and no bolt colour reaches the room.
    EXPECT_EQ(count_colour(flash, rgb(255, 240, 120)), 0u) << "no bolt across the room";
}

// --- Night ----------------------------------------------------------------------

TEST(NightShading, KnownColoursOutdoorsAndIndoors) {
    // Shading applies to every pixel, as the opposite-corner probes show. Indoors, 128 grey
    // becomes 96, three quarters of it. Outdoors, grey and white both end with blue 25 above red
    // and green (57/82 and 114/139).
    Canvas c = filled_canvas(rgb(128, 128, 128));
    shade_night(c, true);
    EXPECT_EQ(pixel(c, 0, 0), rgb(57, 57, 82));
    c = filled_canvas(rgb(128, 128, 128));
    shade_night(c, false);
    EXPECT_EQ(pixel(c, 639, 299), rgb(96, 96, 96));
    c = filled_canvas(rgb(255, 255, 255));
    shade_night(c, true);
    EXPECT_EQ(pixel(c, 1, 1), rgb(114, 114, 139));
}

// Walking the dog and puppy class are outdoors whatever the room. Pet-sitting and the show are
// indoors even from the back yard. At home, only the yard counts as outdoors.
TEST(NightShading, WhichPicturesAreOutdoors) {
    const struct {
        ActivityState activity;
        Room room;
        bool outdoors;
    } cases[] = {{OnWalk{60, 0, 0, PetPose::standing}, Room::kitchen, true},
                 {OnOddJob{OddJob::walk_dog, 30, 1}, Room::kitchen, true},
                 {OnOddJob{OddJob::puppy_class, 30, 1}, Room::kitchen, true},
                 {OnOddJob{OddJob::pet_sit_dog, 30, 1}, Room::back_yard, false},
                 {Away{10, 1, AwayPlace::show, 0, 0}, Room::back_yard, false},
                 {Idle{PetPose::sitting}, Room::back_yard, true},
                 {Idle{PetPose::sitting}, Room::living_room, false}};
    for (const auto& k : cases) {
        Pet pet = dog();
        pet.activity = k.activity;
        pet.room = k.room;
        Scene day;
        Scene night;
        night.night = 1;
        // A wall or sky pixel at the top left, away from every figure.
        const uint32_t lit = pixel(scene_of(pet, day), 2, 2);
        // Shading a uniform canvas of that colour gives the colour the night picture should have
        // there.
        Canvas unshaded = filled_canvas(lit);
        shade_night(unshaded, k.outdoors);
        const Scene* by_night = &night;
        Canvas c = scene_of(pet, *by_night);
        // The night backdrop may differ from the day one only in its sky.
        uint32_t night_lit = lit;
        // The back yard's day sky becomes the night sky before shading; every other colour is
        // shaded as it stands.
        if (lit == rgb(140, 200, 245)) night_lit = rgb(20, 25, 60);
        Canvas expected = filled_canvas(night_lit);
        shade_night(expected, k.outdoors);
        EXPECT_EQ(pixel(c, 2, 2), pixel(expected, 0, 0)) << "activity " << k.activity.index();
    }
}

// One PaintedScene is reused across all frames, and each result must equal a fresh draw_scene, so
// whatever it keeps between frames must never show through. 60 steps of 0.05 cover 3 seconds of
// the sleeping "Z".
TEST(PaintedScene, FrameAfterFrameItPaintsWhatDrawSceneDoes) {
    // A night of a dog asleep, then the changes that make the kept frame
    // useless: day, the yard's stronger shading, other places, another pet.
    struct Frame {
        Pet pet;
        std::vector<const Pet*> others;
        Scene scene;
    };
    const Pet misty = cat();
    std::vector<Frame> frames;
    Frame f{dog(), {}, Scene{}};
    f.pet.activity = Sleeping{};
    f.scene.night = 1;
    for (int i = 0; i < 60; ++i) {  // past one whole cycle of the "Z"
        f.scene.anim_time += 0.05;
        frames.push_back(f);
    }
    f.scene.night = 0;
    frames.push_back(f);
    f.scene.night = 1;
    frames.push_back(f);
    f.pet.room = Room::back_yard;
    frames.push_back(f);
    f.scene.anim_time += 0.05;
    frames.push_back(f);
    f.pet.room = Room::living_room;
    frames.push_back(f);
    f.pet.activity = OnWalk{60, 0, 0, PetPose::standing};
    frames.push_back(f);
    f.pet.activity = Away{10, 0, AwayPlace::vet, 0, 0};
    frames.push_back(f);
    f.pet.activity = Idle{PetPose::sitting};
    f.others = {&misty};
    frames.push_back(f);
    f.pet.x = 0.2;
    frames.push_back(f);

    PaintedScene painted;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        paint_scene(painted, frame.pet, frame.others, frame.scene);
        EXPECT_EQ(painted.canvas.pixels, scene_of(frame.pet, frame.scene, frame.others).pixels)
            << "frame " << i;
    }
}

// A canvas whose pixels run on past the picture's last row into guard rows
// of a colour no scene draws: whatever is drawn below the picture, or past
// the right edge of its bottom row, lands in them. (Before the first row lies
// the start of the pixels, where the sanitizers watch.)
struct GuardedCanvas {
    // Eight extra rows catch writes that run past the picture's end.
    static constexpr size_t guard_rows = 8;
    // The guard colour fills those rows; any other value there means something was drawn into
    // them.
    static constexpr uint32_t guard = rgb(0xA5, 0x5A, 0xC3);
    Canvas canvas;

    // The picture part gets the same rgb(1, 2, 3) fill as scene_of, and only the appended rows get
    // the guard colour.
    GuardedCanvas() {
        canvas.pixels.assign(canvas_pixel_count, rgb(1, 2, 3));
        canvas.pixels.resize(canvas_pixel_count + guard_rows * canvas_width, guard);
    }
    // How many guard pixels were drawn over, or the pixels grown or shrunk.
    size_t guard_pixels_drawn() const {
        // A resized pixel vector returns its size, which is never zero, so the check fails rather
        // than reading a shifted guard.
        if (canvas.pixels.size() != canvas_pixel_count + guard_rows * canvas_width)
            return canvas.pixels.size();
        // Counts guard-row pixels that no longer hold the guard colour.
        return static_cast<size_t>(std::count_if(canvas.pixels.begin() + canvas_pixel_count,
                                                 canvas.pixels.end(),
                                                 [](uint32_t p) { return p != guard; }));
    }
};

TEST(SceneSafety, GuardRowsSeeWhatIsDrawnBelowThePicture) {
    GuardedCanvas guarded;
    EXPECT_EQ(guarded.guard_pixels_drawn(), 0u);
    // The primitives clip to the picture: nothing of these reaches the guard.
    fill_rect(guarded.canvas, -5, 700, 290, 400, rgb(9, 9, 9));
    fill_ellipse(guarded.canvas, 320.0f, 299.0f, 50.0f, 50.0f, rgb(9, 9, 9));
    stroke(guarded.canvas, 0.0f, 1e6f, 639.0f, 299.5f, 3.0f, rgb(9, 9, 9));
    EXPECT_EQ(guarded.guard_pixels_drawn(), 0u);
    // The fourth pixel after the picture, a direct write into the guard, proves the counter sees
    // it.
    guarded.canvas.pixels[canvas_pixel_count + 3] = rgb(9, 9, 9);  // a write one row too far
    EXPECT_EQ(guarded.guard_pixels_drawn(), 1u);
}

TEST(SceneSafety, AbsurdValuesDrawWithinTheCanvas) {
    // Nothing sensible is drawn, but nothing is drawn off the canvas, and
    // nothing overflows (the sanitizers watch for that, and for anything
    // drawn above the canvas).
    Pet pet = dog();
    // The other pet sits far off to the left, the walk scroll is negative infinity, and the toy
    // holds a huge negative value, so every stage gets an absurd input.
    Pet other = cat();
    other.x = -1e30;
    const std::vector<const Pet*> others{&other};
    Scene scene;
    scene.walk_scroll = -std::numeric_limits<double>::infinity();
    scene.toys = {Toy{ToyKind::crinkle_ball, -1e30}};
    const auto draw = [&](const char* what) {
        SCOPED_TRACE(what);
        // No time at a flash of lightning: the flash, like the night's
        // shading, goes over every pixel the canvas holds, guard rows too, so
        // the guarded frame is drawn by day between flashes.
        for (const double t : {std::numeric_limits<double>::infinity(), 3.7}) {
            // Both times are asserted off the flash first, so the guard comparison is never
            // spoiled by the flash's whole-canvas pass.
            ASSERT_FALSE(lightning_flashes(t)) << t;
            scene.anim_time = t;
            scene.night = 0;
            GuardedCanvas guarded;
            draw_scene(guarded.canvas, pet, others, scene);
            EXPECT_EQ(guarded.guard_pixels_drawn(), 0u) << "x " << pet.x << ", time " << t;
            scene.night = 1;
            // The night frame goes to an ordinary canvas, since shading covers the guard rows too;
            // there only the sanitizers check it.
            scene_of(pet, scene, others);
        }
    };
    // Huge positions either way and a NaN x, each tried with every activity below.
    for (double x : {1e30, -1e30, std::nan("")}) {
        pet.x = x;
        // Several values lie outside their enums' ranges (ComfortKind 250, GroomKind 9, AwayPlace
        // 255), and the counters are large, so the drawing must stay within bounds on out-of-range
        // input.
        for (const ActivityState& a :
             {ActivityState{Idle{PetPose::sitting}}, ActivityState{OnWalk{}},
              ActivityState{Playing{1, 999, 1, 0}}, ActivityState{BeingPetted{1, ComfortKind{250}}},
              ActivityState{Grooming{1, GroomKind{9}}},
              ActivityState{OnOddJob{OddJob::shelter_cat_room, 0, 3}},
              ActivityState{Away{0, 255, static_cast<AwayPlace>(255), 255, 255}}}) {
            pet.activity = a;
            pet.event.kind = EventKind::thunderstorm;
            draw("a thunderstorm");
            // Each activity is drawn with two events: a storm, then a brought crinkle ball.
            pet.event = {EventKind::brings_toy, static_cast<uint64_t>(ToyKind::crinkle_ball), 0};
            draw("a toy brought");
        }
    }
}

}  // namespace
}  // namespace tw
