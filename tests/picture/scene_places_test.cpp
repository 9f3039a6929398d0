// The places a scene is set in: the street, the park and the other odd-job
// places, the show ring, the pet store, the vet, and the home scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "picture/backdrops.h"
#include "picture/canvas_probe.h"
#include "picture/home_scene.h"
#include "picture/odd_job_scene.h"
#include "picture/props.h"
#include "picture/show_ring.h"
#include "picture/store_and_vet.h"
#include "picture/street.h"

namespace tw {
namespace {

using test::filled_canvas;
using test::pixel;

// The colour the street and park skies take by day; several tests tell sky from everything else by
// comparing against it, so a change to the day sky must change it here too.
constexpr uint32_t day_sky = rgb(140, 200, 245);
// The sky colour when the scene's night value is 1; the park test expects it even where the sun
// stood by day.
constexpr uint32_t night_sky = rgb(20, 25, 60);
// The walker's hands in the street tests; the home tests name the same value inline as the post's
// top.
constexpr uint32_t skin = rgb(235, 190, 150);
constexpr uint32_t pavement = rgb(190, 190, 190);
// Pavement joints are two columns wide, so the street tests probe both the joint column and the
// one after it.
constexpr uint32_t joint = rgb(150, 150, 150);

// One probe: a canvas point, the colour expected there, and a label that is printed only when the
// colour differs.
struct At {
    int32_t x, y;
    uint32_t colour;
    const char* what;
};

// Each probe is an EXPECT rather than an ASSERT, so one run reports every wrong probe in the list,
// not just the first, tagged with the scene name in where.
void expect_pixels(const Canvas& c, std::initializer_list<At> probes, const char* where) {
    for (const At& p : probes)
        EXPECT_EQ(pixel(c, p.x, p.y), p.colour)
            << where << ": " << p.what << " at " << p.x << "," << p.y;
}

// Only the scroll, animation time and night are set; every other Scene field keeps its default, so
// these tests see the street with nothing else in the scene.
Canvas street(double scroll, double anim_time, bool moving, uint8_t night = 0) {
    Scene scene;
    scene.walk_scroll = scroll;
    scene.anim_time = anim_time;
    scene.night = night;
    // An off colour is laid first so that any pixel the drawing fails to cover keeps rgb(1, 2, 3)
    // and shows up as a mismatch.
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_street(c, scene, moving);
    return c;
}

// --- The street ---------------------------------------------------------

TEST(Street, HousesTreesAndJointsAtTheStart) {
    // Scroll 0, time 0, standing still: the frame that the later wrap and clock tests compare
    // whole canvases against.
    const Canvas c = street(0, 0, false);
    expect_pixels(c,
                  {{60, 100, rgb(180, 190, 210), "second house's left wall"},
                   {169, 100, rgb(180, 190, 210), "second house's right wall"},
                   {170, 100, day_sky, "sky past it"},
                   {240, 100, rgb(230, 210, 150), "third house"},
                   {529, 100, rgb(200, 120, 100), "fourth house"},
                   {639, 100, rgb(180, 190, 210), "fifth house cut by the edge"},
                   {25, 125, rgb(60, 140, 60), "first crown"},
                   {205, 125, rgb(60, 140, 60), "second crown"},
                   {565, 125, rgb(60, 140, 60), "fourth crown"},
                   {25, 195, rgb(100, 175, 80), "verge over the trunk's foot"},
                   {0, 230, joint, "first joint"},
                   {1, 230, joint, "first joint's second column"},
                   {2, 230, pavement, "pavement"},
                   {560, 230, joint, "last joint"},
                   {600, 230, pavement, "no joint at 600"},
                   {400, 100, rgb(60, 130, 90), "walker's shirt"},
                   {384, 160, skin, "leash hand"},
                   {10, 10, day_sky, "sky"}},
                  "street at 0");
}

TEST(Street, ScrollWrapsAndJointsMoveTwiceAsFast) {
    // Every pixel at scroll 3600 matches scroll 0, so the whole street, joints included, repeats
    // by then.
    EXPECT_EQ(street(3600, 0, false).pixels, street(0, 0, false).pixels);
    // At 900 the houses are already back in place while the joints are not: they now sit at 40 and
    // 600 instead of 0 and 560, because they travel twice as far per unit of scroll.
    const Canvas c = street(900, 0, false);
    expect_pixels(c,
                  {{60, 100, rgb(180, 190, 210), "houses back in their places"},
                   {40, 230, joint, "joint 40 right"},
                   {41, 230, joint, "its second column"},
                   {600, 230, joint, "joint at 600"},
                   {0, 230, pavement, "no joint at 0"}},
                  "street at 900");
    // Scrolling on moves the houses left one pixel per pixel of scroll.
    const Canvas moved = street(10, 0, false);
    // The second house's left wall, at 60 when scroll is 0, is now at 50, and its right edge has
    // moved from 169 to 159, so 160 shows sky.
    EXPECT_EQ(pixel(moved, 50, 100), rgb(180, 190, 210));
    EXPECT_EQ(pixel(moved, 160, 100), day_sky);
}

TEST(Street, ClocksOfAnySizeDrawAStreet) {
    // A scroll past the 32-bit range keeps wrapping on whole numbers; NaN
    // counts as 0; the sanitizers watch for anything written off the canvas.
    EXPECT_EQ(street(std::nan(""), 0, false).pixels, street(0, 0, false).pixels);
    // A negative scroll wraps onto the same picture as the positive one.
    EXPECT_EQ(street(-3600, 0, false).pixels, street(0, 0, false).pixels);
    // 900 times 2^32 is 2^30 times 3600, a whole number of repeats, so it must land exactly on the
    // scroll 0 picture even though it is far outside the 32-bit range.
    EXPECT_EQ(street(4294967296.0 * 900, 0, false).pixels, street(0, 0, false).pixels);
    // With scroll and time both at 1e300 and the walker moving, only the sky is checked: the frame
    // must still be drawn without writing off the canvas.
    const Canvas huge = street(1e300, 1e300, true);
    EXPECT_EQ(pixel(huge, 10, 10), day_sky);
    // Infinity in both clocks takes the same path as the huge finite value.
    const Canvas inf = street(std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::infinity(), true);
    EXPECT_EQ(pixel(inf, 10, 10), day_sky);
}

TEST(Street, WalkerSwingsOnlyWhileTheWalkMoves) {
    // The moment of full swing, used both standing and moving.
    const double quarter = std::acos(-1.0) / 12;  // sin(6t) = 1
    // Standing still: the back hand hangs at 414.8 whatever the time.
    for (double t : {0.0, quarter, 1.3}) {
        // Standing still must give the same arm and shoe pixels at each of these times, so
        // animation time has no effect when moving is false.
        const Canvas still = street(0, t, false);
        EXPECT_EQ(pixel(still, 419, 154), skin) << t;
        EXPECT_EQ(pixel(still, 405, 154), rgb(60, 130, 90)) << t;
        EXPECT_EQ(pixel(still, 395, 272), rgb(40, 40, 40)) << t;  // first shoe at 399.8
    }
    // At full swing the back hand has moved 6 pixels left, from 414.8 to 408.8, and the first shoe
    // 10 pixels right, from 399.8 to 409.8.
    const Canvas swung = street(0, quarter, true);
    EXPECT_EQ(pixel(swung, 405, 154), skin);  // back hand at 408.8
    // The hand has left 419, and the sky now shows through there.
    EXPECT_EQ(pixel(swung, 419, 154), day_sky);
    EXPECT_EQ(pixel(swung, 417, 272), rgb(40, 40, 40));  // first shoe at 409.8
    EXPECT_EQ(pixel(swung, 392, 272), rgb(40, 40, 40));  // second shoe at 399.8
}

// Night must repaint the sky and nothing else: no lit windows and no other colour shifts.
TEST(Street, NightChangesOnlyTheSky) {
    const Canvas day = street(0, 0, false, 0);
    const Canvas night = street(0, 0, false, 1);
    EXPECT_EQ(pixel(night, 10, 10), night_sky);
    for (size_t i = 0; i < day.pixels.size(); ++i) {
        // Sky pixels are skipped because the day sky is exactly the thing night is meant to
        // change.
        if (day.pixels[i] == day_sky) continue;
        // ASSERT stops at the first differing pixel, so a failure prints one line instead of
        // thousands.
        ASSERT_EQ(day.pixels[i], night.pixels[i]) << "pixel " << i;
    }
}

// --- Odd-job places and the park ------------------------------------------

Canvas park(uint8_t night) {
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_park(c, night);
    return c;
}

// The pixels tested here are those of draw_park alone, with no scene state passed except night.
TEST(Park, LawnPathTreesAndBench) {
    expect_pixels(park(0),
                  {{300, 10, day_sky, "sky"},
                   {90, 45, rgb(255, 225, 90), "sun"},
                   {10, 150, rgb(100, 175, 80), "lawn"},
                   {10, 250, rgb(210, 190, 150), "path"},
                   {60, 150, rgb(110, 75, 45), "trunk"},
                   {300, 80, rgb(60, 135, 60), "crown"},
                   {430, 173, rgb(140, 95, 55), "bench seat"},
                   {430, 152, rgb(140, 95, 55), "bench back"},
                   {390, 200, rgb(90, 90, 90), "bench leg"}},
                  "park by day");
    const Canvas day = park(0);
    const Canvas night = park(1);
    EXPECT_EQ(pixel(night, 90, 45), night_sky);  // no sun, no moon
    // By night every pixel that was sky or sun by day must become night sky and every other pixel
    // must stay as it was, so the sun is drawn only by day and no moon replaces it.
    for (int32_t y = 0; y < canvas_height; ++y)
        for (int32_t x = 0; x < canvas_width; ++x) {
            const uint32_t d = pixel(day, x, y);
            if (d == day_sky || d == rgb(255, 225, 90)) {
                ASSERT_EQ(pixel(night, x, y), night_sky) << x << "," << y;
            } else {
                ASSERT_EQ(pixel(night, x, y), d) << x << "," << y;
            }
        }
}

TEST(OddJobPlace, EachJobsBackdrop) {
    Scene scene;  // every fixture of the house, which a job's room never shows
    // Each flag is switched on so that a match with the bare room drawings below proves that a
    // job's place ignores all of them.
    scene.bedroom_door_closed = 1;
    scene.bathroom_door_closed = 1;
    scene.scratching_post = 1;
    scene.has_litter_box = 1;
    scene.litter_box_room = Room::living_room;
    scene.gate_shown = 2;
    // The value 7 marks every crate in every room, including both dog crates and the cat crate;
    // see the crate test below.
    scene.crates_by_room.fill(7);
    Canvas living = filled_canvas(rgb(1, 2, 3));
    draw_living_room(living, 0);
    Canvas bath = filled_canvas(rgb(1, 2, 3));
    draw_bath_backdrop(bath);
    // Each of these three jobs takes place in the plain living room.
    for (OddJob job : {OddJob::pet_sit_dog, OddJob::feed_cat, OddJob::shelter_cat_room}) {
        Canvas c = filled_canvas(rgb(1, 2, 3));
        draw_odd_job_place(c, scene, job);
        EXPECT_EQ(c.pixels, living.pixels) << "job " << static_cast<int>(job);
    }
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_odd_job_place(c, scene, OddJob::bathe_dog);
    EXPECT_EQ(c.pixels, bath.pixels);
    // The canvas still holds the bath, so this test passes only if the park drawing paints over
    // whatever the bath left.
    for (OddJob job : {OddJob::puppy_class, OddJob::hand_out_flyers}) {
        draw_odd_job_place(c, scene, job);
        EXPECT_EQ(c.pixels, park(0).pixels) << "job " << static_cast<int>(job);
        EXPECT_TRUE(job_in_park(job));
    }
    // Walking a dog shows the street at scroll 0 and time 0 with the walker moving, drawn here
    // over the park's leftovers.
    draw_odd_job_place(c, scene, OddJob::walk_dog);
    EXPECT_EQ(c.pixels, street(0, 0, true).pixels);
    EXPECT_FALSE(job_in_park(OddJob::walk_dog));
}

// --- The show ring --------------------------------------------------------

Canvas ring(uint8_t kind, uint8_t level) {
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_show_ring(c, kind, level);
    return c;
}

// Kind 0 at level 0 shows a single disc on the banner, centred at 320, whose left edge is at
// column 309.
TEST(ShowRing, SpectatorsBannerRailAndJudge) {
    expect_pixels(ring(0, 0),
                  {{5, 126, rgb(200, 60, 60), "back row's first shirt"},
                   {24, 126, rgb(200, 60, 60), "its right edge"},
                   {15, 120, rgb(235, 190, 150), "back row's first head"},
                   {29, 144, rgb(200, 150, 110), "middle row's first head"},
                   {36, 152, rgb(60, 120, 200), "middle row's first shirt"},
                   {635, 160, rgb(90, 160, 90), "middle row's last shirt, cut"},
                   {200, 25, rgb(60, 90, 200), "dog show banner"},
                   {320, 45, rgb(255, 225, 90), "one disc"},
                   {309, 45, rgb(255, 225, 90), "its left edge"},
                   {308, 45, rgb(60, 90, 200), "banner beside it"},
                   {10, 250, rgb(60, 140, 70), "ring floor"},
                   {10, 187, rgb(240, 240, 240), "rail"},
                   {2, 187, rgb(180, 140, 90), "first post over the rail"},
                   {565, 175, rgb(180, 140, 90), "eighth post"},
                   {400, 120, rgb(250, 250, 250), "clipboard paper"},
                   {420, 120, rgb(50, 50, 70), "judge's jacket"},
                   {428, 66, rgb(220, 170, 130), "judge's face"}},
                  "neighborhood dog show");
    // At level 3 the discs sit either side of the middle, at 266 and 374, leaving 320 as plain
    // banner.
    expect_pixels(ring(1, 3),
                  {{200, 25, rgb(200, 80, 160), "trick contest banner"},
                   {266, 45, rgb(255, 225, 90), "first of four discs"},
                   {374, 45, rgb(255, 225, 90), "last of four discs"},
                   {320, 45, rgb(200, 80, 160), "no disc in the middle"}},
                  "national trick contest");
    // Kind 2 gives a green banner.
    EXPECT_EQ(pixel(ring(2, 1), 200, 25), rgb(120, 170, 90));
    // Past their tables: the cat show at the national level.
    EXPECT_EQ(ring(9, 200).pixels, ring(2, 3).pixels);
}

// Kind is changed between dog and trick, and level between 2 and 0; outside the banner box every
// pixel must stay the same, so both settings touch only the box.
TEST(ShowRing, KindChangesTheBannerAloneLevelTheDiscsAlone) {
    const Canvas dog = ring(0, 2);
    const Canvas trick = ring(1, 2);
    const Canvas low = ring(0, 0);
    for (int32_t y = 0; y < canvas_height; ++y)
        for (int32_t x = 0; x < canvas_width; ++x) {
            // The box is inclusive on all sides: columns 170 to 469 and rows 20 to 69, which takes
            // in every disc position probed above.
            const bool banner = x >= 170 && x <= 469 && y >= 20 && y <= 69;
            if (!banner) {
                ASSERT_EQ(pixel(dog, x, y), pixel(trick, x, y)) << x << "," << y;
                ASSERT_EQ(pixel(dog, x, y), pixel(low, x, y)) << x << "," << y;
            }
        }
}

// --- Pet store and vet ----------------------------------------------------

TEST(PetStore, ShelvesCounterAndSign) {
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_pet_store(c);
    // The crinkle ball and edge probes expect the background shelf and floor colours, so they
    // check for things that must not be drawn.
    expect_pixels(c,
                  {{31, 45, rgb(200, 60, 50), "first bag"},
                   {40, 55, rgb(250, 250, 240), "its label"},
                   {360, 45, rgb(230, 180, 60), "ninth bag"},
                   {33, 112, rgb(230, 180, 60), "first box"},
                   {361, 112, rgb(170, 90, 170), "ninth box"},
                   {300, 82, rgb(140, 100, 60), "top board"},
                   {300, 192, rgb(140, 100, 60), "bottom board"},
                   {45, 180, rgb(230, 60, 60), "squeaky toy"},
                   {373, 180, rgb(110, 170, 80), "catnip"},
                   {414, 180, rgb(235, 240, 225), "no crinkle ball"},
                   {576, 250, rgb(180, 180, 170), "last floor joint"},
                   {578, 250, rgb(200, 200, 190), "floor"},
                   {639, 250, rgb(200, 200, 190), "no joint at the edge"},
                   {460, 200, rgb(150, 110, 80), "counter"},
                   {450, 138, rgb(110, 80, 55), "counter top"},
                   {545, 115, rgb(140, 220, 140), "till display"},
                   {560, 45, rgb(120, 80, 50), "paw pad"},
                   {555, 23, rgb(120, 80, 50), "toe"}},
                  "pet store");
}

TEST(VetRoom, CrossCabinetTableAndVet) {
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_vet_room(c);
    expect_pixels(c,
                  {{10, 10, rgb(215, 235, 235), "wall"},
                   {10, 250, rgb(190, 205, 210), "floor"},
                   {87, 45, rgb(210, 40, 40), "cross"},
                   {65, 60, rgb(210, 40, 40), "cross bar"},
                   {520, 100, rgb(240, 240, 240), "cabinet"},
                   {549, 100, rgb(180, 180, 180), "cabinet joint"},
                   {340, 155, rgb(170, 180, 190), "table top"},
                   {400, 200, rgb(120, 130, 140), "table leg"},
                   {450, 150, rgb(250, 250, 250), "coat over the table"},
                   {403, 154, rgb(220, 170, 130), "hand on the table"},
                   {436, 40, rgb(60, 40, 30), "hair"},
                   {436, 122, rgb(150, 150, 160), "stethoscope"},
                   {430, 255, rgb(60, 70, 110), "leg"}},
                  "vet");
}

// --- Home ------------------------------------------------------------------

Pet pet_in(Room room, double x = 0.5) {
    // Only the room and x position are set; every other Pet field keeps its default, so there is
    // no activity, mess or event.
    Pet pet;
    pet.room = room;
    pet.x = x;
    return pet;
}

// The same off fill as the other helpers, so pixels left undrawn would show as mismatches.
Canvas home(const Pet& pet, const Scene& scene) {
    Canvas c = filled_canvas(rgb(1, 2, 3));
    draw_home_scene(c, pet, scene);
    return c;
}

// While the pet is bathed, the picture must be the bath backdrop alone, so the closed door, litter
// box, crates, mess and squirrel are all left out.
TEST(HomeScene, BathShowsTheBathAlone) {
    Scene scene;
    scene.bathroom_door_closed = 1;
    scene.has_litter_box = 1;
    scene.litter_box_room = Room::bathroom;
    scene.crates_by_room.fill(7);
    Pet pet = pet_in(Room::bathroom);
    pet.activity = Grooming{10, GroomKind::bath};
    pet.mess_room = static_cast<uint8_t>(Room::bathroom);
    pet.event.kind = EventKind::squirrel;
    Canvas bath = filled_canvas(rgb(1, 2, 3));
    draw_bath_backdrop(bath);
    EXPECT_EQ(home(pet, scene).pixels, bath.pixels);
}

TEST(HomeScene, AccidentOnlyInItsRoom) {
    Scene scene;
    Pet pet = pet_in(Room::kitchen);
    pet.mess_room = static_cast<uint8_t>(Room::kitchen);
    pet.mess_x = 0.25;
    // With mess_x at 0.25 the mess colour appears at column 185, just above the floor line.
    EXPECT_EQ(pixel(home(pet, scene), 185, 252), rgb(150, 120, 40));
    pet.mess_room = static_cast<uint8_t>(Room::bedroom);
    // Moving mess_room to the bedroom removes it from the kitchen, whatever the pet's own room.
    EXPECT_NE(pixel(home(pet, scene), 185, 252), rgb(150, 120, 40));
}

// Each box spans 60 columns, from left to right inclusive: for example, 546 to 605 in the living
// room.
TEST(HomeScene, LitterBoxInItsOwnRoom) {
    const struct {
        Room room;
        int32_t left, right;
    } spots[] = {{Room::living_room, 546, 605}, {Room::kitchen, 258, 317},
                 {Room::bedroom, 533, 592},     {Room::laundry_room, 533, 592},
                 {Room::bathroom, 66, 125},     {Room::back_yard, 290, 349}};
    for (const auto& s : spots) {
        Scene scene;
        scene.has_litter_box = 1;
        scene.litter_box_room = s.room;
        const Canvas c = home(pet_in(s.room), scene);
        // Both edges of the box are probed at row 262.
        EXPECT_EQ(pixel(c, s.left, 262), rgb(90, 150, 200)) << static_cast<int>(s.room);
        EXPECT_EQ(pixel(c, s.right, 262), rgb(90, 150, 200)) << static_cast<int>(s.room);
        // The litter inside, 10 columns in from the left edge, is pale when clean.
        EXPECT_EQ(pixel(c, s.left + 10, 249), rgb(225, 220, 205)) << static_cast<int>(s.room);
        // Setting the dirty flag changes only the litter's colour here.
        scene.litter_box_dirty = 1;
        EXPECT_EQ(pixel(home(pet_in(s.room), scene), s.left + 10, 249), rgb(150, 140, 110));
        // Not in another room.
        const Room other = s.room == Room::kitchen ? Room::bedroom : Room::kitchen;
        Scene plain;
        // The scene with a dirty box in one room must draw another room exactly as an empty scene
        // does; the other room is the kitchen unless the box is there, then the bedroom.
        EXPECT_EQ(home(pet_in(other), scene).pixels, home(pet_in(other), plain).pixels);
    }
}

// The bedroom door is seen at the right of the bedroom and the left of the living room; the
// bathroom door is seen mid-living room and at the bathroom's left.
TEST(HomeScene, DoorsPostAndGate) {
    Scene scene;
    scene.bedroom_door_closed = 1;
    scene.bathroom_door_closed = 1;
    scene.scratching_post = 1;
    const uint32_t door = rgb(150, 105, 65);
    const uint32_t knob = rgb(230, 200, 90);
    expect_pixels(home(pet_in(Room::bedroom), scene),
                  {{600, 100, door, "bedroom door"}, {599, 190, knob, "its knob"}}, "bedroom");
    expect_pixels(home(pet_in(Room::living_room), scene),
                  {{20, 100, door, "bedroom door"},
                   {39, 190, knob, "its knob"},
                   {370, 100, door, "bathroom door"},
                   {390, 160, knob, "its knob"},
                   {127, 205, rgb(190, 160, 110), "post"},
                   {127, 164, rgb(200, 190, 170), "post's top"},
                   {110, 262, rgb(200, 190, 170), "post's base"}},
                  "living room");
    expect_pixels(home(pet_in(Room::bathroom), scene), {{20, 100, door, "bathroom door"}},
                  "bathroom");
    // The gate stands at the living room's right and the kitchen's left.
    for (uint8_t kind : {1, 2}) {
        Scene gated;
        gated.gate_shown = kind;
        // This canvas is filled with 0 while home fills with rgb(1, 2, 3), so the whole-canvas
        // match also requires the room drawing to cover every pixel.
        Canvas living = filled_canvas(0);
        draw_living_room(living, 0);
        draw_pet_gate(living, 620.0f, static_cast<GateKind>(kind));
        // A shown gate is drawn at x 620 in the living room and at x 20 in the kitchen, over the
        // room itself.
        EXPECT_EQ(home(pet_in(Room::living_room), gated).pixels, living.pixels);
        Canvas kitchen = filled_canvas(0);
        draw_kitchen(kitchen, 0);
        draw_pet_gate(kitchen, 20.0f, static_cast<GateKind>(kind));
        EXPECT_EQ(home(pet_in(Room::kitchen), gated).pixels, kitchen.pixels);
    }
}

// The marks read as bits: 1 gives an open dog crate, 4 a closed dog crate and 2 a cat crate. When
// 1 and 4 are both set, the dog crate is drawn open; for example, 6 is 4 plus 2, a closed dog
// crate and a cat crate.
TEST(HomeScene, EmptyCratesByMarks) {
    const struct {
        uint8_t marks;
        bool dog, dog_open, cat;
    } cases[] = {{4, true, false, false}, {1, true, true, false}, {5, true, true, false},
                 {2, false, false, true}, {7, true, true, true},  {6, true, false, true}};
    for (const auto& k : cases) {
        Scene scene;
        scene.crates_by_room[static_cast<size_t>(Room::kitchen)] = k.marks;
        Canvas expected = filled_canvas(0);
        draw_kitchen(expected, 0);
        if (k.dog) draw_empty_crate(expected, Room::kitchen, false, k.dog_open);
        if (k.cat) draw_empty_crate(expected, Room::kitchen, true, false);
        // The expected canvas draws the dog crate before the cat crate, so overlapping pixels must
        // end up as the cat crate.
        EXPECT_EQ(home(pet_in(Room::kitchen), scene).pixels, expected.pixels) << int{k.marks};
    }
    Scene yard;
    // With every mark set, the back yard still shows no crate.
    yard.crates_by_room.fill(7);
    EXPECT_EQ(home(pet_in(Room::back_yard), yard).pixels,
              home(pet_in(Room::back_yard), Scene{}).pixels);
}

// Each row gives an event, the room whose prop shows it, and one point and colour inside that
// prop.
TEST(HomeScene, EventPropsInTheirRoomsOnly) {
    const struct {
        EventKind event;
        Room room;
        int32_t x, y;
        uint32_t colour;
    } cases[] = {
        {EventKind::mailman, Room::living_room, 505, 265, rgb(250, 250, 245)},
        {EventKind::mailman, Room::living_room, 530, 252, rgb(250, 250, 245)},
        {EventKind::loose_change, Room::living_room, 192, 262, rgb(230, 190, 60)},
        {EventKind::trash_can, Room::kitchen, 50, 250, rgb(130, 130, 140)},
        {EventKind::trash_can, Room::kitchen, 100, 260, rgb(230, 230, 220)},
        {EventKind::digging, Room::back_yard, 360, 270, rgb(70, 45, 25)},
        {EventKind::digging, Room::back_yard, 386, 266, rgb(130, 90, 50)},
        {EventKind::begging, Room::kitchen, 370, 157, rgb(250, 250, 250)},
        {EventKind::begging, Room::kitchen, 384, 154, rgb(190, 110, 60)},
        {EventKind::squirrel, Room::back_yard, 590, 120, rgb(160, 110, 60)},
        {EventKind::cat_outside, Room::living_room, 560, 115, rgb(40, 40, 45)},
    };
    for (const auto& k : cases) {
        Pet pet = pet_in(k.room, 0.5);
        pet.event.kind = k.event;
        EXPECT_EQ(pixel(home(pet, Scene{}), k.x, k.y), k.colour) << static_cast<int>(k.event);
        // The same event in another room draws nothing here.
        const Room other = k.room == Room::kitchen ? Room::bedroom : Room::kitchen;
        Pet away = pet_in(other, 0.5);
        // The copy is taken before the event is set, so the two pets differ only in the event.
        Pet plain = away;
        away.event.kind = k.event;
        // The event's prop must not be drawn when the pet is in a room that is not the event's
        // room.
        EXPECT_EQ(home(away, Scene{}).pixels, home(plain, Scene{}).pixels)
            << static_cast<int>(k.event);
    }
}

}  // namespace
}  // namespace tw
