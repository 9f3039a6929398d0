#pragma once
// The commands that never pick a pet: money, past pets, the answers to an
// event, the litter box, doors and gates, where things go, helping a pet
// down, adopting, the shelter, and the program's own (hiding in the tray,
// settings, checking for a new version, exit).

#include "shell/run_command.h"

namespace tw {

ShellStep command_money(CommandScope& scope);
ShellStep command_past_pets(CommandScope& scope);
ShellStep command_answer_first(CommandScope& scope);
ShellStep command_answer_second(CommandScope& scope);
ShellStep command_scoop(CommandScope& scope);
ShellStep command_doors(CommandScope& scope);
ShellStep command_where_things_go(CommandScope& scope);
ShellStep command_help_down(CommandScope& scope);
ShellStep command_adopt(CommandScope& scope);
ShellStep command_shelter(CommandScope& scope);
ShellStep command_hide(CommandScope& scope);
ShellStep command_settings(CommandScope& scope);
ShellStep command_check_version(CommandScope& scope);
ShellStep command_exit(CommandScope& scope);

}  // namespace tw
