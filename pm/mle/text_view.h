// What part of the text an edit control shows: display columns with tab stops, the first line
// and column in view, and the positions under the cells.
#pragma once

#include <cstddef>

#include "pm/mle/text_buffer.h"

namespace pm::mle {

// Display columns of a line: a tab reaches the next multiple of tab_cols, every other byte
// takes one column.
std::size_t column_of(const TextBuffer& text, std::size_t pos, std::size_t tab_cols);
// The position in a line that a display column falls on: the character whose cells hold the
// column (after a tab when the column lies in its right half); the line's end past it.
std::size_t pos_at_column(const TextBuffer& text, std::size_t line, std::size_t col, std::size_t tab_cols);
// The display width of a line.
std::size_t line_width(const TextBuffer& text, std::size_t line, std::size_t tab_cols);

class TextView {
public:
    std::size_t first_line() const { return first_line_; }
    std::size_t first_col() const { return first_col_; }
    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    std::size_t tab_cols() const { return tab_cols_; }

    void set_size(std::size_t cols, std::size_t rows) {
        cols_ = cols;
        rows_ = rows;
    }
    void set_tab_cols(std::size_t tab_cols) { tab_cols_ = tab_cols ? tab_cols : 1; }
    // Puts a line at the top and a column at the left.
    void scroll_to(std::size_t line, std::size_t col) {
        first_line_ = line;
        first_col_ = col;
    }
    // Scrolls as little as needed to show a line and display column; sideways it jumps by a
    // quarter of the width, so that typing at the right edge does not scroll at every key.
    void follow(std::size_t line, std::size_t col);
    // Takes a new size; where the view got taller it scrolls up as far as the last line stays
    // at the bottom, so that no free rows are left while lines above are hidden.
    void resize(std::size_t cols, std::size_t rows, std::size_t line_count);
    // After the view got wider: back to the line starts when the cursor's display column fits
    // without scrolling, else back as far as content_cols columns still fill the view, so that
    // no free room is left on the right while text on the left is hidden.
    void fill_width(std::size_t cursor_col, std::size_t content_cols);
    // The largest first line for scrolling by lines, pages, the wheel or the scroll bar:
    // the last page; further only when the view already stands further down.
    std::size_t max_first_line(std::size_t line_count) const;
    // Scrolls by a number of lines (negative: up), kept within 0 and max_first_line.
    void scroll_lines(long delta, std::size_t line_count);
    void scroll_cols(long delta, std::size_t width);

private:
    std::size_t first_line_ = 0;
    std::size_t first_col_ = 0;
    std::size_t rows_ = 1;
    std::size_t cols_ = 1;
    std::size_t tab_cols_ = 8;
};

}  // namespace pm::mle
