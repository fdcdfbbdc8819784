// The do-nothing program the editor's start-up is measured against: it opens the terminal as
// the editor does, draws one full 80 x 25 screen shaped like the editor's first one (title bar,
// menu bar, status line, text, bottom border) in one flush, waits for a key and ends.
#include <string_view>
#include <variant>

#include "pm/display/terminal/terminal_display.h"

namespace {

using pm::display::Attr;
using pm::display::Cell;
using pm::display::CellGrid;
using pm::display::Color;

// Fills a whole row with the text, repeated as often as it fits, in one look.
void fill_row(CellGrid& grid, int row, std::string_view text, Attr attr) {
    for (int col = 0; col < grid.cols(); ++col) {
        const auto ch = static_cast<std::uint8_t>(text[static_cast<std::size_t>(col) % text.size()]);
        grid.set(col, row, Cell{ch, attr});
    }
}

void draw_screen(CellGrid& grid) {
    const Attr title{Color::White, Color::Blue, pm::display::Bold};
    const Attr menu{Color::Black, Color::LightGray, 0};
    const Attr text{Color::Black, Color::White, 0};
    const int last = grid.rows() - 1;
    fill_row(grid, 0, "= MORVEX -- brief-64k.txt ", title);
    fill_row(grid, 1, " Datei  Bearbeiten  Suchen  Hilfe ", menu);
    fill_row(grid, 2, "  Zeile: 1       Spalte: 1       ", menu);
    for (int row = 3; row < last; ++row)
        fill_row(grid, row, "Sehr geehrte Damen und Herren, wir danken Ihnen. ", text);
    fill_row(grid, last, "<#>", menu);
}

bool ends_the_program(const pm::display::InputEvent& event) {
    return std::holds_alternative<pm::display::KeyEvent>(event) ||
           std::holds_alternative<pm::display::HangupEvent>(event) ||
           std::holds_alternative<pm::display::ShutdownEvent>(event);
}

}  // namespace

int main() {
    auto display = pm::terminal::open_terminal_display();
    draw_screen(display->grid());
    display->flush();
    for (;;) {
        for (const auto& event : display->wait_input(std::nullopt))
            if (ends_the_program(event)) return 0;
    }
}
