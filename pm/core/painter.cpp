// The painter: draws into the screen cells a window owns.
#include <algorithm>

#include "pm/core/paint.h"
#include "pm/core/state.h"
#include "pm/formats/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm {

// The window's screen area is taken once, here, so a painter kept while its window moves would
// still draw at the old place. The layout is brought up to date because put_char relies on
// owner_at.
Painter::Painter(HWND hwnd) : hwnd_(hwnd), area_(screen_cells(hwnd)) {
    update_layout();
}

void Painter::put(int col, int row, std::uint8_t ch, display::Attr attr) {
    put_char(col, row, cp850_to_unicode(ch), attr);
}

void Painter::put_char(int col, int row, char32_t ch, display::Attr attr) {
    if (col < 0 || row < 0 || col >= area_.cols || row >= area_.rows) return;
    const int c = area_.col + col, r = area_.row + row;
    // Cells where another window shows, a child of this one included, are left alone.
    if (owner_at(c, r) != hwnd_) return;
    state().display->grid().set(c, r, display::Cell{ch, attr});
}

void Painter::text(int col, int row, std::string_view text, display::Attr attr) {
    // A negative start column works: put_char drops characters until col reaches 0.
    while (!text.empty() && col < area_.cols) {
        const ProgramChar next = program_char_at(text, StandInUse::Names);
        put_char(col++, row, next.ch, attr);
        text.remove_prefix(next.length);
    }
}

void Painter::centred_text(int row, std::string_view text, display::Attr attr) {
    const int length = static_cast<int>(program_char_count(text, StandInUse::Names));
    // In 20 columns a text of 7 characters starts at column 6.
    this->text(std::max(0, (area_.cols - length) / 2), row, text, attr);
}

void Painter::fill(int col, int row, int cols, int rows, std::uint8_t ch, display::Attr attr) {
    for (int r = row; r < row + rows; ++r)
        for (int c = col; c < col + cols; ++c) put(c, r, ch, attr);
}

// Walks the text as label_width does, so both give the same count: "~Open" takes 4 columns.
// Columns that put_char clips are counted too.
int Painter::mnemonic_text(int col, int row, std::string_view text, display::Attr attr,
                           display::Attr mnemonic) {
    int drawn = 0;
    while (!text.empty()) {
        const bool marked = text[0] == '~' && text.size() > 1;
        if (text[0] == '~' && !marked) break;
        if (marked) text.remove_prefix(1);
        const ProgramChar next = program_char_at(text, StandInUse::Names);
        put_char(col + drawn, row, next.ch, marked ? mnemonic : attr);
        text.remove_prefix(next.length);
        ++drawn;
    }
    return drawn;
}

// Only notes the cursor in the window record; refresh_display sets the terminal's from it.
void Painter::set_cursor(int col, int row, bool overtype) {
    Window* w = find_window(hwnd_);
    if (!w) return;
    w->has_cursor = true;
    w->cursor_caret = true;
    w->cursor_col = col;
    w->cursor_row = row;
    w->cursor_overtype = overtype;
}

void Painter::place_cursor(int col, int row) {
    set_cursor(col, row);
    // Must come after set_cursor, which turns the caret on.
    if (Window* w = find_window(hwnd_)) w->cursor_caret = false;
}

}  // namespace pm
