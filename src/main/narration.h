#pragma once
// Narration on the window side: the "What's happening" list, speech and sound.
#include <string_view>

#include "main/app.h"
#include "pet/types.h"
#include "shell/narration.h"

namespace tw {

// The local date and time.
LocalTime local_time_now();

// Lists the text under the time of day at the top of "What's happening";
// neither speaks nor sounds.
void add_timed_line(App& app, std::string_view text);

// Lists, speaks and sounds every line by the rules of the tray and of
// interrupting (only a player's action interrupts).
void deliver_narration(App& app, const Lines& lines, bool interrupt_first);

// Speaks one line of the shell's own.
void speak_now(App& app, std::string_view text, bool interrupt);

}  // namespace tw
