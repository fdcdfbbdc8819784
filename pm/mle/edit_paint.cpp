// Drawing the edit control: its border, the visible lines with the selection, the scroll bars
// and the cursor.
#include <algorithm>
#include <vector>

#include "pm/core/paint.h"
#include "pm/core/theme.h"
#include "pm/mle/edit_window.h"
#include "pm/mle/scroll_bar.h"
#include "pm/mle/text_render.h"

namespace pm::mle {
namespace {

// Single-line box glyphs of code page 850.
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr std::uint8_t kHorizontal = 0xC4, kVertical = 0xB3;

// The box around the text; the scroll bars stand in for its right column and bottom row.
void draw_border(Painter& p, const EditLayout& layout, int cols, int rows, display::Attr attr) {
    p.put(0, 0, kTopLeft, attr);
    p.put(cols - 1, 0, kTopRight, attr);
    p.put(0, rows - 1, kBottomLeft, attr);
    p.put(cols - 1, rows - 1, kBottomRight, attr);
    p.fill(1, 0, cols - 2, 1, kHorizontal, attr);
    p.fill(0, 1, 1, rows - 2, kVertical, attr);
    if (layout.horizontal_bar.empty()) p.fill(1, rows - 1, cols - 2, 1, kHorizontal, attr);
    if (layout.vertical_bar.empty()) p.fill(cols - 1, 1, 1, rows - 2, kVertical, attr);
}

void draw_text(Painter& p, EditWindow& e, const EditLayout& layout, const RenderLook& look) {
    const CellRect& area = layout.text;
    if (area.empty()) return;
    const Selection sel = e.model.selection();
    std::vector<display::Cell> row(static_cast<std::size_t>(area.cols));
    for (int r = 0; r < area.rows; ++r) {
        render_line(e.model.text(), e.view.first_line() + static_cast<std::size_t>(r), e.view.first_col(),
                    e.view.tab_cols(), sel.min(), sel.max(), look, row);
        for (int c = 0; c < area.cols; ++c) {
            const display::Cell& cell = row[static_cast<std::size_t>(c)];
            p.put(area.col + c, area.row + r, cell.ch, cell.attr);
        }
    }
}

void draw_bars(Painter& p, EditWindow& e, const EditLayout& layout) {
    const CellRect& v = layout.vertical_bar;
    const CellRect& h = layout.horizontal_bar;
    if (!v.empty()) ScrollBar(v.rows, vertical_range(e)).draw(p, v.col, v.row, true);
    if (!h.empty()) ScrollBar(h.cols, horizontal_range(e)).draw(p, h.col, h.row, false);
    // Without a border the corner between the two bars stays blank.
    if (!layout.border && !v.empty() && !h.empty()) p.put(v.col, h.row, ' ', theme::scrollbar);
}

void place_cursor(Painter& p, EditWindow& e, const EditLayout& layout) {
    const TextBuffer& text = e.model.text();
    const std::size_t cursor = e.model.selection().cursor;
    const std::size_t line = text.line_of(cursor);
    const std::size_t col = column_of(text, cursor, e.view.tab_cols());
    const TextView& v = e.view;
    if (line < v.first_line() || line >= v.first_line() + static_cast<std::size_t>(layout.text.rows)) return;
    if (col < v.first_col() || col >= v.first_col() + static_cast<std::size_t>(layout.text.cols)) return;
    p.set_cursor(layout.text.col + static_cast<int>(col - v.first_col()),
                 layout.text.row + static_cast<int>(line - v.first_line()), e.model.overtype());
}

}  // namespace

void edit_paint(EditWindow& e) {
    HPS hps = WinBeginPaint(e.hwnd, 0, nullptr);
    if (Painter* p = painter_from_hps(hps)) {
        const EditLayout layout = sync_layout(e);
        const display::Attr look{color_from_clr(e.text_color, false), color_from_clr(e.back_color, true)};
        if (layout.border) draw_border(*p, layout, p->cols(), p->rows(), look);
        draw_text(*p, e, layout, RenderLook{look, theme::text_selected});
        draw_bars(*p, e, layout);
        place_cursor(*p, e, layout);
    }
    WinEndPaint(hps);
}

}  // namespace pm::mle
