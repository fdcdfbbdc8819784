// The painter: draws into the screen cells a window owns.
#include "pm/core/paint.h"
#include "pm/core/state.h"

namespace pm {

// Place and size are taken once, here. A painter kept while its window moves or is resized goes on
// using the old ones, so a new one is needed after that.
Painter::Painter(HWND hwnd) : hwnd_(hwnd), area_(screen_cells(hwnd)) {
    update_layout();
}

void Painter::put(int col, int row, std::uint8_t ch, display::Attr attr) {
    if (col < 0 || row < 0 || col >= area_.cols || row >= area_.rows) return;
    const int c = area_.col + col, r = area_.row + row;
    // Cells covered by another window, a child included, are skipped one by one; this check is
    // what keeps drawing from overwriting them.
    if (owner_at(c, r) != hwnd_) return;
    state().display->grid().set(c, r, display::Cell{ch, attr});
}

void Painter::text(int col, int row, std::string_view cp850, display::Attr attr) {
    for (unsigned char ch : cp850) {
        // Only the right edge ends the loop. Text starting at column -2 loses its first two bytes
        // in put and shows from the third.
        if (col >= area_.cols) break;
        put(col++, row, ch, attr);
    }
}

void Painter::fill(int col, int row, int cols, int rows, std::uint8_t ch, display::Attr attr) {
    for (int r = row; r < row + rows; ++r)
        for (int c = col; c < col + cols; ++c) put(c, r, ch, attr);
}

int Painter::mnemonic_text(int col, int row, std::string_view cp850, display::Attr attr,
                           display::Attr mnemonic) {
    int drawn = 0;
    for (std::size_t i = 0; i < cp850.size(); ++i) {
        const bool marked = cp850[i] == '~' && i + 1 < cp850.size();
        if (cp850[i] == '~' && !marked) break;
        if (marked) ++i;
        put(col + drawn, row, static_cast<std::uint8_t>(cp850[i]), marked ? mnemonic : attr);
        // Clipped characters count as well: "~File" returns 4 even where the window shows fewer.
        ++drawn;
    }
    return drawn;
}

void Painter::set_cursor(int col, int row, bool overtype) {
    Window* w = find_window(hwnd_);
    if (!w) return;
    // Only noted in the window here; refresh_display later decides whether it can be shown and
    // sends it.
    w->has_cursor = true;
    w->cursor_caret = true;
    w->cursor_col = col;
    w->cursor_row = row;
    w->cursor_overtype = overtype;
}

void Painter::place_cursor(int col, int row) {
    set_cursor(col, row);
    // Has to follow set_cursor, which turns the caret on.
    if (Window* w = find_window(hwnd_)) w->cursor_caret = false;
}

}  // namespace pm
