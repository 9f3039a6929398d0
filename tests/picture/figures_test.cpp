/*
 * Checks the dog and cat figures on a canvas in four ways. Probes compare single pixels with
 * points worked out from the figures' proportions, and whole-canvas hashes catch any change to the
 * drawing. A reach test bounds every painted pixel, and the anchors returned for body and head are
 * compared with the shapes. pet_of builds a grown pet busy in one pose, draw sends it to draw_dog
 * or draw_cat standing at (gx, gy), and the canvas_probe helpers read the result; the last tests
 * cover when a dog's tail wags and the cat's coat patterns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "picture/canvas_probe.h"
#include "picture/cat_figure.h"
#include "picture/coat.h"
#include "picture/dog_figure.h"

namespace tw {
namespace {

using test::canvas_hash;
using test::filled_canvas;
using test::pixel;

// The background colour; the reach test treats any pixel still holding it as unpainted and writes
// it back after each check.
constexpr uint32_t blank = rgb(1, 2, 3);
constexpr float gx = 320.0f;  // where every figure here stands
constexpr float gy = 250.0f;

// Every pet here is 2000 days old with all needs at 80. The pose byte is cast to PetPose
// unchecked, so a byte past the enum reaches the drawing code as is. Playing needs a toy and a
// Playing activity, and every other pose rides on a Busy activity.
Pet pet_of(Species species, uint64_t breed, const char* colour, uint8_t pose) {
    Pet pet;
    pet.species = species;
    pet.breed = breed;
    pet.color = colour;
    pet.age_days = 2000;
    pet.needs.fill(80);
    if (static_cast<PetPose>(pose) == PetPose::playing) {
        pet.supplies.toys = {Toy{ToyKind::tennis_ball, 100}};  // the tennis ball, in play
        pet.activity = Playing{1, 0, 10, 10};
    } else {
        pet.activity = Busy{10, static_cast<PetPose>(pose)};
    }
    return pet;
}

// Any species other than dog is drawn as a cat.
FigureAnchors draw(Canvas& c, const Pet& pet, double t, bool right) {
    return pet.species == Species::dog ? draw_dog(c, pet, t, right, gx, gy)
                                       : draw_cat(c, pet, t, right, gx, gy);
}

// The colour expected at one point, given in canvas coordinates.
struct Probe {
    float x, y;  // the point whose pixel is probed
    uint32_t colour;
};

void expect_probes(const Canvas& c, const std::vector<Probe>& probes, int pose) {
    for (const Probe& p : probes) {
        // Flooring picks the pixel that holds the point, so 363.7 probes column 363.
        const int32_t px = saturate_to_i32(std::floor(p.x));
        const int32_t py = saturate_to_i32(std::floor(p.y));
        EXPECT_EQ(pixel(c, px, py), p.colour) << "pose " << pose << " at " << p.x << "," << p.y;
    }
}

// A grown yellow Labrador Retriever: scale 1, half body 46, legs 30, so
// the legs meet the body at y 220 and its back line B is at 208.
TEST(DogFigure, PosesByProbesAgainstTheirShapes) {
    // C is the yellow coat, L its light shade and D its dark one. In the standing probes the body,
    // head and front leg expect C, the back leg and tail tip D, and a point just above the ground
    // by the back leg L.
    const uint32_t C = rgb(232, 200, 130);
    const uint32_t L = shade(C, 1.15f);
    const uint32_t D = shade(C, 0.75f);
    const uint32_t K = rgb(20, 20, 20);
    const uint32_t ball = rgb(200, 230, 60);
    const uint32_t tongue = rgb(235, 110, 130);
    const uint32_t zed = rgb(250, 250, 255);
    // Standing: body at (320, 208), head (363.7, 188), nose (384.7, 189),
    // tail tip (264.8, 200), back leg at 292.4, front leg at 340.7.
    const std::vector<Probe> standing = {{320, 200, C},   {363.7f, 188, C}, {384.7f, 189, K},
                                         {264.8f, 200, D}, {292.4f, 235, D}, {340.7f, 235, C},
                                         {295.4f, 248, L}};
    const struct {
        PetPose pose;
        std::vector<Probe> probes;
    } cases[] = {
        {PetPose::standing, standing},
        {PetPose::walking, standing},  // at t 0 the legs have not swung yet
        {PetPose::running, standing},
        {PetPose::sitting,
         {{336.5f, 214, L}, {345.3f, 186, C}, {269.4f, 230, D}, {331.5f, 240, C}, {310, 245, C}}},
        {PetPose::lying_down,
         {{300, 225, C}, {326, 238, L}, {363.7f, 226, C}, {378, 246, C}, {246.4f, 228, D}}},
        {PetPose::sleeping, {{369.2f, 223, K}, {378.7f, 196, zed}, {300, 225, C}}},
        {PetPose::eating, {{368.3f, 241, C}, {320, 200, C}}},
        {PetPose::drinking, {{368.3f, 241, C}}},
        {PetPose::playing,
         {{366, 218, C}, {396, 237, ball}, {264.8f, 188, D}, {320, 205, C}}},
        {PetPose::on_back,
         {{320, 222, L}, {292.4f, 195, C}, {369, 211, K}, {377, 223, tongue}, {361, 228, K}}},
        {PetPose::sniffing, {{368.3f, 236, C}}},
        {PetPose::waiting_by_door, {{363.7f, 184, C}, {363.7f, 172, C}}},
        {PetPose::potty, {{359.1f, 202, C}, {269.4f, 226, D}}},
        {PetPose::giving_paw, {{367, 201, L}, {345.3f, 186, C}}},
        {PetPose::playing_dead, {{320, 222, L}, {361, 228, K}, {377, 223, tongue}}},
    };
    // Each pose starts from a fresh blank canvas, facing right at t 0.
    for (const auto& k : cases) {
        Canvas c = filled_canvas(blank);
        draw(c, pet_of(Species::dog, 0, "yellow", static_cast<uint8_t>(k.pose)), 0.0, true);
        expect_probes(c, k.probes, static_cast<int>(k.pose));
    }
}

// A grown orange Domestic Shorthair: scale 0.792, half body 26.928, fur
// radius 11.088.
TEST(CatFigure, PosesByProbesAgainstTheirShapes) {
    // N is the cat base size 34 times h, and F, the fur radius, is 14h.
    const float h = 0.792f;
    const float N = 26.928f;
    const float F = 14.0f * h;
    const uint32_t C = rgb(225, 140, 60);
    const uint32_t L = shade(C, 1.15f);
    // P, the 0.7 shade, is expected at the standing tail tip and at low probes of the sitting,
    // lying and on-back poses; back, the 0.85 shade, is expected on the leg at gx - 0.6N.
    const uint32_t P = shade(C, 0.7f);
    const uint32_t back = shade(C, 0.85f);
    const uint32_t pupil = rgb(10, 10, 10);
    const uint32_t K = rgb(20, 20, 20);
    const uint32_t ball = rgb(200, 230, 60);
    const uint32_t zed = rgb(250, 250, 255);
    // B, S, M and U are the body lines of the standing, sitting, lying and on-back poses, each
    // measured up from the ground at gy. Worked out, B = 250 - 17.424 - 5.544 = 227.032, S =
    // 228.1408, M = 240.0208 and U = 238.912.
    const float B = gy - 22.0f * h - 0.5f * F;
    const float S = gy - 22.0f * h - 0.4f * F;
    const float M = gy - 0.9f * F;
    const float U = gy - F;
    const std::vector<Probe> standing = {
        {gx, B - 0.5f * F, C},
        {gx + 0.95f * N + 4.3f * h, B - 16.0f * h - 3.0f * h, pupil},
        {gx - 0.95f * N - 2.0f * h, B - 36.0f * h, P},  // tail tip
        {gx - 0.6f * N, 240, back},
        {gx + 0.45f * N, 241, C},
        {gx - 0.6f * N + 2.0f, gy - 2.0f, L},
    };
    const struct {
        PetPose pose;
        std::vector<Probe> probes;
    } cases[] = {
        {PetPose::standing, standing},
        {PetPose::walking, standing},
        {PetPose::running, standing},
        {PetPose::sitting,
         {{333, S + 6.0f * h, L}, {gx + 0.4f * N, S - 16.0f * h, C}, {318, 247, P},
          {gx + 0.22f * N, 240, C}}},
        {PetPose::lying_down, {{gx - 5.0f, M - 5.0f, C}, {310, 246, P}}},
        {PetPose::sleeping,
         {{gx + 0.75f * N + 4.25f * h, M - 7.0f * h, K},
          {gx + 0.75f * N + 14.0f, M - 4.0f * h - 26.0f * h, zed}}},
        {PetPose::eating, {{gx + 1.05f * N, gy - 8.0f * h, C}}},
        {PetPose::drinking, {{gx + 1.05f * N, gy - 8.0f * h, C}}},
        {PetPose::playing, {{gx + N, B + 8.0f * h - 4.0f * h, C}, {gx + N + 30.0f * h, 238, ball}}},
        {PetPose::on_back,
         {{gx, U - 0.4f * F, L}, {gx - 0.55f * 26.928f, U - F, C}, {gx - 1.35f * N, U + 1.0f, P},
          {gx + N + 4.3f * h, U + 2.0f - 3.0f * h, pupil}}},
        {PetPose::sniffing, {{gx + 1.05f * N, gy - 12.0f * h, C}}},
        {PetPose::waiting_by_door, standing},  // a cat draws looking up standing
        {PetPose::potty, {{333, S + 6.0f * h, L}, {318, 247, P}}},
        {PetPose::giving_paw, {{gx + 0.45f * N + 18.0f * h, S - 14.0f * h, C}}},
        {PetPose::playing_dead, {{gx, U - 0.4f * F, L}, {gx - 1.35f * N, U + 1.0f, P}}},
    };
    for (const auto& k : cases) {
        Canvas c = filled_canvas(blank);
        draw(c, pet_of(Species::cat, 0, "orange", static_cast<uint8_t>(k.pose)), 0.0, true);
        expect_probes(c, k.probes, static_cast<int>(k.pose));
    }
}

// One hash of the whole canvas per species and pose, mid-animation, so any
// change to the drawing shows. The figures were checked by eye on the review
// sheets when these were taken.
TEST(Figures, WholeCanvasHashes) {
    // Indexed by pose byte, for a black and tan dog of breed 2 and a brown tabby cat of breed 4,
    // facing left at t 0.37. Repeated values mean identical pictures. Dog and cat entries 6 and 7
    // match, and so do cat entries 0 and 11 and cat entries 3 and 12, as the cat probe cases for
    // those poses also show.
    const uint64_t dog_hashes[15] = {
        16089872592406867961u,
        645843462205963869u,
        13371902033551088813u,
        13968943057601317461u,
        14138459075295117711u,
        5909071789867669091u,
        14776769624619495631u,
        14776769624619495631u,
        6391867152130705285u,
        15800527740771304643u,
        3313400397209613259u,
        1381442732197360237u,
        7841313691396254417u,
        5869932404128544777u,
        16457389821200603039u,
    };
    const uint64_t cat_hashes[15] = {
        5467479837516018640u,
        10066886077002353730u,
        10486311487430690541u,
        10429750386389604870u,
        7689658080875421729u,
        16615122352556018099u,
        5582861958552094492u,
        5582861958552094492u,
        15252394295596954128u,
        11567998842958240954u,
        4822663533497610906u,
        5467479837516018640u,
        10429750386389604870u,
        3271432672382114011u,
        1699762526813940412u,
    };
    // A fresh blank canvas per draw keeps each hash independent of the draw before it.
    for (uint8_t pose = 0; pose < 15; ++pose) {
        Canvas dog = filled_canvas(blank);
        draw(dog, pet_of(Species::dog, 2, "black and tan", pose), 0.37, false);
        EXPECT_EQ(canvas_hash(dog), dog_hashes[pose]) << "dog pose " << int(pose);
        Canvas cat = filled_canvas(blank);
        draw(cat, pet_of(Species::cat, 4, "brown tabby", pose), 0.37, false);
        EXPECT_EQ(canvas_hash(cat), cat_hashes[pose]) << "cat pose " << int(pose);
    }
}

// Every pixel of a figure lies within its reach, in every pose, facing
// either way, at any moment of its animation.
TEST(Figures, StayWithinTheirReach) {
    const struct {
        Species species;
        uint64_t breed;
        const char* colour;
    } kinds[] = {{Species::dog, 0, "yellow"},
                 {Species::dog, 8, "red"},
                 {Species::cat, 1, "orange tabby"},
                 {Species::cat, 2, "Siamese-style points"}};
    // One canvas serves every draw: each painted pixel is reset to blank as it is checked, so the
    // canvas is blank again before the next draw and no pixel is judged twice.
    Canvas c = filled_canvas(blank);
    for (const auto& k : kinds) {
        // Ages 0 and 2000 cover the newborn and grown scales.
        for (const double age : {0.0, 2000.0}) {
            for (uint8_t pose = 0; pose < 15; ++pose) {
                Pet pet = pet_of(k.species, k.breed, k.colour, pose);
                pet.age_days = age;
                if (static_cast<PetPose>(pose) == PetPose::playing)
                    pet.supplies.toys = {Toy{ToyKind::rope_toy, 100}};  // the widest toy
                for (const bool right : {true, false}) {
                    // The reach is taken once per facing and must hold at all three moments. It
                    // gives distances left, right and up from (gx, gy), and nothing below gy is
                    // checked.
                    const FigureReach reach = figure_reach(pet, right);
                    for (const double t : {0.0, 0.37, 1.93}) {
                        draw(c, pet, t, right);
                        for (size_t i = 0; i < c.pixels.size(); ++i) {
                            if (c.pixels[i] == blank) continue;
                            c.pixels[i] = blank;  // ready for the next
                            const auto x = static_cast<float>(i % canvas_width);
                            const auto y = static_cast<float>(i / canvas_width);
                            // A pixel at x covers x to x + 1, so its right edge, not its left, is
                            // held to the right reach.
                            EXPECT_TRUE(x >= gx - reach.left && x + 1.0f <= gx + reach.right &&
                                        y >= gy - reach.up)
                                << "breed " << k.breed << " age " << age << " pose "
                                << int(pose) << (right ? " right" : " left") << " t " << t
                                << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(Figures, PoseOutsideTheTableIsDrawnStanding) {
    for (const Species species : {Species::dog, Species::cat}) {
        Canvas odd = filled_canvas(blank);
        Canvas standing = filled_canvas(blank);
        // Byte 200 lies past the 15 poses used here, and must draw pixel for pixel like pose 0.
        draw(odd, pet_of(species, 0, "cream", 200), 0.5, true);
        draw(standing, pet_of(species, 0, "cream", 0), 0.5, true);
        EXPECT_EQ(odd.pixels, standing.pixels);
    }
}

// FLOAT_EQ allows a few units in the last place, as the anchors are sums of float products.
void expect_anchors(const FigureAnchors& got, const FigureAnchors& want, const char* what) {
    EXPECT_FLOAT_EQ(got.body_x, want.body_x) << what;
    EXPECT_FLOAT_EQ(got.body_y, want.body_y) << what;
    EXPECT_FLOAT_EQ(got.head_x, want.head_x) << what;
    EXPECT_FLOAT_EQ(got.head_y, want.head_y) << what;
}

TEST(Figures, AnchorsFollowTheShapes) {
    // Grown Labrador: h 1, s 46, Y0 220; a grown Dachshund: h 0.72,
    // s 44.64, legs 14h, so Y0 = 250 - 10.08.
    const float dh = 0.72f;
    const float ds = 44.64f;
    const float dY0 = gy - 14.0f * dh;
    // Grown Persian: h 0.792, s 26.928, long coat F 17h.
    const float ch = 0.792f;
    const float cs = 26.928f;
    const float F = 17.0f * ch;
    // For the Labrador, head x is gx + 0.95 * 46 = 363.7, and head y sits 12 above the body at 220
    // - 12 - 20 = 188. Facing left mirrors x about gx, giving 276.3, and sitting mirrors 322.3 to
    // 317.7. For the Dachshund, dY0 = 239.92, the body is at 239.92 - 23.04 = 216.88 and the head
    // x at 320 + 0.95 * 44.64 = 362.408.
    const struct {
        const char* what;
        Pet pet;
        bool right;
        FigureAnchors want;
    } cases[] = {
        {"dog standing", pet_of(Species::dog, 0, "black", 0), true, {gx, 188, 363.7f, 176}},
        {"dog standing left", pet_of(Species::dog, 0, "black", 0), false, {gx, 188, 276.3f, 176}},
        {"Dachshund standing", pet_of(Species::dog, 8, "red", 0), true,
         {gx, dY0 - 12.0f * dh - 20.0f * dh, gx + 0.95f * ds, dY0 - 12.0f * dh - 20.0f * dh - 12.0f * dh}},
        {"dog playing", pet_of(Species::dog, 0, "black", 8), true, {gx, 193, 366, 206}},
        {"dog sitting", pet_of(Species::dog, 0, "black", 3), true, {322.3f, 208, 345.3f, 174}},
        {"dog sitting left", pet_of(Species::dog, 0, "black", 3), false, {317.7f, 208, 294.7f, 174}},
        {"dog lying", pet_of(Species::dog, 0, "black", 4), true, {gx, 214, 363.7f, 214}},
        {"dog belly up", pet_of(Species::dog, 0, "black", 9), true, {gx, 212, 366, 222}},
        {"cat standing", pet_of(Species::cat, 4, "white", 0), true,
         {gx, gy - 22.0f * ch - 0.5f * F - F, gx + 0.95f * cs,
          gy - 22.0f * ch - 0.5f * F - 16.0f * ch - 10.0f * ch}},
        {"cat sitting left", pet_of(Species::cat, 4, "white", 3), false,
         {gx, ((gy - 10.0f * ch) + (gy - 22.0f * ch - 0.4f * F)) / 2.0f - 12.0f * ch,
          gx - 0.4f * cs, gy - 22.0f * ch - 0.4f * F - 26.0f * ch}},
        {"cat lying", pet_of(Species::cat, 4, "white", 5), true,
         {gx, gy - 0.9f * F - F, gx + 0.75f * cs, gy - 0.9f * F - 4.0f * ch - 10.0f * ch}},
        {"cat belly up", pet_of(Species::cat, 4, "white", 14), true,
         {gx, gy - F - F, gx + cs, gy - F - 8.0f * ch}},
    };
    for (const auto& k : cases) {
        Canvas c = filled_canvas(blank);
        expect_anchors(draw(c, k.pet, 0.0, k.right), k.want, k.what);
    }
}

TEST(Figures, AnchorsAreWrittenWhenNothingShows) {
    // A figure far off the canvas still hands back where it would be.
    Canvas c = filled_canvas(blank);
    // At x 5000 nothing lands on the canvas, yet the anchors keep the lying dog's head 43.7 ahead
    // of its body, the same offset as at gx.
    const FigureAnchors a = draw_dog(c, pet_of(Species::dog, 0, "black", 4), 0.0, true, 5000, gy);
    EXPECT_FLOAT_EQ(a.body_x, 5000.0f);
    EXPECT_FLOAT_EQ(a.head_x, 5043.7f);
    EXPECT_EQ(c.pixels, filled_canvas(blank).pixels);
    // A NaN time and x must come back as a NaN body x rather than be replaced by a number; the
    // canvas is not checked after this draw.
    const FigureAnchors nan = draw_cat(c, pet_of(Species::cat, 0, "black", 0),
                                       std::numeric_limits<double>::quiet_NaN(), true,
                                       std::numeric_limits<float>::quiet_NaN(), gy);
    EXPECT_TRUE(std::isnan(nan.body_x));
}

TEST(DogTail, WagsWhenHappyOrContent) {
    // The cases show a wag needs needs high enough (60 wags, 50 does not) with none below 15, no
    // dying value and no illness except oldage.
    const struct {
        const char* what;
        double level;   // every need
        double lowest;  // then the food need
        bool dying;
        Illness sick;
        bool wags;
    } cases[] = {
        {"content at 60", 60, 60, false, Illness::none, true},
        {"down at 50", 50, 50, false, Illness::none, false},
        {"one need below 15", 95, 14, false, Illness::none, false},
        {"dying", 95, 95, true, Illness::none, false},
        {"ill", 95, 95, false, Illness::cough, false},
        {"old age alone", 95, 95, false, Illness::oldage, true},
    };
    for (const auto& k : cases) {
        Pet pet = pet_of(Species::dog, 0, "black", 0);
        // Every need takes level, then need 0 alone takes lowest, so the third case has one need
        // at 14 among needs at 95.
        pet.needs.fill(k.level);
        pet.needs[0] = k.lowest;
        if (k.dying) pet.dying = 100.0;
        pet.sick = k.sick;
        EXPECT_EQ(dog_tail_wags(pet), k.wags) << k.what;
    }
}

TEST(CatFigure, CoatsGiveStripesAndPoints) {
    // A standing Siamese: cream body, dark brown legs, ears and tail.
    Canvas siamese = filled_canvas(blank);
    draw(siamese, pet_of(Species::cat, 2, "Siamese-style points", 0), 0.0, true);
    const float h = 0.792f;
    const float N = 26.928f;
    const float B = gy - 22.0f * h - 0.5f * 14.0f * h;
    // The Siamese stands at the same place and scale as the grown cat above, so its probes reuse N
    // and B. They expect cream on the back and the dark point colour on the leg at gx - 0.6N. They
    // expect cream again at the low spot where a plain orange coat shows its light shade.
    expect_probes(siamese,
                  {{gx, B - 4.0f, rgb(240, 228, 205)},
                   {gx - 0.6f * N, 240, rgb(95, 65, 50)},
                   {gx - 0.6f * N + 2.0f, gy - 2.0f, rgb(240, 228, 205)}},
                  0);
    // A brown tabby's first stripe runs down from its back.
    Canvas tabby = filled_canvas(blank);
    draw(tabby, pet_of(Species::cat, 0, "brown tabby", 0), 0.0, true);
    const float F = 14.0f * h;
    const float stripe_x = gx - 0.6f * N;
    // The stripe is the tabby's main colour shaded by 0.65, while a tortoiseshell puts the fixed
    // colour rgb(60, 42, 32) at the same spot.
    expect_probes(tabby, {{stripe_x + 1.0f, B - 0.55f * F, shade(rgb(140, 100, 65), 0.65f)}}, 0);
    Canvas tortie = filled_canvas(blank);
    draw(tortie, pet_of(Species::cat, 0, "tortoiseshell", 0), 0.0, true);
    expect_probes(tortie, {{stripe_x + 1.0f, B - 0.55f * F, rgb(60, 42, 32)}}, 0);
}

// The paw a Siamese raises is as dark as the legs it sits on.
TEST(CatFigure, RaisedPawTakesTheLegColour) {
    Canvas c = filled_canvas(blank);
    const Pet siamese = pet_of(Species::cat, 2, "Siamese-style points", 13);
    draw(c, siamese, 0.0, true);
    // Scale and size come from the functions rather than literals, so these probes follow any
    // change to the size tables.
    const float h = figure_scale(siamese);
    const float N = pet_draw_size(siamese);
    const float S = gy - 22.0f * h - 0.4f * 14.0f * h;
    const uint32_t points = rgb(95, 65, 50);
    expect_probes(c,
                  {{gx + 0.45f * N + 9.0f * h, S - 7.0f * h, points},  // the raised paw
                   {gx + 0.38f * N, gy - 4.0f, points}},               // a leg it sits on
                  13);
}

}  // namespace
}  // namespace tw
