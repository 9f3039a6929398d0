#pragma once
// The window side of the tick.
#include "main/app.h"

namespace tw {

// The 50 ms tick.
void on_tick(App& app);

}  // namespace tw
