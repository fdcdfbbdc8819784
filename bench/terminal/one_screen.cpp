// The do-nothing program the editor is measured against: it opens the terminal as the editor
// does, draws one full 80 x 25 screen shaped like the editor's first one (title bar, menu bar,
// status line, text, bottom border) in one flush and waits for a key. A typed letter or digit is
// drawn at the cursor in one flush, which gives the least a key's echo costs; any other key ends
// it. It wakes every 200 ms as the editor's status timer does, which gives the least an idle
// tick costs.
#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/window.h"
#include "pm/display/glyphs.h"
#include "pm/display/terminal/terminal_display.h"

namespace {

using pm::display::Attr;
using pm::display::Cell;
using pm::display::CellGrid;
using pm::display::Color;

constexpr std::uint64_t kTickMs = 200;
constexpr int kTextTop = 4;  // the first text row and column, where the editor's cursor starts
constexpr int kTextLeft = 1;

// Fills a whole row with the text, repeated as often as it fits, in one look.
void fill_row(CellGrid& grid, int row, std::string_view text, Attr attr) {
    for (int col = 0; col < grid.cols(); ++col) {
        const auto ch = static_cast<std::uint8_t>(text[static_cast<std::size_t>(col) % text.size()]);
        grid.set(col, row, pm::display::cp850_cell(ch, attr));
    }
}

void draw_screen(CellGrid& grid) {
    const Attr title{Color::White, Color::Blue, pm::display::Bold};
    const Attr menu{Color::Black, Color::LightGray, 0};
    const Attr text{Color::Black, Color::White, 0};
    const int last = grid.rows() - 1;
    fill_row(grid, 0, "= MORVEX -- brief-64k.txt ", title);
    fill_row(grid, 1, " Datei  Editieren  Hilfe ", menu);
    fill_row(grid, 2, "  Zeile: 1       Spalte: 1       ", menu);
    fill_row(grid, 3, "-", text);
    for (int row = kTextTop; row < last; ++row)
        fill_row(grid, row, "Sehr geehrte Damen und Herren, wir danken Ihnen. ", text);
    fill_row(grid, last, "<#>", menu);
}

bool is_echoed(const pm::display::KeyEvent& key) {
    const bool letter_or_digit = (key.ch >= 'a' && key.ch <= 'z') || (key.ch >= 'A' && key.ch <= 'Z') ||
                                 (key.ch >= '0' && key.ch <= '9');
    return (key.flags & (KC_CHAR | KC_VIRTUALKEY | KC_KEYUP)) == KC_CHAR && letter_or_digit;
}

}  // namespace

int main() {
    auto display = pm::terminal::open_terminal_display();
    CellGrid& grid = display->grid();
    pm::display::CursorState cursor{true, kTextLeft, kTextTop, false};
    draw_screen(grid);
    display->set_cursor(cursor);
    display->flush();
    for (;;) {
        for (const auto& event : display->wait_input(kTickMs)) {
            if (std::holds_alternative<pm::display::HangupEvent>(event) ||
                std::holds_alternative<pm::display::ShutdownEvent>(event))
                return 0;
            const auto* key = std::get_if<pm::display::KeyEvent>(&event);
            if (!key) continue;
            if (!is_echoed(*key)) return 0;
            grid.set(cursor.col, cursor.row,
                     pm::display::cp850_cell(static_cast<std::uint8_t>(key->ch),
                                             grid.at(cursor.col, cursor.row).attr));
            if (cursor.col + 1 < grid.cols()) ++cursor.col;
            display->set_cursor(cursor);
            display->flush();
        }
    }
}
