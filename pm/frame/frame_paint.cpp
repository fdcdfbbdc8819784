// Frame painting: the cells no control covers, the border edges with the size grip, and the
// minimised frame as a box with the program's icon and the title under it.
#include "pm/frame/frame_paint.h"

#include <algorithm>

#include "pm/core/paint.h"
#include "pm/core/theme.h"
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_placement.h"
#include "pm/menu/menu.h"

namespace pm {
namespace {

using display::Attr;

// Code page 850 box-drawing bytes.
constexpr std::uint8_t kHorizontal = 0xC4, kVertical = 0xB3, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF;
constexpr std::uint8_t kDoubleHorizontal = 0xCD, kDoubleVertical = 0xBA, kDoubleBottomLeft = 0xC8,
                       kDoubleBottomRight = 0xBC;
constexpr std::uint8_t kSizeGrip = 0xBC;  // a heavier corner where the frame is sized

// The sides start at row 1 and the top row gets no edge here. In a border of 80 by 25 cells the
// sides take rows 1 to 23, the bottom edge columns 1 to 78 of row 24, and the two corners are put
// last.
void paint_border(Painter& p, const FrameLayout& layout, bool dialog) {
    const int cols = p.cols(), rows = p.rows();
    const Attr attr = theme::kFrameBorder;
    const std::uint8_t vertical = dialog ? kDoubleVertical : kVertical;
    p.fill(0, 1, 1, rows - 2, vertical, attr);
    p.fill(cols - 1, 1, 1, rows - 2, vertical, attr);
    p.fill(1, rows - 1, cols - 2, 1, dialog ? kDoubleHorizontal : kHorizontal, attr);
    p.put(0, rows - 1, dialog ? kDoubleBottomLeft : kBottomLeft, attr);
    // Sizing is tested first, so a sizable dialog takes the grip as well; that is the same byte as
    // its double corner.
    p.put(cols - 1, rows - 1, layout.sizing ? kSizeGrip : dialog ? kDoubleBottomRight : kBottomRight, attr);
}

// The icon box, the icon in it, and the title centred under it.
void paint_icon(Painter& p, HWND frame, const FrameData& data) {
    const int cols = p.cols(), rows = p.rows();
    p.fill(0, 0, cols, rows, ' ', theme::kDesktop);
    const int box_cols = std::min(10, cols), box_rows = std::min(4, rows - 1);
    const int left = (cols - box_cols) / 2;
    if (box_rows >= 2 && box_cols >= 2) {
        const Attr attr = theme::kFrameBorder;
        p.fill(left, 0, box_cols, box_rows, ' ', attr);
        p.put(left, 0, kTopLeft, attr);
        p.fill(left + 1, 0, box_cols - 2, 1, kHorizontal, attr);
        p.put(left + box_cols - 1, 0, kTopRight, attr);
        p.fill(left, 1, 1, box_rows - 2, kVertical, attr);
        p.fill(left + box_cols - 1, 1, 1, box_rows - 2, kVertical, attr);
        p.put(left, box_rows - 1, kBottomLeft, attr);
        p.fill(left + 1, box_rows - 1, box_cols - 2, 1, kHorizontal, attr);
        p.put(left + box_cols - 1, box_rows - 1, kBottomRight, attr);
        if (data.icon && box_cols > 2 && box_rows > 2)
            gpi::draw_icon(p, *data.icon, left + 1, 1, box_cols - 2, box_rows - 2, attr.bg);
    }
    const Window* w = find_window(frame);
    if (!w || rows < 1) return;
    const Attr attr = frame_looks_active(frame) ? theme::kTitleActive : theme::kDesktop;
    p.centred_text(rows - 1, w->text, attr);
}

}  // namespace

// WinEndPaint has to follow WinBeginPaint even when there is no painter or frame data, so it
// stands outside the test.
void paint_frame(HWND frame) {
    RECTL area;
    const HPS hps = WinBeginPaint(frame, 0, &area);
    Painter* p = painter_from_hps(hps);
    const FrameData* data = frame_data(frame);
    if (p && data) {
        if (data->state == FrameState::Minimized) {
            paint_icon(*p, frame, *data);
        } else {
            const bool dialog = (data->create_flags & FCF_DLGBORDER) != 0;
            p->fill(0, 0, p->cols(), p->rows(), ' ', dialog ? theme::kDialog : theme::kWindow);
            // The layout comes from the same function that format_frame places the controls with,
            // so the border and the children agree on the cells.
            const FrameLayout layout = frame_layout(*data, p->cols(), p->rows());
            if (layout.border) paint_border(*p, layout, dialog);
        }
    }
    WinEndPaint(hps);
}

}  // namespace pm
