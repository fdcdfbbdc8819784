// Feeding output to libvterm and reading its screen back as text.
#include "bench/terminal/terminal_screen.h"

#include <vterm.h>

#include <stdexcept>

#include "pm/formats/cp850.h"

namespace bench {

// Runs a program's output through a libvterm terminal and reads back the resulting screen. feed
// changes the cells and the cursor; char_at reads one cell, row_text joins a row of them, and
// find_row and dump build on row_text. The screen handle belongs to the terminal, so freeing the
// terminal here releases both.
void TerminalScreen::FreeVTerm::operator()(VTerm* vt) const {
    vterm_free(vt);
}

// libvterm takes rows before columns, the reverse of this constructor.
TerminalScreen::TerminalScreen(int cols, int rows) : cols_(cols), rows_(rows), vt_(vterm_new(rows, cols)) {
    if (!vt_) throw std::runtime_error("libvterm could not make a terminal");
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

TerminalScreen::~TerminalScreen() = default;

void TerminalScreen::feed(std::string_view bytes) {
    vterm_input_write(vt_.get(), bytes.data(), bytes.size());
}

char32_t TerminalScreen::char_at(int col, int row) const {
    VTermScreenCell cell{};
    // A position outside the screen gives 0 too, so callers can't tell it from an empty cell.
    if (!vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell)) return 0;
    return cell.chars[0];
}

std::string TerminalScreen::row_text(int row) const {
    std::string text;
    for (int col = 0; col < cols_; ++col) {
        const char32_t c = char_at(col, row);
        pm::append_utf8(text, c == 0 ? U' ' : c);
    }
    return text;
}

std::optional<int> TerminalScreen::find_row(std::string_view text) const {
    // Rows are searched separately, so text that wraps onto the next row isn't matched.
    for (int row = 0; row < rows_; ++row)
        if (row_text(row).find(text) != std::string::npos) return row;
    return std::nullopt;
}

std::string TerminalScreen::dump() const {
    std::string out;
    for (int row = 0; row < rows_; ++row) out += row_text(row) + "\n";
    return out;
}

std::pair<int, int> TerminalScreen::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    return {pos.col, pos.row};
}

}  // namespace bench
