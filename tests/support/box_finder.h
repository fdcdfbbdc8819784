// Finding message boxes, dialogs and their buttons, on the screen and among the windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"
#include "tests/support/screen.h"

namespace test_support {

struct FoundBox {
    Position text_at;       // where its text begins on the screen
    int text_last_row = 0;  // the row of the text's last part
    HWND hwnd = 0;          // the box window, when the window system runs
};

// A message box with that text and, unless title is empty, that title: its text on the screen,
// its title on a row above, and, while the window system runs, a top-level window holding both.
// On failure, why_not says what was missing.
std::optional<FoundBox> find_box(const Screen& screen, std::string_view text, std::string_view title,
                                 std::string& why_not);

// A dialog or other top-level window with that title, shown on the screen.
bool dialog_is_up(const Screen& screen, std::string_view title, std::string& why_not);

struct FoundButton {
    Position cell;      // a cell of the button to click
    char mnemonic = 0;  // its mnemonic letter in lower case, 0 when it has none
};

// The button of an MBID_ value in a found box: the box's child window with that id while the
// window system runs, else the button's German label on the rows below the text.
std::optional<FoundButton> find_button(const Screen& screen, const FoundBox& box, ULONG mbid);

}  // namespace test_support
