#include "picture/present_win32.h"

#include <cstring>
#include <string>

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

}  // namespace

void present_picture(HDC dc, const Canvas& canvas, std::string_view caption, const RECT& dest) {
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = canvas_width;
    info.bmiHeader.biHeight = -canvas_height;  // negative: rows run top-down, as the canvas does
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        DeleteDC(memory);
        return;
    }
    std::memcpy(bits, canvas.pixels.data(), sizeof(uint32_t) * canvas_pixel_count);
    HGDIOBJ old_bitmap = SelectObject(memory, bitmap);

    // The default character set, so that a name in any script finds its letters.
    HFONT font = CreateFontW(22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
    HGDIOBJ old_font = font ? SelectObject(memory, font) : nullptr;
    SetBkMode(memory, TRANSPARENT);

    // White with a one-pixel black shadow down and to the right, readable
    // over any backdrop.
    const std::wstring text = caption_utf16(caption);
    if (!text.empty()) {
        const int count = static_cast<int>(text.size());
        SetTextColor(memory, RGB(0, 0, 0));
        TextOutW(memory, 11, 271, text.data(), count);
        SetTextColor(memory, RGB(255, 255, 255));
        TextOutW(memory, 10, 270, text.data(), count);
    }

    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);  // HALFTONE needs the brush origin reset after it
    StretchBlt(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, memory, 0,
               0, canvas_width, canvas_height, SRCCOPY);

    if (font) {
        SelectObject(memory, old_font);
        DeleteObject(font);
    }
    SelectObject(memory, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace tw
