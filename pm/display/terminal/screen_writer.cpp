// Output of changed cells: shadow comparison, short cursor moves, attribute changes.
#include "pm/display/terminal/screen_writer.h"

#include <algorithm>
#include <charconv>

#include "pm/display/glyphs.h"
#include "pm/display/terminal/terminal_sequences.h"

namespace pm::terminal {
namespace {

using display::Cell;

// Skipped cells up to this many are written again rather than jumped over.
constexpr int kRewriteGap = 4;

void append_number(std::string& out, int value) {
    std::array<char, 12> digits{};
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    out.append(digits.data(), end);
}

}  // namespace

ScreenWriter::ScreenWriter(const TerminalProfile& profile)
    : profile_(profile),
      glyphs_(glyph_table(profile)),
      switches_charset_(
          std::any_of(glyphs_.begin(), glyphs_.end(), [](const auto& g) { return g.line_drawing; })) {}

void ScreenWriter::invalidate() {
    repaint_ = true;
    style_.reset();
    line_drawing_.reset();
    col_ = row_ = -1;
    cursor_.reset();
}

void ScreenWriter::render(const display::CellGrid& grid, const display::CursorState& cursor,
                          std::string& out) {
    const int cols = grid.cols();
    const int rows = grid.rows();
    if (cols != cols_ || rows != rows_) {
        cols_ = cols;
        rows_ = rows;
        shown_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), Cell{});
        repaint_ = true;
    }
    const bool repaint = repaint_;
    repaint_ = false;
    const std::size_t before = out.size();
    for (int row = 0; row < rows; ++row) {
        int first = 0;
        int last = cols - 1;
        if (!repaint) {
            const auto changed = grid.changed(row);
            if (!changed) continue;
            first = std::max(changed->first, 0);
            last = std::min(changed->second, cols - 1);
        }
        Cell* shown_row = shown_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(cols);
        for (int col = first; col <= last; ++col) {
            const Cell& cell = grid.at(col, row);
            if (!repaint && shown_row[col] == cell) continue;
            move_to(col, row, out);
            draw(cell, out);
            shown_row[col] = cell;
        }
    }
    const bool drew = out.size() != before;
    if (drew || !cursor_ || *cursor_ != cursor) place_cursor(cursor, cols, rows, out);
}

void ScreenWriter::move_to(int col, int row, std::string& out) {
    if (row == row_ && col == col_) return;
    if (row == row_ && col_ >= 0 && col > col_) {
        const int gap = col - col_;
        const Cell* shown_row =
            shown_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_);
        // A short gap of cells in the current attributes is cheaper written again than jumped.
        const bool same_look = gap <= kRewriteGap && style_ &&
                               std::all_of(shown_row + col_, shown_row + col,
                                           [&](const Cell& c) { return terminal_style(c.attr) == *style_; });
        if (same_look) {
            for (int c = col_; c < col; ++c) draw(shown_row[c], out);
            return;
        }
        if (profile_.cursor_forward) {
            out += "\x1b[";
            if (gap > 1) append_number(out, gap);
            out += 'C';
            col_ = col;
            return;
        }
    }
    out += "\x1b[";
    append_number(out, row + 1);
    if (col > 0) {
        out += ';';
        append_number(out, col + 1);
    }
    out += 'H';
    col_ = col;
    row_ = row;
}

Style ScreenWriter::terminal_style(const display::Attr& attr) const {
    Style style = style_for(attr, profile_.colors);
    style.bold = style.bold && profile_.bold;
    style.underline = style.underline && profile_.underline;
    style.reverse = style.reverse && profile_.reverse;
    return style;
}

void ScreenWriter::draw(const Cell& cell, std::string& out) {
    const CellGlyph shown = cell_glyph(glyphs_, profile_.charset, cell.ch);
    const Style style = terminal_style(shown.stand_in ? display::stand_in_look(cell.attr) : cell.attr);
    append_style_change(out, style_, style, profile_.colors);
    style_ = style;
    const OutputGlyph& glyph = shown.glyph;
    if (switches_charset_ && line_drawing_ != glyph.line_drawing) {
        out += glyph.line_drawing ? profile_.enter_acs : profile_.leave_acs;
        line_drawing_ = glyph.line_drawing;
    }
    out += glyph.view();
    // After the last column the terminal waits to wrap; where the cursor is then is not certain.
    col_ = col_ + 1 >= cols_ ? -1 : col_ + 1;
}

void ScreenWriter::place_cursor(const display::CursorState& cursor, int cols, int rows, std::string& out) {
    const bool was_visible = cursor_ && cursor_->visible;
    if (cursor.visible && cols > 0 && rows > 0) {
        move_to(std::clamp(cursor.col, 0, cols - 1), std::clamp(cursor.row, 0, rows - 1), out);
        // Showing comes first: the description's string may reset the shape (Linux console).
        if (!was_visible) out += profile_.show_cursor;
        if (!cursor_ || cursor_->overtype != cursor.overtype || !was_visible)
            out += cursor_shape_sequence(profile_, cursor.overtype);
    } else {
        if (was_visible || !cursor_) out += profile_.hide_cursor;
        // Screen readers follow the cursor even where it is hidden.
        if (cursor.placed && cols > 0 && rows > 0)
            move_to(std::clamp(cursor.col, 0, cols - 1), std::clamp(cursor.row, 0, rows - 1), out);
    }
    cursor_ = cursor;
}

}  // namespace pm::terminal
