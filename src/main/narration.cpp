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

// The list box draws a row's text a pixel or two in from its left edge;
// the extent leaves as much again after it, so the last letter shows whole.
constexpr int32_t row_text_margin = 4;

int32_t drawn_width(HWND list, size_t row) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, row, 0);
    if (length <= 0) return 0;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    if (got <= 0) return 0;
    HDC dc = GetDC(list);
    if (!dc) return 0;
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(got), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(list, dc);
    return size.cx + row_text_margin;
}

// A row put in above the highlighted one moves the highlight down with its
// row, but the list box can leave its caret, where the arrow keys move
// from, at the old number: the next Down would jump to newer lines. Setting
// the highlight where it is puts the caret with it (a list box of one
// choice takes no caret of its own while a row is highlighted).
void keep_caret_on_highlight(HWND list) {
    const LRESULT highlighted = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (highlighted == LB_ERR) return;
    if (SendMessageW(list, LB_GETCARETINDEX, 0, 0) == highlighted) return;
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(highlighted), 0);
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
    ports.row_width = [](void* context, size_t row) {
        return drawn_width(happening_list(*static_cast<App*>(context)), row);
    };
    ports.extent = [](void* context) {
        return static_cast<int32_t>(SendMessageW(happening_list(*static_cast<App*>(context)),
                                                 LB_GETHORIZONTALEXTENT, 0, 0));
    };
    ports.set_extent = [](void* context, int32_t width) {
        SendMessageW(happening_list(*static_cast<App*>(context)), LB_SETHORIZONTALEXTENT,
                     static_cast<WPARAM>(width), 0);
    };
    ports.highlighted = [](void* context) -> std::optional<size_t> {
        const LRESULT row =
            SendMessageW(happening_list(*static_cast<App*>(context)), LB_GETCURSEL, 0, 0);
        if (row < 0) return std::nullopt;
        return static_cast<size_t>(row);
    };
    ports.highlight = [](void* context, size_t row) {
        SendMessageW(happening_list(*static_cast<App*>(context)), LB_SETCURSEL,
                     static_cast<WPARAM>(row), 0);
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
    keep_caret_on_highlight(happening_list(app));
}

void speak_now(App& app, std::string_view text, bool interrupt) {
    if (GameBorrow game{app}) speak(game->speech, text, interrupt);
}

void deliver_narration(App& app, const Lines& lines, bool interrupt_first) {
    NarrationTargets targets;
    targets.context = &app;
    targets.in_tray = [](void* context) {
        GameBorrow game{*static_cast<App*>(context)};
        return game && game->tray.in_tray;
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
