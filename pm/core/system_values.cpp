// System values and the mouse pointer.
#include "pm/core/state.h"

namespace pm {

namespace {

constexpr HPOINTER kSystemPointerBase = 0x7F00;  // system pointers are this plus their SPTR_ number

// The shapes of SPTR_ARROW (1) ... SPTR_MOVE (5).
std::optional<display::PointerShape> shape_of(HPOINTER hptr) {
    using display::PointerShape;
    static constexpr PointerShape kShapes[] = {PointerShape::Arrow, PointerShape::Text, PointerShape::Wait,
                                               PointerShape::Size, PointerShape::Move};
    if (hptr < kSystemPointerBase + SPTR_ARROW || hptr > kSystemPointerBase + SPTR_MOVE) return std::nullopt;
    return kShapes[hptr - kSystemPointerBase - SPTR_ARROW];
}

void send_pointer(State& s) {
    const testing::PointerRecord record{shape_of(s.pointer).value_or(display::PointerShape::Arrow),
                                        s.pointer_level >= 0};
    s.pointer_history.push_back(record);
    s.display->set_pointer(record.shape, record.shown);
}

}  // namespace

}  // namespace pm

using namespace pm;

LONG WinQuerySysValue(HWND /*hwndDesktop*/, LONG iSysValue) {
    State* s = state_if_any();
    if (!s) return 0;
    switch (iSysValue) {
        case SV_CXSCREEN:
            return s->desktop.cx;
        case SV_CYSCREEN:
            return s->desktop.cy;
        case SV_CYMENU:
        case SV_CYTITLEBAR:
            return kCellHeight;
        case SV_CXSIZEBORDER:
            return kCellWidth;
        case SV_CYSIZEBORDER:
            return kCellHeight;
        case SV_MOUSEPRESENT:
            return s->display->mouse_present() ? TRUE : FALSE;
        case SV_CXICON:
        case SV_CYICON:
            return 32;
        default:
            return 0;
    }
}

HPOINTER WinQuerySysPointer(HWND /*hwndDesktop*/, LONG iptr, BOOL /*fLoad*/) {
    const HPOINTER hptr = kSystemPointerBase + static_cast<HPOINTER>(iptr);
    return shape_of(hptr) ? hptr : 0;
}

BOOL WinSetPointer(HWND /*hwndDesktop*/, HPOINTER hptrNew) {
    State* s = state_if_any();
    if (!s || !shape_of(hptrNew)) return FALSE;
    s->pointer = hptrNew;
    send_pointer(*s);
    return TRUE;
}

HPOINTER WinQueryPointer(HWND /*hwndDesktop*/) {
    State* s = state_if_any();
    return s ? s->pointer : 0;
}

// Showing and hiding nest: the pointer shows while it was shown at least as often as hidden
// (without a mouse it starts hidden).
BOOL WinShowPointer(HWND /*hwndDesktop*/, BOOL fShow) {
    State* s = state_if_any();
    if (!s) return FALSE;
    s->pointer_level += fShow ? 1 : -1;
    send_pointer(*s);
    return TRUE;
}
