// Creating, destroying and querying windows: the window tree, ids, texts and window words.
#include <algorithm>
#include <cstring>

#include "pm/core/messages.h"
#include "pm/core/state.h"

namespace pm {

namespace {

// Tells a window it is destroyed (unless its creation failed), destroys its children and
// removes it with everything the window system kept about it.
void destroy_tree(HWND hwnd, bool send_destroy) {
    State& s = state();
    Window* w = find_window(hwnd);
    if (!w) return;
    // Set before any message goes out: a WM_DESTROY handler that calls WinDestroyWindow on this
    // window again gets TRUE at once, and WinCreateWindow refuses it as a parent.
    w->destroying = true;
    if (send_destroy) WinSendMsg(hwnd, WM_DESTROY, MPVOID, MPVOID);
    // Handlers may destroy siblings or this very window, so both the record and its child list are
    // read afresh in each round. The topmost child goes first.
    while (true) {
        w = find_window(hwnd);
        if (!w || w->children.empty()) break;
        destroy_tree(w->children.back(), true);
    }
    w = find_window(hwnd);
    if (!w) return;
    forget_timers_of(hwnd);
    forget_paint_of(hwnd);
    if (s.capture == hwnd) s.capture = 0;
    if (s.active == hwnd) s.active = 0;
    // Its queued messages go with it, except a WM_QUIT, which still ends the loop.
    std::erase_if(s.posted, [hwnd](const QMSG& m) { return m.hwnd == hwnd && m.msg != WM_QUIT; });
    // Only WM_QUIT messages can still name the window here; they stay queued without the handle.
    for (QMSG& m : s.posted)
        if (m.hwnd == hwnd) m.hwnd = 0;
    if (Window* parent = find_window_or_root(w->parent)) remove_child(*parent, hwnd);
    // Owned windows are not destroyed along with their owner, they just lose it.
    for (auto& [handle, other] : s.windows)
        if (other->owner == hwnd) other->owner = 0;
    s.windows.erase(hwnd);
}

// After the active window went away: its owner's top-level window, else the topmost one shown.
void activate_successor(HWND owner) {
    State& s = state();
    HWND next = top_level_of(owner);
    Window* w = find_window(next);
    if (!w || !is_showing(*w)) {
        next = 0;
        // Children are kept from lowest to topmost, so the reverse walk meets the topmost first.
        for (auto it = s.desktop.children.rbegin(); it != s.desktop.children.rend(); ++it) {
            Window* cand = find_window(*it);
            if (cand && !cand->destroying && is_showing(*cand)) {
                next = *it;
                break;
            }
        }
    }
    if (next) activate(next);
}

}  // namespace

// A window counts as within itself.
bool is_within(HWND hwnd, HWND ancestor) {
    for (Window* w = find_window(hwnd); w; w = find_window(w->parent))
        if (w->handle == ancestor) return true;
    return false;
}

bool disabled_within(HWND hwnd) {
    for (Window* w = find_window(hwnd); w; w = find_window(w->parent))
        if (w->style & WS_DISABLED) return true;
    return false;
}

// The list runs from lowest to topmost, so inserting at the position of `behind` puts the window
// directly below it: A, B, C with `behind` B becomes A, new, B, C. A handle that is not in the
// list puts the window on top.
void insert_child(Window& parent, HWND hwnd, HWND behind) {
    auto& kids = parent.children;
    if (behind == HWND_BOTTOM) {
        kids.insert(kids.begin(), hwnd);
        return;
    }
    auto it = std::find(kids.begin(), kids.end(), behind);
    kids.insert(it == kids.end() ? kids.end() : it, hwnd);
}

void remove_child(Window& parent, HWND hwnd) {
    std::erase(parent.children, hwnd);
}

// Every window on the way up to the desktop must have WS_VISIBLE; one hidden ancestor is enough
// for false. Being covered by other windows does not matter.
bool is_showing(const Window& w) {
    for (const Window* cur = &w; cur; cur = find_window_or_root(cur->parent)) {
        if (cur->handle == HWND_DESKTOP) return true;
        if (!(cur->style & WS_VISIBLE)) return false;
    }
    return false;
}

HWND top_level_of(HWND hwnd) {
    for (Window* w = find_window(hwnd); w; w = find_window(w->parent))
        if (w->parent == HWND_DESKTOP) return w->handle;
    return 0;
}

}  // namespace pm

using namespace pm;

// Enters a hidden window into the tree, sends WM_CREATE, and only then sizes and shows it through
// WinSetWindowPos. Answers 0 when the parent or class is unknown, the parent is being destroyed,
// WM_CREATE answers nonzero, or a handler destroys the window on the way.
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams) {
    State* s = state_if_any();
    if (!s) return 0;
    Window* parent = find_window_or_root(hwndParent ? hwndParent : HWND_DESKTOP);
    if (!parent || parent->destroying) return 0;
    const std::string name = class_name_of(pszClass);
    auto cls = s->classes.find(name);
    if (cls == s->classes.end()) return 0;

    auto record = std::make_unique<Window>();
    Window& w = *record;
    w.handle = s->new_handle();
    w.class_name = name;
    w.proc = cls->second.proc;
    w.class_style = cls->second.style;
    // Visibility is held back until WM_CREATE has succeeded; SWP_SHOW below brings it.
    w.style = flStyle & ~WS_VISIBLE;
    w.parent = parent->handle;
    w.owner = find_window(hwndOwner) ? hwndOwner : 0;
    // Only the low 16 bits are kept: 0x10001 is stored as 1, while WM_CREATE sees the full value.
    w.id = static_cast<USHORT>(id);
    w.x = x;
    w.y = y;
    w.text = pszName ? pszName : "";
    const HWND hwnd = w.handle;
    // Registered and linked before WM_CREATE, so that the handler can already use the handle, for
    // instance as the parent of its controls.
    s->windows.emplace(hwnd, std::move(record));
    insert_child(*parent, hwnd, hwndInsertBehind ? hwndInsertBehind : HWND_TOP);

    CreateParams params{
        parent->handle, hwndOwner,  hwndInsertBehind, name.c_str(), pszName, flStyle, x, y, cx, cy, id,
        pCtlData,       pPresParams};
    if (WinSendMsg(hwnd, WM_CREATE, pCtlData, &params)) {
        // Creation refused: what WM_CREATE made goes again, the window itself gets no WM_DESTROY.
        if (find_window(hwnd)) {
            forget_focus_of(hwnd);
            destroy_tree(hwnd, false);
        }
        return 0;
    }
    if (!find_window(hwnd)) return 0;
    ULONG fl = SWP_NOADJUST;
    // The position is already in the record, so no SWP_MOVE and no WM_MOVE. Without a positive
    // width or height the size stays as it is.
    if (cx > 0 || cy > 0) fl |= SWP_SIZE;
    if (flStyle & WS_VISIBLE) fl |= SWP_SHOW;
    WinSetWindowPos(hwnd, 0, x, y, cx, cy, fl);
    return find_window(hwnd) ? hwnd : 0;
}

BOOL WinDestroyWindow(HWND hwnd) {
    State* s = state_if_any();
    Window* w = find_window(hwnd);
    if (!s || !w) return FALSE;
    if (w->destroying) return TRUE;
    // Both are read now because destroy_tree erases the record and clears s->active.
    const HWND owner = w->owner;
    const bool was_active = s->active == hwnd;
    // Hidden first, without a WM_SHOW, so neither the window nor its children count as showing
    // while they are torn down.
    if (w->style & WS_VISIBLE) {
        w->style &= ~WS_VISIBLE;
        layout_changed();
    }
    forget_focus_of(hwnd);
    // The capture may belong to a descendant, so the whole subtree is checked.
    if (is_within(s->capture, hwnd)) s->capture = 0;
    destroy_tree(hwnd, true);
    // Comes last, when the destroyed window has left the desktop's list and cannot be chosen.
    if (was_active) activate_successor(owner);
    return TRUE;
}

BOOL WinIsWindow(HAB /*hab*/, HWND hwnd) {
    return find_window(hwnd) ? TRUE : FALSE;
}

HAB WinQueryAnchorBlock(HWND hwnd) {
    State* s = state_if_any();
    return s && find_window_or_root(hwnd) ? s->hab : 0;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
    Window* w = find_window_or_root(hwnd);
    if (!w) return 0;
    // Steps through the parent's list without wrapping: among A, B, C a step of -1 from C gives B,
    // and from A it gives 0.
    auto sibling = [&](int step) -> HWND {
        Window* parent = find_window_or_root(w->parent);
        if (!parent) return 0;
        auto& kids = parent->children;
        auto it = std::find(kids.begin(), kids.end(), hwnd);
        if (it == kids.end()) return 0;
        const auto index = (it - kids.begin()) + step;
        return index >= 0 && index < static_cast<long>(kids.size()) ? kids[static_cast<std::size_t>(index)]
                                                                    : 0;
    };
    switch (cmd) {
        case QW_PARENT:
            return w->parent;
        case QW_OWNER:
            return w->owner;
        case QW_TOP:
            return w->children.empty() ? 0 : w->children.back();
        case QW_BOTTOM:
            return w->children.empty() ? 0 : w->children.front();
        case QW_NEXT:
            return sibling(-1);  // next lower in z-order
        case QW_PREV:
            return sibling(+1);
        case QW_NEXTTOP:
        case QW_PREVTOP: {
            const HWND top = top_level_of(hwnd);
            auto& kids = state().desktop.children;
            auto it = std::find(kids.begin(), kids.end(), top);
            if (it == kids.end() || kids.size() < 2) return 0;
            const std::size_t i = static_cast<std::size_t>(it - kids.begin());
            const std::size_t n = kids.size();
            // These two go round. Adding n - 1 instead of subtracting 1 keeps the unsigned index
            // from dropping below zero: with i = 0 and n = 3 it gives 2, the topmost.
            return cmd == QW_NEXTTOP ? kids[(i + n - 1) % n] : kids[(i + 1) % n];
        }
        case QW_FRAMEOWNER:
            // Climbs from the owner to the ancestor that shares this window's parent, so an owner
            // deep inside a sibling still leads to that sibling.
            for (Window* o = find_window(w->owner); o; o = find_window(o->parent))
                if (o->parent == w->parent) return o->handle;
            return 0;
        default:
            return 0;
    }
}

// Searches direct children only, topmost first, so of several with the same id the topmost is
// found.
HWND WinWindowFromID(HWND hwndParent, ULONG id) {
    Window* parent = find_window_or_root(hwndParent);
    if (!parent) return 0;
    for (auto it = parent->children.rbegin(); it != parent->children.rend(); ++it)
        if (Window* c = find_window(*it); c && c->id == id) return c->handle;
    return 0;
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
    Window* w = find_window(hwnd);
    return w && index == QWS_ID ? w->id : 0;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    w->text = pszText ? pszText : "";
    // Sent after the text is stored, and even when the text is the same as before.
    WinSendMsg(hwnd, WM_TEXTCHANGED, MPVOID, MPVOID);
    return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer) {
    Window* w = find_window(hwnd);
    if (!pchBuffer || cchBufferMax <= 0) return 0;
    // Done before the window is checked, so an unknown handle still leaves an empty string in the
    // buffer.
    pchBuffer[0] = '\0';
    if (!w) return 0;
    // One byte is kept for the NUL: a text of 10 bytes in a buffer of 8 is cut to 7, and 7 is
    // returned.
    const std::size_t n = std::min(w->text.size(), static_cast<std::size_t>(cchBufferMax - 1));
    std::memcpy(pchBuffer, w->text.data(), n);
    pchBuffer[n] = '\0';
    return static_cast<LONG>(n);
}

LONG WinQueryWindowTextLength(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? static_cast<LONG>(w->text.size()) : 0;
}

// Answers the procedure replaced, which the new one needs for passing messages on; nullptr means
// nothing was changed.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
    Window* w = find_window(hwnd);
    if (!w || !pfnwp) return nullptr;
    PFNWP old = w->proc;
    w->proc = pfnwp;
    return old;
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
    Window* w = find_window(hwnd);
    if (!w || index != QWL_USER) return FALSE;
    w->user = p;
    return TRUE;
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
    Window* w = find_window(hwnd);
    return w && index == QWL_USER ? w->user : nullptr;
}
