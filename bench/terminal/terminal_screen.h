// The screen a real terminal would show for a program's output, kept by libvterm.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace bench {

class TerminalScreen {
public:
    TerminalScreen(int cols, int rows);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    void feed(std::string_view bytes);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    // A row as UTF-8, one character per cell, blank cells as spaces.
    std::string row_text(int row) const;
    // The first row whose text contains the given text.
    std::optional<int> find_row(std::string_view text) const;
    // The whole screen, one line per row, for messages.
    std::string dump() const;
    // The cell the terminal's cursor is on: column and row from the top left.
    std::pair<int, int> cursor() const;
    // The character (a code point) shown in a cell; 0 for an empty one.
    char32_t char_at(int col, int row) const;

private:
    struct FreeVTerm {
        void operator()(VTerm* vt) const;
    };
    int cols_;
    int rows_;
    std::unique_ptr<VTerm, FreeVTerm> vt_;
    VTermScreen* screen_ = nullptr;
};

}  // namespace bench
