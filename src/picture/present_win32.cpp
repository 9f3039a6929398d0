#include "picture/present_win32.h"

#include <algorithm>
#include <span>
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

// The caption's rows and a margin above them for letters that reach higher;
// a change below this line may have covered some of the caption.
constexpr int32_t caption_top = 270 - 22;

// The caption: white with a one-pixel black shadow down and to the right,
// readable over any backdrop.
void draw_caption(HDC memory, std::string_view caption) {
    const std::wstring text = caption_utf16(caption);
    if (text.empty()) return;
    const int count = static_cast<int>(text.size());
    SetTextColor(memory, RGB(0, 0, 0));
    TextOutW(memory, 11, 271, text.data(), count);
    SetTextColor(memory, RGB(255, 255, 255));
    TextOutW(memory, 10, 270, text.data(), count);
}

std::span<uint32_t> picture_pixels(Presenter& p) {
    return {static_cast<uint32_t*>(p.picture_bits), static_cast<size_t>(canvas_pixel_count)};
}

// The canvas with the caption.
void compose(Presenter& p, const Canvas& canvas, std::string_view caption) {
    GdiFlush();  // earlier drawing into the bitmap is done before we write to it
    std::ranges::copy(canvas.pixels, picture_pixels(p).begin());
    draw_caption(p.memory, caption);
}

// The same for one changed box: its pixels, and the caption again where it
// was covered, drawn only inside the box so that the rest isn't drawn twice.
void compose_box(Presenter& p, const Canvas& canvas, std::string_view caption, PixelBox box) {
    GdiFlush();
    copy_box(canvas.pixels, picture_pixels(p), canvas_width, box);
    if (box.bottom <= caption_top) return;
    IntersectClipRect(p.memory, box.left, box.top, box.right, box.bottom);
    draw_caption(p.memory, caption);
    SelectClipRgn(p.memory, nullptr);
}

PixelsView picture_view(Presenter& p) {
    return PixelsView{picture_pixels(p), canvas_width, canvas_height};
}

std::span<uint32_t> scaled_pixels(Presenter& p) {
    return {static_cast<uint32_t*>(p.scaled_bits),
            static_cast<size_t>(p.scaled_size.cx) * static_cast<size_t>(p.scaled_size.cy)};
}

// Brings the pictures the window is shown from up to date: all of them for
// a whole new picture, else each changed box. Returns the boxes of the
// window's picture area that a change reached (the boxes themselves, or
// where they land stretched); none for a whole new picture, which the
// window gets whole.
ChangedArea update_pictures(Presenter& p, const Canvas& canvas, std::string_view caption,
                            const PictureChange& change, bool stretched) {
    if (change.whole) {
        compose(p, canvas, caption);
        // Stretched once per new picture; every paint after that copies.
        if (stretched) {
            GdiFlush();  // the caption is in the pixels
            scale_picture(picture_view(p), scaled_pixels(p), p.scaled_size.cx, p.scaled_size.cy,
                          p.scale_rows);
        }
        return {};
    }
    for (const PixelBox& box : change.area.changed())
        compose_box(p, canvas, caption, box);
    if (!stretched) return change.area;
    GdiFlush();
    ChangedArea reached;
    for (const PixelBox& box : change.area.changed()) {
        const PixelBox part =
            scale_picture_change(picture_view(p), scaled_pixels(p), p.scaled_size.cx,
                                 p.scaled_size.cy, box, p.scale_rows);
        if (!part.empty()) reached.boxes[reached.count++] = part;
    }
    return reached;
}

}  // namespace

Presenter::~Presenter() {
    free_all(*this);
}

bool present_picture(Presenter& p, HDC dc, const Canvas& canvas, std::string_view caption,
                     const RECT& dest, PresentWhen when) {
    const SIZE size{dest.right - dest.left, dest.bottom - dest.top};
    if (size.cx <= 0 || size.cy <= 0) return false;
    const PictureChange change = picture_change(p.shown, canvas, caption, size.cx, size.cy);
    if (!change.any() && when == PresentWhen::changed) return false;
    if (!ready_picture(p, dc)) return false;
    const bool stretched = size.cx != canvas_width || size.cy != canvas_height;
    if (stretched && !ready_scaled(p, dc, size)) {
        free_all(p);  // everything is tried afresh at the next paint
        return false;
    }
    const ChangedArea changed = update_pictures(p, canvas, caption, change, stretched);
    remember_change(p.shown, canvas, caption, size.cx, size.cy, change);
    HDC from = stretched ? p.scaled_memory : p.memory;
    // The window asking for the picture may have lost any part of it.
    if (change.whole || when == PresentWhen::always) {
        BitBlt(dc, dest.left, dest.top, size.cx, size.cy, from, 0, 0, SRCCOPY);
        return true;
    }
    for (const PixelBox& box : changed.changed())
        BitBlt(dc, dest.left + box.left, dest.top + box.top, box.right - box.left,
               box.bottom - box.top, from, box.left, box.top, SRCCOPY);
    return true;
}

void present_picture(HDC dc, const Canvas& canvas, std::string_view caption, const RECT& dest) {
    Presenter presenter;
    present_picture(presenter, dc, canvas, caption, dest, PresentWhen::always);
}

}  // namespace tw
