// Screen searches and dumps for tests.
#include "tests/support/screen.h"

#include <algorithm>
#include <cstdio>

#include "pm/display/glyphs.h"

namespace test_support {

namespace {

// Searches the memory terminal's screen for texts, within one row or wrapped over consecutive
// rows, and renders the screen as UTF-8 for failure messages. The wrapped search takes each place
// where the text's first character stands as a candidate, and a recursive matcher then tries to
// fit the remaining parts on the rows below.
bool is_blank(char ch) {
    return ch == ' ' || ch == '\n';
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// Whether text, from its start, stands on the rows from row on, its first part at column col
// and every later part anywhere on the next row; the break before a part is a blank or a line
// feed of the text.
bool stands_wrapped(const Screen& screen, std::string_view text, int row, std::size_t col, int* last_row) {
    const std::string line = screen.line(row);
    std::size_t end = text.size();
    while (true) {
        const std::string_view part = text.substr(0, end);
        // Without a line feed, find gives npos, which is larger than any size, so the first test
        // passes; with one, the part must end at or before it. The column came from a search in
        // this same row, so compare stays in range.
        const bool fits = text.find('\n') >= part.size() && line.compare(col, part.size(), part) == 0;
        if (fits) {
            const std::string_view rest = trim_blanks(text.substr(end));
            if (rest.empty()) {
                if (last_row) *last_row = row;
                return true;
            }
            if (row + 1 < screen.rows()) {
                const std::string next = screen.line(row + 1);
                for (std::size_t at = next.find(rest.substr(0, 1)); at != std::string::npos;
                     at = next.find(rest.substr(0, 1), at + 1)) {
                    // Every place of the rest's first character is tried, since an early one may
                    // lead nowhere. The rest is shorter at each level, which ends the recursion.
                    if (stands_wrapped(screen, rest, row + 1, at, last_row)) return true;
                }
            }
        }
        // Try the next shorter part that ends before a blank.
        if (end == 0) return false;
        // For "one two three", end goes from 13 to 7 ("one two") and then 3 ("one"), after which
        // no blank is left. The loop below moves to the first blank of a run, so the part never
        // ends in one.
        std::size_t blank = text.find_last_of(" \n", end - 1);
        while (blank != std::string_view::npos && blank > 0 && is_blank(text[blank - 1])) --blank;
        if (blank == std::string_view::npos || blank == 0) return false;
        end = blank;
    }
}

}  // namespace

std::optional<Position> Screen::find(std::string_view text, int first_row) const {
    for (int row = std::max(first_row, 0); row < rows(); ++row) {
        const std::size_t col = line(row).find(text);
        if (col != std::string::npos) return Position{static_cast<int>(col), row};
    }
    return std::nullopt;
}

std::optional<Position> Screen::find_wrapped(std::string_view text, int* last_row) const {
    text = trim_blanks(text);
    // A text of blanks only counts as found at 0, 0 and leaves last_row unset; front() below needs
    // at least one character.
    if (text.empty()) return Position{};
    for (int row = 0; row < rows(); ++row) {
        const std::string first = line(row);
        for (std::size_t col = first.find(text.front()); col != std::string::npos;
             col = first.find(text.front(), col + 1)) {
            if (stands_wrapped(*this, text, row, col, last_row)) return Position{static_cast<int>(col), row};
        }
    }
    return std::nullopt;
}

std::string Screen::dump() const {
    std::string out;
    char number[16];
    for (int row = 0; row < rows(); ++row) {
        std::snprintf(number, sizeof number, "%3d |", row);
        out += number;
        out += pm::display::program_text_to_utf8_drawn(line(row));
        out += "|\n";
    }
    const auto& cursor = terminal_.cursor();
    out += "title " + quoted_text(terminal_.title());
    if (cursor.visible)
        out += ", cursor at column " + std::to_string(cursor.col) + " row " + std::to_string(cursor.row);
    out += '\n';
    if (terminal_.grid().any_changed()) out += "(drawn cells not yet flushed are not shown)\n";
    return out;
}

std::string quoted_text(std::string_view cp850) {
    return '"' + pm::display::program_text_to_utf8_drawn(cp850) + '"';
}

}  // namespace test_support
