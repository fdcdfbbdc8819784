// What the controls share: reading key and mouse messages, and painting through WinBeginPaint.
#pragma once

#include "platform/window.h"
#include "pm/core/paint.h"

namespace pm {

// A WM_CHAR's parameters taken apart.
struct KeyPress {
    USHORT flags = 0;
    USHORT ch = 0;
    USHORT vk = 0;

    bool released() const { return (flags & KC_KEYUP) != 0; }
    bool shift() const { return (flags & KC_SHIFT) != 0; }
    bool ctrl() const { return (flags & KC_CTRL) != 0; }
    bool alt() const { return (flags & KC_ALT) != 0; }
    bool is_virtual(USHORT key) const { return (flags & KC_VIRTUALKEY) && vk == key; }
    // A character to type: no Ctrl or Alt, and not a key that a virtual key stands for.
    bool is_text() const {
        const bool surrogate = ch >= 0xD800 && ch < 0xE000;
        return (flags & KC_CHAR) && !ctrl() && !alt() && ch >= 0x20 && ch != 0x7F && !surrogate &&
               !((flags & KC_VIRTUALKEY) && vk != VK_SPACE);
    }
};

inline KeyPress key_press(MPARAM mp1, MPARAM mp2) {
    return KeyPress{SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
}

// The cell of a mouse message's point, in the window's own cells (row 0 at its top).
void mouse_cell(HWND hwnd, MPARAM mp1, int& col, int& row);

// Paints a window in WM_PAINT: begins painting, lets draw fill the window, ends painting.
template <class Draw>
void paint_window(HWND hwnd, Draw&& draw) {
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    if (Painter* painter = painter_from_hps(hps)) draw(*painter);
    WinEndPaint(hps);
}

// Ends a selection with the mouse held down: forgets the drag and gives the mouse back. Answers
// whether a drag was going on.
bool end_drag(HWND hwnd, bool& dragging);

inline void repaint(HWND hwnd) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace pm
