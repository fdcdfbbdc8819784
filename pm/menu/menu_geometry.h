// Where the items of a menu bar and of a pull-down lie, in cells.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "pm/core/window.h"

namespace pm {

// A bar item's columns in the bar.
struct BarSpan {
    int col = 0;
    int cols = 0;
    bool contains(int c) const { return c >= col && c < col + cols; }
};

// Bar items stand side by side from the second column, each with a space on either side;
// buttons in the title row (padded = false) stand side by side without.
std::vector<BarSpan> bar_spans(std::span<const std::string> texts, bool padded);

// The bar item under a column, or -1.
int bar_item_at(std::span<const BarSpan> spans, int col);

// A pull-down: a box with one row per item; the label at the left, the shortcut text
// right-aligned, a gap of three columns between them.
struct PulldownMetrics {
    int label_cols = 0;     // widest label
    int shortcut_cols = 0;  // widest shortcut text
    int cols = 0;           // the whole box, borders included
    int rows = 0;
};
PulldownMetrics pulldown_metrics(std::span<const std::string> texts);

inline constexpr int kPulldownTextCol = 2;  // border and one space before the labels

// The column where a shortcut text of the given width starts, right-aligned in the box.
int shortcut_col(const PulldownMetrics& metrics, int shortcut_width);

// The item shown in a row of the pull-down (row 0 is the top border), or -1; a pull-down
// shorter than its items shows `shown` of them from `first` on.
int pulldown_item_at(int item_count, int row, int first = 0, int shown = -1);

// The first item a pull-down showing `shown` items shows so that the highlighted one (-1: none)
// is in view, moving as little as it can from `first`.
int first_item_shown(int item_count, int highlighted, int first, int shown);

// Where a pull-down of the given size shows: under its bar item (anchor is the item's first
// cell on the screen, below the bar), moved left or up as far as needed to stay on the screen,
// and no larger than the screen.
CellRect pulldown_place(int anchor_col, int anchor_row, int cols, int rows, int screen_cols, int screen_rows);

}  // namespace pm
