// Turns the changed cells of a grid and the cursor into the bytes that update the terminal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/display/display.h"
#include "pm/display/terminal/glyph_table.h"
#include "pm/display/terminal/palette.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// Keeps a copy of what the terminal shows, so that only cells that really differ are sent,
// with as few cursor moves and attribute changes as it can.
class ScreenWriter {
public:
    explicit ScreenWriter(const TerminalProfile& profile);

    // Appends what brings the terminal to the grid's changed rows and the cursor; appends
    // nothing when the terminal already shows them. Does not clear the grid's changes.
    void render(const display::CellGrid& grid, const display::CursorState& cursor, std::string& out);

    // What the terminal shows is no longer known (resized, resumed): the next render draws
    // every cell and sets every attribute and the cursor again.
    void invalidate();

private:
    void move_to(int col, int row, std::string& out);
    void draw(const display::Cell& cell, std::string& out);
    // The cell's look as this terminal can show it.
    Style terminal_style(const display::Attr& attr) const;
    void place_cursor(const display::CursorState& cursor, int cols, int rows, std::string& out);

    TerminalProfile profile_;
    GlyphTable glyphs_;
    bool switches_charset_;             // some glyphs are drawn in the alternate character set
    std::vector<display::Cell> shown_;  // what the terminal shows, row by row
    int cols_ = 0;
    int rows_ = 0;
    bool repaint_ = true;
    std::optional<Style> style_;        // the terminal's current attributes, nothing: unknown
    std::optional<bool> line_drawing_;  // the alternate character set is on, nothing: unknown
    int col_ = -1;                      // the terminal's cursor, -1: unknown
    int row_ = -1;
    std::optional<display::CursorState> cursor_;  // the cursor as last shown
};

}  // namespace pm::terminal
