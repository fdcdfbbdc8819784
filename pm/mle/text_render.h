// Turning one line of the edit control's text into the cells of a row of its view.
#pragma once

#include <cstddef>
#include <span>

#include "pm/display/display.h"
#include "pm/mle/text_buffer.h"

namespace pm::mle {

struct RenderLook {
    display::Attr text;
    display::Attr selected;
};

// Fills out with the line as seen from display column first_col: tabs as blanks up to the
// next stop, every other character as its own glyph (control bytes included, which the display
// shows as visible symbols), characters in [sel_min, sel_max) and a selected line break in the
// selected look, blanks after the end. A line past the text gives a blank row.
void render_line(const TextBuffer& text, std::size_t line, std::size_t first_col, std::size_t tab_cols,
                 std::size_t sel_min, std::size_t sel_max, const RenderLook& look,
                 std::span<display::Cell> out);

}  // namespace pm::mle
