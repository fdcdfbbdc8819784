// Window position, size, z-order, visibility and enabling.
#include <algorithm>

#include "pm/core/state.h"

using namespace pm;

// Changes a window's place, size, z-order, visibility and enabling in its record and tells the
// window by messages. WinShowWindow goes through WinSetWindowPos, which lets the window rewrite
// the request, updates the record and then announces what really changed. The queries only read
// the record. A message handler may destroy the window, so the handle is looked up again after a
// message before more is done with it.
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    SWP swp{fl, cy, cx, y, x, hwndInsertBehind, hwnd, 0, 0};
    // The window may adjust the request (a frame handles minimising and maximising there).
    if (!(fl & SWP_NOADJUST)) {
        WinSendMsg(hwnd, WM_ADJUSTWINDOWPOS, &swp, MPVOID);
        w = find_window(hwnd);
        if (!w) return FALSE;
    }
    // The flags count as the handler left them, so it can add or drop a whole part of the request.
    fl = swp.fl;
    // Read after WM_ADJUSTWINDOWPOS, so what the handler changed by a nested call is not announced
    // a second time.
    const LONG old_cx = w->cx, old_cy = w->cy, old_x = w->x, old_y = w->y;
    const bool was_visible = (w->style & WS_VISIBLE) != 0;
    if (fl & SWP_SIZE) {
        w->cx = std::max<LONG>(0, swp.cx);
        w->cy = std::max<LONG>(0, swp.cy);
    }
    if (fl & SWP_MOVE) {
        w->x = swp.x;
        w->y = swp.y;
    }
    // A window asked to go behind itself keeps its place: once removed it would not be found among
    // its siblings, and insert_child would put it on top.
    if (fl & SWP_ZORDER && swp.hwndInsertBehind != hwnd) {
        if (Window* parent = find_window_or_root(w->parent)) {
            remove_child(*parent, hwnd);
            insert_child(*parent, hwnd, swp.hwndInsertBehind ? swp.hwndInsertBehind : HWND_TOP);
        }
    }
    if (fl & SWP_SHOW) w->style |= WS_VISIBLE;
    // Tested after SWP_SHOW, so hiding wins when both are set.
    if (fl & SWP_HIDE) w->style &= ~WS_VISIBLE;
    const bool sized = w->cx != old_cx || w->cy != old_cy;
    const bool moved = w->x != old_x || w->y != old_y;
    const bool shown = ((w->style & WS_VISIBLE) != 0) != was_visible;
    if (sized || moved || shown || (fl & SWP_ZORDER)) layout_changed();
    if (sized && (w->class_style & CS_SIZEREDRAW)) invalidate_window(*w, false);

    if (sized)
        WinSendMsg(hwnd, WM_SIZE, MPFROM2SHORT(USHORT(old_cx), USHORT(old_cy)),
                   MPFROM2SHORT(USHORT(w->cx), USHORT(w->cy)));
    if (moved && find_window(hwnd)) WinSendMsg(hwnd, WM_MOVE, MPVOID, MPVOID);
    if (shown && find_window(hwnd)) WinSendMsg(hwnd, WM_SHOW, MPFROMLONG(was_visible ? FALSE : TRUE), MPVOID);
    if ((fl & SWP_ACTIVATE) && find_window(hwnd)) activate(top_level_of(hwnd));
    return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp) {
    Window* w = find_window_or_root(hwnd);
    if (!w || !pswp) return FALSE;
    *pswp = SWP{};
    pswp->fl = (w->style & WS_VISIBLE) ? SWP_SHOW : SWP_HIDE;
    if (w->style & WS_MINIMIZED) pswp->fl |= SWP_MINIMIZE;
    if (w->style & WS_MAXIMIZED) pswp->fl |= SWP_MAXIMIZE;
    pswp->x = w->x;
    pswp->y = w->y;
    pswp->cx = w->cx;
    pswp->cy = w->cy;
    pswp->hwnd = hwnd;
    // QW_NEXT is the sibling directly below; the lowest window has none and answers HWND_BOTTOM.
    pswp->hwndInsertBehind = WinQueryWindow(hwnd, QW_NEXT);
    if (!pswp->hwndInsertBehind) pswp->hwndInsertBehind = HWND_BOTTOM;
    return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest) {
    Window* w = find_window_or_root(hwnd);
    if (!w || !prclDest) return FALSE;
    *prclDest = RECTL{0, 0, w->cx, w->cy};
    return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
    // The zeros are placeholders, as no move, size or z-order is asked for.
    return WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE);
}

BOOL WinIsWindowVisible(HWND hwnd) {
    Window* w = find_window_or_root(hwnd);
    return w && is_showing(*w) ? TRUE : FALSE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    const bool enabled = !(w->style & WS_DISABLED);
    // No WM_ENABLE when the state stays the same.
    if (enabled == (fEnable != FALSE)) return TRUE;
    if (fEnable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    WinSendMsg(hwnd, WM_ENABLE, MPFROMLONG(fEnable ? TRUE : FALSE), MPVOID);
    return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
    // Looks at the window's own style only; disabled_within also counts its ancestors.
    Window* w = find_window(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}
