// A terminal emulator in memory: fed with a program's output, it tells what each cell shows.
#pragma once

#include <string>
#include <string_view>
#include <utility>

struct VTerm;
struct VTermScreen;

namespace test_support {

class EmulatedTerminal {
public:
    EmulatedTerminal(int cols, int rows);
    ~EmulatedTerminal();
    EmulatedTerminal(const EmulatedTerminal&) = delete;
    EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

    void feed(std::string_view bytes);
    void resize(int cols, int rows);
    // What a cell shows, as text that is equal for cells that look the same: its character and
    // colours as seen (reverse applied), bold and underline; for a blank only its ground and
    // underline, as for a full block neither bold nor underlined only its colour.
    std::string look(int col, int row) const;
    // Where the cursor stands: column, row.
    std::pair<int, int> cursor() const;
    // The characters of every row, for failure messages.
    std::string dump() const;

private:
    VTerm* vt_;
    VTermScreen* screen_;
    int cols_;
    int rows_;
};

}  // namespace test_support
