/*
 * Draws a cat figure in one of four body shapes chosen from its pose, and works out how far each
 * shape can reach. cat_look turns the pet's coat text, breed and age into scale, facing and
 * colours. draw_cat packs those with position and time into a Cat and hands it to draw_standing,
 * draw_sitting, draw_lying or draw_belly_up, which paint shapes back to front and return anchor
 * points. cat_reach traces the same shapes about the origin through reach_stroke and
 * reach_ellipse, at the extremes of every animated part, so each reach_ function has to change
 * along with its draw_ counterpart.
 */
#include "picture/cat_figure.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "pet/tricks.h"
#include "picture/coat.h"
#include "picture/props.h"

namespace tw {

namespace {

constexpr uint32_t shut_eye_black = rgb(20, 20, 20);
constexpr uint32_t nose_pink = rgb(230, 130, 150);
constexpr uint32_t eye_green = rgb(90, 160, 60);
constexpr uint32_t pupil_black = rgb(10, 10, 10);
constexpr uint32_t whisker_white = rgb(240, 240, 240);

// The other quantities of one cat figure, beside its look.
struct Cat {
    CatLook look;
    float x, y;  // middle of the figure, ground line
    float s;     // half the body length
    float N;     // H x s
    // Taken from sin(2.5t), so it stays between -1 and 1; the reach functions trace the tail at
    // those two ends.
    float w;     // tail sway
    // Animation time in seconds, kept in double for the phases.
    double t;
};

float wave(double t, double rate) {
    return static_cast<float>(std::sin(rate * t));
}

FigureAnchors draw_standing(Canvas& canvas, const Pet& pet, const Cat& c, PetPose pose) {
    const CatLook& k = c.look;
    const float x = c.x;
    const float y = c.y;
    const float h = k.h;
    const float H = k.H;
    const float N = c.N;
    const bool playing = pose == PetPose::playing;
    float a = 0.0f;
    // Walking swings a between -0.35 and 0.35 about 1.3 times a second (8 rad/s), running twice as
    // often; every other pose keeps a at 0 and the legs still.
    if (pose == PetPose::walking) a = 0.35f * wave(c.t, 8.0);
    if (pose == PetPose::running) a = 0.35f * wave(c.t, 16.0);
    // Smaller y is higher, so B is the body centre above the ground line: with h = 1 and F = 14 it
    // sits 29 pixels up, and playing lowers it by 8h.
    float B = y - 22.0f * h - 0.5f * k.F;
    if (playing) B = B + 8.0f * h;

    const float tail_x = x - 0.95f * N;
    // The tail is two segments from the back of the body; as w sways from -1 to 1 the tip's x
    // moves from 2h in front of the tail root to 6h behind it, mirrored by H.
    stroke(canvas, tail_x, B - 2.0f, tail_x - 8.0f * h * H, B - 22.0f * h, 2.5f * h, k.P);
    stroke(canvas, tail_x - 8.0f * h * H, B - 22.0f * h, tail_x - (4.0f * c.w + 2.0f) * h * H,
           B - 36.0f * h, 2.5f * h, k.P);
    constexpr std::array<float, 4> leg_at = {-0.6f, -0.4f, 0.45f, 0.65f};
    // Back legs are a shade darker than the front pair unless the coat is pointed, when all legs
    // take the point colour.
    const uint32_t back_leg = k.pointed ? k.P : shade(k.C, 0.85f);
    const uint32_t front_leg = k.pointed ? k.P : k.C;
    for (size_t i = 0; i < leg_at.size(); ++i) {
        const float f = leg_at[i];
        // The legs of a pair swing against each other.
        const float swing = i % 2 == 0 ? a * 22.0f * h : -a * 22.0f * h;
        // The hip at x + fN stays put while the foot moves by the swing, both mirrored by H; with
        // a = 0.35 and h = 1 a foot travels 7.7 pixels each way.
        const float foot_x = x + H * (swing + f * c.s);
        stroke(canvas, x + f * N, B, foot_x, y, 3.0f * h, i < 2 ? back_leg : front_leg);
        fill_ellipse(canvas, foot_x + 2.0f * H, y - 2.0f, 4.0f * h, 2.5f * h, k.L);
    }
    // Painted after the tail and legs so the body covers their upper ends; the neck follows and
    // the head covers its end.
    fill_ellipse(canvas, x, B, c.s, k.F, k.C);
    draw_tabby_stripes(canvas, k, x, B, c.s);
    fill_ellipse(canvas, x + 3.0f * h * H, B + 0.45f * k.F, 0.6f * c.s, 0.35f * k.F, k.L);

    // Head centre per pose: raised in front for a plain stand, low near the ground to eat, drink
    // or sniff, and dropped toward body level in play.
    float hx = x + 0.95f * N;
    float hy = B - 16.0f * h;
    if (pose == PetPose::eating || pose == PetPose::drinking) {
        hx = x + 1.05f * N;
        hy = y - 8.0f * h;
    } else if (playing) {
        hx = x + N;
        hy = B - 4.0f * h;
    } else if (pose == PetPose::sniffing) {
        hx = x + 1.05f * N;
        hy = y - 12.0f * h;
    }
    stroke(canvas, x + 0.6f * N, B, hx, hy, 5.5f * h, k.C);
    draw_cat_head(canvas, k, hx, hy, false);
    if (playing) {
        // The toy lies 30h ahead of the head, 8 pixels above the ground line, and bobs 6 pixels
        // each way at 5 rad/s.
        if (const std::optional<ToyKind> toy = toy_in_play(pet)) {
            draw_toy(canvas, *toy, hx + 30.0f * h * H + 6.0f * wave(c.t, 5.0), y - 8.0f);
        }
    }
    // Anchors: the middle at the top of the fur (B - F), and a point 10h above the head centre.
    return {x, B - k.F, hx, hy - 10.0f * h};
}

FigureAnchors draw_sitting(Canvas& canvas, const Cat& c, bool giving_paw) {
    const CatLook& k = c.look;
    const float x = c.x;
    const float y = c.y;
    const float h = k.h;
    const float N = c.N;
    // W is the haunch level, 10h above ground, and S the shoulder, 22h + 0.4F up: 27.6 pixels for
    // h = 1 and F = 14.
    const float W = y - 10.0f * h;
    const float S = y - 22.0f * h - 0.4f * k.F;

    fill_ellipse(canvas, x - 0.15f * N, W - 6.0f * h, 0.55f * c.s, 14.0f * h, k.C);
    // A thick stroke from haunch to shoulder forms the upright chest between the two.
    stroke(canvas, x - 0.15f * N, W, x + 0.3f * N, S, 10.0f * h, k.C);
    draw_tabby_stripes(canvas, k, x, W - 2.0f * h, 0.6f * c.s);
    fill_ellipse(canvas, x + 0.32f * N, S + 6.0f * h, 8.0f * h, 11.0f * h, k.L);
    const uint32_t leg = k.pointed ? k.P : k.C;
    for (const float at : {0.22f, 0.38f}) {
        stroke(canvas, x + at * N, S, x + at * N, y, 3.0f * h, leg);
    }
    if (giving_paw) {
        // The raised paw reaches 18h forward and 14h up from the shoulder, on the facing side.
        stroke(canvas, x + 0.45f * N, S, x + 0.45f * N + 18.0f * h * k.H, S - 14.0f * h,
               3.0f * h, leg);
    }
    // The tail curls round the front of the feet.
    stroke(canvas, x - 0.6f * N, y - 3.0f, x + 0.5f * N, y - 2.0f + c.w, 2.5f * h, k.P);
    // The head sits 16h above the shoulder and 0.4N forward, with eyes open.
    draw_cat_head(canvas, k, x + 0.4f * N, S - 16.0f * h, false);
    return {x, (W + S) / 2.0f - 12.0f * h, x + 0.4f * N, S - 26.0f * h};
}

FigureAnchors draw_lying(Canvas& canvas, const Cat& c, bool sleeping) {
    const CatLook& k = c.look;
    const float x = c.x;
    const float h = k.h;
    const float N = c.N;
    // M puts the body centre 0.9F above the ground line; the tail then runs along the lower half
    // of the body.
    const float M = c.y - 0.9f * k.F;

    fill_ellipse(canvas, x, M, 0.95f * c.s, 0.95f * k.F, k.C);
    draw_tabby_stripes(canvas, k, x, M, c.s);
    stroke(canvas, x - 0.8f * N, M + 0.5f * k.F, x + 0.6f * N, M + 0.75f * k.F, 3.0f * h, k.P);
    const float hx = x + 0.75f * N;
    const float hy = M - 4.0f * h;
    draw_cat_head(canvas, k, hx, hy, sleeping);
    if (sleeping) {
        // Climbs 30 pixels in 2.5 seconds, then starts again.
        const float climb = static_cast<float>(std::fmod(1.2 * c.t, 3.0));
        // The mark starts 26h above the head and 10 pixels ahead of it; the climb adds up to 30
        // more.
        draw_sleep_mark(canvas, hx + 10.0f * k.H, hy - 26.0f * h - 10.0f * climb, 9.0f);
    }
    return {x, M - k.F, hx, hy - 10.0f * h};
}

FigureAnchors draw_belly_up(Canvas& canvas, const Cat& c, bool wiggling) {
    const CatLook& k = c.look;
    const float x = c.x;
    const float h = k.h;
    const float N = c.N;
    const float U = c.y - k.F;
    // Only a cat on its back wiggles; playing dead passes false and keeps the legs still.
    const float wiggle = wiggling ? 5.0f * wave(c.t, 10.0) : 0.0f;

    fill_ellipse(canvas, x, U, c.s, k.F, k.C);
    fill_ellipse(canvas, x, U - 0.4f * k.F, 0.7f * c.s, 0.55f * k.F, k.L);
    // The legs stand where they are whatever way the cat faces.
    constexpr std::array<float, 4> leg_at = {-0.55f, -0.25f, 0.3f, 0.55f};
    for (size_t i = 0; i < leg_at.size(); ++i) {
        const float lx = x + leg_at[i] * c.s;
        // Legs point straight up from the body; only the first two in leg_at (i < 2) wiggle, by up
        // to 5 pixels at the tip.
        stroke(canvas, lx, U - 0.5f * k.F, lx + (i < 2 ? wiggle : 0.0f), U - k.F - 13.2f * h,
               2.5f * h, k.pointed ? k.P : k.C);
    }
    stroke(canvas, x - N, U, x - 1.7f * N, U + 2.0f, 2.5f * h, k.P);
    // The head lies at the front end, just below the body centre, with eyes open.
    draw_cat_head(canvas, k, x + N, U + 2.0f, false);
    return {x, U - k.F, x + N, U - 8.0f * h};
}

// The reach of each pose follows its drawing above shape by shape, at the
// ends of every swing: the tail's sway at -1 and 1, the legs at both ends of
// their stride, the sleep mark at both ends of its climb.

void reach_head(ReachBox& r, const CatLook& k, float hx, float hy) {
    // Traces the ears, the head ellipse and the whiskers; muzzle, nose and eyes stay within the
    // head's 13h by 11h extent (the muzzle reaches 11h across and 8h down), so they add nothing.
    const float h = k.h;
    const float H = k.H;
    reach_stroke(r, hx - 7.0f * h, hy - 6.0f * h, hx - 8.4f * h, hy - 19.0f * h, 3.0f * h);
    reach_stroke(r, hx + 6.0f * h, hy - 6.0f * h, hx + 7.2f * h, hy - 19.0f * h, 3.0f * h);
    reach_ellipse(r, hx, hy, 13.0f * h, 11.0f * h);
    reach_stroke(r, hx + 9.0f * h * H, hy + 3.0f * h, hx + 22.0f * h * H, hy + 0.5f * h, 0.5f);
    reach_stroke(r, hx + 9.0f * h * H, hy + 3.0f * h, hx + 22.0f * h * H, hy + 8.0f * h, 0.5f);
}

void reach_stripes(ReachBox& r, const CatLook& k, float cx, float cy, float width) {
    // Only the first and last of the four stripes are traced: their offsets, -0.6 and 0.6 of the
    // width, bound the two in between.
    if (!k.tabby) return;
    for (const float i : {0.0f, 3.0f}) {
        const float sx = cx - 0.6f * width + 0.4f * width * i;
        reach_stroke(r, sx, cy - 0.9f * k.F, sx + 3.0f * k.H, cy - 0.2f * k.F, 1.5f * k.h);
    }
}

void reach_standing(ReachBox& r, const Pet& pet, const Cat& c, PetPose pose) {
    const CatLook& k = c.look;
    const float h = k.h;
    const float H = k.H;
    const float N = c.N;
    const bool playing = pose == PetPose::playing;
    // Fixed at the swing's peak, 0.35, so that both ends of every stride are covered.
    const float a = pose == PetPose::walking || pose == PetPose::running ? 0.35f : 0.0f;
    // Offsets from the figure's middle and ground line, so the ground is 0 here.
    float B = -22.0f * h - 0.5f * k.F;
    if (playing) B = B + 8.0f * h;
    const float tail_x = -0.95f * N;
    reach_stroke(r, tail_x, B - 2.0f, tail_x - 8.0f * h * H, B - 22.0f * h, 2.5f * h);
    for (const float w : {-1.0f, 1.0f})
        reach_stroke(r, tail_x - 8.0f * h * H, B - 22.0f * h, tail_x - (4.0f * w + 2.0f) * h * H,
                     B - 36.0f * h, 2.5f * h);
    for (const float f : {-0.6f, -0.4f, 0.45f, 0.65f}) {
        for (const float swing : {-a * 22.0f * h, a * 22.0f * h}) {
            const float foot_x = H * (swing + f * c.s);
            reach_stroke(r, f * N, B, foot_x, 0.0f, 3.0f * h);
            reach_ellipse(r, foot_x + 2.0f * H, -2.0f, 4.0f * h, 2.5f * h);
        }
    }
    // The light belly ellipse is left out: s is about 34h, so its 3h + 0.6s reach stays inside the
    // body's s.
    reach_ellipse(r, 0.0f, B, c.s, k.F);
    reach_stripes(r, k, 0.0f, B, c.s);
    float hx = 0.95f * N;
    float hy = B - 16.0f * h;
    if (pose == PetPose::eating || pose == PetPose::drinking) {
        hx = 1.05f * N;
        hy = -8.0f * h;
    } else if (playing) {
        hx = N;
        hy = B - 4.0f * h;
    } else if (pose == PetPose::sniffing) {
        hx = 1.05f * N;
        hy = -12.0f * h;
    }
    reach_stroke(r, 0.6f * N, B, hx, hy, 5.5f * h);
    reach_head(r, k, hx, hy);
    // The bob of 6 × wave is traced at its ends, -6 and 6.
    if (playing && toy_in_play(pet)) {
        for (const float wiggle : {-6.0f, 6.0f})
            reach_toy(r, hx + 30.0f * h * H + wiggle, -8.0f);
    }
}

void reach_sitting(ReachBox& r, const Cat& c, bool giving_paw) {
    const CatLook& k = c.look;
    const float h = k.h;
    const float N = c.N;
    const float W = -10.0f * h;
    const float S = -22.0f * h - 0.4f * k.F;
    reach_ellipse(r, -0.15f * N, W - 6.0f * h, 0.55f * c.s, 14.0f * h);
    reach_stroke(r, -0.15f * N, W, 0.3f * N, S, 10.0f * h);
    reach_stripes(r, k, 0.0f, W - 2.0f * h, 0.6f * c.s);
    reach_ellipse(r, 0.32f * N, S + 6.0f * h, 8.0f * h, 11.0f * h);
    for (const float at : {0.22f, 0.38f})
        reach_stroke(r, at * N, S, at * N, 0.0f, 3.0f * h);
    if (giving_paw)
        reach_stroke(r, 0.45f * N, S, 0.45f * N + 18.0f * h * k.H, S - 14.0f * h, 3.0f * h);
    // The tail tip at both ends of its w sway.
    for (const float w : {-1.0f, 1.0f})
        reach_stroke(r, -0.6f * N, -3.0f, 0.5f * N, -2.0f + w, 2.5f * h);
    reach_head(r, k, 0.4f * N, S - 16.0f * h);
}

void reach_lying(ReachBox& r, const Cat& c, bool sleeping) {
    const CatLook& k = c.look;
    const float h = k.h;
    const float N = c.N;
    const float M = -0.9f * k.F;
    reach_ellipse(r, 0.0f, M, 0.95f * c.s, 0.95f * k.F);
    reach_stripes(r, k, 0.0f, M, c.s);
    reach_stroke(r, -0.8f * N, M + 0.5f * k.F, 0.6f * N, M + 0.75f * k.F, 3.0f * h);
    const float hx = 0.75f * N;
    const float hy = M - 4.0f * h;
    reach_head(r, k, hx, hy);
    if (sleeping) reach_sleep_mark(r, hx + 10.0f * k.H, hy - 26.0f * h, 9.0f);
}

void reach_belly_up(ReachBox& r, const Cat& c, bool wiggling) {
    const CatLook& k = c.look;
    const float h = k.h;
    const float N = c.N;
    const float U = -k.F;
    // The wiggle's peak, traced in both directions below.
    const float wiggle = wiggling ? 5.0f : 0.0f;
    reach_ellipse(r, 0.0f, U, c.s, k.F);
    constexpr std::array<float, 4> leg_at = {-0.55f, -0.25f, 0.3f, 0.55f};
    for (size_t i = 0; i < leg_at.size(); ++i) {
        const float lx = leg_at[i] * c.s;
        for (const float w : {-wiggle, wiggle})
            reach_stroke(r, lx, U - 0.5f * k.F, lx + (i < 2 ? w : 0.0f), U - k.F - 13.2f * h,
                         2.5f * h);
    }
    reach_stroke(r, -N, U, -1.7f * N, U + 2.0f, 2.5f * h);
    reach_head(r, k, N, U + 2.0f);
}

}  // namespace

FigureReach cat_reach(const Pet& pet, PetPose pose, bool facing_right) {
    // x, y, w and t stay zero: reach is measured about the origin, and each animated part is swept
    // by the reach functions themselves.
    Cat c{};
    c.look = cat_look(pet, facing_right);
    c.s = pet_draw_size(pet);
    c.N = c.look.H * c.s;
    ReachBox r;
    // Poses group as in draw_cat; a pose moved in one switch has to move in the other, or the
    // reach stops matching the drawing.
    switch (pose) {
        case PetPose::sitting:
        case PetPose::potty:
        case PetPose::giving_paw:
            reach_sitting(r, c, pose == PetPose::giving_paw);
            break;
        case PetPose::lying_down:
        case PetPose::sleeping:
            reach_lying(r, c, pose == PetPose::sleeping);
            break;
        case PetPose::on_back:
        case PetPose::playing_dead:
            reach_belly_up(r, c, pose == PetPose::on_back);
            break;
        default:
            reach_standing(r, pet, c, pose);
            break;
    }
    return reach_of(r);
}

CatLook cat_look(const Pet& pet, bool facing_right) {
    const CoatColors coat = coat_colors(pet.color);
    const std::string_view text = pet.color;
    CatLook look;
    look.h = figure_scale(pet);
    look.H = facing_right ? 1.0f : -1.0f;
    // Fur radius: 17h for a long coat, 14h otherwise; it sets body height in every pose.
    look.F = (breed_traits(pet).long_coat != 0 ? 17.0f : 14.0f) * look.h;
    // Plain substring tests on the coat text, so "Siamese-style points" counts as pointed and
    // "brown tabby" as a tabby.
    look.pointed = text.find("points") != std::string_view::npos;
    look.tabby = text.find("tabby") != std::string_view::npos;
    look.C = coat.main;
    const uint32_t second_or_light = coat.two_tone ? coat.second : shade(coat.main, 1.15f);
    // On a pointed coat the light parts take the main colour and the points the second colour, or
    // the main at half brightness; on any other coat points are the main at 0.7.
    look.L = look.pointed ? coat.main : second_or_light;
    const uint32_t points = coat.two_tone ? coat.second : shade(coat.main, 0.5f);
    look.P = look.pointed ? points : shade(coat.main, 0.7f);
    return look;
}

void draw_cat_head(Canvas& canvas, const CatLook& look, float hx, float hy, bool eyes_shut) {
    const float h = look.h;
    const float H = look.H;
    // One ear on each side of the head, whichever way the cat faces.
    stroke(canvas, hx - 7.0f * h, hy - 6.0f * h, hx - 8.4f * h, hy - 19.0f * h, 3.0f * h, look.P);
    stroke(canvas, hx + 6.0f * h, hy - 6.0f * h, hx + 7.2f * h, hy - 19.0f * h, 3.0f * h, look.P);
    fill_ellipse(canvas, hx, hy, 13.0f * h, 11.0f * h, look.C);
    // Muzzle, in the point colour on a pointed coat and the coat colour otherwise.
    fill_ellipse(canvas, hx + 4.0f * h * H, hy + 3.0f * h, 7.0f * h, 5.0f * h,
                 look.pointed ? look.P : look.C);
    fill_ellipse(canvas, hx + 9.0f * h * H, hy + 2.0f * h, 2.2f * h, 1.8f * h, nose_pink);
    if (eyes_shut) {
        stroke(canvas, hx + 2.0f * h * H, hy - 3.0f * h, hx + 6.5f * h * H, hy - 3.0f * h, 1.0f,
               shut_eye_black);
    } else {
        fill_ellipse(canvas, hx + 4.0f * h * H, hy - 3.0f * h, 2.4f * h, 2.8f * h, eye_green);
        fill_ellipse(canvas, hx + 4.3f * h * H, hy - 3.0f * h, 0.9f * h, 2.2f * h, pupil_black);
    }
    const float wx = hx + 9.0f * h * H;
    const float wy = hy + 3.0f * h;
    // Two whiskers fan out from beside the nose, one slightly up and one down.
    stroke(canvas, wx, wy, hx + 22.0f * h * H, hy + 0.5f * h, 0.5f, whisker_white);
    stroke(canvas, wx, wy, hx + 22.0f * h * H, hy + 8.0f * h, 0.5f, whisker_white);
}

void draw_tabby_stripes(Canvas& canvas, const CatLook& look, float cx, float cy, float width) {
    if (!look.tabby) return;
    const uint32_t stripe = shade(look.C, 0.65f);
    for (int32_t i = 0; i < 4; ++i) {
        // Stripes start 0.6 of the width left of the centre and step 0.4 of it: with width 34 they
        // sit near -20.4, -6.8, 6.8 and 20.4, each slanting 3 pixels toward the facing side.
        const float sx = cx - 0.6f * width + 0.4f * width * static_cast<float>(i);
        stroke(canvas, sx, cy - 0.9f * look.F, sx + 3.0f * look.H, cy - 0.2f * look.F,
               1.5f * look.h, stripe);
    }
}

FigureAnchors draw_cat(Canvas& canvas, const Pet& pet, double t, bool facing_right, float x,
                       float y) {
    Cat c{};
    c.look = cat_look(pet, facing_right);
    c.x = x;
    c.y = y;
    c.s = pet_draw_size(pet);
    c.N = c.look.H * c.s;
    // In double, so the tail keeps swaying in a game left running for days.
    c.w = wave(t, 2.5);
    c.t = t;
    // The pose is read from the pet here, while cat_reach takes it as an argument.
    const PetPose pose = pose_for_picture(pet);
    switch (pose) {
        case PetPose::sitting:
        case PetPose::potty:
            return draw_sitting(canvas, c, false);
        case PetPose::giving_paw:
            return draw_sitting(canvas, c, true);
        case PetPose::lying_down:
            return draw_lying(canvas, c, false);
        case PetPose::sleeping:
            return draw_lying(canvas, c, true);
        case PetPose::on_back:
            return draw_belly_up(canvas, c, true);
        case PetPose::playing_dead:
            return draw_belly_up(canvas, c, false);
        default:
            return draw_standing(canvas, pet, c, pose);
    }
}

}  // namespace tw
