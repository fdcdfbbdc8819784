// Layout of the edit control's border, text area and scroll bars.
#include "pm/mle/edit_layout.h"

#include <algorithm>

#include "platform/edit_control.h"

namespace pm::mle {

EditLayout layout_edit(int cols, int rows, ULONG style) {
    EditLayout layout;
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    const bool vscroll = style & MLS_VSCROLL;
    const bool hscroll = style & MLS_HSCROLL;
    // The border needs 3 cells each way, which leaves a text area of 1 by 1.
    layout.border = (style & MLS_BORDER) && cols >= 3 && rows >= 3;
    if (layout.border) {
        layout.text = {1, 1, cols - 2, rows - 2};
        // The bars lie on the border itself, so they take nothing from the text area.
        if (vscroll) layout.vertical_bar = {cols - 1, 1, 1, rows - 2};
        if (hscroll) layout.horizontal_bar = {1, rows - 1, cols - 2, 1};
        return layout;
    }
    // A bar is given a column or row only if one remains for text. At 80 by 25 with both bars the
    // text is 79 by 24, and the corner cell belongs to neither bar.
    int text_cols = vscroll && cols > 1 ? cols - 1 : cols;
    int text_rows = hscroll && rows > 1 ? rows - 1 : rows;
    layout.text = {0, 0, text_cols, text_rows};
    if (vscroll && cols > 1) layout.vertical_bar = {cols - 1, 0, 1, text_rows};
    if (hscroll && rows > 1) layout.horizontal_bar = {0, rows - 1, text_cols, 1};
    return layout;
}

}  // namespace pm::mle
