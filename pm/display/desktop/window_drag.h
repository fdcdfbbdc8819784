// Moving and sizing the window by the frame's title bar and the window's edges, done by the
// program itself: it follows the pointer while the left button is held, and sizes in whole cells
// down to the frame's smallest size. A move or size ends as soon as the button is found up,
// also when its release was lost or came outside the window.
#pragma once

#include <SDL.h>

#include <optional>

namespace pm::desktop {

class WindowDrag {
public:
    // `part` is what the press at `press` (in the window) hit: SDL_HITTEST_DRAGGABLE moves, the
    // RESIZE parts size.
    void begin(SDL_Window* window, SDL_HitTestResult part, SDL_Point press, int cell_width, int cell_height);
    bool active() const { return drag_.has_value(); }
    // Places the window after the pointer; ends the drag when the left button is up.
    void follow();
    void end();

private:
    void place(int pointer_x, int pointer_y);
    struct Drag {
        SDL_Window* window;
        SDL_HitTestResult part;
        int cell_width, cell_height;
        int pointer_x, pointer_y;  // on the screen, where the drag began
        SDL_Rect start;            // the window then
    };
    std::optional<Drag> drag_;
};

// The smallest window in cells: the frame's smallest normal size (its title row's controls, the
// menu row and one client row).
inline constexpr int kMinWindowCols = 16;
inline constexpr int kMinWindowRows = 4;

}  // namespace pm::desktop
