#pragma once
// The running game's state: everything the shell's handlers change, owned
// by the window thread and reached only through the borrow. Window handles
// and other window-side fields live beside it, never in it.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "picture/canvas.h"
#include "picture/scene.h"
#include "save/past_pets.h"
#include "save/save_writer.h"
#include "save/settings.h"
#include "shell/chooser.h"
#include "sound/sound_system.h"
#include "speech/speech.h"
#include "update/apply.h"
#include "update/fetch.h"
#include "update/jobs.h"
#include "update/sounds_job.h"
#include "update/update_info.h"

namespace tw {

using MonotonicTime = std::chrono::steady_clock::time_point;

inline constexpr double autosave_period = 60;         // real seconds of ticks with pets
inline constexpr double backup_period = 1800;         // real seconds of ticks with pets
inline constexpr double update_check_period = 43200;  // counted 0.05 per tick
inline constexpr double goodbye_length = 15;          // counted 0.05 per tick

// The adoption window's pages.
enum class AdoptPage : uint8_t {
    breed = 0,
    first_breed = 1,
    second_breed = 2,
    color = 3,
    sex = 4,
    age = 5,
    name = 6,
    species = 7,
    indoor = 8,
};

inline constexpr size_t adopt_page_count = 9;

// The choices made so far in the adoption window.
struct AdoptState {
    std::optional<uint64_t> breed2;  // none for a pure breed
    std::string color;               // lower case, as the breed's colours write it
    uint64_t breed = 0;
    Species species = Species::dog;
    Sex sex = Sex::girl;
    bool outdoor = false;
    uint8_t age = 0;  // 0 young, 1 grown up, 2 older
    AdoptPage page = AdoptPage::species;
    // The row each page was left by with Next, by page number: going back
    // highlights it again.
    std::array<uint64_t, adopt_page_count> chosen_rows{};
};

struct GameState {
    AdoptState adopt;
    std::string folder;                   // the game folder: saves, sounds and the updater's files
    bool adopt_opened_from_game = false;  // the adoption window was opened by a player with pets
    SoundSystem sound_system;
    PaintedScene picture;
    std::optional<PendingChoice> pending_choice;  // what the open chooser's rows mean
    std::optional<uint64_t> walk_pet;             // the dog the walk window is open for
    std::vector<Command> things_codes;            // one command per row of "Things to do"
    std::string tray_tip;                         // as last set on the icon
    std::vector<PastPet> past_pet_list;
    std::optional<Household>
        household;  // none before the first adoption and after the last pet died
    std::optional<UpdateInfo> pending_update;  // a newer version waiting for the player
    // Set while the updater's job of that kind runs.
    std::optional<JobReceiver<CheckOutcome>> check_receiver;
    std::optional<JobReceiver<InstallOutcome>> download_receiver;  // downloads and puts in
    std::optional<JobReceiver<SoundsOutcome>> sounds_receiver;
    std::optional<Supplies> kept_supplies;     // kept when the last pet died, for the next adoption
    std::optional<double> goodbye_left;        // the pause after the last pet died
    MonotonicTime last_tick{};
    Scene scene;
    Settings settings;
    double facing_last_x = 0.42;  // the shown pet's place at the previous tick
    Room facing_last_room = Room::living_room;
    size_t shown_pet = 0;  // index into the household's pets
    Speech speech;
    SaveWriter saver;                              // writes every save of the game, in order
    std::optional<std::string> save_failure_told;  // the reason last told of a failing save
    double autosave_in = autosave_period;
    double backup_in = backup_period;
    double update_countdown = update_check_period;
    bool in_tray = false;
    bool update_announced = false;
    bool update_offer_shown = false;
    bool said_goodbye = false;
    bool opened_once = false;
};

// A household with at least one pet: the game is on.
inline bool has_pets(const GameState& game) {
    return game.household && !game.household->pets.empty();
}

}  // namespace tw
