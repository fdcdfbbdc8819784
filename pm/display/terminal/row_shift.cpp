// Row shifts by comparing hashes of the wanted and the shown rows.
#include "pm/display/terminal/row_shift.h"

#include <algorithm>
#include <cstdint>

namespace pm::terminal {
namespace {

using display::Cell;

// Fewer moved rows than this are drawn again rather than scrolled.
constexpr int kLeastMovedRows = 3;

// Mixes a row into 64 bits with the FNV-1a steps, a whole cell at a time. Equal rows hash alike; a
// chance match costs only a needless scroll, because ScreenWriter compares the scrolled rows again
// cell by cell.
std::uint64_t row_hash(const Cell* cells, int cols) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int col = 0; col < cols; ++col) {
        const Cell& c = cells[col];
        const std::uint32_t value =
            static_cast<std::uint32_t>(c.ch) | static_cast<std::uint32_t>(c.attr.fg) << 8 |
            static_cast<std::uint32_t>(c.attr.bg) << 16 | static_cast<std::uint32_t>(c.attr.flags) << 24;
        hash = (hash ^ value) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::optional<RowShift> find_row_shift(const display::CellGrid& grid, const std::vector<Cell>& shown) {
    const int cols = grid.cols();
    const int rows = grid.rows();
    int top = rows;
    int bottom = -1;
    for (int row = 0; row < rows; ++row) {
        if (!grid.changed(row)) continue;
        top = std::min(top, row);
        bottom = row;
    }
    // With no changed row this is -1 - rows + 1, so that case ends here too. Four rows are the
    // least in which a shift by one can move three.
    if (bottom - top + 1 < kLeastMovedRows + 1) return std::nullopt;
    std::vector<std::uint64_t> wanted(static_cast<std::size_t>(rows));
    std::vector<std::uint64_t> showing(static_cast<std::size_t>(rows));
    for (int row = top; row <= bottom; ++row) {
        wanted[static_cast<std::size_t>(row)] = row_hash(&grid.at(0, row), cols);
        showing[static_cast<std::size_t>(row)] =
            row_hash(shown.data() + static_cast<std::size_t>(row * cols), cols);
    }
    const auto w = [&](int row) { return wanted[static_cast<std::size_t>(row)]; };
    const auto s = [&](int row) { return showing[static_cast<std::size_t>(row)]; };
    std::optional<RowShift> best;
    int best_moved = kLeastMovedRows - 1;
    for (int by = 1; by <= bottom - top - 1; ++by) {
        for (const int sign : {1, -1}) {
            int moved = 0;
            int first = rows;
            int last = -1;
            for (int row = top; row <= bottom; ++row) {
                const int from = row + sign * by;
                // A positive shift takes text from below, so it moves up. Rows that already show
                // the right text gain nothing and are not counted.
                if (from < top || from > bottom || w(row) != s(from) || w(row) == s(row)) continue;
                ++moved;
                // The band holds sources as well as targets: wanted rows 5 to 7 found at shown
                // rows 6 to 8 give {5, 8, 1}.
                first = std::min(first, std::min(row, from));
                last = std::max(last, std::max(row, from));
            }
            // On a tie the shorter distance wins, and up wins over down.
            if (moved > best_moved) {
                best_moved = moved;
                best = RowShift{first, last, sign * by};
            }
        }
    }
    return best;
}

}  // namespace pm::terminal
