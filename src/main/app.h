#pragma once
// The running game's one record, owned by the window thread.
#include <windows.h>

#include <array>
#include <chrono>
#include <map>

#include "picture/canvas.h"
#include "shell/windows.h"
#include "speech/speech.h"

namespace tw {

// Everything the game's handlers change, reached only through borrow_game.
// Fields for the household, settings, sound and jobs join as those parts of
// the game arrive.
struct GameState {
    bool has_household = false;           // until loading lands: no saved game yet
    bool adopt_opened_from_game = false;  // the adoption window was opened by a player with pets
    bool in_tray = false;
    bool opened_once = false;
    std::chrono::steady_clock::time_point last_tick;
    Speech speech;
    Canvas canvas;
};

struct App {
    std::array<HWND, window_count> windows{};
    std::map<int32_t, HWND> controls;  // by control id
    UINT taskbar_created = 0;          // the registered "TaskbarCreated" message
    // Window-side state stays outside the borrowed game state, so activation
    // messages arriving during a message box never need the borrow.
    HWND saved_focus = nullptr;
    WNDPROC list_procs[2] = {};  // the two lists' own procedures, under our key handler
    WNDPROC change_log_proc = nullptr;

    bool borrowed = false;
    GameState game;
};

HWND window_of(const App& app, WindowId id);
HWND control(const App& app, int32_t id);

// Exclusive use of the game state for one step. A handler that finds it
// taken (a message arriving inside another handler's message box) skips its
// work; the next tick catches up.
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

// The one orderly way out: saves, takes the tray icon away, posts the quit message.
void quit_game(App& app);

}  // namespace tw
