// WC_BUTTON push buttons: one row with the label centred, the button Enter presses bracketed (the
// focused one, else the default one); pressed by the mouse (press and release on it) or by Space
// while it has the focus.
#include <algorithm>

#include "pm/controls/control_metrics.h"
#include "pm/controls/control_support.h"
#include "pm/controls/controls.h"
#include "pm/core/messages.h"
#include "pm/core/theme.h"

namespace pm {
namespace {

using display::Attr;
using display::Color;

// Draws a push button and turns mouse and Space input into a call of press_button. A button-down
// starts tracking and takes the capture, moves switch the pressed look as the pointer leaves and
// returns, and the release decides whether it was a click. That state lives in the ButtonData made
// at WM_CREATE, which the painting and mouse branches rely on. Changes of state only ask for a
// repaint; the look is worked out afresh from style, focus and data each time.
constexpr Attr kPressed{Color::White, Color::Black, display::Bold};
constexpr Attr kMnemonic{Color::Red, Color::White, display::Underline};
constexpr Attr kFocusedMnemonic{Color::Yellow, Color::Blue, display::Bold | display::Underline};

struct ButtonData : WindowData {
    bool tracking = false;  // the mouse went down on the button and has not come up
    bool pressed = false;   // drawn pressed: tracking with the pointer over the button
};

// The cast is unchecked: w.data must already hold the ButtonData stored at WM_CREATE.
ButtonData& data_of(Window& w) {
    return static_cast<ButtonData&>(*w.data);
}

void draw(Painter& painter, const Window& w, const ButtonData& data) {
    const bool enabled = !(w.style & WS_DISABLED);
    const bool focused = WinQueryFocus(HWND_DESKTOP) == w.handle;
    Attr bar = theme::kButton, mnemonic = kMnemonic;
    // The order is the precedence: disabled hides pressed, and pressed hides focused.
    if (!enabled) {
        bar = mnemonic = theme::kButtonDisabled;
    } else if (data.pressed) {
        bar = mnemonic = kPressed;
    } else if (focused) {
        bar = theme::kButtonFocused;
        mnemonic = kFocusedMnemonic;
    }
    // Three rows put the label on row 1, two rows on row 0.
    const int cols = painter.cols(), row = (painter.rows() - 1) / 2;
    painter.fill(0, 0, cols, painter.rows(), ' ', theme::kDialog);
    painter.fill(0, row, cols, 1, ' ', bar);
    // Below two columns both brackets would fall on the same cell.
    if (enter_button(w.parent) == w.handle && cols >= 2) {
        painter.put(0, row, '[', bar);
        painter.put(cols - 1, row, ']', bar);
    }
    // A label 5 wide in 10 columns starts at column 2; one wider than the button starts at 0 and
    // not at a negative column.
    const int col = std::max(0, (cols - label_width(w.text)) / 2);
    painter.mnemonic_text(col, row, w.text, bar, mnemonic);
    if (focused) painter.place_cursor(col, row);
}

bool pointer_inside(HWND hwnd, MPARAM mp1) {
    int col, row;
    mouse_cell(hwnd, mp1, col, row);
    const CellRect cells = screen_cells(hwnd);
    return col >= 0 && row >= 0 && col < cells.cols && row < cells.rows;
}

void set_pressed(HWND hwnd, ButtonData& data, bool pressed) {
    // Moves arrive often while tracking, so only a real change repaints.
    if (data.pressed == pressed) return;
    data.pressed = pressed;
    repaint(hwnd);
}

}  // namespace

MRESULT push_button_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find_window(hwnd);
    if (!w) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_CREATE:
            w->data = std::make_unique<ButtonData>();
            return MRFROMLONG(FALSE);
        case WM_PAINT:
            paint_window(hwnd, [&](Painter& painter) { draw(painter, *w, data_of(*w)); });
            return MRFROMLONG(0);
        case WM_SETFOCUS:
            // The default emphasis follows the focus among the buttons beside this one.
            if (const Window* parent = find_window(w->parent))
                for (HWND sibling : parent->children)
                    if (is_push_button(sibling)) repaint(sibling);
            return MRFROMLONG(0);
        case WM_ENABLE:
        case WM_TEXTCHANGED:
            repaint(hwnd);
            return MRFROMLONG(0);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            // The press is answered but tracking stays off, so the moves and the release that
            // follow go to the default procedure.
            if (!WinIsWindowEnabled(hwnd)) return MRFROMLONG(TRUE);
            if (!(w->style & static_cast<ULONG>(BS_NOPOINTERFOCUS))) WinSetFocus(HWND_DESKTOP, hwnd);
            // With the capture, a release outside the button still arrives here and ends the
            // tracking.
            set_capture(hwnd);
            data_of(*w).tracking = true;
            set_pressed(hwnd, data_of(*w), true);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            if (data_of(*w).tracking) set_pressed(hwnd, data_of(*w), pointer_inside(hwnd, mp1));
            break;
        case WM_BUTTON1UP: {
            ButtonData& data = data_of(*w);
            // A release whose press did not begin here is left to the default procedure.
            if (!data.tracking) break;
            const bool clicked = pointer_inside(hwnd, mp1);
            data.tracking = false;
            // The pressed look and the capture are undone before press_button, so whatever that
            // sets off finds the button at rest. Neither w nor data is used after the call.
            set_pressed(hwnd, data, false);
            if (capture() == hwnd) set_capture(0);
            if (clicked) press_button(hwnd);
            return MRFROMLONG(TRUE);
        }
        case WM_CHAR: {
            const KeyPress key = key_press(mp1, mp2);
            // Acts on the key going down and ignores its release, so a single stroke does not
            // press twice. Space with Ctrl or Alt goes to the default procedure.
            if (!key.released() && !key.ctrl() && !key.alt() && (key.is_virtual(VK_SPACE) || key.ch == ' ')) {
                press_button(hwnd);
                return MRFROMLONG(TRUE);
            }
            return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
        }
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
