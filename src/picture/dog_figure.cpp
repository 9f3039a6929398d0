/*
 * Draws a dog figure in a standing, sitting, lying or belly-up shape chosen from its pose, and
 * computes the farthest each shape can reach. dog_of gathers scale, facing, leg length, tail
 * swing, colours and ear type from the pet once into a Dog that every draw_ and reach_ function
 * reads. draw_dog picks the shape through pose_for_picture and paints it back to front, returning
 * anchor points. dog_reach builds a Dog at the origin and traces the same shapes at the ends of
 * every swing, so each reach_ function has to change along with its draw_ counterpart.
 * dog_tail_wags decides from needs and health whether the tail wags.
 */
#include "picture/dog_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "pet/tricks.h"
#include "picture/coat.h"
#include "picture/figure.h"
#include "picture/props.h"

namespace tw {

namespace {

constexpr uint32_t feature_black = rgb(20, 20, 20);
constexpr uint32_t tongue_pink = rgb(235, 110, 130);

// Breeds drawn with upright ears; every other breed name gets hanging ears.
constexpr std::array<std::string_view, 4> pricked_ear_breeds = {
    "Chihuahua", "German Shepherd", "Siberian Husky", "Yorkshire Terrier"};

// Everything one dog figure is drawn with, worked out once per call.
struct Dog {
    float x, y;  // middle of the figure, ground line
    float h;     // figure scale
    float s;     // half the body length
    float H;     // 1 facing right, -1 facing left
    float N;     // H x s
    float G;     // leg length
    // A wagging dog's J runs over all of -1..1 at 14 rad/s; otherwise it drifts between -0.8 and
    // -0.4, the tail held low.
    float J;     // tail swing
    float Y0;    // where the legs meet the body
    // Coat, light (belly, muzzle, paws) and dark (tail, back legs, ears) colours.
    uint32_t C, L, D;
    bool pricked;
    double t;
};

Dog dog_of(const Pet& pet, double t, bool facing_right, float x, float y) {
    const BreedTraits traits = breed_traits(pet);
    const CoatColors coat = coat_colors(pet.color);
    Dog d{};
    d.x = x;
    d.y = y;
    d.h = figure_scale(pet);
    d.s = pet_draw_size(pet);
    d.H = facing_right ? 1.0f : -1.0f;
    d.N = d.H * d.s;
    // Leg length before scaling: 14 for a Dachshund, 30 for any other breed.
    d.G = traits.name == "Dachshund" ? 14.0f : 30.0f;
    // The phases are taken in double so that the tail keeps moving in a game
    // left running for days.
    d.J = dog_tail_wags(pet) ? static_cast<float>(std::sin(14.0 * t))
                             : 0.2f * static_cast<float>(std::sin(3.0 * t)) - 0.6f;
    // With h = 1 the legs meet the body 30 pixels above the ground, 14 for a Dachshund.
    d.Y0 = y - d.G * d.h;
    d.C = coat.main;
    // The light shade is the second colour on a two-tone coat, else the main brightened by 1.15;
    // dark is the main at 0.75.
    d.L = coat.two_tone ? coat.second : shade(coat.main, 1.15f);
    d.D = shade(coat.main, 0.75f);
    // An exact, case-sensitive match on the breed name.
    d.pricked = std::find(pricked_ear_breeds.begin(), pricked_ear_breeds.end(), traits.name) !=
                pricked_ear_breeds.end();
    d.t = t;
    return d;
}

float wave(double t, double rate) {
    return static_cast<float>(std::sin(rate * t));
}

void paw(Canvas& canvas, const Dog& d, float foot_x) {
    fill_ellipse(canvas, foot_x + 3.0f * d.H, d.y - 2.0f, 5.0f * d.h, 3.0f * d.h, d.L);
}

void head(Canvas& canvas, const Dog& d, float hx, float hy, bool eyes_shut) {
    draw_dog_head(canvas, hx, hy, d.h, d.H, d.C, d.L, d.D, d.pricked, eyes_shut);
}

// The toy a dog holds in its play bow: the tennis ball for tricks and for a
// show where it fetches, else the toy it plays with.
std::optional<ToyKind> dog_toy(const Pet& pet) {
    // Practice and tricks bring the tennis ball; while Away the ball shows only if fetch is among
    // the best tricks.
    if (std::holds_alternative<Practicing>(pet.activity) ||
        std::holds_alternative<DoingTrick>(pet.activity)) {
        return ToyKind::tennis_ball;
    }
    if (std::holds_alternative<Away>(pet.activity)) {
        const std::vector<Trick> best = best_tricks(pet);
        if (std::find(best.begin(), best.end(), Trick::fetch) != best.end())
            return ToyKind::tennis_ball;
        return std::nullopt;
    }
    return toy_in_play(pet);
}

FigureAnchors draw_standing(Canvas& canvas, const Pet& pet, const Dog& d, PetPose pose) {
    const float x = d.x;
    const float y = d.y;
    const float h = d.h;
    const float N = d.N;
    const bool playing = pose == PetPose::playing;
    float a = 0.0f;
    if (pose == PetPose::walking) a = 0.35f * wave(d.t, 9.0);
    if (pose == PetPose::running) a = 0.35f * wave(d.t, 16.0);
    // The play bow: front legs start b lower and the body drops b/2, so the front end sits lower
    // than the back.
    const float b = playing ? 10.0f * h : 0.0f;
    // B is 12h above the leg joint: 42 pixels above the ground for h = 1 and G = 30.
    const float B = d.Y0 - 12.0f * h;

    // c raises the tail higher in play; the tip rises and falls 7h with J and reaches farther back
    // as |J| grows, from 1.2N to 1.4N behind the middle.
    const float c = playing ? 20.0f * h : 8.0f * h;
    stroke(canvas, x - 0.9f * N, B - 2.0f, x - (1.2f + 0.2f * std::fabs(d.J)) * N,
           B - c + 7.0f * h * d.J, 3.5f * h, d.D);
    constexpr std::array<float, 4> leg_at = {-0.6f, -0.4f, 0.45f, 0.65f};
    for (size_t k = 0; k < leg_at.size(); ++k) {
        const float f = leg_at[k];
        // The legs of a pair swing against each other.
        const float swing = k % 2 == 0 ? a * d.G * h : -a * d.G * h;
        const float foot_x = x + d.H * (swing + f * d.s);
        // Front legs (f > 0) start b lower; the back pair takes the dark colour, the front the
        // coat colour.
        stroke(canvas, x + f * N, B + (f > 0.0f ? b : 0.0f), foot_x, y, 4.0f * h,
               k < 2 ? d.D : d.C);
        paw(canvas, d, foot_x);
    }
    // The body covers the tail root and the leg tops painted before it.
    fill_ellipse(canvas, x, B + b / 2.0f, d.s, 20.0f * h, d.C);
    fill_ellipse(canvas, x + 4.0f * h * d.H, B + b / 2.0f + 9.0f * h, 0.7f * d.s, 8.0f * h, d.L);

    // Head centre per pose: raised in front standing, low to eat, drink or sniff, at body level in
    // play, and 4h higher while waiting by the door.
    float hx = x + 0.95f * N;
    float hy = B - 20.0f * h;
    if (pose == PetPose::eating || pose == PetPose::drinking) {
        hx = x + 1.05f * N;
        hy = y - 9.0f * h;
    } else if (playing) {
        hx = x + N;
        hy = B + 10.0f * h;
    } else if (pose == PetPose::sniffing) {
        hx = x + 1.05f * N;
        hy = y - 14.0f * h;
    } else if (pose == PetPose::waiting_by_door) {
        hy = B - 24.0f * h;
    }
    stroke(canvas, x + 0.6f * N, B, hx, hy, 7.0f * h, d.C);
    head(canvas, d, hx, hy, false);
    if (playing) {
        if (const std::optional<ToyKind> toy = dog_toy(pet)) {
            draw_toy(canvas, *toy, hx + 30.0f * h * d.H + 6.0f * wave(d.t, 5.0), y - 8.0f);
        }
    }
    // Anchors: the middle at the top of the body, and 12h above the head centre.
    return {x, B - 20.0f * h + b / 2.0f, hx, hy - 12.0f * h};
}

struct SitShape {
    // z shifts chest and front legs forward by that share of N (the head by twice it); r0 is the
    // haunch height, r2 how far the chest rises above Y0 in units of 20h, lift the head above the
    // chest.
    float z, r0, r2, lift;
};

FigureAnchors draw_sitting(Canvas& canvas, const Dog& d, PetPose pose) {
    const float x = d.x;
    const float y = d.y;
    const float h = d.h;
    const float N = d.N;
    const bool crouching = pose == PetPose::potty;
    // With h = 1 and G = 30 a sit puts the haunch 14 up, the chest 42 up and the head centre 64
    // up; the potty crouch gives 10, 34 and 48.
    const SitShape k = crouching ? SitShape{0.15f, 10.0f, 0.2f, 14.0f}
                                 : SitShape{0.0f, 14.0f, 0.6f, 22.0f};
    // A fixed 8h raise of the tail in the crouch, else 5J pixels of wag.
    const float T = crouching ? -8.0f * h : 5.0f * d.J;
    const float W = y - k.r0 * h;
    const float S = d.Y0 - 20.0f * h * k.r2;

    stroke(canvas, x - 0.5f * N, W, x - 1.1f * N, W - 6.0f * h + T, 3.5f * h, d.D);
    fill_ellipse(canvas, x - 0.25f * N, W - 4.0f * h, 0.55f * d.s, 16.0f * h, d.C);
    stroke(canvas, x - 0.25f * N, W, x + (0.35f + k.z) * N, S, 13.0f * h, d.C);
    fill_ellipse(canvas, x + (0.35f + k.z) * N, S + 6.0f * h, 11.0f * h, 14.0f * h, d.L);
    for (const float at : {0.25f, 0.45f}) {
        const float leg_x = x + (at + k.z) * N;
        stroke(canvas, leg_x, S, leg_x, y, 4.0f * h, d.C);
        paw(canvas, d, leg_x);
    }
    if (pose == PetPose::giving_paw) {
        stroke(canvas, x + 0.5f * N, S + 2.0f, x + 0.5f * N + 22.0f * h * d.H, S - 6.0f * h,
               4.0f * h, d.C);
        fill_ellipse(canvas, x + 0.5f * N + 24.0f * h * d.H, S - 7.0f * h, 5.0f * h, 4.0f * h,
                     d.L);
    }
    const float hx = x + (0.55f + 2.0f * k.z) * N;
    const float hy = S - k.lift * h;
    head(canvas, d, hx, hy, false);
    // Anchors: just forward of the middle, between haunch and chest, and 12h above the head.
    return {x + 0.05f * N, (W + S) / 2.0f - 14.0f * h, hx, hy - 12.0f * h};
}

FigureAnchors draw_lying(Canvas& canvas, const Dog& d, bool sleeping) {
    const float x = d.x;
    const float y = d.y;
    const float h = d.h;
    const float N = d.N;
    // A sleeping dog's tail lies still.
    const float T = sleeping ? 0.0f : 4.0f * d.J;
    const float M = y - 18.0f * h;

    stroke(canvas, x - 0.9f * N, M, x - 1.6f * N, M - 4.0f * h + T, 3.5f * h, d.D);
    fill_ellipse(canvas, x, M, d.s, 18.0f * h, d.C);
    fill_ellipse(canvas, x + 6.0f * h * d.H, M + 6.0f * h, 0.7f * d.s, 8.0f * h, d.L);
    // Front legs stretch forward along the ground, 4h up.
    stroke(canvas, x + 0.5f * N, y - 4.0f * h, x + 1.3f * N, y - 4.0f * h, 4.0f * h, d.C);
    const float hx = x + 0.95f * N;
    const float hy = M - 6.0f * h;
    head(canvas, d, hx, hy, sleeping);
    if (sleeping) {
        // Climbs 30 pixels in 2.5 seconds, then starts again.
        const float climb = static_cast<float>(std::fmod(1.2 * d.t, 3.0));
        // The mark starts 30h above the head and 10 pixels ahead of it; the climb adds up to 30
        // more.
        draw_sleep_mark(canvas, hx + 10.0f * d.H, hy - 30.0f * h - 10.0f * climb, 10.0f);
    }
    return {x, y - 36.0f * h, hx, M - 18.0f * h};
}

FigureAnchors draw_belly_up(Canvas& canvas, const Dog& d, bool kicking) {
    const float x = d.x;
    const float y = d.y;
    const float h = d.h;
    const float N = d.N;
    const float H = d.H;
    const float U = y - 20.0f * h;
    // Kicking swings 6 pixels each way at 12 rad/s; only the leftmost leg in leg_at kicks.
    const float kick = kicking ? 6.0f * wave(d.t, 12.0) : 0.0f;

    fill_ellipse(canvas, x, U, d.s, 20.0f * h, d.C);
    fill_ellipse(canvas, x, U - 8.0f * h, 0.75f * d.s, 12.0f * h, d.L);
    // The legs stand where they are whatever way the dog faces.
    constexpr std::array<float, 4> leg_at = {-0.6f, -0.3f, 0.3f, 0.6f};
    for (size_t k = 0; k < leg_at.size(); ++k) {
        const float lx = x + leg_at[k] * d.s;
        // Each leg runs 10h + 0.7Gh, 31 pixels for h = 1 and G = 30, from inside the body up past
        // its top.
        stroke(canvas, lx, U - 10.0f * h, lx + (k == 0 ? kick : 0.0f),
               U - 20.0f * h - 0.7f * d.G * h, 3.5f * h, d.C);
    }
    // The head lies upside down at the front end, muzzle up.
    const float hy = U + 2.0f;
    // Drawn mirrored by H: a dark ellipse under the head, the head, the light muzzle pointing up
    // and the black nose at its tip.
    fill_ellipse(canvas, x + N - 6.0f * h * H, hy + 9.0f * h, 12.0f * h, 5.0f * h, d.D);
    fill_ellipse(canvas, x + N, hy, 14.0f * h, 13.0f * h, d.C);
    fill_ellipse(canvas, x + N + 3.0f * h * H, hy - 12.0f * h, 7.0f * h, 10.0f * h, d.L);
    fill_ellipse(canvas, x + N + 3.0f * h * H, hy - 21.0f * h, 3.5f * h, 3.0f * h,
                 feature_black);
    // Eye open while kicking; playing dead shuts it to a line.
    if (kicking) {
        fill_ellipse(canvas, x + N - 5.0f * h * H, hy - 4.0f * h, 2.5f * h, 2.8f * h,
                     feature_black);
    } else {
        stroke(canvas, x + N - 8.0f * h * H, hy - 4.0f * h, x + N - 2.0f * h * H, hy - 4.0f * h,
               1.0f, feature_black);
    }
    fill_ellipse(canvas, x + N + 11.0f * h * H, hy - 9.0f * h, 3.0f * h, 6.0f * h, tongue_pink);
    return {x, U - 18.0f * h, x + N, hy - 10.0f * h};
}

// The reach of each pose follows its drawing above shape by shape, at the
// ends of every swing: the tail at J = -1 and 1, the legs at both ends of
// their stride, the sleep mark at both ends of its climb.

void reach_head(ReachBox& r, const Dog& d, float hx, float hy) {
    // Traces head, muzzle, nose and the ear of either type; the eye stays inside the head's 15h by
    // 13h extent.
    const float h = d.h;
    const float H = d.H;
    reach_ellipse(r, hx, hy, 15.0f * h, 13.0f * h);
    reach_ellipse(r, hx + 13.0f * h * H, hy + 4.0f * h, 10.0f * h, 7.0f * h);
    reach_ellipse(r, hx + 21.0f * h * H, hy + h, 3.5f * h, 3.0f * h);
    if (d.pricked) {
        reach_stroke(r, hx - 4.0f * h * H, hy - 8.0f * h, hx - 6.0f * h * H, hy - 22.0f * h,
                     3.5f * h);
    } else {
        reach_ellipse(r, hx - 7.0f * h * H, hy + 2.0f * h, 6.0f * h, 12.0f * h);
    }
}

void reach_standing(ReachBox& r, const Pet& pet, const Dog& d, PetPose pose) {
    const float h = d.h;
    const float N = d.N;
    const bool playing = pose == PetPose::playing;
    const float a =
        pose == PetPose::walking || pose == PetPose::running ? 0.35f : 0.0f;  // the widest swing
    const float b = playing ? 10.0f * h : 0.0f;
    const float B = -d.G * h - 12.0f * h;
    const float c = playing ? 20.0f * h : 8.0f * h;
    // Both ends of J: |J| gives the same tip x, while the sign moves its height.
    for (const float J : {-1.0f, 1.0f})
        reach_stroke(r, -0.9f * N, B - 2.0f, -(1.2f + 0.2f * std::fabs(J)) * N,
                     B - c + 7.0f * h * J, 3.5f * h);
    for (const float f : {-0.6f, -0.4f, 0.45f, 0.65f}) {
        for (const float swing : {-a * d.G * h, a * d.G * h}) {
            const float foot_x = d.H * (swing + f * d.s);
            reach_stroke(r, f * N, B + (f > 0.0f ? b : 0.0f), foot_x, 0.0f, 4.0f * h);
            reach_ellipse(r, foot_x + 3.0f * d.H, -2.0f, 5.0f * h, 3.0f * h);
        }
    }
    // The light belly ellipse is left out: s is about 46h or 62h, so its 4h + 0.7s reach stays
    // inside s, and its edge 17h below the centre stays inside 20h.
    reach_ellipse(r, 0.0f, B + b / 2.0f, d.s, 20.0f * h);
    float hx = 0.95f * N;
    float hy = B - 20.0f * h;
    if (pose == PetPose::eating || pose == PetPose::drinking) {
        hx = 1.05f * N;
        hy = -9.0f * h;
    } else if (playing) {
        hx = N;
        hy = B + 10.0f * h;
    } else if (pose == PetPose::sniffing) {
        hx = 1.05f * N;
        hy = -14.0f * h;
    } else if (pose == PetPose::waiting_by_door) {
        hy = B - 24.0f * h;
    }
    reach_stroke(r, 0.6f * N, B, hx, hy, 7.0f * h);
    reach_head(r, d, hx, hy);
    // The same toy choice as drawing, with its bob traced at -6 and 6.
    if (playing && dog_toy(pet)) {
        for (const float wiggle : {-6.0f, 6.0f})
            reach_toy(r, hx + 30.0f * h * d.H + wiggle, -8.0f);
    }
}

void reach_sitting(ReachBox& r, const Dog& d, PetPose pose) {
    const float h = d.h;
    const float N = d.N;
    const bool crouching = pose == PetPose::potty;
    const SitShape k = crouching ? SitShape{0.15f, 10.0f, 0.2f, 14.0f}
                                 : SitShape{0.0f, 14.0f, 0.6f, 22.0f};
    const float W = -k.r0 * h;
    const float S = -d.G * h - 20.0f * h * k.r2;
    // T at both ends: 5 pixels of wag each way, or the crouch's fixed -8h twice.
    for (const float T : {crouching ? -8.0f * h : -5.0f, crouching ? -8.0f * h : 5.0f})
        reach_stroke(r, -0.5f * N, W, -1.1f * N, W - 6.0f * h + T, 3.5f * h);
    reach_ellipse(r, -0.25f * N, W - 4.0f * h, 0.55f * d.s, 16.0f * h);
    reach_stroke(r, -0.25f * N, W, (0.35f + k.z) * N, S, 13.0f * h);
    reach_ellipse(r, (0.35f + k.z) * N, S + 6.0f * h, 11.0f * h, 14.0f * h);
    for (const float at : {0.25f, 0.45f}) {
        const float leg_x = (at + k.z) * N;
        reach_stroke(r, leg_x, S, leg_x, 0.0f, 4.0f * h);
        reach_ellipse(r, leg_x + 3.0f * d.H, -2.0f, 5.0f * h, 3.0f * h);
    }
    if (pose == PetPose::giving_paw) {
        reach_stroke(r, 0.5f * N, S + 2.0f, 0.5f * N + 22.0f * h * d.H, S - 6.0f * h, 4.0f * h);
        reach_ellipse(r, 0.5f * N + 24.0f * h * d.H, S - 7.0f * h, 5.0f * h, 4.0f * h);
    }
    reach_head(r, d, (0.55f + 2.0f * k.z) * N, S - k.lift * h);
}

void reach_lying(ReachBox& r, const Dog& d, bool sleeping) {
    const float h = d.h;
    const float N = d.N;
    const float M = -18.0f * h;
    // A sleeping dog's still tail is simply traced twice.
    for (const float T : {sleeping ? 0.0f : -4.0f, sleeping ? 0.0f : 4.0f})
        reach_stroke(r, -0.9f * N, M, -1.6f * N, M - 4.0f * h + T, 3.5f * h);
    reach_ellipse(r, 0.0f, M, d.s, 18.0f * h);
    reach_stroke(r, 0.5f * N, -4.0f * h, 1.3f * N, -4.0f * h, 4.0f * h);
    const float hx = 0.95f * N;
    const float hy = M - 6.0f * h;
    reach_head(r, d, hx, hy);
    if (sleeping) reach_sleep_mark(r, hx + 10.0f * d.H, hy - 30.0f * h, 10.0f);
}

void reach_belly_up(ReachBox& r, const Dog& d, bool kicking) {
    const float h = d.h;
    const float N = d.N;
    const float H = d.H;
    const float U = -20.0f * h;
    const float kick = kicking ? 6.0f : 0.0f;
    reach_ellipse(r, 0.0f, U, d.s, 20.0f * h);
    for (const float at : {-0.6f, -0.3f, 0.3f, 0.6f}) {
        const float lx = at * d.s;
        // at == -0.6f picks the same leg as k == 0 in draw_belly_up; both values come from the
        // same float literal.
        for (const float k : {-kick, kick})
            reach_stroke(r, lx, U - 10.0f * h, lx + (at == -0.6f ? k : 0.0f),
                         U - 20.0f * h - 0.7f * d.G * h, 3.5f * h);
    }
    const float hy = U + 2.0f;
    reach_ellipse(r, N - 6.0f * h * H, hy + 9.0f * h, 12.0f * h, 5.0f * h);
    reach_ellipse(r, N, hy, 14.0f * h, 13.0f * h);
    reach_ellipse(r, N + 3.0f * h * H, hy - 12.0f * h, 7.0f * h, 10.0f * h);
    reach_ellipse(r, N + 3.0f * h * H, hy - 21.0f * h, 3.5f * h, 3.0f * h);
    reach_ellipse(r, N + 11.0f * h * H, hy - 9.0f * h, 3.0f * h, 6.0f * h);
}

}  // namespace

FigureReach dog_reach(const Pet& pet, PetPose pose, bool facing_right) {
    // Built at t = 0 and the origin; the reach functions sweep the tail and gait themselves, so
    // the time has no effect.
    const Dog d = dog_of(pet, 0.0, facing_right, 0.0f, 0.0f);
    ReachBox r;
    // Pose groups match draw_dog; the two switches have to change together.
    switch (pose) {
        case PetPose::sitting:
        case PetPose::giving_paw:
        case PetPose::potty:
            reach_sitting(r, d, pose);
            break;
        case PetPose::lying_down:
        case PetPose::sleeping:
            reach_lying(r, d, pose == PetPose::sleeping);
            break;
        case PetPose::on_back:
        case PetPose::playing_dead:
            reach_belly_up(r, d, pose == PetPose::on_back);
            break;
        default:
            reach_standing(r, pet, d, pose);
            break;
    }
    return reach_of(r);
}

bool dog_tail_wags(const Pet& pet) {
    // The lowest need, capped at 100, and the mean taken over need_count needs.
    const double lowest = std::min(100.0, *std::min_element(pet.needs.begin(), pet.needs.end()));
    const double mean =
        std::accumulate(pet.needs.begin(), pet.needs.end(), 0.0) / static_cast<double>(need_count);
    // For example, needs averaging 60 with none below 15, not dying and not ill (old age aside)
    // give a wag; one need at 10, or a mean of 54, gives none.
    if (lowest < 15.0 || pet.dying.has_value()) return false;  // unhappy
    if (pet.sick != Illness::none && pet.sick != Illness::oldage) return false;  // a bit down
    return mean >= 55.0;  // happy or content
}

// Muzzle, nose and eye sit toward the facing side through H; a pricked ear rises 14h from behind
// the crown, while a hanging ear is a dark ellipse down the side of the head.
void draw_dog_head(Canvas& canvas, float hx, float hy, float h, float H, uint32_t C, uint32_t L,
                   uint32_t D, bool pricked, bool eyes_shut) {
    fill_ellipse(canvas, hx, hy, 15.0f * h, 13.0f * h, C);
    fill_ellipse(canvas, hx + 13.0f * h * H, hy + 4.0f * h, 10.0f * h, 7.0f * h, L);
    fill_ellipse(canvas, hx + 21.0f * h * H, hy + h, 3.5f * h, 3.0f * h, feature_black);
    if (eyes_shut) {
        stroke(canvas, hx + 3.0f * h * H, hy - 3.0f * h, hx + 8.0f * h * H, hy - 3.0f * h, 1.0f,
               feature_black);
    } else {
        fill_ellipse(canvas, hx + 5.0f * h * H, hy - 3.0f * h, 2.5f * h, 2.8f * h, feature_black);
    }
    if (pricked) {
        stroke(canvas, hx - 4.0f * h * H, hy - 8.0f * h, hx - 6.0f * h * H, hy - 22.0f * h,
               3.5f * h, D);
    } else {
        fill_ellipse(canvas, hx - 7.0f * h * H, hy + 2.0f * h, 6.0f * h, 12.0f * h, D);
    }
}

FigureAnchors draw_dog(Canvas& canvas, const Pet& pet, double t, bool facing_right, float x,
                       float y) {
    const Dog d = dog_of(pet, t, facing_right, x, y);
    // The pose is read from the pet here, while dog_reach takes it as an argument.
    const PetPose pose = pose_for_picture(pet);
    switch (pose) {
        case PetPose::sitting:
        case PetPose::giving_paw:
        case PetPose::potty:
            return draw_sitting(canvas, d, pose);
        case PetPose::lying_down:
            return draw_lying(canvas, d, false);
        case PetPose::sleeping:
            return draw_lying(canvas, d, true);
        case PetPose::on_back:
            return draw_belly_up(canvas, d, true);
        case PetPose::playing_dead:
            return draw_belly_up(canvas, d, false);
        default:
            return draw_standing(canvas, pet, d, pose);
    }
}

}  // namespace tw
