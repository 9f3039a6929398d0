#pragma once
// The pet's enumerations and small records, shared by the pet record, its
// file and every rule that works on a pet.
//
// Numbers that change a little every tick (needs, health, skills, likes,
// timers, ages, pay) are double in memory: a float holding 2592000 cannot
// lose 0.05 per tick. File formats keep their own precisions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "breeds/species.h"
#include "sound/sound_id.h"

namespace tw {

// ---------------------------------------------------------------- basics

enum class Sex : uint8_t { girl = 0, boy = 1 };

// Every room value in the program is one of these six.
enum class Room : uint8_t {
    bedroom = 0,
    living_room = 1,
    kitchen = 2,
    back_yard = 3,
    laundry_room = 4,
    bathroom = 5,
    count,  // not a room: how many there are, so a new room raises it
};
inline constexpr int room_count = static_cast<int>(Room::count);
// The highest room number a file may hold; a larger one reads as this room.
inline constexpr int last_room = room_count - 1;
// Fields that may hold "no room" (an accident's place, the room a pet was
// moved to) use this value.
inline constexpr uint8_t no_room = 255;

// Index into a pet's needs, warnings and alert timers.
enum class Need : uint8_t {
    food = 0,
    water,
    fun,
    walk,
    potty,
    energy,
    attention,
    count,  // not a need: how many there are
};
inline constexpr int need_count = static_cast<int>(Need::count);

// Index into a pet's skills; cats learn "high five" and "jump up" in the
// places of shake and roll over.
enum class Trick : uint8_t {
    sit = 0,
    shake,
    roll_over,
    fetch,
    come,
    stay,
    lie_down,
    speak,
    play_dead,
    count,  // not a trick: how many there are
};
inline constexpr int trick_count = static_cast<int>(Trick::count);

// Pose codes the pictures draw a pet in.
enum class PetPose : uint8_t {
    standing = 0,
    walking = 1,
    running = 2,
    sitting = 3,
    lying_down = 4,
    sleeping = 5,
    eating = 6,
    drinking = 7,
    playing = 8,
    on_back = 9,
    sniffing = 10,  // at the pet store; in the back yard: sniffing around
    waiting_by_door = 11,
    potty = 12,
    giving_paw = 13,
    playing_dead = 14,
};

enum class WalkKind : uint8_t { short_walk = 0, normal = 1, long_walk = 2 };

// The four kinds of comfort; a cat and a dog each take them their own way.
enum class ComfortKind : uint8_t { pet = 0, belly_rub, scratch_ears, cuddle };

// The three kinds of grooming, each with its own wear value on the pet.
enum class GroomKind : uint8_t { brush = 0, nails, bath };

// Where a grooming kind's value, warning and reminder sit in the pet's arrays.
constexpr size_t groom_slot(GroomKind kind) {
    return static_cast<size_t>(kind);
}

// ---------------------------------------------------------------- events

// A random event's kind; -1 is none. The numbers are only the rows' names:
// no file keeps them. Which species has an event and how it starts are its
// row's, in the events' table.
enum class EventKind : int32_t {
    none = -1,
    mailman = 0,
    brings_toy = 1,
    loose_change = 2,
    leans_and_sighs = 3,
    belly_rub = 4,
    snoring = 5,
    dreaming = 6,
    tail_chase = 7,
    shoe = 8,
    trash_can = 9,
    sock = 10,
    digging = 11,
    begging = 12,
    squirrel = 13,
    cat_outside = 14,
    neighbor_dog = 15,
    thunderstorm = 16,
    smelly_roll = 17,
    knocks_off_shelf = 18,
    hairball = 19,
    sunbeam = 20,
    keyboard = 21,
    kneading = 22,
    box = 23,
    present = 24,
    bird_chatter = 25,
    hiding = 26,
    dinner_rub = 27,
    stuck_up_high = 28,
    pounce_on_dog = 29,
    cupboard = 30,
    belly_trap = 31,
    zoomies = 32,  // never under way: the laps are the whole of it
    count,  // not an event: how many there are, so a new event raises it
};
inline constexpr int event_kind_count = static_cast<int>(EventKind::count);

// Where an event holds the pet, as its start left it: what the pet does
// (its activity's index), in which room and pose; or, for a pet sent to a
// place to take a pose there, that place and pose, and the way there.
struct EventHold {
    size_t doing = 0;
    Room room = Room::living_room;
    PetPose pose = PetPose::standing;
    bool sent = false;
    double sent_x = 0;
};

// The event under way. Only brings_toy gives `arg` a meaning (the toy kind).
struct PetEvent {
    EventKind kind = EventKind::none;
    uint64_t arg = 0;
    double left = 0;  // seconds until it ends by itself
    // The player has heard where its answers are since they last came to
    // the top of the Things to do list.
    bool prompted = false;
    EventHold hold{};
};

// ---------------------------------------------------------------- issues

enum class IssueKind : uint8_t {
    shy = 0,
    potty,
    others,
    chews,
    noisy,
    alone,
    leash,
    count,  // not an issue: how many kinds there are
};
inline constexpr int issue_kind_count = static_cast<int>(IssueKind::count);

struct Issue {
    double severity = 0;   // 0..1; 0 means gone
    uint8_t progress = 0;  // 0 fully at full pace, 1 fully at 40 %, 2 only down to 0.35
    IssueKind kind = IssueKind::shy;
    uint8_t revealed = 0;  // the player knows about it
};

// ---------------------------------------------------------------- illness

enum class Illness : uint8_t {
    tummy = 0,
    weak = 1,
    cough = 2,
    serious = 3,
    oldage = 4,
    hairballs = 5,
    wound = 6,
    count,  // not an illness: how many there are
    none = 255,
};

// ---------------------------------------------------------------- shows

enum class ShowKind : uint8_t {
    dog_show = 0,
    trick_contest = 1,
    cat_show = 2,
    count,  // not a show: how many kinds there are
    none = 255,
};
inline constexpr int show_kind_count = static_cast<int>(ShowKind::count);
// 0 neighborhood, 1 town, 2 state, 3 national; above 3 counts as 3.
using ShowLevel = uint8_t;

struct Show {
    uint8_t special = 0;  // today's special show: double prizes
    ShowKind kind = ShowKind::dog_show;
    ShowLevel level = 0;
};

struct ShowRival {
    std::string name;
    std::string color;
    uint64_t breed = 0;
    double score = 0;  // 5..99
    Species species = Species::dog;
};

struct Award {
    int64_t amount = 0;  // prize won, before any of it went to the vet debt
    uint16_t year = 0;
    uint16_t month = 1;
    uint16_t day = 1;
    ShowLevel level = 0;
    uint8_t place = 1;  // 1, 2 or 3
    ShowKind kind = ShowKind::dog_show;
    uint8_t special = 0;
};

// The numbers are what the files store: a pet file keeps each job's wait at
// the job's number. A new job takes the next number, and no number ever
// changes. The odd jobs' table and each species' job list follow them.
enum class OddJob : uint8_t {
    walk_dog = 0,
    pet_sit_dog = 1,
    bathe_dog = 2,
    puppy_class = 3,
    hand_out_flyers = 4,
    feed_cat = 5,
    shelter_cat_room = 6,
    count,  // not a job: how many there are, so a new job raises it
};
inline constexpr int odd_job_count = static_cast<int>(OddJob::count);

// ---------------------------------------------------------------- activities

// What a moving pet begins when it arrives. Only the field its kind names is
// meaningful. The values double as the moving state's code.
enum class GoalKind : uint8_t {
    play = 0,      // without a toy
    play_toy = 1,  // `toy`: index into the lent toys list
    pose = 2,      // `pose`
    eat = 3,
    drink = 4,
    sleep = 6,
    go_outside = 7,
    wait_at_door = 8,
    practice = 9,   // `trick`
    do_trick = 10,  // `trick`
    zoomies = 11,   // `laps` left
    litter_box = 12,
    crate = 13,
};

struct Goal {
    GoalKind kind = GoalKind::play;
    uint64_t toy = 0;
    PetPose pose = PetPose::standing;
    Trick trick = Trick::sit;
    uint8_t laps = 0;
};

struct Moving {
    Goal goal;
    double target_x = 0;
    Room target_room = Room::living_room;
    uint8_t running = 0;
};
struct Idle {
    PetPose pose = PetPose::sitting;  // standing, sitting, lying down or waiting by the door
};
struct Eating {
    double time_left = 0;
};
struct Drinking {
    double time_left = 0;
};
struct Playing {
    uint8_t with_toy = 0;
    uint64_t toy = 0;  // index into the lent toys list
    double time_left = 0;
    double sound_in = 0;
};
struct BeingPetted {
    double time_left = 0;
    ComfortKind kind = ComfortKind::pet;
};
struct Sleeping {};
struct InYard {
    double elapsed = 0;
    double next_in = 0;
    double target_x = 0;
    PetPose pose = PetPose::standing;
    uint8_t potty_done = 0;
};
struct OnWalk {
    double time_left = 0;
    double line_in = 0;
    double pose_for = 0;
    PetPose pose = PetPose::standing;
    WalkKind walk = WalkKind::normal;
    uint8_t potty_done = 0;
};
struct EatingTreat {
    double time_left = 0;
};
struct Practicing {
    Trick trick = Trick::sit;
    double step_in = 0;
    double pose_for = 0;
    uint8_t tries_left = 0;
    uint8_t phase = 0;
    uint8_t success = 0;
};
struct DoingTrick {
    Trick trick = Trick::sit;
    double time_left = 0;
};
// Where a pet away from home is: at a show (an ordinary one or today's
// special one), at the pet store or at the vet.
enum class AwayPlace : uint8_t { show = 0, special_show = 1, store = 2, vet = 3 };
struct Away {
    double away_time = 0;
    uint8_t step = 0;
    AwayPlace place = AwayPlace::show;
    // At a show: its ShowKind and level. At the vet: the VetVisitKind and
    // the prognosis.
    uint8_t kind = 0;
    uint8_t level = 0;
};
struct Busy {
    double time_left = 0;
    PetPose pose = PetPose::standing;  // shown meanwhile
};
struct Grooming {
    double time_left = 0;
    GroomKind kind = GroomKind::brush;
};
struct OnOddJob {
    OddJob job = OddJob::walk_dog;
    double time_left = 40;
    uint8_t step = 0;  // lines told so far, 0..3
};
struct InCrate {
    double elapsed = 0;
};
struct Exploring {
    double time_left = 0;
};

// The order of the alternatives follows the state codes (moving 0..13, then
// idle 14, eating 16, ... exploring 31); `activity_code` gives the code.
using ActivityState = std::variant<Moving, Idle, Eating, Drinking, Playing, BeingPetted, Sleeping,
                                   InYard, OnWalk, EatingTreat, Practicing, DoingTrick, Away, Busy,
                                   Grooming, OnOddJob, InCrate, Exploring>;

// The state's code: a moving pet's code is its goal's code; idle is 14,
// eating 16 and so on to exploring 31 (15 is never used).
uint8_t activity_code(const ActivityState& state);

// The show an away pet is at; none at the store or the vet.
std::optional<Show> show_of(const Away& away);

// A pet away at the show, `time_left` seconds before it ends.
Away away_for_show(const Show& show, double time_left, uint8_t step);

// ---------------------------------------------------------------- supplies

// A row of the pet store's catalogue. The numbers are what the files store:
// a new row takes the next number, and no number ever changes.
enum class ItemKind : uint64_t {
    chicken_dog_food = 0,
    beef_dog_food = 1,
    lamb_dog_food = 2,
    salmon_dog_food = 3,
    chicken_bites = 4,
    sweet_potato_chews = 5,
    bacon_strips = 6,
    cheese_bites = 7,
    peanut_butter_cookies = 8,
    squeaky_toy = 9,
    tennis_ball = 10,
    rope_toy = 11,
    chew_bone = 12,
    plush_duck = 13,
    flying_disc = 14,
    chicken_cat_food = 15,
    tuna_cat_food = 16,
    salmon_cat_food = 17,
    turkey_cat_food = 18,
    chicken_cat_treats = 19,
    tuna_cat_treats = 20,
    tuna_can = 21,
    chicken_can = 22,
    cat_litter = 23,
    laser_pointer = 24,
    feather_wand = 25,
    catnip = 26,
    crinkle_ball = 27,
    litter_box = 28,
    scratching_post = 29,
    pet_gate = 30,
    tall_pet_gate = 31,
    soft_bed_crate = 32,
    den_crate = 33,
    wooden_crate = 34,
    padded_carrier = 35,
    window_carrier = 36,
    backpack_carrier = 37,
    count,  // not an item: how many rows the catalogue has
};

struct FoodBag {
    ItemKind item = ItemKind::chicken_dog_food;
    double meals = 0;
};
struct TreatStock {
    ItemKind item = ItemKind::chicken_dog_food;
    uint32_t count = 0;
};
// Index into a pet's flavor_likes. The numbers are what the files store: a
// pet file keeps each flavour's like at the flavour's number. A new flavour
// takes the next number, and no number ever changes.
enum class Flavor : uint8_t {
    chicken = 0,
    beef = 1,
    lamb = 2,
    salmon = 3,
    bacon = 4,
    cheese = 5,
    peanut_butter = 6,
    sweet_potato = 7,
    tuna = 8,
    turkey = 9,
    count,  // not a flavour: how many there are
};
inline constexpr size_t flavor_count = static_cast<size_t>(Flavor::count);
// The flavours and toy kinds there were before more were added: their likes
// come first from the pet's seed, the later ones from a stream of their own.
inline constexpr size_t first_flavor_count = 8;
inline constexpr size_t first_toy_kind_count = 6;
// A crate's or carrier's grade, the number a pet's crate_kind and the files
// keep; the store sells the better ones (a dog's soft bed, den and wooden
// crate; a cat's padded, window and backpack carrier).
enum class CrateKind : uint8_t {
    basic = 0,
    better = 1,
    fine = 2,
    finest = 3,
    count,  // not a crate: how many grades there are
};
inline constexpr uint8_t crate_kind_count = static_cast<uint8_t>(CrateKind::count);
inline constexpr uint8_t last_crate_kind = crate_kind_count - 1;

// The kinds of toy. The numbers are what the files store: a toy in the
// supplies by its kind's number, a pet's like of it at that number. A new
// kind takes the next number, and no number ever changes. Whether a kind is
// a dog's or a cat's toy is its look's.
enum class ToyKind : uint64_t {
    squeaky_toy = 0,
    tennis_ball = 1,
    rope_toy = 2,
    chew_bone = 3,
    plush_duck = 4,
    flying_disc = 5,
    laser_pointer = 6,
    feather_wand = 7,
    catnip = 8,
    crinkle_ball = 9,
    count,  // not a toy: how many kinds there are
};
inline constexpr size_t toy_kind_count = static_cast<size_t>(ToyKind::count);

struct Toy {
    ToyKind kind = ToyKind::squeaky_toy;
    double condition = 100;  // 0..100
};
struct Can {
    ItemKind item = ItemKind::chicken_dog_food;
    double spoils_in = 0;  // game seconds until it goes bad
};

// The household's stock. The same block sits in every pet, empty there
// except while the household lends it for one action. Every bag, treat and
// can names a catalogue row of its own kind: reading a file drops the rest,
// and the store sells nothing else.
struct Supplies {
    std::vector<FoodBag> food;  // the first bag is the open one
    std::vector<TreatStock> treats;
    std::vector<Toy> toys;
    std::vector<Can> cans;
    int64_t money = 0;
    int64_t debt = 0;   // vet debt
    double litter = 0;  // uses left
};

// ---------------------------------------------------------------- narration

// One line of narration. A line with empty text is a sound cue only.
// What a command asks of a pet, as the busy check and the blocked check weigh
// it: some states let one action through (a playing pet may play on, a
// crated pet may be let out).
enum class ActionWord : uint8_t {
    bed,
    call,
    crate,
    door,
    feed,
    groom,
    job,
    move,
    pet,
    play,
    show,
    store,
    train,
    treat,
    trick,
    vet,
    walk,
    water,
};

struct NarrationLine {
    std::string text;
    SoundId sound = SoundId::none;
    float pan = 0;  // -1 left .. 1 right
    bool urgent = false;
};
using Lines = std::vector<NarrationLine>;

}  // namespace tw
