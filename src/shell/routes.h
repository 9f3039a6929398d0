#pragma once
// Where each key, button, list and window close of the game's windows goes.
// The Windows side turns messages into these questions and runs the answer.
#include <cstdint>

#include "shell/commands.h"
#include "shell/window_layouts.h"

namespace tw {

// What the shell does in answer to an event. `none` leaves the event to the
// window's normal processing.
enum class ShellAction : uint8_t {
    none,
    adopt_back,
    adopt_next,
    adopt_window_closed,  // closed while opened from the game: the page decides
    walk_go,
    walk_cancel,
    hide_walk,  // hide the walk window, focus "Things to do"
    settings_ok,
    settings_cancel,
    hide_settings,  // hide the settings window, focus "Things to do"
    chooser_ok,
    chooser_cancel,
    chooser_selection,
    update_now,
    update_not_now,
    update_policy_ok,
    activate_things_to_do,
    quit_game,     // the player's quit: save, take the tray icon away, post the quit
                   // message; a save that fails keeps the game open once
    quit_at_once,  // post the quit message; nothing is saved
};

inline constexpr int32_t command_ok = 1;      // IDOK: Enter
inline constexpr int32_t command_cancel = 2;  // IDCANCEL: Escape

// Enter or Escape on one of the six windows other than the main window.
ShellAction dialog_command_action(WindowId window, int32_t command);

enum class ControlEvent : uint8_t { button_click, double_click, selection_change };
ShellAction control_event_action(int32_t control_id, ControlEvent event);

struct CloseRoute {
    bool refused;  // the window stays; only the action runs
    ShellAction action;
};
// The close box (or Alt+F4) of a window. The adoption window's answer depends
// on whether the game opened it (a player with pets) or it is the first start.
CloseRoute window_close_route(WindowId window, bool adopt_opened_from_game);

// The main window's two lists take the game's letter keys before the list
// box sees them.
enum class ListKeyMessage : uint8_t { key_down, character, other };
struct ListKeyAnswer {
    bool handled = false;
    Command command = Command::none;  // a command to run
};
// `key_to_command` maps a virtual key (or an upper-case letter) to a command,
// none for a key that has none.
ListKeyAnswer route_list_key(ListKeyMessage message, uint32_t key, bool ctrl_held, bool alt_held,
                             Command (*key_to_command)(uint32_t));

// The change log box takes Enter and Tab itself, so it routes them by hand.
enum class ChangeLogAnswer : uint8_t {
    not_handled,
    swallowed,  // handled, nothing done (no beep)
    update_now,
    update_not_now,
    focus_update_now,
    focus_not_now,
};
ChangeLogAnswer route_change_log_key(ListKeyMessage message, uint32_t key, bool shift_held,
                                     bool not_now_visible);

}  // namespace tw
