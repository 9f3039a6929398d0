/*
 * Draws the pets of a scene and works out where the shown pet stands. It returns the pet's
 * position, facing, ground line, bowl, anchors and any visitor's leash end for the detail stage.
 * draw_scene_figures places the shown pet first, then draws the job's visitors or the show rival,
 * then the other pets sharing its room, and the shown pet and its crate last so they stand in
 * front. Visitors, rivals and class puppies are made-up pets built anew for each paint from fixed
 * breeds and colours. The game's pets are only read; a playing pet whose toy is missing is drawn
 * from a copy.
 */
#include "picture/scene_figures.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include "base/code_table.h"
#include "pet/shows/odd_job_table.h"
#include "picture/cat_figure.h"
#include "picture/coat.h"
#include "picture/dog_figure.h"
#include "picture/home_scene.h"
#include "picture/props.h"
#include "picture/scene_clock.h"

namespace tw {

namespace {

constexpr uint64_t labrador = 0, golden_retriever = 1, beagle = 4, poodle = 6;
constexpr uint64_t domestic_shorthair = 0, domestic_longhair = 1, bengal = 6;
constexpr uint8_t adult = 1, puppy = 0;

// A made-up pet for one paint: a visitor on a job or a rival at a show.
Pet made_up_pet(Species species, uint64_t breed, std::string_view colour, uint8_t age_class,
                PetPose pose) {
    Pet pet = new_pet(species, "Visitor", Sex::boy, breed, false, 0, colour, age_class, 7);
    pet.needs.fill(90);
    // Full needs and an idle pose give the made-up pet a plain figure in the requested pose.
    pet.activity = Idle{pose};
    if (species == Species::cat) pet.outdoor = 0;
    return pet;
}

FigureAnchors draw_figure(Canvas& canvas, const Pet& pet, double t, bool facing_right, float x,
                          float y) {
    return pet.species == Species::cat ? draw_cat(canvas, pet, t, facing_right, x, y)
                                       : draw_dog(canvas, pet, t, facing_right, x, y);
}

// A playing pet's toy is the household's toy at its index (its own lent
// toys are empty at painting time); past the end of those, the toy every
// new pet of its species comes with.
FigureAnchors draw_pet(Canvas& canvas, const Pet& pet, const Scene& scene, double t,
                       bool facing_right, float x, float y) {
    const auto* play = std::get_if<Playing>(&pet.activity);
    // The pet is drawn as it is unless it plays with a toy whose index is past its own toys.
    if (!play || !play->with_toy || play->toy < pet.supplies.toys.size())
        return draw_figure(canvas, pet, t, facing_right, x, y);
    Pet lent = pet;
    if (play->toy < scene.toys.size()) {
        // The copy, not the game's pet, gets the household's toys, so the index now finds the toy.
        lent.supplies.toys = scene.toys;
    } else {
        lent.supplies.toys = {
            Toy{pet.species == Species::cat ? ToyKind::crinkle_ball : ToyKind::squeaky_toy, 100}};
        // The default toy is the only one in the list, so the index is reset to reach it.
        std::get<Playing>(lent.activity).toy = 0;
    }
    return draw_figure(canvas, lent, t, facing_right, x, y);
}

bool crate_door_open(const Pet& pet) {
    return pet.species == Species::dog && pet.crate_door_open;
}

// A pet in its crate or carrier gets the crate drawn around it; only a dog's
// crate door can stand open.
void draw_crate_if_in(Canvas& canvas, const Pet& pet, float x, float y) {
    if (!std::holds_alternative<InCrate>(pet.activity)) return;
    draw_pet_crate(canvas, pet, x, y, crate_door_open(pet));
}

// Where a pet is drawn so that all of it shows, with its crate when it is in
// one; where it stands in the game is left as it is.
float kept_inside(const Pet& pet, float x, bool facing_right) {
    // A pet in a crate needs room on each side for whichever reaches further, the pet or the
    // crate.
    FigureReach reach = figure_reach(pet, facing_right);
    if (std::holds_alternative<InCrate>(pet.activity)) {
        const FigureReach crate = pet_crate_reach(pet, crate_door_open(pet));
        reach = {std::max(reach.left, crate.left), std::max(reach.right, crate.right), 0.0f};
    }
    const float lowest = reach.left;
    // With a reach of 40 px left and 50 px right, x is kept between 40 and canvas_width − 50.
    const float highest = static_cast<float>(canvas_width) - reach.right;
    // The negated test also returns x unchanged if either bound is NaN.
    if (!(lowest <= highest)) return x;  // wider than the picture
    return std::clamp(x, lowest, highest);
}

// The flyer person handing out flyers in the park.
void draw_flyer_person(Canvas& canvas) {
    // The figure is drawn at fixed picture positions, whatever the ground line or clock.
    const uint32_t skin = rgb(235, 190, 150);
    stroke(canvas, 422.4f, 150.0f, 422.4f, 270.0f, 6.0f, rgb(60, 60, 90));
    stroke(canvas, 434.4f, 150.0f, 434.4f, 270.0f, 6.0f, rgb(55, 55, 85));
    fill_rect(canvas, 412, 443, 78, 157, rgb(200, 90, 60));
    fill_rect(canvas, 423, 432, 64, 79, skin);
    fill_ellipse(canvas, 428.4f, 52.0f, 15.0f, 17.0f, skin);
    fill_ellipse(canvas, 428.4f, 40.0f, 16.0f, 9.0f, rgb(60, 40, 30));
    stroke(canvas, 418.4f, 86.0f, 398.4f, 120.0f, 4.5f, rgb(200, 90, 60));
    fill_ellipse(canvas, 396.4f, 122.0f, 6.0f, 6.0f, skin);
    fill_rect(canvas, 380, 399, 108, 133, rgb(250, 250, 250));  // flyer
    fill_rect(canvas, 383, 396, 113, 115, rgb(60, 90, 200));
    fill_rect(canvas, 383, 396, 120, 121, rgb(120, 120, 120));
}

// The class's three puppies sit, and one of them plays, in turn each second.
void draw_puppy_class(Canvas& canvas, double t, float ground) {
    struct Puppy {
        uint64_t breed;
        std::string_view colour;
        float x;
    };
    static constexpr std::array<Puppy, 3> puppies{
        {{beagle, "tricolor", 422.4f}, {poodle, "apricot", 492.8f}, {labrador, "yellow", 563.2f}}};
    static constexpr std::array<size_t, 3> playing_by_second{0, 2, 1};
    // clock_whole and wrap keep the index in 0..2 even for a negative or huge clock. At t = 7.4,
    // for example, 7 wraps to 1 and the third puppy plays.
    const size_t playing = playing_by_second[static_cast<size_t>(wrap(clock_whole(t), 3))];
    for (size_t i = 0; i < puppies.size(); ++i) {
        const Puppy& p = puppies[i];
        const Pet pup = made_up_pet(Species::dog, p.breed, p.colour, puppy,
                                    i == playing ? PetPose::playing : PetPose::sitting);
        // Each puppy's clock runs i seconds ahead, so the three don't move in step.
        draw_figure(canvas, pup, t + static_cast<double>(i), false, p.x, ground);
    }
}

// Each job's visitors return the end of the neighbor's dog's leash when
// they hold one.
using Visitors = std::optional<ScenePoint> (*)(Canvas& canvas, const OnOddJob& job, double t,
                                               float ground);

std::optional<ScenePoint> neighbors_beagle(Canvas& canvas, const OnOddJob&, double t,
                                           float ground) {
    // The beagle faces right and walks beside the pet. Its leash end uses the same head offset as
    // the shown pet's leash.
    const Pet dog = made_up_pet(Species::dog, beagle, "tricolor", adult, PetPose::walking);
    const FigureAnchors a = draw_figure(canvas, dog, t, true, 179.2f, ground);
    return ScenePoint{a.head_x + -6.0f, a.head_y + 8.0f};
}

// The visiting poodle does what the pet does.
std::optional<ScenePoint> visiting_poodle(Canvas& canvas, const OnOddJob& job, double t,
                                          float ground) {
    const Pet dog =
        made_up_pet(Species::dog, poodle, "white", adult, odd_job_info(job.job).poses[job.step]);
    draw_figure(canvas, dog, t, false, 460.8f, ground);
    return std::nullopt;
}

std::optional<ScenePoint> muddy_retriever(Canvas& canvas, const OnOddJob&, double t, float) {
    const Pet dog = made_up_pet(Species::dog, golden_retriever, "golden", adult, PetPose::standing);
    // The retriever stands at the bath's own ground height of 240, whatever ground line the caller
    // passes.
    draw_figure(canvas, dog, t, false, 396.8f, 240.0f);
    draw_bathtub(canvas, 396.8f, 240.0f, t);
    return std::nullopt;
}

std::optional<ScenePoint> puppy_class(Canvas& canvas, const OnOddJob&, double t, float ground) {
    draw_puppy_class(canvas, t, ground);
    return std::nullopt;
}

std::optional<ScenePoint> flyer_person(Canvas& canvas, const OnOddJob&, double, float) {
    draw_flyer_person(canvas);
    return std::nullopt;
}

std::optional<ScenePoint> neighbors_cat(Canvas& canvas, const OnOddJob&, double t, float ground) {
    const Pet cat = made_up_pet(Species::cat, domestic_shorthair, "black", adult, PetPose::sitting);
    draw_figure(canvas, cat, t, false, 448.0f, ground);
    return std::nullopt;
}

std::optional<ScenePoint> shelter_cats(Canvas& canvas, const OnOddJob&, double t, float ground) {
    const Pet resting =
        made_up_pet(Species::cat, domestic_longhair, "orange tabby", adult, PetPose::lying_down);
    draw_figure(canvas, resting, t, false, 422.4f, ground);
    const Pet playing = made_up_pet(Species::cat, bengal, "brown tabby", adult, PetPose::playing);
    draw_figure(canvas, playing, t + 1.0, false, 524.8f, ground);
    return std::nullopt;
}

// Where the pet stands on each job and who is there with it.
struct JobFigures {
    OddJob job;
    float pet_x;
    Visitors visitors;
};

constexpr auto job_figures = one_row_per_code<OddJob, JobFigures>({
    {OddJob::walk_dog, 288.0f, neighbors_beagle},
    {OddJob::pet_sit_dog, 268.8f, visiting_poodle},
    {OddJob::bathe_dog, 140.8f, muddy_retriever},
    {OddJob::puppy_class, 288.0f, puppy_class},
    {OddJob::hand_out_flyers, 288.0f, flyer_person},
    {OddJob::feed_cat, 288.0f, neighbors_cat},
    {OddJob::shelter_cat_room, 288.0f, shelter_cats},
}, &JobFigures::job);

// Rows are looked up by job_index, which must follow the order the table was built in.
const JobFigures& figures_of(OddJob job) {
    return job_figures[job_index(job)];
}

// The rival entering the ring at the show's first and fifth steps.
void draw_show_rival(Canvas& canvas, const Pet& shown, const Away& away, double t, float ground) {
    const std::vector<ShowRival>& rivals = shown.show_day.rivals;
    if (rivals.empty()) return;
    const ShowRival* rival = nullptr;
    // At step 1 the first rival enters. At step 5 the second rival enters, or the first again if
    // there is only one. No rival appears at any other step.
    if (away.step == 1) rival = &rivals[0];
    if (away.step == 5) rival = rivals.size() > 1 ? &rivals[1] : &rivals[0];
    if (!rival) return;
    const bool cat = rival->species == Species::cat;
    const Pet pet = made_up_pet(rival->species, rival->breed, rival->color, adult,
                                cat ? PetPose::sitting : PetPose::walking);
    draw_figure(canvas, pet, t, false, 512.0f, ground);
}

bool away_at_show(const Away& away) {
    return show_of(away).has_value();
}

// The gap between a pet and its bowl grows with its size and age.
float bowl_gap(const Pet& pet) {
    const float F = size_factor(pet.species, breed_traits(pet).size_class);
    // Part of the gap is the pet's drawn size; the rest is 12 px scaled by size and growth.
    return pet_draw_size(pet) * 1.05f + growth_factor(pet.age_days) * F * 12.0f;
}

struct Placement {
    float x = 0;
    bool facing_right = true;
    std::optional<Bowl> bowl;
};

Placement place_shown(const Pet& pet, const Scene& scene) {
    const ActivityState& a = pet.activity;
    const bool facing = scene.facing_right != 0;
    // On a walk or away from home, the pet stands at x = 288.
    if (std::holds_alternative<OnWalk>(a) || std::holds_alternative<Away>(a))
        return {288.0f, facing, std::nullopt};
    if (const auto* job = std::get_if<OnOddJob>(&a))
        return {figures_of(job->job).pet_x, facing, std::nullopt};
    if (being_bathed(pet)) return {352.0f, facing, std::nullopt};
    if (std::holds_alternative<Eating>(a))
        return {food_bowl_x - bowl_gap(pet), true, Bowl{food_bowl_x, BowlKind::food}};
    if (std::holds_alternative<Drinking>(a))
        return {water_bowl_x + bowl_gap(pet), false, Bowl{water_bowl_x, BowlKind::water}};
    // pet.x is a fraction of 640 px, so 0.5 places the pet at x = 320.
    return {static_cast<float>(pet.x) * 640.0f, facing, std::nullopt};
}

float ground_line(const Pet& pet, PlaceFlags place) {
    // A pet being bathed stands at the tub's ground height of 240; outdoors and the back yard use
    // 260, and any room 255.
    if (being_bathed(pet)) return 240.0f;
    if (place.outdoors || pet.room == Room::back_yard) return 260.0f;
    return 255.0f;
}

// Other pets stand a little further back and look towards the shown pet.
void draw_other_pets(Canvas& canvas, std::span<const Pet* const> others, const Scene& scene,
                     float shown_x, float ground) {
    for (const Pet* other : others) {
        if (!other) continue;
        // Each other pet stands at its own position and faces the shown pet. It is drawn 6 px
        // higher so it looks further back, and its clock runs 1.7 s ahead so it doesn't move in
        // step with the shown pet. Null entries are skipped.
        const float stands = static_cast<float>(other->x) * 640.0f;
        const bool facing_right = shown_x > stands;
        const float x = kept_inside(*other, stands, facing_right);
        const float y = ground - 6.0f;
        draw_pet(canvas, *other, scene, scene.anim_time + 1.7, facing_right, x, y);
        draw_crate_if_in(canvas, *other, x, y);
    }
}

bool others_share_the_place(const Pet& shown, PlaceFlags place) {
    const ActivityState& a = shown.activity;
    // Other pets appear only with a pet at home, not being bathed and not out on the street.
    return !std::holds_alternative<Away>(a) && !std::holds_alternative<OnOddJob>(a) &&
           !being_bathed(shown) && !place.on_street;
}

}  // namespace

ShownFigure draw_scene_figures(Canvas& canvas, const Pet& shown, std::span<const Pet* const> others,
                               const Scene& scene, PlaceFlags place) {
    const double t = scene.anim_time;
    ShownFigure figure;
    const Placement placement = place_shown(shown, scene);
    figure.x = kept_inside(shown, placement.x, placement.facing_right);
    figure.facing_right = placement.facing_right;
    figure.bowl = placement.bowl;
    figure.ground = ground_line(shown, place);

    if (const auto* job = std::get_if<OnOddJob>(&shown.activity); job && place.with_visitors)
        figure.visitor_leash_end = figures_of(job->job).visitors(canvas, *job, t, figure.ground);
    if (const auto* away = std::get_if<Away>(&shown.activity); away && away_at_show(*away))
        draw_show_rival(canvas, shown, *away, t, figure.ground);
    if (others_share_the_place(shown, place))
        draw_other_pets(canvas, others, scene, figure.x, figure.ground);

    // The shown pet is drawn after the visitors, the rival and the other pets so it stands in
    // front of them, and its crate goes over it.
    figure.anchors =
        draw_pet(canvas, shown, scene, t, figure.facing_right, figure.x, figure.ground);
    draw_crate_if_in(canvas, shown, figure.x, figure.ground);
    return figure;
}

}  // namespace tw
