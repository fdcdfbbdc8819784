// Presentation spaces for painting (WinBeginPaint, WinGetPS) and sending the screen out.
#include "pm/core/paint.h"
#include "pm/core/state.h"

namespace pm {

namespace {

// The space owns its painter. The flag records which call opened it, since WinEndPaint and
// WinReleasePS each close only their own kind.
HPS open_space(HWND hwnd, bool from_begin_paint) {
    State& s = state();
    const HPS hps = s.new_handle();
    s.spaces.emplace(hps, PresentationSpace{hwnd, from_begin_paint, std::make_unique<Painter>(hwnd)});
    return hps;
}

PresentationSpace* find_space(HPS hps) {
    State* s = state_if_any();
    if (!s) return nullptr;
    auto it = s->spaces.find(hps);
    return it == s->spaces.end() ? nullptr : &it->second;
}

// The default state is returned unless the focus window is showing, has set a cursor within its
// cells and owns that cell on screen, so a window lying over it suppresses the cursor.
display::CursorState wanted_cursor() {
    State& s = state();
    Window* f = find_window(s.focus);
    if (!f || !f->has_cursor || !is_showing(*f)) return {};
    const CellRect cells = screen_cells(f->handle);
    if (f->cursor_col < 0 || f->cursor_row < 0 || f->cursor_col >= cells.cols || f->cursor_row >= cells.rows)
        return {};
    const int col = cells.col + f->cursor_col, row = cells.row + f->cursor_row;
    if (owner_at(col, row) != f->handle) return {};
    if (!f->cursor_caret) return display::CursorState{false, col, row, false, true};
    return display::CursorState{true, col, row, f->cursor_overtype};
}

}  // namespace

Painter* painter_from_hps(HPS hps) {
    PresentationSpace* ps = find_space(hps);
    return ps ? ps->painter.get() : nullptr;
}

HWND window_from_hps(HPS hps) {
    PresentationSpace* ps = find_space(hps);
    return ps ? ps->hwnd : 0;
}

void refresh_display() {
    State& s = state();
    // The layout comes first because it can write desktop cells into the grid, and these must be
    // there before the check for changes.
    update_layout();
    const display::CursorState cursor = wanted_cursor();
    const bool cursor_changed = cursor != s.cursor_sent;
    if (cursor_changed) {
        s.display->set_cursor(cursor);
        s.cursor_sent = cursor;
    }
    // A cursor that moved is flushed even when no cell changed; with neither, nothing is sent.
    if (cursor_changed || s.display->grid().any_changed()) s.display->flush();
}

}  // namespace pm

using namespace pm;

HPS WinBeginPaint(HWND hwnd, HPS /*hps*/, PRECTL prclPaint) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    // Done before the invalid area is read, as a pending layout can still add to it.
    update_layout();
    ++w->begin_paints;
    const CellRect area = w->invalid;
    // Emptied before the painting starts, so whatever is invalidated meanwhile is kept for the
    // next paint. The area is only reported to the caller: the painter is not clipped to it.
    w->invalid = {};
    w->has_cursor = false;  // the painting sets it again
    if (prclPaint) *prclPaint = cells_to_window_rect(hwnd, area);
    return open_space(hwnd, true);
}

BOOL WinEndPaint(HPS hps) {
    PresentationSpace* ps = find_space(hps);
    if (!ps || !ps->from_begin_paint) return FALSE;
    // This destroys the painter too, so a pointer from painter_from_hps must not be used
    // afterwards.
    state().spaces.erase(hps);
    return TRUE;
}

HPS WinGetPS(HWND hwnd) {
    if (!find_window(hwnd)) return 0;
    return open_space(hwnd, false);
}

// A space from WinBeginPaint is refused and stays open; it has to be closed by WinEndPaint.
BOOL WinReleasePS(HPS hps) {
    PresentationSpace* ps = find_space(hps);
    if (!ps || ps->from_begin_paint) return FALSE;
    state().spaces.erase(hps);
    return TRUE;
}
