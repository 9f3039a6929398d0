#pragma once
// Hiding the game in the notification area, decided without a window: what
// the player hears and what the icon's tip says.
#include <optional>
#include <string>

namespace tw {

struct GameState;

// The tray's share of the game state.
struct TrayState {
    std::string tip;       // as last set on the icon
    bool in_tray = false;  // the window is hidden and the icon shows
};

struct TrayHiding {
    std::string notice;  // spoken, interrupting, once the window has gone
    std::string tip;     // the icon's tip
};

// None when there is nothing to hide for (no pet) or the game is already in
// the tray: hiding again changes nothing and says nothing.
std::optional<TrayHiding> tray_hiding(const GameState& game);

}  // namespace tw
