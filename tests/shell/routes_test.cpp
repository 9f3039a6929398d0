/*
 * Tests the routing functions that turn shell input into ShellAction or Command values. They cover
 * OK and Cancel commands on each window, clicks, double clicks and selection changes on controls,
 * and requests to close a window. They also cover key messages that reach a list or the change
 * log. Each function is called with plain values and its answer compared to a table, so no window
 * is created.
 */
#include "shell/routes.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using A = ShellAction;

// Every window except main has both an OK and a Cancel action; the update policy window gives
// update_policy_ok for both. Any other command id, such as 3, gives none.
TEST(ShellRoutes, EnterAndEscapeOnEachWindow) {
    const struct {
        WindowId window;
        A ok, cancel;
    } cases[] = {
        {WindowId::adopt, A::adopt_next, A::adopt_back},
        {WindowId::walk, A::walk_go, A::hide_walk},
        {WindowId::settings, A::settings_ok, A::hide_settings},
        {WindowId::new_version, A::update_now, A::update_not_now},
        {WindowId::update_policy, A::update_policy_ok, A::update_policy_ok},
        {WindowId::chooser, A::chooser_ok, A::chooser_cancel},
        {WindowId::main, A::none, A::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dialog_command_action(c.window, command_ok), c.ok);
        EXPECT_EQ(dialog_command_action(c.window, command_cancel), c.cancel);
        EXPECT_EQ(dialog_command_action(c.window, 3), A::none);
    }
}

// A control is known by its id together with the kind of event. The same list answers a double
// click but not a selection change, and only the chooser list acts on a selection change. The id
// is printed when a row fails.
TEST(ShellRoutes, ControlEvents) {
    const struct {
        int32_t id;
        ControlEvent event;
        A action;
    } cases[] = {
        {back_button_id, ControlEvent::button_click, A::adopt_back},
        {next_button_id, ControlEvent::button_click, A::adopt_next},
        {go_button_id, ControlEvent::button_click, A::walk_go},
        {walk_cancel_button_id, ControlEvent::button_click, A::walk_cancel},
        {settings_ok_button_id, ControlEvent::button_click, A::settings_ok},
        {settings_cancel_button_id, ControlEvent::button_click, A::settings_cancel},
        {chooser_ok_button_id, ControlEvent::button_click, A::chooser_ok},
        {chooser_cancel_button_id, ControlEvent::button_click, A::chooser_cancel},
        {update_now_button_id, ControlEvent::button_click, A::update_now},
        {not_now_button_id, ControlEvent::button_click, A::update_not_now},
        {policy_ok_button_id, ControlEvent::button_click, A::update_policy_ok},
        {things_list_id, ControlEvent::double_click, A::activate_things_to_do},
        {adopt_list_id, ControlEvent::double_click, A::adopt_next},
        {walk_list_id, ControlEvent::double_click, A::walk_go},
        {chooser_list_id, ControlEvent::double_click, A::chooser_ok},
        {chooser_list_id, ControlEvent::selection_change, A::chooser_selection},
        // Nothing else raises anything handled.
        {happening_list_id, ControlEvent::double_click, A::none},
        {things_list_id, ControlEvent::selection_change, A::none},
        {adopt_list_id, ControlEvent::selection_change, A::none},
        {setting_box_id(SettingKey::past_pets), ControlEvent::button_click, A::none},
        {policy_radio_first_id, ControlEvent::button_click, A::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control_event_action(c.id, c.event), c.action) << c.id;
}

// window_close_route gives an action and a refused flag. For the main window with false the action
// is quit_game and the close goes ahead. For the adopt window, false quits at once and true is
// refused and routed to adopt_window_closed.
TEST(ShellRoutes, ClosingAWindow) {
    EXPECT_EQ(window_close_route(WindowId::main, false).action, A::quit_game);
    EXPECT_FALSE(window_close_route(WindowId::main, false).refused);
    // The first adoption closed: the program ends at once, saving nothing.
    EXPECT_EQ(window_close_route(WindowId::adopt, false).action, A::quit_at_once);
    EXPECT_FALSE(window_close_route(WindowId::adopt, false).refused);
    EXPECT_EQ(window_close_route(WindowId::adopt, true).action, A::adopt_window_closed);
    EXPECT_TRUE(window_close_route(WindowId::adopt, true).refused);
    const struct {
        WindowId window;
        A action;
    } refused[] = {
        {WindowId::walk, A::walk_cancel},
        {WindowId::settings, A::hide_settings},  // discards the changes like Cancel
        {WindowId::chooser, A::chooser_cancel},
        {WindowId::new_version, A::update_not_now},
        {WindowId::update_policy, A::update_policy_ok},  // closing counts as OK
    };
    // Each of these windows refuses the close when the flag is false. With true the close is
    // turned into the window's own cancel-like action.
    for (const auto& c : refused) {
        EXPECT_TRUE(window_close_route(c.window, false).refused);
        EXPECT_EQ(window_close_route(c.window, true).action, c.action);
    }
}

// Key lookup handed to route_list_key: F feeds, the space bar pets, and any other key gives
// Command::none.
Command feed_on_f(uint32_t key) {
    if (key == 'F') return Command::feed;
    if (key == ' ') return Command::pet;
    return Command::none;
}

// A key_down runs a command only when the lookup finds one and neither Ctrl nor Alt is held. The
// matching character message, in either case, is handled without a command, so one press never
// runs twice. Unmapped keys and other messages are left to the list.
TEST(ShellRoutes, ListKeys) {
    using M = ListKeyMessage;
    const struct {
        M message;
        uint32_t key;
        bool ctrl, alt, handled;
        Command command;
    } cases[] = {
        {M::key_down, 'F', false, false, true, Command::feed},
        {M::key_down, ' ', false, false, true, Command::pet},
        {M::key_down, 'F', true, false, false, Command::none},  // Ctrl+F is not the game's
        {M::key_down, 'F', false, true, false, Command::none},  // Alt+F neither
        {M::key_down, 'D', false, false, false, Command::none},
        {M::key_down, 0x28, false, false, false, Command::none},  // arrows move in the list
        {M::character, 'f', false, false, true, Command::none},   // swallowed, not run twice
        {M::character, 'F', false, false, true, Command::none},
        {M::character, ' ', false, false, true, Command::none},
        {M::character, 'd', false, false, false, Command::none},
        {M::character, 'f', true, false, false, Command::none},
        {M::other, 'F', false, false, false, Command::none},
    };
    for (const auto& c : cases) {
        // The lookup is passed in, so route_list_key depends on no real key table here.
        const ListKeyAnswer answer = route_list_key(c.message, c.key, c.ctrl, c.alt, feed_on_f);
        EXPECT_EQ(answer.handled, c.handled) << c.key;
        EXPECT_EQ(answer.command, c.command) << c.key;
    }
}

// 0x0D is Enter, 0x1B Escape and 0x09 Tab. Tab moves focus to Update now, except when both flags
// are true, where it moves to Not now.
TEST(ShellRoutes, ChangeLogKeys) {
    using M = ListKeyMessage;
    using C = ChangeLogAnswer;
    EXPECT_EQ(route_change_log_key(M::key_down, 0x0D, false, true), C::update_now);
    EXPECT_EQ(route_change_log_key(M::key_down, 0x1B, false, true), C::update_not_now);
    EXPECT_EQ(route_change_log_key(M::key_down, 0x09, false, true), C::focus_update_now);
    EXPECT_EQ(route_change_log_key(M::key_down, 0x09, true, true), C::focus_not_now);
    EXPECT_EQ(route_change_log_key(M::key_down, 0x09, true, false), C::focus_update_now);
    // The character messages for Tab, Enter and Escape are swallowed, so they do nothing a second
    // time after their key_down.
    for (uint32_t key : {0x09u, 0x0Du, 0x1Bu})
        EXPECT_EQ(route_change_log_key(M::character, key, false, true), C::swallowed);
    EXPECT_EQ(route_change_log_key(M::character, 'a', false, true), C::not_handled);
    EXPECT_EQ(route_change_log_key(M::key_down, 0x28, false, true), C::not_handled);
}

}  // namespace
}  // namespace tw
