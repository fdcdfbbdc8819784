// Window pixel coordinates (origin bottom left, y up) and screen cells (origin top left).
#include "pm/core/paint.h"
#include "pm/core/state.h"

namespace pm {

namespace {

// Converts between window pixels, whose y grows upwards, and screen cells, whose rows grow
// downwards. Each conversion first adds up the window's origin through its parents and then flips
// y against the desktop height. Division rounds down even below zero, so windows partly off the
// left or top edge keep their cells: with a divisor of 8, -1 gives -1 and not 0. The divisor must
// be positive.
LONG floor_div(LONG a, LONG b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The window's bottom-left corner in desktop pixels.
POINTL screen_origin(const Window& w) {
    POINTL p{0, 0};
    for (const Window* cur = &w; cur && cur->handle != HWND_DESKTOP && cur->handle != HWND_OBJECT;
         cur = find_window_or_root(cur->parent)) {
        p.x += cur->x;
        p.y += cur->y;
    }
    return p;
}

LONG desktop_height() {
    return state().desktop.cy;
}

}  // namespace

// The cells whose centres lie inside the window.
CellRect screen_cells(HWND hwnd) {
    Window* w = find_window_or_root(hwnd);
    if (!w) return {};
    const POINTL o = screen_origin(*w);
    const LONG top = desktop_height() - (o.y + w->cy);  // top edge, counted down from the screen's top
    const LONG bottom = desktop_height() - o.y;
    // Start and end use the same rounding, so windows that share an edge never share a cell. If
    // cells were 8 wide, a window from 4 to 12 would get column 0 only: its centre 4 counts as
    // inside, and the next centre, 12, as outside.
    const LONG col = floor_div(o.x + kCellWidth / 2 - 1, kCellWidth);
    const LONG col_end = floor_div(o.x + w->cx + kCellWidth / 2 - 1, kCellWidth);
    const LONG row = floor_div(top + kCellHeight / 2 - 1, kCellHeight);
    const LONG row_end = floor_div(bottom + kCellHeight / 2 - 1, kCellHeight);
    return CellRect{int(col), int(row), int(col_end - col), int(row_end - row)};
}

POINTL cell_to_window_point(HWND hwnd, int col, int row) {
    Window* w = find_window_or_root(hwnd);
    if (!w) return {0, 0};
    const POINTL o = screen_origin(*w);
    return POINTL{col * kCellWidth + kCellWidth / 2 - o.x,
                  desktop_height() - row * kCellHeight - kCellHeight / 2 - o.y};
}

void window_point_to_cell(HWND hwnd, POINTL pt, int& col, int& row) {
    Window* w = find_window_or_root(hwnd);
    // For an unknown window the point is taken as desktop pixels.
    const POINTL o = w ? screen_origin(*w) : POINTL{0, 0};
    col = int(floor_div(o.x + pt.x, kCellWidth));
    // The extra 1 turns a pixel index around: in a height of 400, y 399 is 0 from the top and y 0
    // is 399.
    row = int(floor_div(desktop_height() - 1 - (o.y + pt.y), kCellHeight));
}

CellRect window_rect_to_cells(HWND hwnd, const RECTL& rect) {
    Window* w = find_window_or_root(hwnd);
    if (!w || rect.xRight <= rect.xLeft || rect.yTop <= rect.yBottom) return {};
    const POINTL o = screen_origin(*w);
    const CellRect own = screen_cells(hwnd);
    // Unlike screen_cells this rounds outwards, so a cell the rectangle merely touches is
    // included. With cells 8 wide, 6 to 10 covers columns 0 and 1.
    const LONG col = floor_div(o.x + rect.xLeft, kCellWidth);
    const LONG col_end = floor_div(o.x + rect.xRight + kCellWidth - 1, kCellWidth);
    const LONG row = floor_div(desktop_height() - (o.y + rect.yTop), kCellHeight);
    const LONG row_end = floor_div(desktop_height() - (o.y + rect.yBottom) + kCellHeight - 1, kCellHeight);
    // Subtracting the window's own first cell makes the result relative to the window.
    return CellRect{int(col) - own.col, int(row) - own.row, int(col_end - col), int(row_end - row)};
}

RECTL cells_to_window_rect(HWND hwnd, const CellRect& local) {
    const CellRect own = screen_cells(hwnd);
    const POINTL top_left = cell_to_window_point(hwnd, own.col + local.col, own.row + local.row);
    // The point is a cell centre; half a cell left and up, where y grows, gives the corner.
    const LONG left = top_left.x - kCellWidth / 2;
    const LONG top = top_left.y + kCellHeight / 2;
    return RECTL{left, top - local.rows * kCellHeight, left + local.cols * kCellWidth, top};
}

}  // namespace pm
