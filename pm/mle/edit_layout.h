// Where the parts of an edit control lie in its cells: the border, the text area and the
// scroll bars.
#pragma once

#include "platform/types.h"
#include "pm/core/window.h"

namespace pm::mle {

// With MLS_BORDER a single-line box surrounds the text and the scroll bars take the box's
// right column and bottom row; without it the bars take the control's own right column and
// bottom row. A control too small for its border draws none.
struct EditLayout {
    bool border = false;
    CellRect text;
    CellRect vertical_bar;    // empty without MLS_VSCROLL
    CellRect horizontal_bar;  // empty without MLS_HSCROLL
};

EditLayout layout_edit(int cols, int rows, ULONG style);

}  // namespace pm::mle
