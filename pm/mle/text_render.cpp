// Rendering a line of text into a row of cells.
#include "pm/mle/text_render.h"

#include <algorithm>

namespace pm::mle {

// Paints one line by blanking the whole row first and then walking the line's characters from
// column 0, even when first_col is larger, because tabs make each column depend on what stands
// before it. Cells left of first_col are counted but not written, and the walk ends at the right
// edge.
void render_line(const TextBuffer& text, std::size_t line, std::size_t first_col, std::size_t tab_cols,
                 std::size_t sel_min, std::size_t sel_max, const RenderLook& look,
                 std::span<display::Cell> out) {
    std::fill(out.begin(), out.end(), display::Cell{' ', look.text});
    if (line >= text.line_count()) return;
    const std::size_t width = out.size();
    const std::size_t last_col = first_col + width;  // exclusive
    std::size_t pos = text.line_start(line);
    const std::size_t end = text.line_end(line);
    std::size_t col = 0;
    TextPieces pieces = text.pieces(pos, end - pos);
    for (CharsView piece : {pieces.first, pieces.second}) {
        for (char32_t ch : piece) {
            if (col >= last_col) return;
            const display::Attr& attr = pos >= sel_min && pos < sel_max ? look.selected : look.text;
            // With tab_cols 8, a tab at column 3 ends at (3 / 8 + 1) * 8 = 8, one at column 8 at
            // 16; tab_cols must not be 0.
            std::size_t next = ch == '\t' ? (col / tab_cols + 1) * tab_cols : col + 1;
            const char32_t glyph = ch == '\t' ? U' ' : ch;
            for (std::size_t c = std::max(col, first_col); c < std::min(next, last_col); ++c)
                out[c - first_col] = display::Cell{glyph, attr};
            col = next;
            ++pos;
        }
    }
    // A selected line break shows as one selected cell behind the line.
    if (end < text.size() && end >= sel_min && end < sel_max && col >= first_col && col < last_col)
        out[col - first_col] = display::Cell{' ', look.selected};
}

}  // namespace pm::mle
