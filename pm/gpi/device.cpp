// The one device of the graphics services, the cell display, and its capabilities.

#include "platform/graphics.h"
#include "platform/window.h"
#include "pm/core/paint.h"
#include "pm/core/window.h"
#include "pm/gpi/fonts.h"

namespace {

// The handle of the display device; the same for every presentation space.
constexpr HDC kDisplayDevice = 0xD15C;

// Resolution in pixels per metre at 96 pixels per inch.
constexpr LONG kPixelsPerMetre = 3780;

LONG capability(LONG index) {
    LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    switch (index) {
        case CAPS_FAMILY:
            return 6;  // a raster display
        case CAPS_IO_CAPS:
            return 2;  // output and input
        case CAPS_TECHNOLOGY:
            return 1;  // a raster display
        case CAPS_DRIVER_VERSION:
            return 0x100;
        case CAPS_HEIGHT:
            return cy;
        case CAPS_WIDTH:
            return cx;
        case CAPS_HEIGHT_IN_CHARS:
            return cy / pm::kCellHeight;
        case CAPS_WIDTH_IN_CHARS:
            return cx / pm::kCellWidth;
        case CAPS_VERTICAL_RESOLUTION:
        case CAPS_HORIZONTAL_RESOLUTION:
            return kPixelsPerMetre;
        case CAPS_CHAR_HEIGHT:
            return pm::kCellHeight;
        case CAPS_CHAR_WIDTH:
            return pm::kCellWidth;
        case CAPS_COLORS:
            return 16;
        case CAPS_HORIZONTAL_FONT_RES:
        case CAPS_VERTICAL_FONT_RES:
            return pm::gpi::kFontResolution;
        default:
            return 0;
    }
}

}  // namespace

HDC GpiQueryDevice(HPS hps) {
    return pm::painter_from_hps(hps) ? kDisplayDevice : 0;
}

// Fills alArray with lCount capabilities from lStart on; capabilities the device does not have read 0.
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray) {
    if (hdc != kDisplayDevice || lStart < 0 || lCount < 0 || (lCount > 0 && !alArray)) return FALSE;
    for (LONG i = 0; i < lCount; ++i) alArray[i] = capability(lStart + i);
    return TRUE;
}
