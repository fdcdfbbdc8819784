// The controls' shared helpers: their kinds, icon references, pressing buttons, notifications, mouse cells.
#include "pm/controls/control_support.h"

#include "pm/controls/controls.h"
#include "pm/core/window.h"

namespace pm {
namespace {

// Sets w even when the answer is false, to null if there is no such window; callers read it only
// after a true result.
bool has_class(HWND hwnd, PCSZ wc, const Window*& w) {
    w = find_window(hwnd);
    return w && w->class_name == class_name_of(wc);
}

}  // namespace

bool is_push_button(HWND hwnd) {
    // The kind is the whole low byte of the style, so flags in higher bits do not affect the
    // comparison.
    const Window* w;
    return has_class(hwnd, WC_BUTTON, w) && (w->style & 0xFF) == static_cast<ULONG>(BS_PUSHBUTTON);
}

bool is_default_button(HWND hwnd) {
    return is_push_button(hwnd) && (find_window(hwnd)->style & static_cast<ULONG>(BS_DEFAULT));
}

bool is_static_text(HWND hwnd) {
    const Window* w;
    return has_class(hwnd, WC_STATIC, w) && (w->style & 0xFF) == static_cast<ULONG>(SS_TEXT);
}

// A focused push button that is a direct child of the parent wins over the default one; otherwise
// the first visible default button in child order is taken, or 0 if there is none.
HWND enter_button(HWND parent) {
    const Window* w = find_window(parent);
    if (!w) return 0;
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    if (is_push_button(focus) && find_window(focus)->parent == parent) return focus;
    for (HWND child : w->children)
        if (is_default_button(child) && (find_window(child)->style & WS_VISIBLE)) return child;
    return 0;
}

bool press_button(HWND button) {
    const Window* w = find_window(button);
    if (!w || !WinIsWindowEnabled(button)) return false;
    // Posted, not sent: the owner handles the command from its queue after this function has
    // returned.
    WinPostMsg(w->owner, WM_COMMAND, MPFROMSHORT(w->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    return true;
}

// Sent, unlike a button's command, so the owner has dealt with the notification before the control
// goes on.
void notify_owner(HWND control, USHORT code) {
    if (const Window* w = find_window(control))
        WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(control));
}

void mouse_cell(HWND hwnd, MPARAM mp1, int& col, int& row) {
    // The casts to SHORT keep the sign, so a point left of or below the window's origin stays
    // negative instead of becoming a large number.
    const POINTL pt{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
    window_point_to_cell(hwnd, pt, col, row);
    const CellRect cells = screen_cells(hwnd);
    // Makes the cell relative to the window's own first cell; it is not clamped, so a point
    // outside gives a cell outside.
    col -= cells.col;
    row -= cells.row;
}

std::optional<USHORT> resource_reference(std::string_view text) {
    // Binary form, low byte first: FF 2C 01 gives 0x012C, or 300.
    if (text.size() == 3 && static_cast<std::uint8_t>(text[0]) == 0xFF)
        return static_cast<USHORT>(static_cast<std::uint8_t>(text[1]) |
                                   (static_cast<std::uint8_t>(text[2]) << 8));
    // Text form, "#300" for 300. At most five digits pass, so the sum cannot overflow, and
    // "#70000" is turned down by the range check below.
    if (text.size() < 2 || text.size() > 6 || text[0] != '#') return std::nullopt;
    unsigned long id = 0;
    for (char ch : text.substr(1)) {
        if (ch < '0' || ch > '9') return std::nullopt;
        id = id * 10 + static_cast<unsigned long>(ch - '0');
    }
    if (id > 0xFFFF) return std::nullopt;
    return static_cast<USHORT>(id);
}

bool end_drag(HWND hwnd, bool& dragging) {
    if (!dragging) return false;
    dragging = false;
    // The capture is given up only if this window still holds it, so one taken by another window
    // meanwhile stays.
    if (capture() == hwnd) set_capture(0);
    return true;
}

}  // namespace pm
