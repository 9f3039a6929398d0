#pragma once
// Running a command, a chooser's choice or the walk window's Go, without a
// window in sight: each works on the game for one step and answers with a
// `ShellStep`, which the window side then carries out in its fixed order
// (close the chooser, open or refill it, open a window, speak, deliver the
// lines, save, refresh "Things to do"). So the game is never borrowed while
// a window call runs, and every answer can be checked in a test.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "save/past_pets.h"
#include "save/settings.h"
#include "shell/chooser.h"
#include "shell/commands.h"

namespace tw {

// The commands' share of the game state: what the open windows that give
// commands stand for.
struct CommandState {
    std::vector<Command> things_codes;            // one command per row of "Things to do"
    std::optional<PendingChoice> pending_choice;  // what the open chooser's rows mean
    std::optional<uint64_t> walk_pet;             // the dog the walk window is open for
};

// What a command may read and change of the running game.
struct CommandScope {
    Household* household = nullptr;  // none between the last pet's death and a new adoption
    size_t& shown_pet;
    const Settings& settings;
    const std::vector<PastPet>& past_pets;
};

// The other windows a command can open or act through.
enum class ShellWindow : uint8_t {
    none,
    walk,          // the walk window, for `walk_pet`
    adopt,         // the adoption window, opened from the game
    settings,      // filled from the current settings
    tray,          // hide in the notification area
    update_check,  // asked for by the player, so the answer is said either way
    quit,
};

// The chooser shown again in place (Doors and gates after a toggle).
struct ChooserRefill {
    std::string prompt;
    std::vector<std::string> rows;
    size_t highlight = 0;
};

struct ShellStep {
    bool close_chooser = false;
    std::optional<ChooserRequest> chooser;  // open it, replacing anything it showed
    std::optional<ChooserRefill> refill;
    ShellWindow window = ShellWindow::none;
    std::optional<uint64_t> walk_pet;  // the dog the walk window is for
    std::vector<std::string> walk_rows;  // its rows, for the game speed
    std::string spoken;                // said at once, interrupting, and not listed
    Lines lines;                       // delivered after any chooser opened
    bool interrupt = true;             // the first spoken line cuts off current speech
    bool save_game = false;
    bool refresh = false;  // rebuild "Things to do"
};

// The answers commands build. A direct action's lines cut into current
// speech and "Things to do" follows; a spoken answer isn't listed; a chooser
// opens first, and lines that come with it don't cut it off.
ShellStep delivered(Lines lines);
ShellStep spoken(std::string text);
ShellStep chooser(ChooserRequest request, Lines lines = {});
ChooserRequest request(std::string title, std::string prompt, std::vector<std::string> rows,
                       std::string ok, std::string cancel, PendingChoice pending);
// A choice about one pet.
PendingChoice choice_for(ChoiceKind kind, const Pet& pet);

// A key or a "Things to do" row. Nothing happens without a household.
ShellStep run_command(CommandScope& scope, Command code);

// A per-pet command for one pet (by id) or, with none, for every pet that
// can take part. A pet no longer in the household is skipped.
ShellStep run_command_for_pet(CommandScope& scope, Command code, std::optional<uint64_t> pet_id);

// The chooser's OK on row `row` (the caller has checked that a row is
// highlighted), its Cancel, and the highlight moving to `row`.
ShellStep chooser_ok(CommandScope& scope, const PendingChoice& choice, size_t row);
ShellStep chooser_cancel(CommandScope& scope, const PendingChoice& choice);
ShellStep chooser_selection(CommandScope& scope, const PendingChoice& choice, size_t row);

// The walk window's Go with the highlighted row (none: the regular walk).
ShellStep walk_go(CommandScope& scope, std::optional<uint64_t> walk_pet, std::optional<size_t> row);

// Where the pet with that id is in the household's order now.
std::optional<size_t> pet_index_by_id(const Household& household, uint64_t id);

}  // namespace tw
