// The end-to-end tests' hands and eyes: a small console program that finds
// one of the game's windows by its class and title and types it keys, reads
// its list boxes, or tells whether it shows, as a keyboard user and a screen
// reader would. One command per run; results go to standard output.
//
//   twdrive state  CLASS TITLE                   shown | minimised | hidden | none
//   twdrive wait   CLASS TITLE STATE MILLISECONDS  waits for the state; exit 1 on timeout
//   twdrive rows   CLASS TITLE CONTROL_ID        one line per list-box row
//   twdrive focus  CLASS TITLE                   the focused control's id (0 for none)
//   twdrive selection CLASS TITLE CONTROL_ID     the list box's selected row (-1 for none)
//   twdrive caret  CLASS TITLE CONTROL_ID        the list box's caret row, where the arrow
//                                                keys move from
//   twdrive visible CLASS TITLE CONTROL_ID       shown | hidden
//   twdrive extent CLASS TITLE CONTROL_ID        EXTENT WIDEST SCROLLS: how far the list box
//                                                scrolls sideways, its widest row's text in
//                                                pixels as the game's font draws it, and 1
//                                                when its horizontal scroll bar shows
//   twdrive checked CLASS TITLE CONTROL_ID       1 for a checked button, else 0
//   twdrive texts  CLASS TITLE                   CLASS<TAB>TEXT of each control, line feeds
//                                                and carriage returns as \n and \r
//   twdrive keys   CLASS TITLE KEY...            types keys, each once the window is in
//                                                the foreground with the focus inside it
//                                                (exit 1 if it never is): tab,
//                                                enter, escape, space, up, down, home,
//                                                end, a letter or a digit
//   twdrive close  CLASS TITLE                   posts WM_CLOSE
//   twdrive post   CLASS TITLE MESSAGE [W [L]]   posts a message (numbers, 0 when left out)
//   twdrive count  CLASS TITLE                   how many top-level windows match
//   twdrive foreground                           CLASS<TAB>TITLE of the foreground window
//   twdrive repaint CLASS TITLE COUNT MILLISECONDS  invalidates the whole window COUNT
//                                                times, one every MILLISECONDS
//   twdrive colour CLASS TITLE RRGGBB TOLERANCE  how many pixels of the window's client area,
//                                                as the screen shows it, are within
//                                                TOLERANCE of that colour in every channel
//   twdrive hold   FILE UNTIL MILLISECONDS [alone]  holds FILE open, as a sync tool or a
//                                                virus scanner does, so that no other file can
//                                                be moved onto it and it can't be deleted, until
//                                                the file UNTIL exists or the time is up;
//                                                prints "held" once it holds it. A FILE not
//                                                there yet is opened the moment it appears,
//                                                as a scanner looks at a file just made.
//                                                With "alone" after MILLISECONDS it shares
//                                                the file with no one: it can't be read either
//   twdrive stay                                 keeps the Wine desktop in use until its
//                                                standard input closes (see tests/e2e/run.sh)
// CLASS or TITLE "-" matches any.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <vector>

#include "base/font_win32.h"
#include "wait_until.h"

namespace {

std::wstring widen(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (size <= 1) return {};
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    out.resize(static_cast<size_t>(size - 1));
    return out;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

struct Match {
    std::wstring class_name;  // empty: any
    std::wstring title;       // empty: any
    std::vector<HWND> found;
};

std::wstring text_of(HWND window) {
    // Messages, not GetWindowText: across processes that reads only a
    // caption, never what an edit box holds.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &got))
        return {};
    text.resize(static_cast<size_t>(got));
    return text;
}

std::wstring class_of(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

BOOL CALLBACK collect(HWND window, LPARAM param) {
    auto* match = reinterpret_cast<Match*>(param);
    if (!match->class_name.empty() && class_of(window) != match->class_name) return TRUE;
    if (!match->title.empty() && text_of(window) != match->title) return TRUE;
    match->found.push_back(window);
    return TRUE;
}

std::vector<HWND> find_windows(const char* class_name, const char* title) {
    Match match;
    if (std::string(class_name) != "-") match.class_name = widen(class_name);
    if (std::string(title) != "-") match.title = widen(title);
    EnumWindows(collect, reinterpret_cast<LPARAM>(&match));
    return match.found;
}

HWND find_window(const char* class_name, const char* title) {
    const std::vector<HWND> found = find_windows(class_name, title);
    return found.empty() ? nullptr : found.front();
}

const char* state_of(HWND window) {
    if (!window) return "none";
    if (!IsWindowVisible(window)) return "hidden";
    return IsIconic(window) ? "minimised" : "shown";
}

constexpr DWORD patience_ms =
    std::chrono::duration_cast<std::chrono::milliseconds>(tw::test::patience).count();

GUITHREADINFO input_state_of(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return {};
    return info;
}

HWND focus_of(HWND window) {
    return input_state_of(window).hwndFocus;
}

// Whether a key typed now would reach the window: it is the foreground
// window, which takes the keyboard, and the focus is on it or inside it.
// Wine can activate a window a while after showing it, and can pass the
// activation for a moment to another program's window (its stand-alone
// tray, say); a key typed meanwhile would go there. Waits for that state,
// and says whether it came before the deadline.
bool wait_to_take_the_keyboard(HWND window) {
    return tw::test::wait_until([&] {
        const GUITHREADINFO info = input_state_of(window);
        HWND focus = info.hwndFocus;
        return GetForegroundWindow() == window && info.hwndActive == window && focus &&
               (focus == window || IsChild(window, focus));
    });
}

UINT virtual_key(const std::string& key) {
    if (key == "tab") return VK_TAB;
    if (key == "enter") return VK_RETURN;
    if (key == "escape") return VK_ESCAPE;
    if (key == "space") return VK_SPACE;
    if (key == "up") return VK_UP;
    if (key == "down") return VK_DOWN;
    if (key == "home") return VK_HOME;
    if (key == "end") return VK_END;
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(key[0])));
    return 0;
}

// Typed as the keyboard types, into the game's input queue: each key goes
// to the control that has the focus when the game takes the key, as Tab
// and the arrows expect. (A key posted to a control goes to the one that
// had the focus when it was posted; on a busy machine that can be the one
// the key before had not yet moved away from.)
bool type_key(HWND window, UINT key) {
    if (!wait_to_take_the_keyboard(window)) {
        std::fputs(
            "the window never took the keyboard: it never came to the foreground "
            "with the focus inside it\n",
            stderr);
        return false;
    }
    const bool extended = key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END;
    INPUT strokes[2]{};
    for (INPUT& stroke : strokes) {
        stroke.type = INPUT_KEYBOARD;
        stroke.ki.wVk = static_cast<WORD>(key);
        stroke.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        stroke.ki.dwFlags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    }
    strokes[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    return SendInput(2, strokes, sizeof(INPUT)) == 2;
}

// Gives the game time to take the keys typed so far, however slow the
// machine: a message sent to the window is handled when its thread next
// asks for a message, and the thread asks once for each key message it
// handles. Wine can answer a sent message while still handling a key, so
// this is no promise: a check of what keys did waits for it.
void let_the_game_take_its_messages(HWND window) {
    for (int i = 0; i < 4; ++i)
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, patience_ms, nullptr);
}

BOOL CALLBACK print_child(HWND child, LPARAM) {
    std::string text;
    for (char c : narrow(text_of(child))) {
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            text += c;
        }
    }
    std::printf("%s\t%s\n", narrow(class_of(child)).c_str(), text.c_str());
    return TRUE;
}

// Reads the client area off the screen, as a sighted player sees it, and
// counts the pixels near the colour.
int count_colour(HWND window, unsigned long wanted, int tolerance) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0) return -1;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int count = -1;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY)) {
            GdiFlush();
            count = 0;
            const auto* pixels = static_cast<const unsigned long*>(bits);
            const auto within = [tolerance](unsigned long a, unsigned long b, int shift) {
                return std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                static_cast<int>((b >> shift) & 0xFF)) <= tolerance;
            };
            for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height); ++i) {
                const unsigned long p = pixels[i] & 0xFFFFFFul;
                if (within(p, wanted, 16) && within(p, wanted, 8) && within(p, wanted, 0)) ++count;
            }
        }
        SelectObject(memory, old);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

// LB_GETTEXT takes no buffer size, and a row can change between asking its
// length and its text (new lines push the old ones down): the buffer leaves
// room for any row the game writes, else twice the length asked.
constexpr size_t row_buffer_chars = 64 * 1024;

std::vector<std::wstring> list_rows(HWND list) {
    std::vector<std::wstring> rows;
    std::wstring buffer(row_buffer_chars, L'\0');
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
        if (length < 0) continue;
        buffer.resize(std::max(buffer.size(), 2 * static_cast<size_t>(length) + 1));
        const LRESULT got = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row),
                                         reinterpret_cast<LPARAM>(buffer.data()));
        rows.emplace_back(buffer.data(), got < 0 ? 0 : std::min(static_cast<size_t>(got), buffer.size()));
    }
    return rows;
}

long widest_row(HWND list) {
    // A font handle means nothing in another process: the game's is made
    // again here.
    HDC dc = GetDC(nullptr);
    HFONT font = tw::make_control_font();
    HGDIOBJ old = SelectObject(dc, font);
    long widest = 0;
    for (const std::wstring& row : list_rows(list)) {
        SIZE size{};
        GetTextExtentPoint32W(dc, row.data(), static_cast<int>(row.size()), &size);
        widest = std::max(widest, size.cx);
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return widest;
}

int usage() {
    std::fputs(
        "usage: twdrive "
        "state|wait|rows|focus|selection|caret|visible|extent|checked|texts|keys|close|post|count|"
        "foreground|repaint|colour|named|hold|stay "
        "...\n",
        stderr);
    return 2;
}

int hold(int argc, char** argv) {
    if (argc < 5) return usage();
    const std::wstring path = widen(argv[2]);
    const std::wstring until = widen(argv[3]);
    const DWORD limit = static_cast<DWORD>(std::strtoul(argv[4], nullptr, 10));
    const bool alone = argc > 5 && std::string(argv[5]) == "alone";
    const DWORD sharing = alone ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const DWORD start = GetTickCount();
    HANDLE file = INVALID_HANDLE_VALUE;
    while (GetTickCount() - start < limit) {
        file = CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) break;
        // Alone, it waits for whoever has the file open just then.
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && !(alone && error == ERROR_SHARING_VIOLATION)) break;
        Sleep(1);
    }
    if (file == INVALID_HANDLE_VALUE) {
        std::fputs("can't open the file\n", stderr);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (GetFileAttributesW(until.c_str()) == INVALID_FILE_ATTRIBUTES &&
           GetTickCount() - start < limit) {
        Sleep(50);
    }
    CloseHandle(file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Plain line feeds, so the shell scripts reading us compare lines as-is.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "foreground") {
        HWND window = GetForegroundWindow();
        std::printf("%s\t%s\n", narrow(class_of(window)).c_str(), narrow(text_of(window)).c_str());
        return 0;
    }
    if (command == "named") {
        // Whether a process holds the named mutex: "held" or "none".
        if (argc < 3) return usage();
        const std::wstring name = widen(argv[2]);
        HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
        std::printf("%s\n", mutex ? "held" : "none");
        if (mutex) CloseHandle(mutex);
        return 0;
    }
    if (command == "hold") return hold(argc, argv);
    if (command == "stay") {
        // Loading the window library made this process a user of the desktop;
        // asking for the desktop window makes sure of it. It stays until the
        // script that started it closes its standard input.
        GetDesktopWindow();
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    if (argc < 4) return usage();
    const char* class_name = argv[2];
    const char* title = argv[3];

    if (command == "count") {
        std::printf("%zu\n", find_windows(class_name, title).size());
        return 0;
    }
    if (command == "state") {
        std::printf("%s\n", state_of(find_window(class_name, title)));
        return 0;
    }
    if (command == "wait") {
        if (argc < 6) return usage();
        const std::string wanted = argv[4];
        const DWORD limit = static_cast<DWORD>(std::strtoul(argv[5], nullptr, 10));
        const DWORD start = GetTickCount();
        for (;;) {
            const char* state = state_of(find_window(class_name, title));
            if (wanted == state) {
                std::printf("%s\n", state);
                return 0;
            }
            if (GetTickCount() - start >= limit) {
                std::printf("%s\n", state);
                return 1;
            }
            Sleep(50);
        }
    }

    HWND window = find_window(class_name, title);
    if (!window) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    if (command == "rows" || command == "extent" || command == "selection" || command == "caret") {
        if (argc < 5) return usage();
        HWND list = GetDlgItem(window, std::atoi(argv[4]));
        if (!list) {
            std::fputs("no such control\n", stderr);
            return 1;
        }
        if (command == "rows") {
            for (const std::wstring& text : list_rows(list))
                std::printf("%s\n", narrow(text).c_str());
        } else if (command == "extent") {
            const LRESULT extent = SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0);
            const bool scrolls = (GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) != 0;
            std::printf("%ld %ld %d\n", static_cast<long>(extent), widest_row(list),
                        scrolls ? 1 : 0);
        } else {
            const UINT message = command == "caret" ? LB_GETCARETINDEX : LB_GETCURSEL;
            std::printf("%d\n", static_cast<int>(SendMessageW(list, message, 0, 0)));
        }
        return 0;
    }
    if (command == "visible" || command == "checked") {
        if (argc < 5) return usage();
        HWND item = GetDlgItem(window, std::atoi(argv[4]));
        if (!item) {
            std::fputs("no such control\n", stderr);
            return 1;
        }
        if (command == "visible")
            std::printf("%s\n", IsWindowVisible(item) ? "shown" : "hidden");
        else
            std::printf("%d\n", SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
        return 0;
    }
    if (command == "texts") {
        EnumChildWindows(window, print_child, 0);
        return 0;
    }
    if (command == "focus") {
        HWND focus = focus_of(window);
        std::printf("%d\n", focus ? GetDlgCtrlID(focus) : 0);
        return 0;
    }
    if (command == "keys") {
        for (int i = 4; i < argc; ++i) {
            const UINT key = virtual_key(argv[i]);
            if (!key) {
                std::fprintf(stderr, "unknown key %s\n", argv[i]);
                return 2;
            }
            if (!type_key(window, key)) return 1;
            // Each key goes to the control the last one left the focus on.
            let_the_game_take_its_messages(window);
        }
        return 0;
    }
    if (command == "close") return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    if (command == "post") {
        if (argc < 5) return usage();
        const UINT message = static_cast<UINT>(std::strtoul(argv[4], nullptr, 0));
        const WPARAM w = argc > 5 ? static_cast<WPARAM>(std::strtoull(argv[5], nullptr, 0)) : 0;
        const LPARAM l = argc > 6 ? static_cast<LPARAM>(std::strtoll(argv[6], nullptr, 0)) : 0;
        return PostMessageW(window, message, w, l) ? 0 : 1;
    }
    if (command == "colour") {
        if (argc < 6) return usage();
        const int count =
            count_colour(window, std::strtoul(argv[4], nullptr, 16), std::atoi(argv[5]));
        std::printf("%d\n", count);
        return count < 0 ? 1 : 0;
    }
    if (command == "repaint") {
        if (argc < 6) return usage();
        const unsigned long count = std::strtoul(argv[4], nullptr, 10);
        const DWORD pause = static_cast<DWORD>(std::strtoul(argv[5], nullptr, 10));
        for (unsigned long i = 0; i < count; ++i) {
            if (!InvalidateRect(window, nullptr, FALSE)) return 1;
            Sleep(pause);
        }
        return 0;
    }
    return usage();
}
