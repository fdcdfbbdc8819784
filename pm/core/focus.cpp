// Keyboard focus, activation of top-level windows, and mouse capture.
#include "pm/core/state.h"

namespace pm {

namespace {

// The last child of the desktop is the topmost window. One already there is left alone, which
// spares a new layout; otherwise it is taken out and put back on top.
void raise(Window& top) {
    Window& desktop = state().desktop;
    if (!desktop.children.empty() && desktop.children.back() == top.handle) return;
    remove_child(desktop, top.handle);
    insert_child(desktop, top.handle, HWND_TOP);
    layout_changed();
}

// Raises a top-level window and makes it the active one, telling both windows.
void set_active(HWND top) {
    State& s = state();
    Window* w = find_window(top);
    if (!w || w->parent != HWND_DESKTOP) return;
    raise(*w);
    if (s.active == top) return;
    const HWND old = s.active;
    // The new active window is stored before either message goes out, so handlers asking for it
    // see the new state. Both handles are looked up again because a handler may destroy either
    // window.
    s.active = top;
    if (find_window(old)) WinSendMsg(old, WM_ACTIVATE, MPFROMLONG(FALSE), MPFROMHWND(top));
    if (find_window(top)) WinSendMsg(top, WM_ACTIVATE, MPFROMLONG(TRUE), MPFROMHWND(old));
}

}  // namespace

// The WM_ACTIVATE handlers run inside set_active, so the window is looked up afterwards and
// nothing more is done if activation went elsewhere. The focus then returns to where it last was
// in this window; failing that it stays if already inside, else it goes to the window itself.
void activate(HWND top) {
    State& s = state();
    set_active(top);
    Window* w = find_window(top);
    if (!w || s.active != top) return;
    if (is_within(w->last_focus, top))
        WinSetFocus(HWND_DESKTOP, w->last_focus);
    else if (!is_within(s.focus, top))
        WinSetFocus(HWND_DESKTOP, top);
}

HWND active_frame() {
    State* s = state_if_any();
    return s && find_window(s->active) ? s->active : 0;
}

// A handle without a window stores 0, which releases the capture.
void set_capture(HWND hwnd) {
    State& s = state();
    s.capture = find_window(hwnd) ? hwnd : 0;
}

HWND capture() {
    State* s = state_if_any();
    return s && find_window(s->capture) ? s->capture : 0;
}

// Top-level windows forget a remembered focus at or below this window, so that activate does not
// try to restore it. The current focus is cleared before its loss is announced, and no other
// window is given it here.
void forget_focus_of(HWND hwnd) {
    State& s = state();
    for (HWND top : s.desktop.children)
        if (Window* t = find_window(top); t && is_within(t->last_focus, hwnd)) t->last_focus = 0;
    if (!is_within(s.focus, hwnd)) return;
    const HWND old = s.focus;
    s.focus = 0;
    WinSendMsg(old, WM_SETFOCUS, MPFROMHWND(0), MPFROMLONG(FALSE));
}

}  // namespace pm

using namespace pm;

BOOL WinSetFocus(HWND /*hwndDesktop*/, HWND hwndSetFocus) {
    State* s = state_if_any();
    if (!s) return FALSE;
    // The desktop as target means that no window has the focus, which is stored as 0.
    const HWND target = hwndSetFocus == HWND_DESKTOP ? 0 : hwndSetFocus;
    Window* w = find_window(target);
    if (target && (!w || w->destroying)) return FALSE;
    // A window in a frame disabled behind a modal one does not take the keyboard.
    if (target && disabled_within(target)) return FALSE;
    if (target == s->focus) return TRUE;
    const HWND old = s->focus;
    // Focus and last_focus are stored before set_active sends messages, so handlers see the new
    // focus and an activate call from them finds the right window to restore.
    s->focus = target;
    if (target) {
        const HWND top = top_level_of(target);
        if (Window* t = find_window(top)) t->last_focus = target;
        if (top) set_active(top);
    }
    if (find_window(old)) WinSendMsg(old, WM_SETFOCUS, MPFROMHWND(target), MPFROMLONG(FALSE));
    // The handlers called above may have moved the focus on; the target is told it has the focus
    // only if that is still true.
    if (target && s->focus == target) WinSendMsg(target, WM_SETFOCUS, MPFROMHWND(old), MPFROMLONG(TRUE));
    return TRUE;
}

HWND WinQueryFocus(HWND /*hwndDesktop*/) {
    State* s = state_if_any();
    return s && find_window(s->focus) ? s->focus : 0;
}
