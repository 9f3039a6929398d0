/*
 * Draws what sits over the figures for the shown pet, placed from the anchors, ground and facing
 * that the figure stage hands over in ShownFigure, and darkens finished pictures for night.
 * draw_scene_details copies those into a Frame and then draws in a fixed order: the bowl, the
 * leashes on the street, dirt and event props only when the pet is at leisure, a grooming tool, a
 * show award and the player's hand. The indoor lightning flash comes last, so it lights everything
 * drawn before it. The night shading maps each colour channel through 256-entry tables built per
 * call, and shade_night_changes reshades only the rows that differ from a previous unshaded frame.
 */
#include "picture/scene_details.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "picture/changed_area.h"
#include "picture/coat.h"
#include "picture/home_scene.h"
#include "picture/props.h"
#include "picture/scene_clock.h"
#include "picture/street.h"
#include "picture/weather.h"

namespace tw {

namespace {

constexpr uint32_t skin = rgb(235, 190, 150);
constexpr uint32_t sleeve = rgb(70, 100, 160);
constexpr uint32_t heart_red = rgb(230, 60, 90);
constexpr uint32_t white = rgb(250, 250, 250);

// Everything over the figures is placed from these.
struct Frame {
    // The x offsets are multiplied by this so the props mirror with the pet: H.x + 14 * f lies 14
    // pixels right of the head when the pet faces right and 14 pixels left when it faces left.
    float f = 1;   // +1 facing right, -1 facing left
    float g = 0;   // ground line
    ScenePoint P;  // body
    ScenePoint H;  // head
    // Seconds of animation time that drive every swing and bob below.
    double t = 0;
};

// A food bowl has a red rim and brown food; a water bowl has a blue rim and light water. Both sit
// at a fixed height, whatever the ground line is.
void draw_bowl(Canvas& canvas, const Bowl& bowl) {
    const bool food = bowl.kind == BowlKind::food;
    fill_ellipse(canvas, bowl.x, 260.0f, 16.0f, 7.0f, food ? rgb(200, 60, 50) : rgb(60, 90, 200));
    fill_ellipse(canvas, bowl.x, 257.0f, 11.0f, 3.0f, food ? rgb(120, 80, 40) : rgb(150, 200, 245));
}

// The shown pet's leash first; then the neighbor's dog's, to the end the
// figure stage worked out (already beside its head).
void draw_leashes(Canvas& canvas, const Frame& fr, const ShownFigure& figure) {
    // The head offset is not multiplied by f, so the clip stays on the same side of the head
    // whichever way the pet faces.
    stroke(canvas, leash_hand_x, leash_hand_y, fr.H.x + -6.0f, fr.H.y + 8.0f, 1.0f,
           rgb(200, 40, 40));
    // Only a job whose visitors hold a leash returns an end; otherwise only the shown pet's leash
    // is drawn.
    if (figure.visitor_leash_end)
        stroke(canvas, leash_hand_x, leash_hand_y, figure.visitor_leash_end->x,
               figure.visitor_leash_end->y, 1.0f, rgb(40, 90, 200));
}

// Three mud spots at fixed offsets from the body, not mirrored with the facing.
void draw_dirt(Canvas& canvas, const Frame& fr) {
    const uint32_t mud = rgb(110, 80, 40);
    fill_ellipse(canvas, fr.P.x + -14.0f, fr.P.y + 8.0f, 5.0f, 3.5f, mud);
    fill_ellipse(canvas, fr.P.x + 6.0f, fr.P.y + 4.0f, 5.0f, 3.5f, mud);
    fill_ellipse(canvas, fr.P.x + 18.0f, fr.P.y + 12.0f, 5.0f, 3.5f, mud);
}

// Two round lobes and a point below; `lobe` and `tip` set its size.
void draw_heart(Canvas& canvas, float cx, float cy, float lobe_r, float lobe_dx, float side_dx,
                float side_dy, float tip_dy, float line_r) {
    // The lobes sit lobe_dx either side of the centre; the two strokes run from side_dx out and
    // side_dy down to the point tip_dy below.
    fill_ellipse(canvas, cx - lobe_dx, cy, lobe_r, lobe_r, heart_red);
    fill_ellipse(canvas, cx + lobe_dx, cy, lobe_r, lobe_r, heart_red);
    stroke(canvas, cx - side_dx, cy + side_dy, cx, cy + tip_dy, line_r, heart_red);
    stroke(canvas, cx + side_dx, cy + side_dy, cx, cy + tip_dy, line_r, heart_red);
}

void draw_snore(Canvas& canvas, const Frame& fr) {
    // Three Z's of growing size (8, 13, 18 px), stepping out 14, 28 and 42 px ahead of the head
    // and 30, 48 and 66 px above it. Each Z is a top bar, a diagonal and a bottom bar.
    for (int k = 0; k < 3; ++k) {
        const auto kf = static_cast<float>(k);
        const float s = 5.0f * kf + 8.0f;
        const float x = fr.H.x + (14.0f * kf + 14.0f) * fr.f;
        const float y = fr.H.y - 30.0f - 18.0f * kf;
        const uint32_t c = rgb(250, 250, 255);
        stroke(canvas, x, y, x + s, y, 1.25f, c);
        stroke(canvas, x + s, y, x, y + s, 1.25f, c);
        stroke(canvas, x, y + s, x + s, y + s, 1.25f, c);
    }
}

// Two small bubbles lead up to a cloud 46 px ahead of the head and 58 px above it, with a bone
// drawn inside the cloud.
void draw_dream(Canvas& canvas, const Frame& fr) {
    fill_ellipse(canvas, fr.H.x + 14.0f * fr.f, fr.H.y + -22.0f, 3.0f, 3.0f, white);
    fill_ellipse(canvas, fr.H.x + 24.0f * fr.f, fr.H.y + -34.0f, 5.0f, 5.0f, white);
    const float cx = fr.H.x + 46.0f * fr.f;
    const float cy = fr.H.y + -58.0f;
    fill_ellipse(canvas, cx, cy, 24.0f, 16.0f, white);
    const uint32_t bone = rgb(210, 190, 150);
    stroke(canvas, cx - 9.0f, cy, cx + 9.0f, cy, 2.0f, bone);
    fill_ellipse(canvas, cx - 10.0f, cy - 3.0f, 3.0f, 3.0f, bone);
    fill_ellipse(canvas, cx - 10.0f, cy + 3.0f, 3.0f, 3.0f, bone);
    fill_ellipse(canvas, cx + 10.0f, cy - 3.0f, 3.0f, 3.0f, bone);
    fill_ellipse(canvas, cx + 10.0f, cy + 3.0f, 3.0f, 3.0f, bone);
}

// Three dots circle the body on an ellipse 50 px wide and 14 px tall. They are 2.1 radians apart,
// about a third of a turn each, and go round at 6 radians a second, about one turn a second.
void draw_tail_chase(Canvas& canvas, const Frame& fr) {
    for (int k = 0; k < 3; ++k) {
        const double a = 6.0 * fr.t + 2.1 * k;
        const auto c = static_cast<float>(std::cos(a));
        const auto s = static_cast<float>(std::sin(a));
        fill_ellipse(canvas, fr.P.x + 50.0f * c, fr.P.y + 10.0f + 14.0f * s, 3.0f, 3.0f, white);
    }
}

// A shoe held in the mouth, mirrored with the facing, with a pale lace line across it.
void draw_shoe(Canvas& canvas, const Frame& fr) {
    const uint32_t leather = rgb(110, 70, 40);
    fill_ellipse(canvas, fr.H.x + 14.0f * fr.f, fr.H.y + 14.0f, 14.0f, 6.0f, leather);
    fill_ellipse(canvas, fr.H.x + 22.0f * fr.f, fr.H.y + 10.0f, 6.0f, 6.0f, leather);
    stroke(canvas, fr.H.x + 8.0f * fr.f, fr.H.y + 9.0f, fr.H.x + 18.0f * fr.f, fr.H.y + 9.0f, 0.75f,
           rgb(240, 240, 240));
}

// A white sock hanging from the mouth, with a red band across its middle.
void draw_sock(Canvas& canvas, const Frame& fr) {
    stroke(canvas, fr.H.x + 14.0f * fr.f, fr.H.y + 10.0f, fr.H.x + 30.0f * fr.f, fr.H.y + 26.0f,
           3.5f, rgb(245, 245, 245));
    stroke(canvas, fr.H.x + 20.0f * fr.f, fr.H.y + 16.0f, fr.H.x + 24.0f * fr.f, fr.H.y + 20.0f,
           3.5f, rgb(220, 50, 50));
}

// Barks coming in from beyond the right edge.
void draw_barks(Canvas& canvas) {
    // Three slanted strokes of growing size (r = 10, 19, 28), each further left of x = 620 and
    // taller than the one before.
    for (int k = 0; k < 3; ++k) {
        const float r = 9.0f * static_cast<float>(k) + 10.0f;
        stroke(canvas, 620.0f - r, 90.0f - 0.6f * r, 620.0f - 1.1f * r, 90.0f + 0.6f * r, 1.0f,
               white);
    }
}

// Outdoors the rain falls all the way to the ground, as many streaks to the
// area as it ever had; indoors the windows show the storm (the backdrop's)
// and the lightning lights the room once everything is drawn.
void draw_storm_outside(Canvas& canvas, double t) {
    // The rain covers the whole canvas.
    draw_rain(canvas, PixelRect{0, 0, canvas_width, canvas_height}, 57, t);
    if (lightning_flashes(t)) draw_lightning(canvas);
}

// Called only when the pet is at leisure. Events without a prop fall through to the default and
// draw nothing.
void draw_event_props(Canvas& canvas, const Pet& pet, const Frame& fr, bool outdoors) {
    switch (pet.event.kind) {
        case EventKind::brings_toy:  // the argument is the kind of a toy the pet has
            draw_toy(canvas, static_cast<ToyKind>(pet.event.arg), fr.H.x + 26.0f * fr.f,
                     fr.g - 6.0f);
            return;
        case EventKind::leans_and_sighs:
        case EventKind::belly_rub:
            // Leaning with a sigh and a belly rub both show the same heart above the head.
            draw_heart(canvas, fr.H.x + 10.0f * fr.f, fr.H.y - 34.0f, 6.0f, 5.0f, 9.0f, 3.0f, 13.0f,
                       2.5f);
            return;
        case EventKind::snoring:
            return draw_snore(canvas, fr);
        case EventKind::dreaming:
            return draw_dream(canvas, fr);
        case EventKind::tail_chase:
            return draw_tail_chase(canvas, fr);
        case EventKind::shoe:
            return draw_shoe(canvas, fr);
        case EventKind::sock:
            return draw_sock(canvas, fr);
        case EventKind::neighbor_dog:
            return draw_barks(canvas);
        case EventKind::thunderstorm:
            // An indoor storm is drawn by draw_scene_details after everything else, as a flash
            // over the whole room.
            if (outdoors) draw_storm_outside(canvas, fr.t);
            return;
        default:
            return;
    }
}

void draw_brush(Canvas& canvas, const Frame& fr) {
    // The brush sweeps 10 px back and forth at 4 radians a second, with its handle, the hand and
    // the sleeve rising up and to the right of it.
    const float bx = fr.P.x + 10.0f * wave(4.0, fr.t);
    const float py = fr.P.y;
    const uint32_t wood = rgb(120, 70, 40);
    stroke(canvas, bx + 6.0f, py - 14.0f, bx + 30.0f, py - 46.0f, 3.0f, wood);
    fill_ellipse(canvas, bx + 32.0f, py - 50.0f, 9.0f, 7.0f, skin);
    stroke(canvas, bx + 36.0f, py - 54.0f, bx + 70.0f, py - 90.0f, 7.0f, sleeve);
    // The bristle block is filled on whole pixels, so the float position is turned into int32
    // here. Eight bristles 4 px apart then hang below it.
    const int32_t left = saturate_to_i32(bx);
    const int32_t top = saturate_to_i32(py);
    fill_rect(canvas, left - 16, left + 15, top - 16, top - 8, wood);
    for (int k = 0; k < 8; ++k) {
        const float x = bx - 14.0f + 4.0f * static_cast<float>(k);
        stroke(canvas, x, py - 7.0f, x, py - 2.0f, 0.75f, rgb(40, 40, 40));
    }
}

void draw_clippers(Canvas& canvas, const Frame& fr) {
    const float c = fr.H.x + 6.0f * fr.f;
    // The two blades cross and open or close by up to 4 px each way as s swings between −1 and 1,
    // three radians a second; the red dots are the handles.
    const float s = wave(3.0, fr.t);
    const uint32_t steel = rgb(150, 150, 160);
    stroke(canvas, c - 10.0f, fr.g - 20.0f, c + 4.0f, fr.g - 6.0f + 4.0f * s, 2.0f, steel);
    stroke(canvas, c + 10.0f, fr.g - 20.0f, c - 4.0f, fr.g - 6.0f - 4.0f * s, 2.0f, steel);
    fill_ellipse(canvas, c - 11.0f, fr.g - 22.0f, 4.0f, 4.0f, rgb(220, 60, 60));
    fill_ellipse(canvas, c + 11.0f, fr.g - 22.0f, 4.0f, 4.0f, rgb(220, 60, 60));
}

void draw_grooming_tool(Canvas& canvas, const Grooming& grooming, const Frame& fr,
                        const ShownFigure& figure) {
    switch (grooming.kind) {
        case GroomKind::brush:
            return draw_brush(canvas, fr);
        case GroomKind::nails:
            return draw_clippers(canvas, fr);
        case GroomKind::bath:
            // The tub is centred on figure.x, the position kept inside the picture, rather than on
            // the body anchor.
            return draw_bathtub(canvas, figure.x, fr.g, fr.t);
        default:
            return;
    }
}

// A ribbon for a place, or a trophy for winning a state or national show.
void draw_award(Canvas& canvas, const Away& away, uint8_t place, const Frame& fr) {
    // The award sits 30 px right of the head and 40 px above it, not mirrored with the facing.
    const float cx = fr.H.x + 30.0f;
    const float cy = fr.H.y + -40.0f;
    // A first place at a clamped level of 2 or more gets the trophy; every other placing gets a
    // ribbon.
    if (place == 1 && clamped_show_level(away.level) >= 2) {
        const uint32_t gold = rgb(230, 185, 50);
        fill_ellipse(canvas, cx, cy, 16.0f, 13.0f, gold);
        fill_ellipse(canvas, cx - 17.0f, cy - 2.0f, 6.0f, 8.0f, gold);
        fill_ellipse(canvas, cx + 17.0f, cy - 2.0f, 6.0f, 8.0f, gold);
        const int32_t x = saturate_to_i32(cx);
        const int32_t y = saturate_to_i32(cy);
        fill_rect(canvas, x - 4, x + 3, y + 10, y + 23, gold);
        fill_rect(canvas, x - 14, x + 13, y + 23, y + 30, rgb(120, 80, 40));
        return;
    }
    static constexpr std::array<uint32_t, 3> ribbons{rgb(40, 80, 220), rgb(220, 40, 40),
                                                     rgb(240, 210, 50)};
    // The caller passes only places 1 to 3, so place − 1 indexes the table: blue for first, red
    // for second and yellow for third.
    const uint32_t c = ribbons[static_cast<size_t>(place - 1)];
    stroke(canvas, cx - 6.0f, cy + 6.0f, cx - 12.0f, cy + 34.0f, 3.5f, c);
    stroke(canvas, cx + 6.0f, cy + 6.0f, cx + 12.0f, cy + 34.0f, 3.5f, c);
    fill_ellipse(canvas, cx, cy, 15.0f, 15.0f, c);
    fill_ellipse(canvas, cx, cy, 9.0f, 9.0f, white);
    fill_ellipse(canvas, cx, cy, 6.0f, 6.0f, c);
}

void draw_petting_hand(Canvas& canvas, ComfortKind kind, const Frame& fr) {
    // Scratching the ears puts the hand over the head; other kinds of comfort put it over the
    // body.
    const ScenePoint q = kind == ComfortKind::scratch_ears ? fr.H : fr.P;
    const float hx = q.x + 6.0f * wave(4.0, fr.t);
    stroke(canvas, hx, q.y - 70.0f, hx, q.y - 26.0f, 8.0f, sleeve);
    fill_ellipse(canvas, hx, q.y - 16.0f, 16.0f, 11.0f, skin);
    for (int k = 0; k < 4; ++k) {
        const auto kf = static_cast<float>(k);
        stroke(canvas, hx - 9.0f + 6.0f * kf, q.y - 12.0f, hx - 10.0f + 6.5f * kf, q.y, 2.5f, skin);
    }
    if (kind != ComfortKind::cuddle) return;
    for (int k = 0; k < 3; ++k) {  // a cuddle: hearts rising beside the pet
        // p runs from 0 up to 3 over two seconds and then jumps back, so each heart climbs 45 px
        // and starts again. The k term starts the three hearts a third of that cycle apart.
        const auto p = static_cast<float>(std::fmod(1.5 * fr.t + k, 3.0));
        const float kf = static_cast<float>(k);
        draw_heart(canvas, fr.P.x + 30.0f + 12.0f * kf, fr.P.y - 30.0f - 15.0f * p, 5.0f, 4.0f,
                   7.0f, 2.0f, 10.0f, 2.0f);
    }
}

// The hand holding a treat by the head, out further for a cue in training.
void draw_treat_hand(Canvas& canvas, const Pet& pet, bool cue, const Frame& fr) {
    // The reach grows with size and age: with F × G = 1, a treat is held 30 px ahead of the head
    // and 4 px below it, and a cue 45 px ahead and 25 px above.
    const float F = size_factor(pet.species, breed_traits(pet).size_class);
    const float G = growth_factor(pet.age_days);
    const float hx = cue ? fr.H.x + 45.0f * fr.f * F * G : fr.H.x + 30.0f * fr.f * F * G;
    const float hy = cue ? fr.H.y - 25.0f : fr.H.y + 4.0f;
    stroke(canvas, hx + 40.0f, hy - 30.0f, hx + 10.0f, hy - 4.0f, 7.0f, sleeve);
    fill_ellipse(canvas, hx + 6.0f, hy, 11.0f, 8.0f, skin);
    fill_ellipse(canvas, hx - 2.0f, hy - 2.0f, 6.0f, 3.5f, rgb(160, 100, 50));
}

void draw_hand(Canvas& canvas, const Pet& pet, const Frame& fr) {
    const ActivityState& a = pet.activity;
    if (const auto* petted = std::get_if<BeingPetted>(&a))
        return draw_petting_hand(canvas, petted->kind, fr);
    if (std::holds_alternative<EatingTreat>(a)) return draw_treat_hand(canvas, pet, false, fr);
    // A cue is shown only in the first phase of a practice that has not yet succeeded. Any other
    // activity shows no hand.
    if (const auto* practice = std::get_if<Practicing>(&a);
        practice && practice->phase == 1 && practice->success == 0)
        draw_treat_hand(canvas, pet, true, fr);
}

bool away_or_working(const Pet& pet) {
    return std::holds_alternative<Away>(pet.activity) ||
           std::holds_alternative<OnOddJob>(pet.activity);
}

}  // namespace

void draw_scene_details(Canvas& canvas, const Pet& shown, const Scene& scene, PlaceFlags place,
                        const ShownFigure& figure) {
    Frame fr;
    fr.f = figure.facing_right ? 1.0f : -1.0f;
    fr.g = figure.ground;
    fr.P = {figure.anchors.body_x, figure.anchors.body_y};
    fr.H = {figure.anchors.head_x, figure.anchors.head_y};
    fr.t = scene.anim_time;

    if (figure.bowl) draw_bowl(canvas, *figure.bowl);
    if (place.on_street) draw_leashes(canvas, fr, figure);
    const bool outdoors = shaded_as_outdoors(shown, place);
    // A pet away, working or being bathed shows no dirt and no event props.
    const bool at_leisure = !away_or_working(shown) && !being_bathed(shown);
    if (at_leisure) {
        // Dirt shows while the third grooming value is below 15.
        if (shown.grooming[2] < 15) draw_dirt(canvas, fr);
        if (shown.event.kind != EventKind::none) draw_event_props(canvas, shown, fr, outdoors);
    }
    if (const auto* grooming = std::get_if<Grooming>(&shown.activity))
        draw_grooming_tool(canvas, *grooming, fr, figure);
    // A ribbon or trophy appears only at a show, once the show day is done and the pet placed
    // first, second or third.
    if (const auto* away = std::get_if<Away>(&shown.activity);
        away && show_of(*away) && shown.show_day.done && shown.show_day.place >= 1 &&
        shown.show_day.place <= 3)
        draw_award(canvas, *away, shown.show_day.place, fr);
    draw_hand(canvas, shown, fr);
    // The flash comes after the hand so it brightens the whole finished indoor picture.
    if (at_leisure && !outdoors && shown.event.kind == EventKind::thunderstorm &&
        lightning_flashes(fr.t))
        light_up(canvas);
}

bool shaded_as_outdoors(const Pet& shown, PlaceFlags place) {
    // The back yard counts as outdoors only for a pet at home; away or working, only the place's
    // own flag decides.
    return place.outdoors || (!away_or_working(shown) && shown.room == Room::back_yard);
}

namespace {

// One table per channel, so the pass over the picture is lookups only.
struct NightTables {
    // Red and green share one table; blue has its own table so the outdoor night can tint it.
    std::array<uint32_t, 256> rg{};
    std::array<uint32_t, 256> blue{};
};

NightTables night_tables(bool outdoors) {
    NightTables t;
    // Each channel is scaled and truncated, so indoors a channel of 200 becomes 150. Outdoors the
    // channels drop to 0.45 and blue is raised by 25 for the cast.
    const float k = outdoors ? 0.45f : 0.75f;
    for (uint32_t c = 0; c < 256; ++c) {
        t.rg[c] = static_cast<uint32_t>(static_cast<float>(c) * k);
        t.blue[c] = outdoors ? std::min<uint32_t>(t.rg[c] + 25, 255) : t.rg[c];
    }
    return t;
}

// `from` and `to` may be the same buffer, because each pixel is read before it is written. The top
// byte of every result is 0.
void shade_pixels(const NightTables& t, const uint32_t* from, uint32_t* to, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = from[i];
        to[i] = t.rg[(pixel >> 16) & 0xFFu] << 16 | t.rg[(pixel >> 8) & 0xFFu] << 8 |
                t.blue[pixel & 0xFFu];
    }
}

}  // namespace

void shade_night(Canvas& canvas, bool outdoors) {
    shade_pixels(night_tables(outdoors), canvas.pixels.data(), canvas.pixels.data(),
                 canvas.pixels.size());
}

void shade_night_changes(const Canvas& drawn, const Canvas* last_drawn, Canvas& shaded,
                         bool outdoors) {
    // The three canvases are walked together in rows of canvas_width, so they must share one size.
    // A row equal to the same row of `last_drawn` is skipped, because `shaded` already holds it
    // shaded with the same tables. With no `last_drawn`, every row is shaded.
    const NightTables t = night_tables(outdoors);
    const auto width = static_cast<size_t>(canvas_width);
    for (size_t at = 0; at < drawn.pixels.size(); at += width) {
        const std::span<const uint32_t> row{drawn.pixels.data() + at, width};
        if (last_drawn && same_pixels(row, {last_drawn->pixels.data() + at, width})) continue;
        shade_pixels(t, row.data(), shaded.pixels.data() + at, width);
    }
}

}  // namespace tw
