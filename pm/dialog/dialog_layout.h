// Dialog units snapped to whole character cells, and the checks that a snapped layout is legible.
#pragma once

#include <string>
#include <vector>

#include "pm/core/window.h"
#include "pm/dialog/dialog_template.h"

namespace pm {

// The cells of a dialog's client area (the template's area, below the title bar) and of each
// control, in stored order; column 0, row 0 is the client area's top-left cell.
struct DialogLayout {
    int cols = 0;
    int rows = 0;
    std::vector<CellRect> controls;
};

DialogLayout snap_dialog_layout(const DialogTemplate& dialog);

// What makes a snapped layout illegible: a control outside the client area, two controls that
// overlap, a text that does not fit its control. Empty when there is nothing to complain of.
std::vector<std::string> layout_problems(const DialogTemplate& dialog, const DialogLayout& layout);

// Dialog units to cells: 1 unit is 2 pixels in x and y, a cell 8 x 16 pixels.
inline constexpr int kUnitsPerColumn = 4;
inline constexpr int kUnitsPerRow = 8;

}  // namespace pm
