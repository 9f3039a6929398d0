/*
 * Builds the control font from the system's non-client message font when SystemParametersInfoW
 * succeeds, or a plain fallback when it fails, with the face always set to Segoe UI.
 */
#include "base/font_win32.h"

#include <cwchar>

namespace tw {

HFONT make_control_font() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTW font{};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font = metrics.lfMessageFont;
    } else {
        font.lfHeight = -12;
        font.lfWeight = FW_NORMAL;
    }
    wcscpy_s(font.lfFaceName, LF_FACESIZE, L"Segoe UI");
    return CreateFontIndirectW(&font);
}

}  // namespace tw
