// Snaps a dialog template to character cells so that every text stays legible.
//
// The rule. A dialog unit is 2 pixels, so a column is 4 units wide and a row 8 units high.
//  - The client area is the template's width in columns, rounded to the nearest, and its height
//    in rows, rounded to the nearest with halves going down; the title bar is one more row above
//    it, drawn by the frame.
//  - Columns: a control's left and right edges are each rounded to the nearest column.
//  - Rows: push buttons and entry fields are one row high, whatever their height in units (a
//    button is drawn as one row with its label centred); every other control is its height in
//    rows, rounded to the nearest, at least one. A control's rows are placed where its vertical
//    centre lies, counted from the client area's top edge: a one-row control takes the row that
//    holds its centre.
// The checks below hold this rule to its promise on the real templates.
#include "pm/dialog/dialog_layout.h"

#include <algorithm>

#include "platform/window.h"
#include "pm/controls/control_metrics.h"
#include "pm/formats/window_classes.h"

namespace pm {
namespace {

int floor_div(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int round_to_column(int units) {
    return floor_div(units + kUnitsPerColumn / 2, kUnitsPerColumn);
}

bool is_one_row(const DialogItem& item) {
    return item.is_class(kButtonClass) || item.is_class(kEntryFieldClass);
}

CellRect snap_control(const DialogItem& item, int client_units_high) {
    CellRect cells;
    cells.col = round_to_column(item.x);
    cells.cols = std::max(1, round_to_column(item.x + item.cx) - cells.col);
    cells.rows = is_one_row(item) ? 1 : std::max(1, floor_div(item.cy + kUnitsPerRow / 2, kUnitsPerRow));
    // In half units: twice the centre's distance from the top edge, less half the rows' height.
    const int centre2 = 2 * (client_units_high - item.y) - item.cy;
    cells.row = floor_div(centre2 - kUnitsPerRow * cells.rows + kUnitsPerRow, 2 * kUnitsPerRow);
    return cells;
}

bool is_text(const DialogItem& item) {
    return item.is_class(kStaticClass) && (item.style & 0xFF) == static_cast<ULONG>(SS_TEXT);
}

// Columns the control needs to show its own text, 0 when its text is not shown as such.
int needed_columns(const DialogItem& item) {
    if (is_text(item)) return label_width(item.text);
    if (item.is_class(kButtonClass)) return push_button_width(item.text);
    return 0;
}

bool overlap(const CellRect& a, const CellRect& b) {
    return a.col < b.col + b.cols && b.col < a.col + a.cols && a.row < b.row + b.rows &&
           b.row < a.row + a.rows;
}

std::string describe(const DialogItem& item, std::size_t index) {
    return "control " + std::to_string(index + 1) + " (id " + std::to_string(item.id) + ")";
}

}  // namespace

DialogLayout snap_dialog_layout(const DialogTemplate& dialog) {
    DialogLayout layout;
    layout.cols = std::max(1, round_to_column(dialog.frame.cx));
    layout.rows = std::max(1, floor_div(dialog.frame.cy + kUnitsPerRow / 2 - 1, kUnitsPerRow));
    for (const DialogItem& item : dialog.controls)
        layout.controls.push_back(snap_control(item, dialog.frame.cy));
    return layout;
}

std::vector<std::string> layout_problems(const DialogTemplate& dialog, const DialogLayout& layout) {
    std::vector<std::string> problems;
    const CellRect client{0, 0, layout.cols, layout.rows};
    for (std::size_t i = 0; i < layout.controls.size() && i < dialog.controls.size(); ++i) {
        const CellRect& cells = layout.controls[i];
        const DialogItem& item = dialog.controls[i];
        if (cells.empty() || !client.contains(cells.col, cells.row) ||
            !client.contains(cells.col + cells.cols - 1, cells.row + cells.rows - 1))
            problems.push_back(describe(item, i) + " lies outside the dialog");
        if (needed_columns(item) > cells.cols)
            problems.push_back(describe(item, i) + " needs " + std::to_string(needed_columns(item)) +
                               " columns but has " + std::to_string(cells.cols));
        for (std::size_t j = 0; j < i; ++j)
            if (overlap(cells, layout.controls[j]))
                problems.push_back(describe(item, i) + " overlaps " + describe(dialog.controls[j], j));
    }
    return problems;
}

}  // namespace pm
