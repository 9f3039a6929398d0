#include "picture/present_win32.h"

#include <cstring>
#include <string>

#include "picture/scale.h"

namespace tw {

namespace {

std::wstring caption_utf16(std::string_view text) {
    if (text.empty() || text.size() > 0x7FFFFFFF) return {};
    const int length = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (wide <= 0) return {};
    std::wstring out(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), wide);
    return out;
}

// A 32-bit top-down bitmap whose pixels we can write, selected into a new
// memory context. False (and nothing kept) when either can't be made.
bool make_bitmap(HDC like, int width, int height, HDC& memory, HBITMAP& bitmap, void** bits,
                 HGDIOBJ& old) {
    memory = CreateCompatibleDC(like);
    if (!memory) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: rows run top-down, as the canvas does
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap || !pixels) {
        if (bitmap) DeleteObject(bitmap);
        DeleteDC(memory);
        memory = nullptr;
        bitmap = nullptr;
        return false;
    }
    if (bits) *bits = pixels;
    old = SelectObject(memory, bitmap);
    return true;
}

void free_bitmap(HDC& memory, HBITMAP& bitmap, HGDIOBJ old) {
    if (!memory) return;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    memory = nullptr;
    bitmap = nullptr;
}

void free_scaled(Presenter& p) {
    free_bitmap(p.scaled_memory, p.scaled, p.old_scaled);
    p.scaled_bits = nullptr;
    p.scaled_size = SIZE{};
}

void free_all(Presenter& p) {
    free_scaled(p);
    if (p.memory && p.font) SelectObject(p.memory, p.old_font);
    if (p.font) DeleteObject(p.font);
    p.font = nullptr;
    free_bitmap(p.memory, p.picture, p.old_picture);
    p.picture_bits = nullptr;
    p.shown = ShownPicture{};
}

// The canvas-sized picture and its caption's font, made at the first paint.
bool ready_picture(Presenter& p, HDC dc) {
    if (p.memory) return true;
    if (!make_bitmap(dc, canvas_width, canvas_height, p.memory, p.picture, &p.picture_bits,
                     p.old_picture))
        return false;
    // The default character set, so that a name in any script finds its letters.
    p.font = CreateFontW(22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
    // Without it the caption takes whatever font the context has.
    if (p.font) p.old_font = SelectObject(p.memory, p.font);
    SetBkMode(p.memory, TRANSPARENT);
    return true;
}

// The window's area as a bitmap of its own, remade only when its size changes.
bool ready_scaled(Presenter& p, HDC dc, SIZE size) {
    if (p.scaled_memory && p.scaled_size.cx == size.cx && p.scaled_size.cy == size.cy) return true;
    free_scaled(p);
    if (!make_bitmap(dc, size.cx, size.cy, p.scaled_memory, p.scaled, &p.scaled_bits, p.old_scaled))
        return false;
    p.scaled_size = size;
    return true;
}

// The canvas with the caption: white with a one-pixel black shadow down and
// to the right, readable over any backdrop.
void compose(Presenter& p, const Canvas& canvas, std::string_view caption) {
    GdiFlush();  // earlier drawing into the bitmap is done before we write to it
    std::memcpy(p.picture_bits, canvas.pixels.data(), sizeof(uint32_t) * canvas_pixel_count);
    const std::wstring text = caption_utf16(caption);
    if (text.empty()) return;
    const int count = static_cast<int>(text.size());
    SetTextColor(p.memory, RGB(0, 0, 0));
    TextOutW(p.memory, 11, 271, text.data(), count);
    SetTextColor(p.memory, RGB(255, 255, 255));
    TextOutW(p.memory, 10, 270, text.data(), count);
}

}  // namespace

Presenter::~Presenter() {
    free_all(*this);
}

bool present_picture(Presenter& p, HDC dc, const Canvas& canvas, std::string_view caption,
                     const RECT& dest, PresentWhen when) {
    const SIZE size{dest.right - dest.left, dest.bottom - dest.top};
    if (size.cx <= 0 || size.cy <= 0) return false;
    const bool differs = picture_differs(p.shown, canvas, caption, size.cx, size.cy);
    if (!differs && when == PresentWhen::changed) return false;
    if (!ready_picture(p, dc)) return false;
    const bool stretched = size.cx != canvas_width || size.cy != canvas_height;
    if (stretched && !ready_scaled(p, dc, size)) {
        free_all(p);  // everything is tried afresh at the next paint
        return false;
    }
    if (differs) {
        compose(p, canvas, caption);
        // Stretched once per new picture; every paint after that copies.
        if (stretched) {
            GdiFlush();  // the caption is in the pixels
            const auto count = static_cast<size_t>(canvas_pixel_count);
            const auto scaled_count = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
            scale_picture(PixelsView{{static_cast<const uint32_t*>(p.picture_bits), count},
                                     canvas_width,
                                     canvas_height},
                          {static_cast<uint32_t*>(p.scaled_bits), scaled_count}, size.cx, size.cy,
                          p.scale_rows);
        }
        remember_picture(p.shown, canvas, caption, size.cx, size.cy);
    }
    BitBlt(dc, dest.left, dest.top, size.cx, size.cy, stretched ? p.scaled_memory : p.memory, 0, 0,
           SRCCOPY);
    return true;
}

void present_picture(HDC dc, const Canvas& canvas, std::string_view caption, const RECT& dest) {
    Presenter presenter;
    present_picture(presenter, dc, canvas, caption, dest, PresentWhen::always);
}

}  // namespace tw
