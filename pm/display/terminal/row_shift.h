// Finding rows that moved: when a band of the screen scrolled by lines, the terminal can move
// what it shows instead of drawing the rows again.
#pragma once

#include <optional>
#include <vector>

#include "pm/display/display.h"

namespace pm::terminal {

// Rows top to bottom (inclusive) moved by `by` rows: up (the text scrolled forward) when by
// is positive, down when negative.
struct RowShift {
    int top = 0;
    int bottom = 0;
    int by = 0;
    bool operator==(const RowShift&) const = default;
};

// The shift that makes the most changed rows of the grid equal to rows the terminal shows
// (`shown`, row by row, the grid's size), when at least a few rows gain from it.
std::optional<RowShift> find_row_shift(const display::CellGrid& grid,
                                       const std::vector<display::Cell>& shown);

}  // namespace pm::terminal
