// Frame layout arithmetic: the title row, menu row, border and client in cells, hit testing,
// and the places that dragging, sizing and screen changes give.
#include "pm/frame/frame_layout.h"

#include <algorithm>

namespace pm {
namespace {

// Does the frame's geometry in whole cells, with rows counted downwards from the top. Creation
// flags become FrameParts, layout_frame divides the frame among them, and hit_test names the part
// under a cell; that part then tells drag_frame what to change. Layout and hit testing count from
// the frame's own corner, while dragging, refitting and the icon's place use screen cells. The
// functions share no state and move no window: they return values for the caller to apply.
constexpr int kMinVisibleCols = 6;  // of a frame moved partly off the screen

// A part with no room left becomes empty instead of getting a negative size.
CellRect clipped(int col, int row, int cols, int rows) {
    return CellRect{col, row, std::max(cols, 0), std::max(rows, 0)};
}

}  // namespace

FrameParts frame_parts_from(ULONG fcf) {
    FrameParts parts;
    parts.title_bar = (fcf & FCF_TITLEBAR) != 0;
    parts.system_menu = (fcf & FCF_SYSMENU) != 0;
    parts.min_button = (fcf & FCF_MINBUTTON) != 0;
    parts.max_button = (fcf & FCF_MAXBUTTON) != 0;
    parts.menu = (fcf & FCF_MENU) != 0;
    parts.size_border = (fcf & FCF_SIZEBORDER) != 0;
    // The sizing border wins if both kinds are asked for, so the two flags are never set together.
    parts.fixed_border = !parts.size_border && (fcf & (FCF_DLGBORDER | FCF_BORDER)) != 0;
    return parts;
}

FrameLayout layout_frame(int cols, int rows, const FrameParts& parts, bool maximized) {
    FrameLayout layout;
    // Two side edges and an inside need three cells each way; a smaller frame goes without a
    // border. Maximising removes the sizing border but not a fixed one.
    layout.sizing = parts.size_border && !maximized && cols >= 3 && rows >= 3;
    layout.border = layout.sizing || (parts.fixed_border && cols >= 3 && rows >= 3);
    const int edge = layout.border ? 1 : 0;
    int row = 0;
    const bool title_row = parts.title_bar || parts.system_menu || parts.min_button || parts.max_button;
    if (title_row && rows > 0) {
        const int sys_cols = parts.system_menu ? std::min(kFrameButtonCols, cols) : 0;
        const int buttons = (parts.min_button ? 1 : 0) + (parts.max_button ? 1 : 0);
        // The system menu takes its columns first, the buttons take from what remains, and the
        // title bar gets the rest. With all parts, 20 columns split into 3, 11 and 6; 7 columns
        // split into 3, 0 and 4.
        const int minmax_cols = std::min(buttons * kFrameButtonCols, cols - sys_cols);
        if (parts.system_menu) layout.system_menu = clipped(0, 0, sys_cols, 1);
        if (buttons) layout.min_max = clipped(cols - minmax_cols, 0, minmax_cols, 1);
        if (parts.title_bar) layout.title_bar = clipped(sys_cols, 0, cols - sys_cols - minmax_cols, 1);
        row = 1;
    }
    const int inner_cols = cols - 2 * edge;
    const int inner_bottom = rows - edge;  // first row below the inside
    // The edges take the sides and the bottom but no row at the top. A sizable frame of 20 by 4
    // with title and menu has its menu in row 1 and its client in row 2, 18 columns wide, above
    // the bottom edge.
    if (parts.menu && row < inner_bottom) {
        layout.menu = clipped(edge, row, inner_cols, 1);
        ++row;
    }
    layout.client = clipped(edge, row, inner_cols, inner_bottom - row);
    return layout;
}

FrameHit hit_test(const FrameLayout& layout, int cols, int rows, int col, int row) {
    if (col < 0 || row < 0 || col >= cols || row >= rows) return FrameHit::None;
    // The parts are tested before the edges, so an edge gets only cells that no part covers.
    if (layout.system_menu.contains(col, row)) return FrameHit::SystemMenu;
    if (layout.min_max.contains(col, row)) return FrameHit::MinMax;
    if (layout.title_bar.contains(col, row)) return FrameHit::TitleBar;
    if (layout.menu.contains(col, row)) return FrameHit::Menu;
    if (layout.client.contains(col, row)) return FrameHit::Client;
    if (!layout.sizing) return FrameHit::None;
    const bool bottom = row == rows - 1;
    // A corner cell also lies on the bottom and a side edge, so the corners must be tested first.
    if (bottom && col == 0) return FrameHit::BottomLeft;
    if (bottom && col == cols - 1) return FrameHit::BottomRight;
    if (bottom) return FrameHit::BottomEdge;
    if (col == 0) return FrameHit::LeftEdge;
    if (col == cols - 1) return FrameHit::RightEdge;
    return FrameHit::None;
}

bool is_sizing_hit(FrameHit hit) {
    return hit == FrameHit::LeftEdge || hit == FrameHit::RightEdge || hit == FrameHit::BottomEdge ||
           hit == FrameHit::BottomLeft || hit == FrameHit::BottomRight;
}

CellRect drag_frame(const CellRect& start, FrameHit part, int dcol, int drow, int screen_cols,
                    int screen_rows) {
    CellRect r = start;
    if (part == FrameHit::TitleBar) {
        // A frame 20 columns wide may go left to column -14, which leaves 6 columns in view. The
        // outer max keeps the clamp's bounds in order on a very narrow screen, as std::clamp
        // requires.
        const int leftmost = kMinVisibleCols - start.cols;
        r.col = std::clamp(start.col + dcol, leftmost, std::max(leftmost, screen_cols - kMinVisibleCols));
        r.row = std::clamp(start.row + drow, 0, std::max(screen_rows - 1, 0));
        return r;
    }
    // Raised to the smallest frame size if the screen is smaller, or the clamps below would get a
    // lower bound above the upper one.
    const int max_cols = std::max(screen_cols, kMinFrameCols);
    const int max_rows = std::max(screen_rows, kMinFrameRows);
    if (part == FrameHit::RightEdge || part == FrameHit::BottomRight)
        r.cols = std::clamp(start.cols + dcol, kMinFrameCols, max_cols);
    if (part == FrameHit::LeftEdge || part == FrameHit::BottomLeft) {
        // The right edge stays fixed, so the column follows from the clamped width. From column 10
        // and width 20, a move of +8 asks for 12 columns, gets 16, and puts the frame at column
        // 14.
        const int right = start.col + start.cols;
        r.cols = std::clamp(start.cols - dcol, kMinFrameCols, max_cols);
        r.col = right - r.cols;
    }
    if (part == FrameHit::BottomEdge || part == FrameHit::BottomLeft || part == FrameHit::BottomRight)
        r.rows = std::clamp(start.rows + drow, kMinFrameRows, max_rows);
    return r;
}

CellRect keep_on_screen(const CellRect& place, int screen_cols, int screen_rows) {
    CellRect r = place;
    // The size comes first because the furthest column and row depend on it. Unlike a drag, this
    // brings the whole frame into view: 20 columns at column 70 of an 80-column screen move to
    // column 60.
    r.cols = std::clamp(r.cols, std::min(kMinFrameCols, screen_cols), std::max(screen_cols, 1));
    r.rows = std::clamp(r.rows, std::min(kMinFrameRows, screen_rows), std::max(screen_rows, 1));
    r.col = std::clamp(r.col, 0, std::max(screen_cols - r.cols, 0));
    r.row = std::clamp(r.row, 0, std::max(screen_rows - r.rows, 0));
    return r;
}

CellRect icon_place(int screen_cols, int screen_rows) {
    // The box shrinks with a tiny screen; on 80 by 25 it is 12 by 5 cells at row 20.
    const int cols = std::min(kIconCols, std::max(screen_cols, 1));
    const int rows = std::min(kIconRows, std::max(screen_rows, 1));
    return CellRect{0, screen_rows - rows, cols, rows};
}

}  // namespace pm
