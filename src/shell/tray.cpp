/*
 * Decides, from the game state alone, what hiding the window in the tray says and what the icon's
 * tip becomes. One pet is named, with "she" or "he" chosen by its sex; several pets are spoken of
 * together. The tip comes from tray_tip of the household.
 */
#include "shell/tray.h"

#include "base/text.h"
#include "pet/home/household_reports.h"
#include "shell/game_state.h"

namespace tw {

std::optional<TrayHiding> tray_hiding(const GameState& game) {
    if (!has_pets(game) || game.tray.in_tray) return std::nullopt;
    const Household& household = *game.household;
    TrayHiding hiding;
    if (household.pets.size() == 1) {
        const Pet& pet = household.pets.front();
        hiding.notice =
            fill("Tailwick is in the system tray. {} will let you know if {} needs anything.",
                 {pet.name, pet.sex == Sex::girl ? "she" : "he"});
    } else {
        hiding.notice =
            "Tailwick is in the system tray. Your pets will let you know if they need anything.";
    }
    hiding.tip = tray_tip(household);
    return hiding;
}

}  // namespace tw
