// Which window shows in each screen cell, and the invalid areas that changes of it leave.
#include <algorithm>

#include "pm/core/state.h"
#include "pm/core/theme.h"

namespace pm {

namespace {

// Areas that do not meet give a size of 0, not a negative one: columns 0-4 and 8-11 give start 8
// and end 5, so max(0, -3) = 0.
CellRect intersect(const CellRect& a, const CellRect& b) {
    const int col = std::max(a.col, b.col), row = std::max(a.row, b.row);
    const int col_end = std::min(a.col + a.cols, b.col + b.cols);
    const int row_end = std::min(a.row + a.rows, b.row + b.rows);
    return CellRect{col, row, std::max(0, col_end - col), std::max(0, row_end - row)};
}

// The result is the bounding box, which can hold cells of neither area: columns 2-4 and 10-11
// become 2-11. Empty areas are left out first, or their position would stretch the box.
CellRect unite(const CellRect& a, const CellRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int col = std::min(a.col, b.col), row = std::min(a.row, b.row);
    const int col_end = std::max(a.col + a.cols, b.col + b.cols);
    const int row_end = std::max(a.row + a.rows, b.row + b.rows);
    return CellRect{col, row, col_end - col, row_end - row};
}

// Enters a visible window and its children into the map, children clipped to their parents.
void place(Window& w, const CellRect& clip, std::vector<HWND>& map, int cols) {
    // A hidden window returns before its children are reached, so they get no cells either,
    // whatever their own style says.
    if (!(w.style & WS_VISIBLE)) return;
    const CellRect cells = screen_cells(w.handle);
    // A window whose top-left cell moved shows its contents elsewhere: all of it is repainted.
    const bool moved = cells.col != w.shown_cells.col || cells.row != w.shown_cells.row;
    // Stored before the invalidation, which takes the window's size from shown_cells. Children are
    // not included there because the recursion below compares each one's own position.
    w.shown_cells = cells;
    if (moved) invalidate_window(w, false);
    const CellRect own = intersect(cells, clip);
    // Later entries overwrite earlier ones, so children cover their parent and the last sibling is
    // on top.
    for (int r = own.row; r < own.row + own.rows; ++r)
        std::fill_n(map.begin() + r * cols + own.col, own.cols, w.handle);
    for (HWND child : w.children)
        if (Window* c = find_window(child)) place(*c, own, map, cols);
}

// The run is in screen cells. Owner 0 is the bare desktop, drawn straight into the grid; for a
// window the run is shifted into its own cells and added to its invalid area.
void invalidate_screen_run(HWND hwnd, int col, int row, int cols) {
    State& s = state();
    if (hwnd == 0) {
        const display::Cell desktop_cell{' ', theme::kDesktop};
        for (int c = col; c < col + cols; ++c) s.display->grid().set(c, row, desktop_cell);
        return;
    }
    Window* w = find_window(hwnd);
    if (!w) return;
    invalidate_cells(*w, CellRect{col - w->shown_cells.col, row - w->shown_cells.row, cols, 1});
}

}  // namespace

void update_layout() {
    State& s = state();
    if (!s.layout_dirty) return;
    // Cleared before the work starts: place and the runs below reach invalidate_cells, which calls
    // update_layout again, and that inner call must return at once instead of recursing.
    s.layout_dirty = false;
    const display::CellGrid& grid = s.display->grid();
    const int cols = grid.cols(), rows = grid.rows();
    std::vector<HWND> map(static_cast<std::size_t>(cols * rows), 0);
    const CellRect screen{0, 0, cols, rows};
    for (HWND top : s.desktop.children)
        if (Window* w = find_window(top)) place(*w, screen, map, cols);
    // After a change of size the old owners no longer match the cells, so all are set to unknown
    // and every cell counts as changed.
    if (s.owners.size() != map.size()) s.owners.assign(map.size(), kUnknownOwner);
    // Cells that changed hands are painted by their new window (or the desktop), a run at a time.
    for (int r = 0; r < rows; ++r) {
        int c = 0;
        while (c < cols) {
            const std::size_t i = static_cast<std::size_t>(r * cols + c);
            if (map[i] == s.owners[i]) {
                ++c;
                continue;
            }
            int end = c + 1;
            // A run ends where the new owner differs or the cell did not change hands. With new
            // owners A A B and old owners B B B, the run is the first two cells for A, and the
            // third is skipped.
            while (end < cols && map[i + std::size_t(end - c)] == map[i] &&
                   map[i + std::size_t(end - c)] != s.owners[i + std::size_t(end - c)])
                ++end;
            invalidate_screen_run(map[i], c, r, end - c);
            c = end;
        }
    }
    // Replaced only after the comparison, which needs the old owners.
    s.owners = std::move(map);
}

// The layout is brought up to date first, so callers need not do it. The answer 0 means either the
// bare desktop or a cell off the screen.
HWND owner_at(int col, int row) {
    State& s = state();
    update_layout();
    const display::CellGrid& grid = s.display->grid();
    if (col < 0 || row < 0 || col >= grid.cols() || row >= grid.rows()) return 0;
    return s.owners[static_cast<std::size_t>(row * grid.cols() + col)];
}

void invalidate_cells(Window& w, const CellRect& local) {
    update_layout();  // sizes and places as they are now
    if (!is_showing(w)) return;
    const CellRect size{0, 0, w.shown_cells.cols, w.shown_cells.rows};
    // Clipped to the window's own size: columns -2 to 2 of a window ten columns wide leave columns
    // 0 to 2.
    const CellRect area = intersect(local, size);
    if (area.empty()) return;
    auto& list = state().invalid_windows;
    // WinBeginPaint empties the invalid area without touching this list, so a window with an empty
    // area may still be listed; the search keeps it from being entered twice.
    if (w.invalid.empty() && std::find(list.begin(), list.end(), w.handle) == list.end())
        list.push_back(w.handle);
    w.invalid = unite(w.invalid, area);
}

void invalidate_window(Window& w, bool include_children) {
    State& s = state();
    if (w.handle == HWND_DESKTOP) {
        // Everything: every cell is handed out again at the next layout.
        std::fill(s.owners.begin(), s.owners.end(), kUnknownOwner);
        layout_changed();
        return;
    }
    invalidate_cells(w, CellRect{0, 0, w.shown_cells.cols, w.shown_cells.rows});
    if (!include_children) return;
    for (HWND child : w.children)
        if (Window* c = find_window(child)) invalidate_window(*c, true);
}

// Erasing a space destroys its painter, so a handle still held for this window no longer finds
// one.
void forget_paint_of(HWND hwnd) {
    State& s = state();
    std::erase(s.invalid_windows, hwnd);
    std::erase_if(s.spaces, [hwnd](const auto& entry) { return entry.second.hwnd == hwnd; });
}

}  // namespace pm

using namespace pm;

BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
    State* s = state_if_any();
    if (!s) return FALSE;
    Window* w = find_window_or_root(hwnd ? hwnd : HWND_DESKTOP);
    if (!w) return FALSE;
    // No rectangle means the whole window. The desktop takes this path even with a rectangle, so
    // it is invalidated as a whole.
    if (!prcl || w->handle == HWND_DESKTOP) {
        invalidate_window(*w, fIncludeChildren != FALSE);
        return TRUE;
    }
    const CellRect local = window_rect_to_cells(w->handle, *prcl);
    invalidate_cells(*w, local);
    if (!fIncludeChildren) return TRUE;
    // Children get the part of the rectangle that lies over them.
    const CellRect screen{w->shown_cells.col + local.col, w->shown_cells.row + local.row, local.cols,
                          local.rows};
    // This walks all descendants, not just direct children. Each gets the same screen rectangle in
    // its own cells: screen column 12 is column 2 of a child starting at column 10. Parts outside
    // the child are cut off by invalidate_cells.
    std::vector<Window*> pending;
    for (HWND child : w->children)
        if (Window* c = find_window(child)) pending.push_back(c);
    while (!pending.empty()) {
        Window* c = pending.back();
        pending.pop_back();
        invalidate_cells(*c, CellRect{screen.col - c->shown_cells.col, screen.row - c->shown_cells.row,
                                      screen.cols, screen.rows});
        for (HWND child : c->children)
            if (Window* g = find_window(child)) pending.push_back(g);
    }
    return TRUE;
}
