// Message box contents by style (German buttons, icon kinds) and their arrangement in cells.
#include "pm/dialog/message_box_layout.h"

#include <algorithm>

#include "platform/window.h"
#include "pm/controls/control_metrics.h"

namespace pm {
namespace {

// Turns the bits of a message box style into a button list, a default button and an icon kind,
// then measures text, title and labels to arrange them in character cells. WinMessageBox reads the
// style first and hands the results to layout_message_box, which creates no window and keeps
// nothing between calls. The order of the button list ties the steps together: rectangle i of the
// layout belongs to button i, and the default index counts in the same list.
constexpr int kMarginCols = 2;
constexpr int kButtonGap = 2;
constexpr int kButtonPadding = 4;
constexpr int kMinButtonCols = 8;
constexpr int kTitleBarExtra = 6;  // the system menu and some room on both sides of the title

constexpr MessageBoxButton kOk{MBID_OK, "OK"};
constexpr MessageBoxButton kCancel{MBID_CANCEL, "~Abbruch"};
constexpr MessageBoxButton kYes{MBID_YES, "~Ja"};
constexpr MessageBoxButton kNo{MBID_NO, "~Nein"};
constexpr MessageBoxButton kRetry{MBID_RETRY, "~Wiederholen"};
constexpr MessageBoxButton kAbort{MBID_ABORT, "~Abbrechen"};
constexpr MessageBoxButton kIgnore{MBID_IGNORE, "~Ignorieren"};
constexpr MessageBoxButton kEnter{MBID_ENTER, "~Eingabe"};

}  // namespace

std::vector<MessageBoxButton> message_box_buttons(ULONG style) {
    // The low four bits are compared as one number, not as separate flags. A value without a case
    // gets the single OK button, so the list is never empty.
    switch (style & 0x000F) {
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_RETRYCANCEL:
            return {kRetry, kCancel};
        case MB_ABORTRETRYIGNORE:
            return {kAbort, kRetry, kIgnore};
        case MB_YESNO:
            return {kYes, kNo};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESCANCEL:
            return {kYes, kCancel};
        case MB_CANCEL:
            return {kCancel};
        case MB_ENTER:
            return {kEnter};
        case MB_ENTERCANCEL:
            return {kEnter, kCancel};
        default:
            return {kOk};
    }
}

std::size_t message_box_default(ULONG style, std::size_t buttons) {
    std::size_t index = 0;
    // Tested before MB_DEFBUTTON2, so a style carrying both bits selects the third button.
    if (style & MB_DEFBUTTON3)
        index = 2;
    else if (style & MB_DEFBUTTON2)
        index = 1;
    // A default beyond the set falls back to the first button: MB_DEFBUTTON3 on a two-button box
    // gives index 2, which becomes 0.
    return index < buttons ? index : 0;
}

MessageBoxIcon message_box_icon(ULONG style) {
    switch (style & 0x00F0) {
        case MB_ICONHAND:
            return MessageBoxIcon::Error;
        case MB_ICONEXCLAMATION:
            return MessageBoxIcon::Warning;
        case MB_ICONASTERISK:
            return MessageBoxIcon::Information;
        case MB_ICONQUESTION:
            return MessageBoxIcon::Question;
        default:
            return MessageBoxIcon::None;
    }
}

MessageBoxLayout layout_message_box(std::string_view text, std::string_view title, bool icon,
                                    std::span<const MessageBoxButton> buttons, int screen_cols,
                                    int screen_rows) {
    MessageBoxLayout layout;
    // Text starts at column 2 without an icon and at 2 + 3 + 2 = 7 beside one.
    const int text_col = kMarginCols + (icon ? kMessageBoxIconCols + kMarginCols : 0);
    // With an icon, 80 screen columns leave 71, capped at 60, while 40 leave 31. The floor of 10
    // keeps the wrap width positive on a tiny screen.
    const int wrap_cols = std::max(10, std::min(kMessageBoxTextCols, screen_cols - text_col - kMarginCols));
    const auto lines = wrap_text(text, wrap_cols);
    int text_cols = 1;
    for (std::string_view line : lines) text_cols = std::max(text_cols, text_width(line));

    // Buttons of one width, roomy where the screen allows, else as narrow as their labels.
    const int count = static_cast<int>(buttons.size());
    int label_cols = 0;
    for (const MessageBoxButton& b : buttons) label_cols = std::max(label_cols, label_width(b.text));
    int button_cols = std::max(kMinButtonCols, label_cols + kButtonPadding), gap = kButtonGap;
    int buttons_width = count * button_cols + std::max(0, count - 1) * gap;
    // With a widest label of 11 cells, three buttons need 3 * 15 + 2 * 2 = 49 columns, 53 with
    // margins. On a 50-column screen they shrink to 13 each with gaps of 1, 41 in all.
    if (buttons_width + 2 * kMarginCols > screen_cols) {
        button_cols = label_cols + 2;
        gap = 1;
        buttons_width = count * button_cols + std::max(0, count - 1) * gap;
    }

    layout.cols = std::max({text_col + text_cols + kMarginCols, buttons_width + 2 * kMarginCols,
                            text_width(title) + kTitleBarExtra});
    layout.cols = std::min(layout.cols, std::max(1, screen_cols));
    // A blank row above the text, one between text and buttons, one below the buttons; the
    // title bar takes a row of the screen as well.
    const int text_rows = std::max(1, std::min(static_cast<int>(lines.size()), screen_rows - 5));
    // A 25-row screen allows 20 text rows, so the client area takes 24 and the title bar the last.
    // Further lines get no room in the text rectangle.
    layout.rows = text_rows + 4;
    if (icon) layout.icon = CellRect{kMarginCols, 1, kMessageBoxIconCols, 1};
    layout.text = CellRect{text_col, 1, std::max(1, layout.cols - text_col - kMarginCols), text_rows};
    // Three text rows fill rows 1 to 3, row 4 stays blank and the buttons stand in row 5 of 0 to
    // 6.
    const int button_row = text_rows + 2;
    // Clamped so that a button row wider than the box starts at its left edge, not at a negative
    // column.
    int col = std::max(0, (layout.cols - buttons_width) / 2);
    for (int i = 0; i < count; ++i, col += button_cols + gap)
        layout.buttons.push_back(CellRect{col, button_row, button_cols, 1});
    return layout;
}

}  // namespace pm
