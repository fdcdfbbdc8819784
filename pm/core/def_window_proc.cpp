// WinDefWindowProc: what a window does with the messages its procedure leaves alone.
#include <string_view>

#include "pm/core/messages.h"
#include "pm/core/paint.h"
#include "pm/core/state.h"
#include "pm/core/testing.h"
#include "pm/core/theme.h"

namespace pm {

namespace {

// A pasted byte as the key that would type it: line ends become Enter, tabs Tab.
MPARAM key_flags(USHORT flags) {
    return MPFROMSH2CH(flags, 1, 0);
}

void paste_as_keys(HWND hwnd, std::string_view text) {
    // The window is looked up again before each byte, because handling a key may destroy it; the
    // rest of the text is then dropped.
    for (std::size_t i = 0; i < text.size() && find_window(hwnd); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == '\r' || ch == '\n') {
            // A CR LF pair counts as one line end: "a\r\nb" sends three keys, not four.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            WinSendMsg(hwnd, WM_CHAR, key_flags(KC_CHAR | KC_VIRTUALKEY), MPFROM2SHORT('\r', VK_NEWLINE));
        } else if (ch == '\t') {
            WinSendMsg(hwnd, WM_CHAR, key_flags(KC_CHAR | KC_VIRTUALKEY), MPFROM2SHORT('\t', VK_TAB));
        } else {
            WinSendMsg(hwnd, WM_CHAR, key_flags(KC_CHAR), MPFROM2SHORT(ch, 0));
        }
    }
}

}  // namespace

}  // namespace pm

using namespace pm;

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find_window(hwnd);
    if (!w) return nullptr;
    // Counts the calls in progress; the destructor lowers the depth on every return path, and a
    // call nested through an owner raises it to 2.
    const struct Running {
        Running() { ++testing::default_procedure_depth; }
        ~Running() { --testing::default_procedure_depth; }
    } running;
    switch (msg) {
        case WM_CLOSE:
            WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
            return nullptr;
        case WM_CHAR:
        case WM_HELP:
            // An owner that also leaves the message alone comes back here, so it climbs the owner
            // chain until a procedure handles it or no owner is left.
            if (find_window(w->owner)) return WinSendMsg(w->owner, msg, mp1, mp2);
            return MRFROMLONG(FALSE);
        case WM_PAINT: {
            RECTL area;
            const HPS hps = WinBeginPaint(hwnd, 0, &area);
            if (Painter* p = painter_from_hps(hps)) p->fill(0, 0, p->cols(), p->rows(), ' ', theme::kWindow);
            WinEndPaint(hps);
            return nullptr;
        }
        case WM_PASTETEXT:
            // mp1 points at the bytes and mp2 is their count, so no terminator is needed. They are
            // read during this call, so the sender must keep them until it returns.
            paste_as_keys(hwnd,
                          std::string_view(static_cast<const char*>(PVOIDFROMMP(mp1)), ULONGFROMMP(mp2)));
            return nullptr;
        default:
            return nullptr;
    }
}
