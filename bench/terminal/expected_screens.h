// What the programs' screens must show at each step of the benchmark.
#pragma once

#include <string>
#include <vector>

#include "bench/terminal/terminal_program.h"

namespace bench {

// The lines of a code page 850 text file with CR LF line ends, as UTF-8 (as the terminal
// shows them). Throws std::runtime_error when the file cannot be read.
std::vector<std::string> read_document_lines(const std::string& path);

// The editor's status text for a one-based line and column, with the change mark or not.
std::string status_text(int line, int column, bool modified);

// The status line shows the line, the column and the change mark.
ScreenPredicate shows_status(int line, int column, bool modified);

// The editor's whole first screen: the status line at line 1, column 1 without a change mark,
// the document from its first line down to the row above the bottom one, and the bottom row.
ScreenPredicate editor_first_screen(std::vector<std::string> document_lines);

// The editor's first screen without a document: the status line at line 1, column 1 without a
// change mark, and the bottom row.
ScreenPredicate editor_empty_screen();

// Each of the texts in some row and the first line_count of the lines (none when empty) one a
// row from the row that shows the first, each compared by its ASCII characters only (another
// program may show the others otherwise): another program's first screen.
ScreenPredicate shows_all(std::vector<std::string> texts, const std::vector<std::string>& first_lines,
                          std::size_t line_count);

// The one-screen program's screen: its status line and its bottom row.
ScreenPredicate one_screen_first_screen();

// Some row contains the text.
ScreenPredicate shows_text(std::string text);

}  // namespace bench
