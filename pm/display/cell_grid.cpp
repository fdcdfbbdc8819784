// The cell grid: screen contents with the changed column range of each row since the last flush.
#include <algorithm>

#include "pm/display/display.h"
#include "pm/formats/stand_in.h"

namespace pm::display {

namespace {

// Holds the screen as one row-major array of cells, plus an inclusive column span per row that
// covers what was changed. Writing a cell widens the span of its row, and clearing the changes
// empties the spans, so a flush has to read them before it clears them. Resizing blanks the
// contents and marks everything changed.
constexpr std::pair<int, int> kClean{1, 0};  // first > last: nothing changed

}  // namespace

CellGrid::CellGrid(int cols, int rows) : cols_(0), rows_(0) {
    resize(cols, rows);
}

void CellGrid::set(int col, int row, const Cell& cell) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    Cell& target = cells_[static_cast<std::size_t>(row * cols_ + col)];
    // Rewriting an equal cell leaves the span alone, so repainting the same contents causes no
    // output.
    if (target == cell) return;
    target = cell;
    auto& range = dirty_[static_cast<std::size_t>(row)];
    if (range.first > range.second) {
        range = {col, col};
    } else {
        // One span serves the whole row: changes at columns 3 and 70 are reported as 3 to 70,
        // untouched cells between them included.
        range.first = std::min(range.first, col);
        range.second = std::max(range.second, col);
    }
}

void CellGrid::resize(int cols, int rows) {
    cols_ = std::max(cols, 0);
    rows_ = std::max(rows, 0);
    cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), Cell{});
    // Rows that survive keep their old spans here, which may reach past a narrower width, so
    // mark_all_changed has to follow.
    dirty_.resize(static_cast<std::size_t>(rows_));
    mark_all_changed();
}

void CellGrid::mark_all_changed() {
    const std::pair<int, int> whole = cols_ > 0 ? std::pair{0, cols_ - 1} : kClean;
    std::fill(dirty_.begin(), dirty_.end(), whole);
}

std::optional<std::pair<int, int>> CellGrid::changed(int row) const {
    if (row < 0 || row >= rows_) return std::nullopt;
    const auto& range = dirty_[static_cast<std::size_t>(row)];
    if (range.first > range.second) return std::nullopt;
    return range;
}

bool CellGrid::any_changed() const {
    return std::any_of(dirty_.begin(), dirty_.end(), [](const auto& r) { return r.first <= r.second; });
}

void CellGrid::clear_changes() {
    std::fill(dirty_.begin(), dirty_.end(), kClean);
}

std::string CellGrid::row_text(int row) const {
    std::string text;
    if (row < 0 || row >= rows_) return text;
    text.reserve(static_cast<std::size_t>(cols_));
    for (int col = 0; col < cols_; ++col) append_program_char(text, at(col, row).ch);
    return text;
}

}  // namespace pm::display
