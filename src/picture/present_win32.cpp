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
    if (p.memory && p.old_font) SelectObject(p.memory, p.old_font);
    p.old_font = nullptr;
    for (HFONT& font : p.fonts) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
    p.fitted_for.clear();
    p.fitted = FittedCaption{};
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
    for (size_t i = 0; i < p.fonts.size(); ++i) {
        // The default character set, so that a name in any script finds its letters.
        p.fonts[i] = CreateFontW(caption_font_heights[i], 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
    }
    SetBkMode(p.memory, TRANSPARENT);
    return true;
}

// Without its font the caption takes whatever font the context has.
void select_caption_font(Presenter& p, int32_t height) {
    for (size_t i = 0; i < p.fonts.size(); ++i) {
        if (caption_font_heights[i] != height || !p.fonts[i]) continue;
        const HGDIOBJ old = SelectObject(p.memory, p.fonts[i]);
        if (!p.old_font) p.old_font = old;
        return;
    }
}

int32_t measure_caption(Presenter& p, std::string_view text, int32_t height) {
    const std::wstring wide = caption_utf16(text);
    if (wide.empty()) return 0;
    select_caption_font(p, height);
    SIZE size{};
    if (!GetTextExtentPoint32W(p.memory, wide.data(), static_cast<int>(wide.size()), &size))
        return 0;
    return size.cx;
}

// Fitted again only when the caption asked for changes.
const FittedCaption& fitted_caption(Presenter& p, CaptionParts caption) {
    std::string whole = caption_text(caption);
    if (whole == p.fitted_for && !p.fitted.text.empty()) return p.fitted;
    p.fitted = fit_caption(caption, [&p](std::string_view text, int32_t height) {
        return measure_caption(p, text, height);
    });
    p.fitted_for = std::move(whole);
    return p.fitted;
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
// readable over any backdrop. A smaller font keeps the same bottom line.
void draw_caption(Presenter& p, const FittedCaption& caption) {
    const std::wstring text = caption_utf16(caption.text);
    if (text.empty()) return;
    select_caption_font(p, caption.font_height);
    const int count = static_cast<int>(text.size());
    const int top = 270 + caption_font_heights.front() - caption.font_height;
    SetTextColor(p.memory, RGB(0, 0, 0));
    TextOutW(p.memory, caption_left + 1, top + 1, text.data(), count);
    SetTextColor(p.memory, RGB(255, 255, 255));
    TextOutW(p.memory, caption_left, top, text.data(), count);
}

std::span<uint32_t> picture_pixels(Presenter& p) {
    return {static_cast<uint32_t*>(p.picture_bits), static_cast<size_t>(canvas_pixel_count)};
}

// The canvas with the caption.
void compose(Presenter& p, const Canvas& canvas, const FittedCaption& caption) {
    GdiFlush();  // earlier drawing into the bitmap is done before we write to it
    std::ranges::copy(canvas.pixels, picture_pixels(p).begin());
    draw_caption(p, caption);
}

// The same for one changed box: its pixels, and the caption again where it
// was covered, drawn only inside the box so that the rest isn't drawn twice.
void compose_box(Presenter& p, const Canvas& canvas, const FittedCaption& caption,
                 PixelBox box) {
    GdiFlush();
    copy_box(canvas.pixels, picture_pixels(p), canvas_width, box);
    if (box.bottom <= caption_top) return;
    IntersectClipRect(p.memory, box.left, box.top, box.right, box.bottom);
    draw_caption(p, caption);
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
ChangedArea update_pictures(Presenter& p, const Canvas& canvas, const FittedCaption& caption,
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

bool present_picture(Presenter& p, HDC dc, const Canvas& canvas, CaptionParts parts,
                     const RECT& dest, PresentWhen when) {
    const SIZE size{dest.right - dest.left, dest.bottom - dest.top};
    if (size.cx <= 0 || size.cy <= 0) return false;
    if (!ready_picture(p, dc)) return false;
    const FittedCaption caption = fitted_caption(p, parts);
    const PictureChange change = picture_change(p.shown, canvas, caption.text, size.cx, size.cy);
    if (!change.any() && when == PresentWhen::changed) return false;
    const bool stretched = size.cx != canvas_width || size.cy != canvas_height;
    if (stretched && !ready_scaled(p, dc, size)) {
        free_all(p);  // everything is tried afresh at the next paint
        return false;
    }
    const ChangedArea changed = update_pictures(p, canvas, caption, change, stretched);
    remember_change(p.shown, canvas, caption.text, size.cx, size.cy, change);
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

void present_picture(HDC dc, const Canvas& canvas, CaptionParts caption, const RECT& dest) {
    Presenter presenter;
    present_picture(presenter, dc, canvas, caption, dest, PresentWhen::always);
}

int32_t caption_width(Presenter& presenter, std::string_view text, int32_t font_height) {
    if (!presenter.memory) return 0;
    return measure_caption(presenter, text, font_height);
}

}  // namespace tw
