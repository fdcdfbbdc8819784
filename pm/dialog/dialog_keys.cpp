// The keyboard of a dialog: Tab and Shift+Tab through the tab stops in stored order, arrows
// between the push buttons, Enter for the focused push button or else the default one, Esc for
// DID_CANCEL, and mnemonics.
#include <algorithm>

#include "pm/controls/control_metrics.h"
#include "pm/controls/control_support.h"
#include "pm/controls/controls.h"
#include "pm/core/mnemonics.h"
#include "pm/dialog/dialog_manager.h"
#include "pm/formats/cp850_case.h"

namespace pm {
namespace {

// A control the keys may go to: shown (as far as its own style says: the dialog itself may still
// be hidden) and enabled.
bool usable(HWND hwnd) {
    const Window* w = find_window(hwnd);
    return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

bool is_tab_stop(HWND hwnd) {
    const Window* w = find_window(hwnd);
    return w && (w->style & WS_TABSTOP) && usable(hwnd);
}

// The next control (forward or back, going round) from `from` that the test accepts; from an
// unknown control the search begins before the first (or after the last).
template <class Test>
HWND next_control(const DialogRecord& dialog, HWND from, bool forward, Test&& test) {
    const auto& controls = dialog.controls;
    const int count = static_cast<int>(controls.size());
    if (count == 0) return 0;
    auto it = std::find(controls.begin(), controls.end(), from);
    int at = it == controls.end() ? (forward ? -1 : count) : static_cast<int>(it - controls.begin());
    for (int step = 1; step <= count; ++step) {
        const int index = ((at + (forward ? step : -step)) % count + count) % count;
        if (test(controls[static_cast<std::size_t>(index)])) return controls[static_cast<std::size_t>(index)];
    }
    return 0;
}

void focus(HWND hwnd) {
    if (hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
}

// The visible, enabled control whose "~" mnemonic is the character.
HWND control_with_mnemonic(const DialogRecord& dialog, unsigned char ch) {
    for (HWND control : dialog.controls) {
        const Window* w = find_window(control);
        const auto mnemonic = w ? mnemonic_of(w->text) : std::nullopt;
        if (mnemonic && same_character_ignoring_case(*mnemonic, ch) && usable(control)) return control;
    }
    return 0;
}

bool use_mnemonic(const DialogRecord& dialog, unsigned char ch) {
    const HWND control = control_with_mnemonic(dialog, ch);
    if (!control) return false;
    if (is_static_text(control)) {
        focus(next_control(dialog, control, true, is_tab_stop));  // a label leads to its field
    } else {
        focus(control);
        if (is_push_button(control)) press_button(control);
    }
    return true;
}

}  // namespace

std::vector<HWND> tab_stops(const DialogRecord& dialog) {
    std::vector<HWND> stops;
    std::copy_if(dialog.controls.begin(), dialog.controls.end(), std::back_inserter(stops), is_tab_stop);
    return stops;
}

HWND focused_control(const DialogRecord& dialog) {
    for (Window* w = find_window(WinQueryFocus(HWND_DESKTOP)); w; w = find_window(w->parent))
        if (std::find(dialog.controls.begin(), dialog.controls.end(), w->handle) != dialog.controls.end())
            return w->handle;
    return 0;
}

bool dialog_key(DialogRecord& dialog, MPARAM mp1, MPARAM mp2) {
    const KeyPress key = key_press(mp1, mp2);
    if (key.released()) return false;
    const HWND current = focused_control(dialog);
    if (key.flags & KC_VIRTUALKEY) {
        switch (key.vk) {
            case VK_TAB:
                focus(next_control(dialog, current, !key.shift(), is_tab_stop));
                return true;
            case VK_BACKTAB:
                focus(next_control(dialog, current, false, is_tab_stop));
                return true;
            case VK_ESC:
                WinPostMsg(dialog.hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL),
                           MPFROM2SHORT(CMDSRC_OTHER, FALSE));
                return true;
            case VK_ENTER:
            case VK_NEWLINE:
                if (HWND button = enter_button(dialog.hwnd)) press_button(button);
                return true;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN: {
                const bool forward = key.vk == VK_RIGHT || key.vk == VK_DOWN;
                if (is_push_button(current)) {
                    focus(next_control(dialog, current, forward,
                                       [](HWND h) { return is_push_button(h) && usable(h); }));
                    return true;
                }
                if (key.vk == VK_UP || key.vk == VK_DOWN) {
                    focus(next_control(dialog, current, forward, is_tab_stop));
                    return true;
                }
                return false;
            }
        }
    }
    if ((key.flags & KC_CHAR) && !key.ctrl() && key.ch > ' ' && key.ch <= 0xFF)
        return use_mnemonic(dialog, static_cast<unsigned char>(key.ch));
    return false;
}

}  // namespace pm
