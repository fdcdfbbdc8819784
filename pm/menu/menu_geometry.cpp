// Menu geometry: bar item columns, pull-down box sizes, rows and places on the screen.
#include "pm/menu/menu_geometry.h"

#include <algorithm>

#include "pm/core/mnemonics.h"
#include "pm/menu/menu_text.h"

namespace pm {
namespace {

// Computes positions in character cells from item texts and numbers alone, without keeping state
// or touching a window. Painting and hit testing both build on these functions, so a click finds
// the item drawn there as long as both pass the same texts, padding and scroll position.
constexpr int kShortcutGap = 3;

}  // namespace

std::vector<BarSpan> bar_spans(std::span<const std::string> texts, bool padded) {
    std::vector<BarSpan> spans;
    spans.reserve(texts.size());
    int col = padded ? 1 : 0;
    for (const std::string& text : texts) {
        // Padded labels 4 and 6 wide give spans of 6 columns from column 1 and 8 columns from
        // column 7.
        const int cols = label_width(split_menu_text(text).label) + (padded ? 2 : 0);
        spans.push_back({col, cols});
        col += cols;
    }
    return spans;
}

int bar_item_at(std::span<const BarSpan> spans, int col) {
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans[i].contains(col)) return static_cast<int>(i);
    return -1;
}

PulldownMetrics pulldown_metrics(std::span<const std::string> texts) {
    PulldownMetrics m;
    for (const std::string& text : texts) {
        const MenuText parts = split_menu_text(text);
        m.label_cols = std::max(m.label_cols, label_width(parts.label));
        m.shortcut_cols = std::max(m.shortcut_cols, static_cast<int>(parts.shortcut.size()));
    }
    const int inner = m.label_cols + (m.shortcut_cols ? kShortcutGap + m.shortcut_cols : 0);
    // With a label of 10 and a shortcut of 5, inner is 18 and the box 22 wide; shortcut_col then
    // gives 15, three columns after the label's end.
    m.cols = kPulldownTextCol + inner + 2;  // one space and the border on the right
    m.rows = static_cast<int>(texts.size()) + 2;
    return m;
}

int shortcut_col(const PulldownMetrics& metrics, int shortcut_width) {
    return metrics.cols - 2 - shortcut_width;
}

int pulldown_item_at(int item_count, int row, int first, int shown) {
    if (shown < 0) shown = item_count;
    const int index = first + row - 1;
    return row >= 1 && row <= shown && index < item_count ? index : -1;
}

int first_item_shown(int item_count, int highlighted, int first, int shown) {
    shown = std::max(shown, 1);
    if (highlighted >= 0) {
        if (highlighted < first) first = highlighted;
        // With 4 items shown from 0, highlighting item 6 moves the first to 3, so 6 becomes the
        // last in view.
        if (highlighted >= first + shown) first = highlighted - shown + 1;
    }
    return std::clamp(first, 0, std::max(item_count - shown, 0));
}

CellRect pulldown_place(int anchor_col, int anchor_row, int cols, int rows, int screen_cols,
                        int screen_rows) {
    // The size is cut before the position, so a box 22 wide anchored at column 70 of 80 lands at
    // 58.
    cols = std::min(cols, std::max(screen_cols, 1));
    rows = std::min(rows, std::max(screen_rows, 1));
    CellRect r{anchor_col, anchor_row, cols, rows};
    r.col = std::max(0, std::min(r.col, screen_cols - cols));
    r.row = std::max(0, std::min(r.row, screen_rows - rows));
    return r;
}

}  // namespace pm
