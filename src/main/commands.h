#pragma once
// Keys and commands of the main window, and the chooser and walk windows
// they open.
#include "main/app.h"
#include "shell/commands.h"

namespace tw {

void run_command(App& app, Command command);
void activate_things_to_do(App& app);
void refresh_things_to_do(App& app);

// The walk and chooser windows' buttons.
void on_walk_go(App& app);
void on_walk_cancel(App& app);
void on_chooser_ok(App& app);
void on_chooser_cancel(App& app);
void on_chooser_selection(App& app);

}  // namespace tw
