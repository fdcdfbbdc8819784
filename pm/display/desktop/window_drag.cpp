// Following the pointer while the window is moved or sized.
#include "pm/display/desktop/window_drag.h"

#include <algorithm>

namespace pm::desktop {
namespace {

bool sizes_left(SDL_HitTestResult part) {
    return part == SDL_HITTEST_RESIZE_LEFT || part == SDL_HITTEST_RESIZE_TOPLEFT ||
           part == SDL_HITTEST_RESIZE_BOTTOMLEFT;
}
bool sizes_right(SDL_HitTestResult part) {
    return part == SDL_HITTEST_RESIZE_RIGHT || part == SDL_HITTEST_RESIZE_TOPRIGHT ||
           part == SDL_HITTEST_RESIZE_BOTTOMRIGHT;
}
bool sizes_top(SDL_HitTestResult part) {
    return part == SDL_HITTEST_RESIZE_TOP || part == SDL_HITTEST_RESIZE_TOPLEFT ||
           part == SDL_HITTEST_RESIZE_TOPRIGHT;
}
bool sizes_bottom(SDL_HitTestResult part) {
    return part == SDL_HITTEST_RESIZE_BOTTOM || part == SDL_HITTEST_RESIZE_BOTTOMLEFT ||
           part == SDL_HITTEST_RESIZE_BOTTOMRIGHT;
}

// A length dragged to, in whole cells and at least the smallest count.
int whole_cells(int length, int cell, int smallest) {
    return std::max(smallest, (length + cell / 2) / cell) * cell;
}

}  // namespace

void WindowDrag::begin(SDL_Window* window, SDL_HitTestResult part, SDL_Point press, int cell_width,
                       int cell_height) {
    Drag drag{window, part, cell_width, cell_height, 0, 0, {}};
    SDL_GetWindowPosition(window, &drag.start.x, &drag.start.y);
    SDL_GetWindowSize(window, &drag.start.w, &drag.start.h);
    // From where the button went down, not where the pointer is by now: motion may already wait
    // behind the press.
    drag.pointer_x = drag.start.x + press.x;
    drag.pointer_y = drag.start.y + press.y;
    drag_ = drag;
    // The window keeps the pointer, also outside it, until the button is up.
    SDL_CaptureMouse(SDL_TRUE);
}

void WindowDrag::follow() {
    if (!drag_) return;
    int x = 0, y = 0;
    const bool held = SDL_GetGlobalMouseState(&x, &y) & SDL_BUTTON_LMASK;
    place(x, y);
    if (!held) end();
}

void WindowDrag::place(int x, int y) {
    const Drag& d = *drag_;
    const int dx = x - d.pointer_x, dy = y - d.pointer_y;
    if (d.part == SDL_HITTEST_DRAGGABLE) {
        SDL_SetWindowPosition(d.window, d.start.x + dx, d.start.y + dy);
        return;
    }
    SDL_Rect place = d.start;
    if (sizes_left(d.part)) place.w = whole_cells(d.start.w - dx, d.cell_width, kMinWindowCols);
    if (sizes_right(d.part)) place.w = whole_cells(d.start.w + dx, d.cell_width, kMinWindowCols);
    if (sizes_top(d.part)) place.h = whole_cells(d.start.h - dy, d.cell_height, kMinWindowRows);
    if (sizes_bottom(d.part)) place.h = whole_cells(d.start.h + dy, d.cell_height, kMinWindowRows);
    // The edge across from the one dragged stays where it was.
    if (sizes_left(d.part)) place.x = d.start.x + d.start.w - place.w;
    if (sizes_top(d.part)) place.y = d.start.y + d.start.h - place.h;
    int w = 0, h = 0;
    SDL_GetWindowSize(d.window, &w, &h);
    if (w != place.w || h != place.h) SDL_SetWindowSize(d.window, place.w, place.h);
    if (place.x != d.start.x || place.y != d.start.y) SDL_SetWindowPosition(d.window, place.x, place.y);
}

void WindowDrag::end() {
    if (!drag_) return;
    drag_.reset();
    SDL_CaptureMouse(SDL_FALSE);
}

}  // namespace pm::desktop
