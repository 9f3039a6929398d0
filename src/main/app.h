#pragma once
// The running game's one record, owned by the window thread.
#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "picture/present_win32.h"
#include "shell/game_state.h"
#include "shell/window_layouts.h"

namespace tw {

// A new version started after an update, watched until its window is up.
struct NewVersionWatch {
    HANDLE process = nullptr;
    HANDLE up_sign = nullptr;  // the event it sets once its window is up
    std::string program;       // its file, the program's own name
    MonotonicTime began{};
    // The windows hidden while it starts, shown again if it can't take over.
    std::array<bool, window_count> shown{};
};

struct App {
    std::array<HWND, window_count> windows{};
    std::map<int32_t, HWND> controls;    // by control id
    UINT taskbar_created = 0;            // the registered "TaskbarCreated" message
    std::vector<std::string> arguments;  // the command line, without the program
    // Window-side state stays outside the borrowed game state, so activation
    // messages arriving during a message box never need the borrow.
    HWND saved_focus = nullptr;
    // The main window's list the player was in when a chooser or the walk
    // window opened over it, and its highlighted row; closing them puts the
    // focus back there.
    HWND return_focus = nullptr;
    LRESULT return_row = -1;
    uint64_t happening_added = 0;  // rows ever put at the top of "What's happening"
    uint64_t return_added = 0;     // ... when the return row was taken
    // The lists' and the change log's own procedures, under our key handlers.
    WNDPROC things_proc = nullptr;
    WNDPROC happening_proc = nullptr;
    WNDPROC change_log_proc = nullptr;
    Presenter presenter;                         // the picture as the main window shows it
    std::optional<NewVersionWatch> new_version;  // while a new version starts
    // The new version is up and has the game's files: this copy only leaves.
    bool handed_over = false;
    // Windows has asked whether the session may end and hasn't said it goes on.
    bool session_ending = false;

    bool borrowed = false;
    GameState game;
};

HWND window_of(const App& app, WindowId id);
HWND control(const App& app, int32_t id);

// Exclusive use of the game state for one step. A handler that finds it
// taken (a message arriving inside another handler's message box) skips its
// work; the next tick catches up. Window calls are made only after the
// borrow is given back.
struct GameBorrow {
    explicit GameBorrow(App& app);
    ~GameBorrow();
    GameBorrow(const GameBorrow&) = delete;
    GameBorrow& operator=(const GameBorrow&) = delete;
    explicit operator bool() const { return game != nullptr; }
    GameState* operator->() const { return game; }

    App& app;
    GameState* game = nullptr;
};

// Shows a window, restores it when minimised, and brings it to the front.
void bring_forward(HWND window);

// The one orderly way out: saves, takes the tray icon away, posts the quit message.
void quit_game(App& app);

// The player's Exit, from Things to do or the tray's menu, and Alt+F4: as
// quit_game, but a save that fails keeps the game open once and says so.
void player_quits(App& app);

// Hides one of the other windows and puts the focus back on Things to do.
void hide_and_focus_things(App& app, WindowId id);

}  // namespace tw
