// The emulated terminal on libvterm, with the alternate screen and character sets.
#include "tests/support/emulated_terminal.h"

#include <vterm.h>

#include "pm/formats/cp850.h"

namespace test_support {
namespace {

// Passes a program's output to libvterm as UTF-8 and turns the resulting cells back into text that
// tests can compare. The emulator behind vt_ holds all the screen's state; screen_ is a view that
// belongs to it, and cols_ and rows_ only bound dump(). The class takes the column first and
// libvterm the row, so the arguments change places at each call.
std::string color_name(const VTermColor& color) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&color)) return "fg";
    if (VTERM_COLOR_IS_DEFAULT_BG(&color)) return "bg";
    if (VTERM_COLOR_IS_INDEXED(&color)) return std::to_string(color.indexed.idx);
    return std::to_string(color.rgb.red) + "," + std::to_string(color.rgb.green) + "," +
           std::to_string(color.rgb.blue);
}

}  // namespace

EmulatedTerminal::EmulatedTerminal(int cols, int rows)
    : vt_(vterm_new(rows, cols)), cols_(cols), rows_(rows) {
    // Without UTF-8 mode the bytes of a multi-byte character would be taken one by one.
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    // The screen needs a reset before its first use; the 1 asks for a hard one, which also clears
    // the cells.
    vterm_screen_reset(screen_, 1);
}

EmulatedTerminal::~EmulatedTerminal() {
    vterm_free(vt_);
}

void EmulatedTerminal::feed(std::string_view bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
}

void EmulatedTerminal::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    vterm_set_size(vt_, rows, cols);
}

std::string EmulatedTerminal::look(int col, int row) const {
    VTermScreenCell cell{};
    if (vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell) == 0) return "outside";
    // A cell nothing was written to holds 0 and counts as a space, so it equals one that was
    // overwritten with a space.
    const char32_t ch = cell.chars[0] == 0 ? U' ' : cell.chars[0];
    std::string fg = color_name(cell.fg);
    std::string bg = color_name(cell.bg);
    // The swap comes before the blank and full block cases: a reversed space in default colours
    // gives "blank on fg", as does a full block drawn in the default foreground.
    if (cell.attrs.reverse) std::swap(fg, bg);
    const std::string underline = cell.attrs.underline ? " underline" : "";
    if (ch == U' ') return "blank on " + bg + underline;
    // A full block fills its cell with its colour, as a blank does with its ground.
    if (ch == U'\u2588' && !cell.attrs.bold && !cell.attrs.underline) return "blank on " + fg;
    std::string text;
    pm::append_utf8(text, ch);
    return text + " " + fg + " on " + bg + (cell.attrs.bold ? " bold" : "") + underline;
}

std::pair<int, int> EmulatedTerminal::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return {pos.col, pos.row};
}

std::string EmulatedTerminal::dump() const {
    std::string text;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
            pm::append_utf8(text, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
        }
        text += '\n';
    }
    return text;
}

}  // namespace test_support
