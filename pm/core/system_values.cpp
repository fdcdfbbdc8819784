// System values and the mouse pointer.
#include "pm/core/state.h"

namespace pm {

namespace {

constexpr HPOINTER kSystemPointerBase = 0x7F00;  // system pointers are this plus their SPTR_ number

std::optional<display::PointerShape> shape_of(HPOINTER hptr) {
    using display::PointerShape;
    switch (hptr - kSystemPointerBase) {
        case SPTR_ARROW: return PointerShape::Arrow;
        case SPTR_TEXT: return PointerShape::Text;
        case SPTR_WAIT: return PointerShape::Wait;
        case SPTR_SIZE: return PointerShape::Size;
        case SPTR_MOVE: return PointerShape::Move;
        default: return std::nullopt;
    }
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
        case SV_CXSCREEN: return s->desktop.cx;
        case SV_CYSCREEN: return s->desktop.cy;
        case SV_CYMENU:
        case SV_CYTITLEBAR: return kCellHeight;
        case SV_CXSIZEBORDER: return kCellWidth;
        case SV_CYSIZEBORDER: return kCellHeight;
        case SV_MOUSEPRESENT: return s->display->mouse_present() ? TRUE : FALSE;
        case SV_CXICON:
        case SV_CYICON: return 32;
        default: return 0;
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
