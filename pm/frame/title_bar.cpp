// The title bar class (WC_TITLEBAR): the frame's title centred in the title colours; dragging it
// moves the frame, a double click maximises or restores it.
#include "pm/core/messages.h"
#include "pm/core/paint.h"
#include "pm/core/theme.h"
#include "pm/frame/frame_tracking.h"
#include "pm/frame/frame_window.h"
#include "pm/menu/menu.h"

namespace pm {
namespace {

void paint_title(HWND hwnd) {
    RECTL area;
    const HPS hps = WinBeginPaint(hwnd, 0, &area);
    const Window* w = find_window(hwnd);
    if (Painter* p = painter_from_hps(hps); p && w) {
        const display::Attr attr =
            frame_looks_active(WinQueryWindow(hwnd, QW_PARENT)) ? theme::kTitleActive : theme::kTitleInactive;
        p->fill(0, 0, p->cols(), p->rows(), ' ', attr);
        p->centred_text(0, w->text, attr);
    }
    WinEndPaint(hps);
}

MRESULT title_bar_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const HWND frame = WinQueryWindow(hwnd, QW_PARENT);
    switch (msg) {
        case WM_PAINT:
            paint_title(hwnd);
            return nullptr;
        case WM_TEXTCHANGED:
            // A null rectangle invalidates the whole bar, as a new title moves the centred start.
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return nullptr;
        case WM_BUTTON1DOWN: {
            int col = 0, row = 0;
            // Tracking works in screen cells, so the point is converted here. The frame then
            // captures the mouse, and the moves and the button-up arrive at the frame's procedure,
            // not at this one.
            window_point_to_cell(hwnd, POINTL{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))}, col, row);
            begin_mouse_tracking(frame, FrameHit::TitleBar, col, row);
            return MRFROMLONG(TRUE);
        }
        case WM_BUTTON1DBLCLK: {
            // Any state but maximised asks for maximising. The command is posted and carried out
            // by the frame later.
            const USHORT command = frame_state(frame) == FrameState::Maximized ? SC_RESTORE : SC_MAXIMIZE;
            WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
            return MRFROMLONG(TRUE);
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void register_title_bar_class() {
    register_builtin_class(WC_TITLEBAR, title_bar_proc, CS_SIZEREDRAW);
}

}  // namespace pm
