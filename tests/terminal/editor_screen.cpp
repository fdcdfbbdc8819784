// The editor's screen as the terminal tests read it.
#include "tests/terminal/editor_screen.h"

#include <cstdio>

namespace terminal_tests {

namespace {

// The status strip's text for a one-based line and column.
std::string status_text(int line, int column, bool modified) {
    char text[40];
    std::snprintf(text, sizeof text, "  Zeile: %-5d   Spalte: %-5d", line, column);
    // The mark takes the place of the first of the two leading blanks, so the rest of the text
    // does not shift.
    if (modified) text[0] = '*';
    return text;
}

}  // namespace

::testing::AssertionResult status_shows(test_support::TerminalSession& terminal, int line, int column,
                                        bool modified) {
    const std::string expected = status_text(line, column, modified);
    // Only the start is compared, since the strip may show more at its right end, such as the
    // encoding.
    if (terminal.wait_for([&] { return terminal.screen_text(kStatusRow).starts_with(expected); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "status strip \"" << terminal.screen_text(kStatusRow) << "\", expected \"" << expected << "\"\n"
           << terminal.dump();
}

std::string text_row(const test_support::TerminalSession& terminal, int n) {
    // Starting at column 1 and taking 78 cells leaves out the border on both sides.
    std::string text = terminal.screen_text(kFirstTextRow + n).substr(kFirstTextCol, kTextWidth);
    // In a blank row find_last_not_of() returns npos, and npos + 1 wraps to 0, so everything is
    // erased and the row reads as empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

::testing::AssertionResult text_row_shows(test_support::TerminalSession& terminal, int n,
                                          std::string_view cp850) {
    if (terminal.wait_for([&] { return text_row(terminal, n) == cp850; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "text row " << n << " \"" << text_row(terminal, n) << "\", expected \"" << cp850 << "\"\n"
           << terminal.dump();
}

bool text_gone(test_support::TerminalSession& terminal, std::string_view cp850) {
    return terminal.wait_for([&] { return !terminal.screen_contains(cp850); });
}

ScreenPlace find_on_screen(const test_support::TerminalSession& terminal, std::string_view cp850) {
    // Rows are searched from the top and each from the left, so the first of several matches wins.
    // A text that runs over two rows is not found.
    for (int row = 0; row < terminal.rows(); ++row) {
        // The offset serves as the column because the screen text has one code page 850 byte for
        // each cell.
        const auto col = terminal.screen_text(row).find(cp850);
        if (col != std::string::npos) return {static_cast<int>(col), row};
    }
    return {};
}

std::string selection_marks(const test_support::TerminalSession& terminal, int n, int count) {
    const int row = kFirstTextRow + n;
    // The row's last text cell, column 78, supplies the ordinary colours, so no fixed colour is
    // assumed. If the selection reached it, the marks would come out reversed.
    const auto plain = terminal.cell(kFirstTextCol + kTextWidth - 1, row);
    std::string marks;
    for (int col = kFirstTextCol; col < kFirstTextCol + count; ++col) {
        const auto cell = terminal.cell(col, row);
        // Reverse video is compared too, so a selection drawn by swapping colours counts even when
        // fg and bg are equal.
        const bool same = cell.fg == plain.fg && cell.bg == plain.bg && cell.reverse == plain.reverse;
        marks += same ? '.' : 'x';
    }
    return marks;
}

::testing::AssertionResult selection_shows(test_support::TerminalSession& terminal, int n,
                                           std::string_view marks) {
    // The expected marks set how many cells are read: "xxx..." checks six.
    const int count = static_cast<int>(marks.size());
    if (terminal.wait_for([&] { return selection_marks(terminal, n, count) == marks; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "selection on text row " << n << " \"" << selection_marks(terminal, n, count)
           << "\", expected \"" << marks << "\"\n"
           << terminal.dump();
}

}  // namespace terminal_tests
