// Drawing into a window's visible cells, for WM_PAINT and for the built-in controls.
#pragma once

#include <string_view>

#include "pm/core/window.h"
#include "pm/display/display.h"

namespace pm {

// Draws in a window's own cell coordinates (column 0, row 0 is its top-left cell), clipped to
// the cells where that window is the topmost visible one.
class Painter {
public:
    explicit Painter(HWND hwnd);
    int cols() const { return area_.cols; }
    int rows() const { return area_.rows; }
    // A code page 850 byte, or any character.
    void put(int col, int row, std::uint8_t ch, display::Attr attr);
    void put_char(int col, int row, char32_t ch, display::Attr attr);
    // Program text (code page 850 with stand-ins, each drawn as its character) from (col, row)
    // on; stops at the window's right edge.
    void text(int col, int row, std::string_view text, display::Attr attr);
    // Program text centred by its characters in a row; from column 0 when it is wider.
    void centred_text(int row, std::string_view text, display::Attr attr);
    void fill(int col, int row, int cols, int rows, std::uint8_t ch, display::Attr attr);
    // Text with "~" mnemonics: the marked character is underlined, the "~" not shown.
    // Returns the number of columns drawn.
    int mnemonic_text(int col, int row, std::string_view text, display::Attr attr, display::Attr mnemonic);
    // The terminal cursor at a cell of this window while it has the focus: shown as the caret
    // (set_cursor), or standing there hidden (place_cursor), where the focus is on something
    // without a caret, so that screen readers follow it.
    void set_cursor(int col, int row, bool overtype = false);
    void place_cursor(int col, int row);

private:
    HWND hwnd_;
    CellRect area_;
};

// The painter behind a presentation space from WinBeginPaint or WinGetPS, and its window.
Painter* painter_from_hps(HPS hps);
HWND window_from_hps(HPS hps);

// A CLR_ colour as a palette colour: CLR_BACKGROUND is the window background, CLR_NEUTRAL the
// window text colour, CLR_DEFAULT either of them as the colour is used for text or background.
display::Color color_from_clr(LONG clr, bool background);

// Converts a window's pixel rectangle (origin bottom left) to its cell rectangle (origin top
// left); partly covered cells count.
CellRect window_rect_to_cells(HWND hwnd, const RECTL& rect);
// The pixel rectangle of a cell rectangle in the window's own cells.
RECTL cells_to_window_rect(HWND hwnd, const CellRect& local);

}  // namespace pm
