// Text and rectangles in a presentation space: WinDrawText, WinFillRect and the CLR_ colours.
#include <cstring>
#include <string_view>

#include "pm/core/mnemonics.h"
#include "pm/core/paint.h"
#include "pm/core/state.h"
#include "pm/core/theme.h"
#include "pm/formats/stand_in.h"

namespace pm {

display::Color color_from_clr(LONG clr, bool background) {
    using display::Color;
    // CLR_BLUE (1) ... CLR_PALEGRAY (15); the place of CLR_NEUTRAL (7) is taken by the theme below.
    static constexpr Color kPalette[] = {
        Color::LightBlue, Color::LightRed,  Color::LightMagenta, Color::LightGreen, Color::LightCyan,
        Color::Yellow,    Color::LightGray, Color::DarkGray,     Color::Blue,       Color::Red,
        Color::Magenta,   Color::Green,     Color::Cyan,         Color::Brown,      Color::LightGray};
    if (clr == CLR_BACKGROUND) return theme::kWindow.bg;
    if (clr == CLR_NEUTRAL) return theme::kWindow.fg;
    if (clr == CLR_WHITE) return Color::White;
    if (clr == CLR_BLACK) return Color::Black;
    if (clr >= CLR_BLUE && clr <= CLR_PALEGRAY) return kPalette[clr - CLR_BLUE];
    return background ? theme::kWindow.bg : theme::kWindow.fg;  // CLR_DEFAULT and unknown colours
}

namespace {

// The visible columns of text, with "~" mnemonics or without.
int display_width(std::string_view text, bool mnemonic) {
    return mnemonic ? label_width(text) : int(program_char_count(text, StandInUse::Names));
}

// How much of the text goes on one line of the given width: up to the first line end, and with
// word breaking only whole words.
std::size_t line_length(std::string_view text, int width, bool word_break) {
    std::size_t n = std::min(text.find_first_of("\r\n"), text.size());
    if (!word_break || int(n) <= width) return n;
    std::size_t cut = std::size_t(std::max(width, 0));
    while (cut > 0 && text[cut] != ' ') --cut;
    return cut > 0 ? cut : std::size_t(std::max(width, 0));
}

}  // namespace

}  // namespace pm

using namespace pm;

LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd) {
    Painter* painter = painter_from_hps(hps);
    const HWND hwnd = window_from_hps(hps);
    if (!painter || !lpchText || !prcl) return 0;
    const std::string_view all(lpchText, cchText < 0 ? std::strlen(lpchText) : std::size_t(cchText));
    const CellRect box = window_rect_to_cells(hwnd, *prcl);
    const bool mnemonic = flCmd & DT_MNEMONIC;
    const std::size_t len = line_length(all, box.cols, flCmd & DT_WORDBREAK);
    const std::string_view line = all.substr(0, len);
    const int width = display_width(line, mnemonic);

    int col = box.col;
    if (flCmd & DT_CENTER)
        col += (box.cols - width) / 2;
    else if (flCmd & DT_RIGHT)
        col += box.cols - width;
    int row = box.row;
    if (flCmd & DT_VCENTER)
        row += (box.rows - 1) / 2;
    else if (flCmd & DT_BOTTOM)
        row += box.rows - 1;

    if (flCmd & DT_QUERYEXTENT) {
        *prcl = cells_to_window_rect(hwnd, CellRect{col, row, width, 1});
        return LONG(len);
    }
    const display::Attr attr{color_from_clr(clrFore, false), color_from_clr(clrBack, true), 0};
    if (flCmd & DT_ERASERECT) painter->fill(box.col, box.row, box.cols, box.rows, ' ', attr);
    // Text is clipped to the rectangle; a mnemonic's character is underlined.
    display::Attr underline = attr;
    underline.flags |= display::Underline;
    int c = col;
    for (std::string_view rest = line; !rest.empty() && box.rows > 0; ++c) {
        const bool marked = mnemonic && rest[0] == '~';
        if (marked) rest.remove_prefix(1);
        if (rest.empty()) break;
        const ProgramChar next = program_char_at(rest, StandInUse::Names);
        if (c >= box.col && c < box.col + box.cols)
            painter->put_char(c, row, next.ch, marked ? underline : attr);
        rest.remove_prefix(next.length);
    }
    // With word breaking the caller goes on after the words drawn and the blanks behind them.
    std::size_t used = len;
    if (flCmd & DT_WORDBREAK)
        while (used < all.size() && all[used] == ' ') ++used;
    return LONG(used);
}

BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor) {
    Painter* painter = painter_from_hps(hps);
    if (!painter || !prcl) return FALSE;
    const CellRect box = window_rect_to_cells(window_from_hps(hps), *prcl);
    painter->fill(box.col, box.row, box.cols, box.rows, ' ',
                  display::Attr{theme::kWindow.fg, color_from_clr(lColor, true), 0});
    return TRUE;
}
