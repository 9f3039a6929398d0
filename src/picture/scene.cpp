/*
 * Chooses the place a pet's picture is set in from what it is doing, and paints the scene in a
 * fixed order: the place's backdrop, then the figures, then the details over them, and by night
 * the shading. Each place's drawing and flags come from one table row. Whether the night shades
 * the picture as outdoors is known only after the pet and place are drawn, so draw_unshaded
 * returns it for the shading step. draw_scene shades the whole canvas in place; paint_scene keeps
 * the unshaded frame so that the next frame reshades only the rows that changed.
 */
#include "picture/scene.h"

#include <array>
#include <utility>
#include <variant>

#include "base/code_table.h"
#include "pet/shows/odd_job_table.h"
#include "picture/home_scene.h"
#include "picture/odd_job_scene.h"
#include "picture/scene_details.h"
#include "picture/scene_figures.h"
#include "picture/show_ring.h"
#include "picture/store_and_vet.h"
#include "picture/street.h"

namespace tw {

namespace {

using DrawPlace = void (*)(Canvas&, const Pet&, const Scene&);

// One row per ScenePlace. on_street makes the details draw leashes and keeps other pets out of the
// figures; outdoors gives the darker night shading and the lower ground line.
struct PlaceRow {
    ScenePlace place;
    DrawPlace draw;
    bool on_street;
    bool outdoors;
};

// Only the walk row leads here, so the pet is on a walk; if `walk` were null, the street would be
// drawn as moving.
void walk_street(Canvas& canvas, const Pet& pet, const Scene& scene) {
    const auto* walk = std::get_if<OnWalk>(&pet.activity);
    draw_street(canvas, scene, walk && walk->pose_for <= 0);  // still at a stop
}
// std::get is safe here because scene_place picks the job rows only for OnOddJob.
void job_place(Canvas& canvas, const Pet& pet, const Scene& scene) {
    draw_odd_job_place(canvas, scene, std::get<OnOddJob>(pet.activity).job);
}
// Reached only for an Away that is neither at the store nor at the vet.
void show_place(Canvas& canvas, const Pet& pet, const Scene&) {
    const Away& away = std::get<Away>(pet.activity);
    draw_show_ring(canvas, away.kind, away.level);
}
void store_place(Canvas& canvas, const Pet&, const Scene&) {
    draw_pet_store(canvas);
}
void vet_place(Canvas& canvas, const Pet&, const Scene&) {
    draw_vet_room(canvas);
}

// By ScenePlace, in its order.
constexpr auto place_rows = one_row_per_code<ScenePlace, PlaceRow>({
    {ScenePlace::walk, walk_street, true, true},
    {ScenePlace::job_street, job_place, true, true},
    {ScenePlace::job_room, job_place, false, false},
    {ScenePlace::job_park, job_place, false, true},
    {ScenePlace::show_ring, show_place, false, false},
    {ScenePlace::pet_store, store_place, false, false},
    {ScenePlace::vet, vet_place, false, false},
    {ScenePlace::home, draw_home_scene, false, false},
}, &PlaceRow::place);

// Everything but the night's shading. Returns whether the night would shade
// the picture as outdoors.
bool draw_unshaded(Canvas& canvas, const Pet& shown, std::span<const Pet* const> others,
                   const Scene& scene) {
    // scene_place never returns `count`, and place_rows holds its rows in ScenePlace order, so the
    // cast indexes a real row.
    const PlaceRow& row = place_rows[static_cast<size_t>(scene_place(shown))];
    row.draw(canvas, shown, scene);
    PlaceFlags place;
    place.on_street = row.on_street;
    place.outdoors = row.outdoors;
    // Only a job brings visitors; at home the figure stage draws the other pets instead.
    place.with_visitors = std::holds_alternative<OnOddJob>(shown.activity);
    // The figures go first because the details are placed from the anchors, ground and facing they
    // return.
    const ShownFigure figure = draw_scene_figures(canvas, shown, others, scene, place);
    draw_scene_details(canvas, shown, scene, place, figure);
    return shaded_as_outdoors(shown, place);
}

}  // namespace

// The checks run in order: a walk, then a job (its table's street place, else park or room), then
// away (store, vet, otherwise the show ring), and anything else is home.
ScenePlace scene_place(const Pet& pet) {
    const ActivityState& a = pet.activity;
    if (std::holds_alternative<OnWalk>(a)) return ScenePlace::walk;
    if (const auto* job = std::get_if<OnOddJob>(&a)) {
        if (odd_job_info(job->job).place == OddJobPlace::street) return ScenePlace::job_street;
        return job_in_park(job->job) ? ScenePlace::job_park : ScenePlace::job_room;
    }
    if (const auto* away = std::get_if<Away>(&a)) {
        if (away->place == AwayPlace::store) return ScenePlace::pet_store;
        if (away->place == AwayPlace::vet) return ScenePlace::vet;
        return ScenePlace::show_ring;
    }
    return ScenePlace::home;
}

void draw_scene(Canvas& canvas, const Pet& shown, std::span<const Pet* const> others,
                const Scene& scene) {
    const bool outdoors = draw_unshaded(canvas, shown, others, scene);
    // Only the lowest bit of `night` counts: 1 or 3 shade the picture, while 0 or 2 leave it
    // unshaded.
    if (scene.night & 1) shade_night(canvas, outdoors);
}

void paint_scene(PaintedScene& painted, const Pet& shown, std::span<const Pet* const> others,
                 const Scene& scene) {
    // By day the scene is drawn straight into the canvas. Marking it unshaded makes the next night
    // frame shade every row, because no earlier shading can be reused.
    if (!(scene.night & 1)) {
        draw_unshaded(painted.canvas, shown, others, scene);
        painted.shaded = NightShade::none;
        return;
    }
    const bool outdoors = draw_unshaded(painted.drawn, shown, others, scene);
    const NightShade shade = outdoors ? NightShade::outdoors : NightShade::indoors;
    // The last unshaded frame is offered only when it was shaded the same way. If a pet moves from
    // the back yard (outdoors) to a room (indoors), the previous frame is not offered and every
    // row is reshaded.
    shade_night_changes(painted.drawn, painted.shaded == shade ? &painted.last_drawn : nullptr,
                        painted.canvas, outdoors);
    // After the swap, `last_drawn` holds this frame unshaded for the next comparison, and `drawn`
    // keeps stale pixels that the next draw paints over.
    std::swap(painted.drawn.pixels, painted.last_drawn.pixels);
    painted.shaded = shade;
}

}  // namespace tw
