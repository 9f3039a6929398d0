/*
 * Maps the shell's window events to answers and holds no state of its own. It covers Enter and
 * Escape on the dialogs, button clicks and list double-clicks, close boxes, and keys on the main
 * window's lists and the change log box. Each function returns none, not_handled or an empty
 * answer for an event it does not route, which leaves that event to the window's normal
 * processing.
 */
#include "shell/routes.h"

namespace tw {

namespace {

// These codes serve both as virtual keys on a key press and as characters, since Tab, Enter,
// Escape and Space have the same value in both.
constexpr uint32_t key_tab = 0x09;
constexpr uint32_t key_enter = 0x0D;
constexpr uint32_t key_escape = 0x1B;
constexpr uint32_t key_space = 0x20;

}  // namespace

ShellAction dialog_command_action(WindowId window, int32_t command) {
    // Any command other than OK or Cancel returns none at once, so the switch below only sees
    // those two.
    const bool ok = command == command_ok;
    if (!ok && command != command_cancel) return ShellAction::none;
    switch (window) {
        case WindowId::adopt:
            return ok ? ShellAction::adopt_next : ShellAction::adopt_back;
        case WindowId::walk:
            return ok ? ShellAction::walk_go : ShellAction::hide_walk;
        case WindowId::settings:
            return ok ? ShellAction::settings_ok : ShellAction::hide_settings;
        case WindowId::new_version:
            return ok ? ShellAction::update_now : ShellAction::update_not_now;
        // Both Enter and Escape acknowledge the update policy window the same way.
        case WindowId::update_policy:
            return ShellAction::update_policy_ok;
        case WindowId::chooser:
            return ok ? ShellAction::chooser_ok : ShellAction::chooser_cancel;
        case WindowId::main:
            return ShellAction::none;  // the main window routes its own
        // count is not a real window; it falls through to none.
        case WindowId::count:
            break;
    }
    return ShellAction::none;
}

ShellAction control_event_action(int32_t control_id, ControlEvent event) {
    // A click maps by button id alone, so each button id gives one action whatever window holds
    // it.
    if (event == ControlEvent::button_click) {
        switch (control_id) {
            case back_button_id:
                return ShellAction::adopt_back;
            case next_button_id:
                return ShellAction::adopt_next;
            case go_button_id:
                return ShellAction::walk_go;
            case walk_cancel_button_id:
                return ShellAction::walk_cancel;
            case settings_ok_button_id:
                return ShellAction::settings_ok;
            case settings_cancel_button_id:
                return ShellAction::settings_cancel;
            case chooser_ok_button_id:
                return ShellAction::chooser_ok;
            case chooser_cancel_button_id:
                return ShellAction::chooser_cancel;
            case update_now_button_id:
                return ShellAction::update_now;
            case not_now_button_id:
                return ShellAction::update_not_now;
            case policy_ok_button_id:
                return ShellAction::update_policy_ok;
            default:
                return ShellAction::none;
        }
    }
    // A double click on a list acts like that window's OK: the adoption list goes to the next
    // page, the walk list starts the walk, the chooser list picks its row.
    if (event == ControlEvent::double_click) {
        switch (control_id) {
            case things_list_id:
                return ShellAction::activate_things_to_do;
            case adopt_list_id:
                return ShellAction::adopt_next;
            case walk_list_id:
                return ShellAction::walk_go;
            case chooser_list_id:
                return ShellAction::chooser_ok;
            default:
                return ShellAction::none;
        }
    }
    // The only event left here is a selection change, and only the chooser list reports it; for
    // the store chooser that lets the pet react to the highlighted item.
    return control_id == chooser_list_id ? ShellAction::chooser_selection : ShellAction::none;
}

CloseRoute window_close_route(WindowId window, bool adopt_opened_from_game) {
    switch (window) {
        // The main window's close is not refused; its action is the player's quit.
        case WindowId::main:
            return {false, ShellAction::quit_game};
        case WindowId::adopt:
            // From the game, the adoption window stays and the page decides; at first start,
            // closing it ends the program without a save.
            if (adopt_opened_from_game) return {true, ShellAction::adopt_window_closed};
            return {false, ShellAction::quit_at_once};
        // Every other window refuses the close and runs its cancel-like action instead.
        case WindowId::walk:
            return {true, ShellAction::walk_cancel};
        case WindowId::settings:
            return {true, ShellAction::hide_settings};
        case WindowId::chooser:
            return {true, ShellAction::chooser_cancel};
        case WindowId::new_version:
            return {true, ShellAction::update_not_now};
        case WindowId::update_policy:
            return {true, ShellAction::update_policy_ok};
        case WindowId::count:
            break;
    }
    return {false, ShellAction::none};
}

ListKeyAnswer route_list_key(ListKeyMessage message, uint32_t key, bool ctrl_held, bool alt_held,
                             Command (*key_to_command)(uint32_t)) {
    // With Ctrl or Alt held the list takes nothing, so accelerators and menu keys pass on
    // untouched.
    if (ctrl_held || alt_held) return {};
    if (message == ListKeyMessage::key_down) {
        // A null mapper is treated as a key with no command.
        const Command command = key_to_command ? key_to_command(key) : Command::none;
        if (command == Command::none) return {};
        return {true, command};
    }
    if (message == ListKeyMessage::character) {
        // Swallowed so the list box doesn't jump to a row starting with
        // the letter; the command itself ran on the key press.
        if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
        // Space is swallowed even though it maps to no command here.
        if (key == key_space) return {true, Command::none};
        // handled with no command: the character is eaten and nothing runs a second time.
        if (key_to_command && key_to_command(key) != Command::none) return {true, Command::none};
    }
    return {};
}

ChangeLogAnswer route_change_log_key(ListKeyMessage message, uint32_t key, bool shift_held,
                                     bool not_now_visible) {
    if (message == ListKeyMessage::key_down) {
        // On a key press, Enter means update now and Escape means not now.
        if (key == key_enter) return ChangeLogAnswer::update_now;
        if (key == key_escape) return ChangeLogAnswer::update_not_now;
        if (key == key_tab) {
            // Shift+Tab moves to "Not now" only while that button is shown; plain Tab, or
            // Shift+Tab without it, goes to "Update now".
            if (shift_held && not_now_visible) return ChangeLogAnswer::focus_not_now;
            return ChangeLogAnswer::focus_update_now;
        }
    }
    // The character messages that follow those key presses are swallowed so the box neither beeps
    // nor acts on them again.
    if (message == ListKeyMessage::character &&
        (key == key_tab || key == key_enter || key == key_escape))
        return ChangeLogAnswer::swallowed;
    return ChangeLogAnswer::not_handled;
}

}  // namespace tw
