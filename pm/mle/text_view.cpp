// Display columns and scrolling of the edit control's view.
#include "pm/mle/text_view.h"

#include <algorithm>

namespace pm::mle {
namespace {

// Converts between text positions and display columns, and moves the view's first line and column.
// The conversions walk a line from its start through advance, because a tab's width depends on the
// column it begins at. The TextView methods work on plain numbers only, so the caller passes in
// line counts and widths that match the current text.
std::size_t advance(std::size_t col, char32_t ch, std::size_t tab_cols) {
    return ch == '\t' ? (col / tab_cols + 1) * tab_cols : col + 1;
}

std::size_t clamp_scroll(std::size_t from, long delta, std::size_t max) {
    long target = static_cast<long>(from) + delta;
    if (target < 0) return 0;
    // A view already past max may stay there but goes no further: from 12 with max 10, +3 stays at
    // 12 and -1 gives 11.
    return std::min(static_cast<std::size_t>(target), std::max(max, from));
}

}  // namespace

std::size_t column_of(const TextBuffer& text, std::size_t pos, std::size_t tab_cols) {
    std::size_t start = text.line_start(text.line_of(pos));
    TextPieces p = text.pieces(start, pos - start);
    std::size_t col = 0;
    for (CharsView piece : {p.first, p.second})
        for (char32_t ch : piece) col = advance(col, ch, tab_cols);
    return col;
}

std::size_t pos_at_column(const TextBuffer& text, std::size_t line, std::size_t col, std::size_t tab_cols) {
    std::size_t pos = text.line_start(line);
    std::size_t end = text.line_end(line);
    std::size_t at = 0;
    for (; pos < end; ++pos) {
        std::size_t next = advance(at, text.at(pos), tab_cols);
        // For a tab from column 3 to 8, column 5 gives 4 < 5 and so pos, column 6 gives 6 and so
        // pos + 1; a one-column character always gives pos.
        if (col < next) {
            // A tab: its left half stands for the place before it, its right half after it.
            return (col - at) * 2 < next - at ? pos : pos + 1;
        }
        at = next;
    }
    return end;
}

std::size_t line_width(const TextBuffer& text, std::size_t line, std::size_t tab_cols) {
    return column_of(text, text.line_end(line), tab_cols);
}

void TextView::follow(std::size_t line, std::size_t col) {
    if (line < first_line_) {
        first_line_ = line;
    } else if (line >= first_line_ + rows_) {
        first_line_ = line + 1 - rows_;
    }

    std::size_t jump = cols_ / 4;
    if (col < first_col_) {
        first_col_ = col > jump ? col - jump : 0;
    } else if (col >= first_col_ + cols_) {
        // With 80 columns and col 80, jump is 20, right is 101 and first_col_ becomes 21, which
        // leaves 20 columns free behind col.
        std::size_t right = col + jump + 1;  // the column the right edge moves to
        first_col_ = right > cols_ ? right - cols_ : 0;
    }
}

void TextView::resize(std::size_t cols, std::size_t rows, std::size_t line_count) {
    // Compared before set_size overwrites rows_; max_first_line below then counts with the new
    // height.
    const bool taller = rows > rows_;
    set_size(cols, rows);
    if (taller) first_line_ = std::min(first_line_, max_first_line(line_count));
}

void TextView::fill_width(std::size_t cursor_col, std::size_t content_cols) {
    if (cursor_col < cols_)
        first_col_ = 0;
    else
        first_col_ = std::min(first_col_, content_cols > cols_ ? content_cols - cols_ : 0);
}

std::size_t TextView::max_first_line(std::size_t line_count) const {
    return line_count > rows_ ? line_count - rows_ : 0;
}

void TextView::scroll_lines(long delta, std::size_t line_count) {
    first_line_ = clamp_scroll(first_line_, delta, max_first_line(line_count));
}

void TextView::scroll_cols(long delta, std::size_t width) {
    first_col_ = clamp_scroll(first_col_, delta, width > cols_ ? width - cols_ : 0);
}

}  // namespace pm::mle
