// Message boxes, dialogs and buttons: found on the screen and, while the window system runs,
// among its windows.
#include "tests/support/box_finder.h"

#include <cctype>
#include <cstdlib>
#include <functional>

#include "platform/window.h"
#include "pm/core/testing.h"
#include "pm/core/window.h"

namespace test_support {

namespace {

// Message boxes, dialogs and buttons are located through two sources: the drawn screen and, while
// pm::testing::running() holds, the tree of windows. find_box looks at the screen first and adds
// the window handle when there is one; the FoundBox it returns then steers find_button. With a
// handle that still resolves, the button comes from the box's descendants, otherwise from its
// German label on the rows under the text. find_box and dialog_is_up explain a failure in why_not,
// while find_button just returns nothing.
constexpr std::string_view kButtonClass = "#3";  // WC_BUTTON

// The first window in the tree under hwnd (itself included) for which the test holds.
HWND find_in_tree(HWND hwnd, const std::function<bool(const pm::Window&)>& test) {
    const pm::Window* window = pm::find_window(hwnd);
    if (!window) return 0;
    if (test(*window)) return hwnd;
    // Goes from the last child to the first and into each subtree before the next sibling, so
    // among several matches the one under the later child wins.
    for (auto it = window->children.rbegin(); it != window->children.rend(); ++it) {
        if (HWND found = find_in_tree(*it, test)) return found;
    }
    return 0;
}

// Compares the whole window text: a window that merely contains the wanted text among other
// characters does not match.
bool has_text(HWND hwnd, std::string_view text) {
    return find_in_tree(hwnd, [&](const pm::Window& w) { return w.text == text; }) != 0;
}

// The topmost visible top-level window that holds a window with this text, and the title.
HWND top_level_with(std::string_view text, std::string_view title) {
    // Text and title must both lie in the tree of the same top-level window; a title from one box
    // and a text from another do not add up to a match.
    for (HWND top : pm::testing::top_level_windows()) {
        if (has_text(top, text) && (title.empty() || has_text(top, title))) return top;
    }
    return 0;
}

// The German label of a message box button.
std::string_view button_label(ULONG mbid) {
    switch (mbid) {
        case MBID_OK:
            return "OK";
        case MBID_CANCEL:
            return "Abbruch";
        case MBID_ABORT:
            return "Abbrechen";
        case MBID_RETRY:
            return "Wiederholen";
        case MBID_IGNORE:
            return "Ignorieren";
        case MBID_YES:
            return "Ja";
        case MBID_NO:
            return "Nein";
        case MBID_HELP:
            return "Hilfe";
        case MBID_ENTER:
            return "Eingabe";
        // The empty label makes find_button report no button for an unlisted value.
        default:
            return {};
    }
}

// Bytes from 0x80 up count as part of a word, so a non-ASCII letter next to a label does not pass
// for a word boundary. The cast is needed because isalnum is undefined for negative char values.
bool is_word_byte(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) >= 0x80;
}

// The label as a word of its own on the rows below the box text, nearest to the text's column.
std::optional<Position> label_below(const Screen& screen, const FoundBox& box, std::string_view label) {
    constexpr int kRowsBelow = 6;
    // With the text ending on row 10, rows 11 to 16 are searched, or fewer if the screen ends
    // earlier.
    for (int row = box.text_last_row + 1; row < screen.rows() && row <= box.text_last_row + kRowsBelow;
         ++row) {
        const std::string line = screen.line(row);
        std::optional<Position> best;
        for (std::size_t at = line.find(label); at != std::string::npos; at = line.find(label, at + 1)) {
            // The neighbours on both sides decide: "Ja" within "Jahr" is refused because of the
            // "h", while "OK" between blanks or at the edge of the line counts.
            const bool starts = at == 0 || !is_word_byte(line[at - 1]);
            const std::size_t end = at + label.size();
            const bool ends = end >= line.size() || !is_word_byte(line[end]);
            if (!starts || !ends) continue;
            // Aims at the middle of the label: "Abbruch" has 7 bytes, so a hit at 20 gives column
            // 23.
            const Position here{static_cast<int>(at + label.size() / 2), row};
            // The strict comparison keeps the left one of two equally distant hits.
            if (!best || std::abs(here.col - box.text_at.col) < std::abs(best->col - box.text_at.col))
                best = here;
        }
        // A nearer row wins over a better column further down.
        if (best) return best;
    }
    return std::nullopt;
}

// Takes the character after the first tilde, so "~Ja" gives 'j'. Without a tilde, or with one at
// the very end, the result is 0.
char mnemonic_of(std::string_view text) {
    const std::size_t tilde = text.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

}  // namespace

std::optional<FoundBox> find_box(const Screen& screen, std::string_view text, std::string_view title,
                                 std::string& why_not) {
    FoundBox box;
    const auto at = screen.find_wrapped(text, &box.text_last_row);
    if (!at) {
        why_not = "the text " + quoted_text(text) + " is not on the screen";
        return std::nullopt;
    }
    box.text_at = *at;
    if (!title.empty()) {
        bool above = false;
        // Stops short of the row where the text begins, so a title repeated within the text itself
        // cannot satisfy the check.
        for (int row = 0; row < at->row && !above; ++row)
            above = screen.line(row).find(title) != std::string::npos;
        if (!above) {
            why_not = "the title " + quoted_text(title) + " is not on the screen above the text";
            return std::nullopt;
        }
    }
    // Outside a running window system hwnd stays 0, which later sends find_button to the label
    // search.
    if (pm::testing::running()) {
        box.hwnd = top_level_with(text, title);
        if (!box.hwnd) {
            why_not = "no window shows the text " + quoted_text(text) +
                      (title.empty() ? std::string() : " with the title " + quoted_text(title));
            return std::nullopt;
        }
    }
    return box;
}

bool dialog_is_up(const Screen& screen, std::string_view title, std::string& why_not) {
    if (!screen.contains(title)) {
        why_not = "the title " + quoted_text(title) + " is not on the screen";
        return false;
    }
    // The title is passed as the text to look for; the empty second argument switches off the
    // separate title check.
    if (pm::testing::running() && !top_level_with(title, {})) {
        why_not = "no window has the title " + quoted_text(title);
        return false;
    }
    return true;
}

std::optional<FoundButton> find_button(const Screen& screen, const FoundBox& box, ULONG mbid) {
    // The handle is looked up again because the box may have gone since find_box returned it; the
    // label search then takes over.
    if (box.hwnd && pm::find_window(box.hwnd)) {
        const HWND button = find_in_tree(
            box.hwnd, [&](const pm::Window& w) { return w.id == mbid && w.class_name == kButtonClass; });
        if (!button) return std::nullopt;
        const pm::CellRect cells = pm::screen_cells(button);
        return FoundButton{{cells.col + cells.cols / 2, cells.row + cells.rows / 2},
                           mnemonic_of(pm::testing::window_text(button))};
    }
    const std::string_view label = button_label(mbid);
    if (label.empty()) return std::nullopt;
    const auto cell = label_below(screen, box, label);
    if (!cell) return std::nullopt;
    // The labels in the table carry no tilde, so the first letter serves as the mnemonic:
    // "Abbruch" gives 'a'.
    return FoundButton{*cell, static_cast<char>(std::tolower(static_cast<unsigned char>(label.front())))};
}

}  // namespace test_support
