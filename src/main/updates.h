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

// The two update windows' buttons.
void on_update_now(App& app);
void on_update_not_now(App& app);
void on_update_policy_ok(App& app);

}  // namespace tw
