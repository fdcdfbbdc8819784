// The program's own text clipboard, shared with the desktop's where the display reaches one.
#include "pm/core/state.h"

namespace pm {

void set_clipboard_text(std::string text) {
    State& s = state();
    s.display->set_clipboard(text);
    s.clipboard = std::move(text);
}

std::optional<std::string> clipboard_text() {
    State& s = state();
    if (auto desktop = s.display->get_clipboard()) return desktop;
    return s.clipboard;
}

void set_primary_text(std::string_view text) {
    state().display->set_primary(text);
}

std::optional<std::string> primary_text() {
    return state().display->get_primary();
}

}  // namespace pm

using namespace pm;

BOOL WinOpenClipbrd(HAB /*hab*/) {
    State* s = state_if_any();
    if (!s || s->clipboard_open) return FALSE;
    s->clipboard_open = true;
    return TRUE;
}

BOOL WinCloseClipbrd(HAB /*hab*/) {
    State* s = state_if_any();
    if (!s || !s->clipboard_open) return FALSE;
    s->clipboard_open = false;
    return TRUE;
}

BOOL WinEmptyClipbrd(HAB /*hab*/) {
    State* s = state_if_any();
    if (!s || !s->clipboard_open) return FALSE;
    s->clipboard.reset();
    s->display->set_clipboard({});
    return TRUE;
}

// Clipboard data travels as 32-bit values, too small for the address of a text on this system:
// text goes through set_clipboard_text / clipboard_text. Setting data only says whether the
// format is one the clipboard keeps; querying answers nonzero while text is there.
BOOL WinSetClipbrdData(HAB /*hab*/, ULONG ulData, ULONG fmt, ULONG /*rgfFmtInfo*/) {
    State* s = state_if_any();
    if (!s || !s->clipboard_open || fmt != CF_TEXT) return FALSE;
    if (ulData == 0) return WinEmptyClipbrd(s->hab);
    return FALSE;
}

ULONG WinQueryClipbrdData(HAB /*hab*/, ULONG fmt) {
    State* s = state_if_any();
    if (!s || fmt != CF_TEXT) return 0;
    auto text = clipboard_text();
    return text && !text->empty() ? 1 : 0;
}

BOOL WinQueryClipbrdFmtInfo(HAB /*hab*/, ULONG fmt, PULONG prgfFmtInfo) {
    State* s = state_if_any();
    if (!s || fmt != CF_TEXT) return FALSE;
    auto text = clipboard_text();
    if (!text || text->empty()) return FALSE;
    if (prgfFmtInfo) *prgfFmtInfo = CFI_POINTER;
    return TRUE;
}
