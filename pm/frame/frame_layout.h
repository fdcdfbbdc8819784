// Where the parts of a frame window lie, in cells, and how moving and sizing change its place.
#pragma once

#include "pm/core/window.h"

namespace pm {

// The frame controls a frame window has, from its FCF_ creation flags.
struct FrameParts {
    bool title_bar = false;
    bool system_menu = false;
    bool min_button = false;
    bool max_button = false;
    bool menu = false;
    bool size_border = false;
    bool fixed_border = false;  // a dialog or thin border: drawn, not for sizing
};
FrameParts frame_parts_from(ULONG fcf_flags);

// The parts' cells relative to the frame (row 0 is its top row).
struct FrameLayout {
    bool border = false;   // edges drawn: left and right columns, bottom row
    bool sizing = false;   // the edges size the frame; the bottom-right corner is the grip
    CellRect system_menu;  // "[═]" at the left of the title row
    CellRect title_bar;    // between the system menu and the buttons
    CellRect min_max;      // the minimise and maximise buttons at the right of the title row
    CellRect menu;         // the menu bar, the row under the title
    CellRect client;       // everything else
};

inline constexpr int kFrameButtonCols = 3;  // "[_]", "[█]", "[═]"

// A maximised frame draws no sizing border, so that the client keeps every cell it can.
FrameLayout layout_frame(int cols, int rows, const FrameParts& parts, bool maximized);

// The part of a frame under a cell.
enum class FrameHit {
    None,
    SystemMenu,
    TitleBar,
    MinMax,
    Menu,
    Client,
    LeftEdge,
    RightEdge,
    BottomEdge,
    BottomLeft,
    BottomRight,
};
FrameHit hit_test(const FrameLayout& layout, int cols, int rows, int col, int row);
bool is_sizing_hit(FrameHit hit);

// The smallest normal frame: room for the title row's controls, the menu row and one client row.
inline constexpr int kMinFrameCols = 16;
inline constexpr int kMinFrameRows = 4;

// A frame's place on the screen after the pointer (or an arrow key) moved by (dcol, drow) while
// dragging the given part: the title bar moves it, the edges and corners size it. The result is
// at least the smallest size and keeps the title row reachable on a screen of the given size.
CellRect drag_frame(const CellRect& start, FrameHit part, int dcol, int drow, int screen_cols,
                    int screen_rows);

// A normal frame's place after the screen changed size: no larger than the screen and on it.
CellRect keep_on_screen(const CellRect& place, int screen_cols, int screen_rows);

// A minimised frame: an icon box with the title under it at the bottom left of the screen.
inline constexpr int kIconCols = 12;
inline constexpr int kIconRows = 5;
CellRect icon_place(int screen_cols, int screen_rows);

}  // namespace pm
