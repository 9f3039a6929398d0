#pragma once
// Opening the main window.
#include <string_view>

#include "main/app.h"

namespace tw {

// Opens the main window with the notes: refreshes Things to do, shows the
// window, lists and speaks the notes.
void open_main_window(App& app, std::string_view notes);

}  // namespace tw
