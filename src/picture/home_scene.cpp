/*
 * Paints the home scene in one fixed order so each layer covers the one before: the room backdrop,
 * the accident stain, the fixtures (doors, scratching post, gate), empty crates, the litter box,
 * and the props of a random event. While the pet is being bathed, only the bath backdrop is drawn.
 * The house's state comes from the Scene flags; the room, event and mess position come from the
 * Pet. Pet x positions are fractions scaled by 640 to canvas pixels.
 */
#include "picture/home_scene.h"

#include <array>
#include <variant>

#include "base/code_table.h"
#include "pet/rooms.h"
#include "picture/backdrops.h"
#include "picture/props.h"

namespace tw {

namespace {

constexpr uint32_t door_colour = rgb(150, 105, 65);

// A shut door with its knob.
void draw_shut_door(Canvas& canvas, int32_t x0, int32_t x1, int32_t y0, int32_t y1, float knob_x,
                    float knob_y) {
    fill_rect(canvas, x0, x1, y0, y1, door_colour);
    fill_ellipse(canvas, knob_x, knob_y, 3.0f, 3.5f, rgb(230, 200, 90));
}

void draw_scratching_post(Canvas& canvas) {
    fill_rect(canvas, 106, 149, 258, 267, rgb(200, 190, 170));  // base
    // Drawn after the base so the post covers the base's top rows.
    fill_rect(canvas, 121, 134, 170, 259, rgb(190, 160, 110));  // post
    // Eight diagonal wraps 11 px apart, the last running from y 251 to 255, drawn across the
    // post's width.
    for (int32_t k = 0; k < 8; ++k)
        stroke(canvas, 121.0f, static_cast<float>(174 + 11 * k), 135.0f,
               static_cast<float>(178 + 11 * k), 0.75f, rgb(150, 120, 80));
    // Drawn last so the top covers the post's upper end and the ends of the wraps.
    fill_rect(canvas, 110, 145, 162, 170, rgb(200, 190, 170));  // top
}

void draw_fixtures(Canvas& canvas, Room room, const Scene& scene) {
    switch (room) {
        case Room::bedroom:
            // One flag, bedroom_door_closed, shows the door at the bedroom's right edge here and
            // at the living room's left edge below. Likewise, bathroom_door_closed appears in both
            // the living room and the bathroom.
            if (scene.bedroom_door_closed)
                draw_shut_door(canvas, 592, 635, 60, 259, 599.8f, 190.0f);
            return;
        case Room::living_room:
            if (scene.scratching_post) draw_scratching_post(canvas);
            if (scene.bedroom_door_closed) draw_shut_door(canvas, 4, 47, 60, 259, 39.8f, 190.0f);
            // A gate_shown of 0 means no gate; any other value is taken as a GateKind. The same
            // value is drawn at x 620 in the living room and at x 20 in the kitchen.
            if (scene.gate_shown != 0)
                draw_pet_gate(canvas, 620.0f, static_cast<GateKind>(scene.gate_shown));
            if (scene.bathroom_door_closed)
                draw_shut_door(canvas, 355, 398, 70, 229, 390.8f, 160.0f);
            return;
        case Room::kitchen:
            if (scene.gate_shown != 0)
                draw_pet_gate(canvas, 20.0f, static_cast<GateKind>(scene.gate_shown));
            return;
        case Room::bathroom:
            if (scene.bathroom_door_closed) draw_shut_door(canvas, 4, 47, 60, 259, 39.8f, 190.0f);
            return;
        case Room::back_yard:
        case Room::laundry_room:
        // The back yard, the laundry room and the count sentinel have no fixtures.
        case Room::count:
            return;
    }
}

// One dog crate at most per room, open when any dog crate there is open.
void draw_empty_crates(Canvas& canvas, Room room, const Scene& scene) {
    if (room == Room::back_yard) return;
    // A bit mask per room. A dog crate marked both open and shut is drawn open, and the cat crate
    // is always drawn shut.
    const uint8_t marks = scene.crates_by_room[static_cast<size_t>(room)];
    if (marks & (crate_mark_dog_open | crate_mark_dog_shut))
        draw_empty_crate(canvas, room, false, (marks & crate_mark_dog_open) != 0);
    if (marks & crate_mark_cat) draw_empty_crate(canvas, room, true, false);
}

// One litter box x-centre per Room value, indexed by the room.
constexpr auto litter_box_spots = one_row_per_code<Room, int32_t>({563, 576, 288, 320, 563, 96});

void draw_litter_box(Canvas& canvas, Room room, const Scene& scene) {
    if (!scene.has_litter_box || scene.litter_box_room != room) return;
    const int32_t bx = litter_box_spots[static_cast<size_t>(room)];
    // The box is 60 px wide around bx; the litter is inset 4 px on each side and is tinted when
    // dirty.
    fill_rect(canvas, bx - 30, bx + 29, 248, 265, rgb(90, 150, 200));
    fill_rect(canvas, bx - 26, bx + 25, 246, 251,
              scene.litter_box_dirty ? rgb(150, 140, 110) : rgb(225, 220, 205));
}

void draw_mail(Canvas& canvas) {
    constexpr std::array<uint32_t, 3> paper{rgb(250, 250, 245), rgb(240, 230, 200),
                                            rgb(250, 250, 245)};
    // Each letter sits further right and rises 0.2 px per pixel of shift: y 256, 253.2 and 250.8.
    // Later letters overlap earlier ones.
    constexpr std::array<float, 3> d{0.0f, 14.0f, 26.0f};
    for (size_t k = 0; k < 3; ++k) {
        const float x = 499.2f + d[k];
        const float y = 256.0f - 0.2f * d[k];
        const int32_t left = saturate_to_i32(x);
        const int32_t top = saturate_to_i32(y);
        fill_rect(canvas, left, left + 21, top, top + 13, paper[k]);
        // The flap starts from the unrounded corner, so it follows the float position rather than
        // the rectangle's integer edge.
        stroke(canvas, x, y, x + 11.0f, y + 7.0f, 0.5f, rgb(160, 160, 160));  // flap
    }
}

void draw_spilled_trash(Canvas& canvas) {
    fill_rect(canvas, 34, 85, 244, 265, rgb(130, 130, 140));             // can on its side
    fill_ellipse(canvas, 88.0f, 255.0f, 6.0f, 11.0f, rgb(90, 90, 100));  // its open end
    fill_ellipse(canvas, 100.0f, 260.0f, 6.0f, 3.5f, rgb(230, 230, 220));
    fill_ellipse(canvas, 114.0f, 256.0f, 6.0f, 3.5f, rgb(200, 160, 80));
    fill_ellipse(canvas, 126.0f, 264.0f, 6.0f, 3.5f, rgb(120, 170, 90));
    fill_ellipse(canvas, 108.0f, 268.0f, 6.0f, 3.5f, rgb(240, 200, 200));
}

void draw_cat_in_window(Canvas& canvas) {
    const uint32_t c = rgb(40, 40, 45);
    fill_ellipse(canvas, 560.0f, 115.0f, 16.0f, 10.0f, c);
    fill_ellipse(canvas, 545.0f, 104.0f, 8.0f, 8.0f, c);
    stroke(canvas, 540.0f, 98.0f, 539.0f, 90.0f, 1.5f, c);
    stroke(canvas, 549.0f, 98.0f, 551.0f, 90.0f, 1.5f, c);
    stroke(canvas, 575.0f, 112.0f, 588.0f, 96.0f, 1.5f, c);
}

// The props of a random event that belong to the room, drawn only when the
// pet is in that room.
void draw_event_props(Canvas& canvas, const Pet& pet) {
    // Only the digging hole and its heap follow the pet; every other prop has a fixed spot.
    const float px = static_cast<float>(pet.x) * 640.0f;
    switch (pet.event.kind) {
        case EventKind::mailman:
            if (pet.room == Room::living_room) draw_mail(canvas);
            return;
        case EventKind::loose_change:
            if (pet.room != Room::living_room) return;
            fill_ellipse(canvas, 192.0f, 262.0f, 7.0f, 5.0f, rgb(230, 190, 60));
            stroke(canvas, 180.0f, 252.0f, 185.0f, 256.0f, 0.75f, rgb(255, 255, 200));
            stroke(canvas, 204.0f, 252.0f, 199.0f, 256.0f, 0.75f, rgb(255, 255, 200));
            return;
        case EventKind::trash_can:
            if (pet.room == Room::kitchen) draw_spilled_trash(canvas);
            return;
        case EventKind::digging:
            if (pet.room != Room::back_yard) return;
            fill_ellipse(canvas, px + 40.0f, 270.0f, 20.0f, 7.0f, rgb(70, 45, 25));   // hole
            fill_ellipse(canvas, px + 66.0f, 266.0f, 14.0f, 8.0f, rgb(130, 90, 50));  // heap
            return;
        case EventKind::begging:
            if (pet.room != Room::kitchen) return;
            fill_ellipse(canvas, 384.0f, 157.0f, 22.0f, 5.0f, rgb(250, 250, 250));  // plate
            fill_ellipse(canvas, 384.0f, 154.0f, 12.0f, 4.0f, rgb(190, 110, 60));   // food
            return;
        case EventKind::squirrel:
            if (pet.room != Room::back_yard) return;
            fill_ellipse(canvas, 600.0f, 130.0f, 9.0f, 7.0f, rgb(140, 90, 50));
            fill_ellipse(canvas, 609.0f, 124.0f, 5.0f, 5.0f, rgb(140, 90, 50));
            fill_ellipse(canvas, 590.0f, 120.0f, 6.0f, 12.0f, rgb(160, 110, 60));
            return;
        case EventKind::cat_outside:
            if (pet.room == Room::living_room) draw_cat_in_window(canvas);
            return;
        // Other event kinds add no props here; a thunderstorm, for one, shows through the
        // backdrop's weather.
        default:
            return;
    }
}

void draw_room_backdrop(Canvas& canvas, Room room, uint8_t night, const Weather& weather) {
    switch (room) {
        case Room::bedroom:
            return draw_bedroom(canvas, night, weather);
        case Room::living_room:
            return draw_living_room(canvas, night, weather);
        case Room::kitchen:
            return draw_kitchen(canvas, night, weather);
        case Room::back_yard:
            return draw_back_yard(canvas, night);
        case Room::laundry_room:
            return draw_laundry_room(canvas, night, weather);
        case Room::bathroom:
            return draw_bathroom(canvas, night, weather);
        // The count sentinel, and any value outside the enum, falls through to the living room.
        case Room::count:
            break;
    }
    draw_living_room(canvas, night, weather);
}

}  // namespace

bool being_bathed(const Pet& pet) {
    const auto* grooming = std::get_if<Grooming>(&pet.activity);
    // Other grooming kinds keep the pet in its room.
    return grooming && grooming->kind == GroomKind::bath;
}

void draw_home_scene(Canvas& canvas, const Pet& pet, const Scene& scene) {
    // The bath replaces the whole scene, so no room state is drawn over it.
    if (being_bathed(pet)) {
        draw_bath_backdrop(canvas);
        return;
    }
    const Room room = pet.room;
    // A storm is seen through the windows; the yard gets its rain with the
    // pets (the scene's details).
    const Weather weather{pet.event.kind == EventKind::thunderstorm, scene.anim_time};
    draw_room_backdrop(canvas, room, scene.night, weather);
    // The mess is stored as a room number and is drawn only in its own room, as a stain centred 25
    // px right of mess_x scaled to the canvas.
    if (pet.mess_room == static_cast<uint8_t>(room))
        fill_ellipse(canvas, static_cast<float>(pet.mess_x) * 640.0f + 25.0f, 252.0f, 18.0f, 6.0f,
                     rgb(150, 120, 40));
    draw_fixtures(canvas, room, scene);
    draw_empty_crates(canvas, room, scene);
    draw_litter_box(canvas, room, scene);
    draw_event_props(canvas, pet);
}

}  // namespace tw
