#pragma once
// The updater's jobs and windows on the window side.
#include "main/app.h"
#include "update/update_info.h"

namespace tw {

void start_sounds_job(App& app);
void start_update_check(App& app, bool announce);
void start_update_download(App& app, const UpdateInfo& info);
void show_new_version_window(App& app);
// In the tick: acts on whatever result a job has handed back.
void collect_update_results(App& app);

// After an update the new version starts while this copy waits out of
// sight. The tick only watches it: false while it starts and once it is up
// (this copy is then leaving); true when there is none, or it couldn't take
// over and this copy goes on.
bool watch_new_version(App& app);

// This copy must end (a quit, Windows ending the session): true when the new
// version is up and has the game's files, so this copy leaves without
// saving. Otherwise a new version still starting is ended, this program
// takes its name back, and the copy leaves as it always does.
bool new_version_took_over(App& app);

// A new version is starting or has taken over: this copy shows nothing.
bool new_version_starting(const App& app);

// The two update windows' buttons.
void on_update_now(App& app);
void on_update_not_now(App& app);
void on_update_policy_ok(App& app);

}  // namespace tw
