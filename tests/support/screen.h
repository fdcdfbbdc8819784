// Reading the memory terminal's screen in tests: rows, searches, wrapped texts and dumps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pm/display/memory/memory_terminal.h"

namespace test_support {

struct Position {
    int col = 0;
    int row = 0;
    bool operator==(const Position&) const = default;
};

// The screen as the last flush left it. All texts are code page 850 bytes.
class Screen {
public:
    explicit Screen(const pm::display::MemoryTerminal& terminal) : terminal_(terminal) {}

    int cols() const { return terminal_.cols(); }
    int rows() const { return terminal_.rows(); }
    std::string line(int row) const { return terminal_.screen().row_text(row); }
    const pm::display::Cell& cell(int col, int row) const { return terminal_.screen().at(col, row); }
    const pm::display::CursorState& cursor() const { return terminal_.cursor(); }
    const std::string& title() const { return terminal_.title(); }
    const pm::display::MemoryTerminal& terminal() const { return terminal_; }

    // The first place (top row first) where the text stands within one row.
    std::optional<Position> find(std::string_view text, int first_row = 0) const;
    bool contains(std::string_view text) const { return find(text).has_value(); }
    // Where a text begins that may be broken at blanks (or at line feeds in it) onto the
    // following rows, each part anywhere on its row, as word-wrapped text in a box is drawn.
    // last_row receives the row of its last part.
    std::optional<Position> find_wrapped(std::string_view text, int* last_row = nullptr) const;

    // Every row with its number, in UTF-8, for failure messages.
    std::string dump() const;

private:
    const pm::display::MemoryTerminal& terminal_;
};

// A code page 850 text as UTF-8 in quotes, for failure messages.
std::string quoted_text(std::string_view cp850);

}  // namespace test_support
