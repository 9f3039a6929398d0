// Narration reaching the player: the "What's happening" list, speech and
// sound. The rules live in src/shell; this file only lends them the list
// box and the game state.
#include <windows.h>

#include "main/app.h"
#include "main/narration.h"
#include "base/utf16_win32.h"
#include "shell/narration.h"

namespace tw {

namespace {

HWND happening_list(App& app) {
    return control(app, happening_list_id);
}

RowListPorts happening_ports(App& app) {
    RowListPorts ports;
    ports.context = &app;
    ports.count = [](void* context) {
        const LRESULT count =
            SendMessageW(happening_list(*static_cast<App*>(context)), LB_GETCOUNT, 0, 0);
        return count < 0 ? size_t{0} : static_cast<size_t>(count);
    };
    ports.insert_first = [](void* context, std::string_view row) {
        const std::wstring text = to_utf16(row);
        App& app = *static_cast<App*>(context);
        SendMessageW(happening_list(app), LB_INSERTSTRING, 0,
                     reinterpret_cast<LPARAM>(text.c_str()));
        ++app.happening_added;
    };
    ports.remove_last = [](void* context) {
        HWND list = happening_list(*static_cast<App*>(context));
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        if (count > 0) SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(count - 1), 0);
    };
    return ports;
}

}  // namespace

LocalTime local_time_now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    LocalTime local;
    local.year = now.wYear;
    local.month = now.wMonth;
    local.day = now.wDay;
    local.hour = now.wHour;
    local.minute = now.wMinute;
    return local;
}

void add_timed_line(App& app, std::string_view text) {
    add_timed_line(happening_ports(app), local_time_now(), text);
}

void speak_now(App& app, std::string_view text, bool interrupt) {
    if (GameBorrow game{app}) speak(game->speech, text, interrupt);
}

void deliver_narration(App& app, const Lines& lines, bool interrupt_first) {
    NarrationTargets targets;
    targets.context = &app;
    targets.in_tray = [](void* context) {
        GameBorrow game{*static_cast<App*>(context)};
        return game && game->in_tray;
    };
    targets.list = [](void* context, std::string_view text) {
        add_timed_line(*static_cast<App*>(context), text);
    };
    targets.speak = [](void* context, std::string_view text, bool interrupt) {
        speak_now(*static_cast<App*>(context), text, interrupt);
    };
    targets.play = [](void* context, SoundId sound, float pan, float volume) {
        if (GameBorrow game{*static_cast<App*>(context)})
            play_sound(game->sound_system, sound, pan, volume);
    };
    deliver_narration(targets, lines, interrupt_first);
}

}  // namespace tw
