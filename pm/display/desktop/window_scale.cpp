// The desktop's density and the screen's usable area, through SDL and the X resources.
#include "pm/display/desktop/window_scale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "pm/display/desktop/font.h"
#include "pm/display/desktop/x11_window.h"

namespace pm::desktop {
namespace {

constexpr double kBaseDpi = 96.0;

}  // namespace

// The first source that answers wins, and its density is divided by 96: an Xft.dpi of 144 gives
// 1.5, which lround takes to 2. With no source the ratio stays 0 and the clamp lifts it to 1.
int scale_for_screen() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "wayland") return 1;
    double ratio = 0;
    if (const auto dpi = driver == "x11" ? x11_resource_dpi() : std::nullopt) {
        ratio = *dpi / kBaseDpi;
    } else if (const char* gdk = std::getenv("GDK_SCALE"); gdk && std::atoi(gdk) > 0) {
        ratio = std::atoi(gdk);
    } else if (float dpi = 0; SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) {
        ratio = dpi / kBaseDpi;
    }
    return std::clamp(static_cast<int>(std::lround(ratio)), 1, kMaxScale);
}

// Counts down from the given scale and stops at 1 even when the window still does not fit. When
// SDL cannot tell the usable area, the scale comes back unchanged.
int fitting_scale(int scale, int cols, int rows) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return scale;
    while (scale > 1 && (cols * kGlyphWidth * scale > usable.w || rows * kGlyphHeight * scale > usable.h))
        --scale;
    return scale;
}

}  // namespace pm::desktop
