#pragma once
// The adoption window's pages as a state machine: what each page says and
// lists, where Next and Back lead, and what Done makes of the choices. The
// window side only shows what these return.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pet/home/adoption.h"
#include "pet/pet.h"

namespace tw {

struct GameState;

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
    count,  // not a page: how many there are, so a new page raises it
};
inline constexpr size_t adopt_page_count = static_cast<size_t>(AdoptPage::count);

// The adoption window's share of the game state: how it was opened and the
// choices made so far.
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
    bool opened_from_game = false;  // by a player with pets
};

// What the window shows for the page in `game.adopt.page`.
struct AdoptPageView {
    std::string text;
    std::vector<std::string> rows;  // empty on the name page
    bool list_shown = true;         // the name label and box show when it doesn't
    bool back_shown = true;
    bool done_button = false;  // "&Done" instead of "&Next"
};
AdoptPageView adopt_page_view(const GameState& game);

// Next (or Enter) with the highlighted row; a negative row counts as row 0.
// The result is the page to show, or none: either Done (on the name page)
// or a line to speak, staying put.
struct AdoptStep {
    std::optional<AdoptPage> show;
    std::string speak;  // spoken, interrupting
};
AdoptStep adopt_next(AdoptState& state, int row);

// The page Back leads to; none on the first page.
std::optional<AdoptPage> adopt_back(const AdoptState& state);

// The row to highlight on a page the player came back to: the one they left
// it by, so Enter there keeps the choice made before.
size_t adopt_chosen_row(const AdoptState& state, AdoptPage page);

// The typed name, trimmed and cut to a pet name's 30 characters, with a first
// capital letter when it has none.
std::string adoption_name(std::string_view typed);

enum class AdoptOutcome : uint8_t {
    // The name is refused: speak `speak`, interrupting; the name page
    // stays, the typed name selected so that the next one replaces it.
    stay,
    refused,      // speak `speak`, interrupting; the window closes
    joined,       // deliver `lines`, interrupting; the window closes
    dropped,      // the household went away meanwhile; the window closes
    save_failed,  // show `error` over the window; the name page stays, as for `stay`
    started,      // the window closes and the main window opens with `note`
};
struct AdoptFinish {
    AdoptOutcome outcome = AdoptOutcome::stay;
    std::string speak;
    Lines lines;
    std::string error;
    std::string note;
};
// Done on the name page: builds the pet (with `seed`) and either adds it to
// the household or starts a new one, saving the game.
AdoptFinish finish_adoption(GameState& game, std::string_view typed_name, uint64_t seed);

}  // namespace tw
