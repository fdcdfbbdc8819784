// Reading the editor's screen at 80 x 25 in terminal tests: the status strip, the rows of the
// edit control, where a text stands and which cells are drawn as selected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/terminal_session.h"

namespace terminal_tests {

// Rows and columns of the editor's window at 80 x 25: title, menu bar, status strip, then the
// edit control, whose first text row and column follow its border.
inline constexpr int kStatusRow = 2;
inline constexpr int kFirstTextRow = 4;
inline constexpr int kFirstTextCol = 1;
inline constexpr int kTextWidth = 78;

// Waits until the status strip shows the line, the column and the change mark.
::testing::AssertionResult status_shows(test_support::TerminalSession& terminal, int line, int column,
                                        bool modified);

// Text row n (0 = the first visible line) of the edit control, without trailing blanks.
std::string text_row(const test_support::TerminalSession& terminal, int n);
// Waits until text row n reads exactly the text.
::testing::AssertionResult text_row_shows(test_support::TerminalSession& terminal, int n,
                                          std::string_view cp850);

// Waits until a text (code page 850) is nowhere on the screen, as when its window has closed.
bool text_gone(test_support::TerminalSession& terminal, std::string_view cp850);

// Where a text (code page 850) first stands on the screen.
struct ScreenPlace {
    int col = -1;
    int row = -1;
    bool found() const { return row >= 0; }
};
ScreenPlace find_on_screen(const test_support::TerminalSession& terminal, std::string_view cp850);

// Marks for the first cells of text row n: 'x' where a cell is drawn as selected (in colours
// other than those of the row's last text cell, which must be a blank outside the selection),
// '.' where it is not.
std::string selection_marks(const test_support::TerminalSession& terminal, int n, int count);
// Waits until the first cells of text row n show these marks.
::testing::AssertionResult selection_shows(test_support::TerminalSession& terminal, int n,
                                           std::string_view marks);

}  // namespace terminal_tests
