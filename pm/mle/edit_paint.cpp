// Drawing the edit control: its border, the visible lines with the selection, the scroll bars
// and the cursor.
#include <algorithm>
#include <vector>

#include "pm/controls/scroll_bar.h"
#include "pm/core/paint.h"
#include "pm/core/theme.h"
#include "pm/mle/edit_window.h"
#include "pm/mle/text_render.h"

namespace pm::mle {
namespace {

// Single-line box glyphs of code page 850.
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr std::uint8_t kHorizontal = 0xC4, kVertical = 0xB3;

// Rows first to last (exclusive) of the control are to be painted.
struct RowRange {
    int first = 0;
    int last = 0;
    bool has(int row) const { return row >= first && row < last; }
};

// The box around the text, in the rows being painted; the scroll bars stand in for its right
// column and bottom row.
void draw_border(Painter& p, const EditLayout& layout, RowRange rows, display::Attr attr) {
    const int cols = p.cols(), bottom = p.rows() - 1;
    if (rows.has(0)) {
        p.put(0, 0, kTopLeft, attr);
        p.fill(1, 0, cols - 2, 1, kHorizontal, attr);
        p.put(cols - 1, 0, kTopRight, attr);
    }
    if (rows.has(bottom)) {
        p.put(0, bottom, kBottomLeft, attr);
        if (layout.horizontal_bar.empty()) p.fill(1, bottom, cols - 2, 1, kHorizontal, attr);
        p.put(cols - 1, bottom, kBottomRight, attr);
    }
    for (int r = std::max(rows.first, 1); r < std::min(rows.last, bottom); ++r) {
        p.put(0, r, kVertical, attr);
        if (layout.vertical_bar.empty()) p.put(cols - 1, r, kVertical, attr);
    }
}

void draw_text(Painter& p, EditWindow& e, const EditLayout& layout, RowRange rows, const RenderLook& look) {
    const CellRect& area = layout.text;
    if (area.empty()) return;
    const Selection sel = e.model.selection();
    std::vector<display::Cell> row(static_cast<std::size_t>(area.cols));
    const int first = std::max(rows.first - area.row, 0), last = std::min(rows.last - area.row, area.rows);
    for (int r = first; r < last; ++r) {
        render_line(e.model.text(), e.view.first_line() + static_cast<std::size_t>(r), e.view.first_col(),
                    e.view.tab_cols(), sel.min(), sel.max(), look, row);
        for (int c = 0; c < area.cols; ++c) {
            const display::Cell& cell = row[static_cast<std::size_t>(c)];
            p.put_char(area.col + c, area.row + r, cell.ch, cell.attr);
        }
    }
}

void draw_bars(Painter& p, EditWindow& e, const EditLayout& layout) {
    const CellRect& v = layout.vertical_bar;
    const CellRect& h = layout.horizontal_bar;
    if (!v.empty()) ScrollBar(v.rows, vertical_range(e)).draw(p, v.col, v.row, true);
    if (!h.empty()) ScrollBar(h.cols, horizontal_range(e)).draw(p, h.col, h.row, false);
    // Without a border the corner between the two bars stays blank.
    if (!layout.border && !v.empty() && !h.empty()) p.put(v.col, h.row, ' ', theme::kScrollbar);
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

// Paints the rows that were invalidated; the scroll bars, whose cells cost little, every time.
void edit_paint(EditWindow& e) {
    RECTL invalid{};
    HPS hps = WinBeginPaint(e.hwnd, 0, &invalid);
    if (Painter* p = painter_from_hps(hps)) {
        const EditLayout layout = sync_layout(e);
        const CellRect cells = window_rect_to_cells(e.hwnd, invalid);
        const RowRange rows{cells.row, cells.row + cells.rows};
        const display::Attr look{color_from_clr(e.text_color, false), color_from_clr(e.back_color, true)};
        if (layout.border) draw_border(*p, layout, rows, look);
        draw_text(*p, e, layout, rows, RenderLook{look, theme::kTextSelected});
        draw_bars(*p, e, layout);
        place_cursor(*p, e, layout);
        e.painted_selection = selected_lines(e.model);
        e.painted_line = e.view.first_line();
        e.painted_col = e.view.first_col();
    }
    WinEndPaint(hps);
}

}  // namespace pm::mle
