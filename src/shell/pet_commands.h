#pragma once
// The per-pet commands that answer with more than the pet's own lines: a
// chooser of toys, treats, tricks, store items, vet services, shows, jobs,
// rooms or crate doors, the walk window, or a report. Each opens its chooser
// only when there is a choice to make; a pet that can't take part now gets
// the command at once, so that its own refusal is heard.

#include <cstddef>

#include "shell/run_command.h"

namespace tw {

ShellStep command_walk(CommandScope& scope, size_t index);
ShellStep command_play(CommandScope& scope, size_t index);
ShellStep command_treat(CommandScope& scope, size_t index);
ShellStep command_train(CommandScope& scope, size_t index);
ShellStep command_trick(CommandScope& scope, size_t index);
ShellStep command_store(CommandScope& scope, size_t index);
ShellStep command_vet(CommandScope& scope, size_t index);
ShellStep command_show(CommandScope& scope, size_t index);
ShellStep command_odd_jobs(CommandScope& scope, size_t index);
ShellStep command_trophies(CommandScope& scope, size_t index);
ShellStep command_move(CommandScope& scope, size_t index);
ShellStep command_crate(CommandScope& scope, size_t index);
ShellStep command_cat_fun(CommandScope& scope, size_t index);

// The reports: where the pet is, its status (with how the pets get on,
// when there are several) and its health.
ShellStep command_where(CommandScope& scope, size_t index);
ShellStep command_status(CommandScope& scope, size_t index);
ShellStep command_health(CommandScope& scope, size_t index);

}  // namespace tw
