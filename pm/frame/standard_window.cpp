// WinCreateStdWindow: a frame with the controls its creation flags ask for and its client.
#include "pm/core/window.h"
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_placement.h"

using namespace pm;

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG styleClient, HMODULE /*hmod*/, ULONG idResources,
                        PHWND phwndClient) {
    if (phwndClient) *phwndClient = 0;
    ULONG flags = pflCreateFlags ? *pflCreateFlags : 0;
    const HWND frame = WinCreateWindow(hwndParent, WC_FRAME, pszTitle, flStyle & ~WS_VISIBLE, 0, 0, 0, 0, 0,
                                       HWND_TOP, idResources, &flags, nullptr);
    if (!frame) return 0;
    // A shell-positioned frame starts maximised over the whole desktop; restored, it keeps the
    // whole desktop with its border on it, and either way follows the desktop's size.
    if ((flags & FCF_SHELLPOSITION) && WinQueryWindow(frame, QW_PARENT) == HWND_DESKTOP) {
        place_frame(frame, whole_screen());
        WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
    }
    if (pszClientClass) {
        const CellRect cells = screen_cells(frame);
        const FrameData* data = frame_data(frame);
        const FrameLayout layout = data ? frame_layout(*data, cells.cols, cells.rows) : FrameLayout{};
        const CellRect& c = layout.client;
        const HWND client =
            WinCreateWindow(frame, pszClientClass, nullptr, styleClient | WS_VISIBLE, c.col * kCellWidth,
                            (cells.rows - c.row - c.rows) * kCellHeight, c.cols * kCellWidth,
                            c.rows * kCellHeight, frame, HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
        if (!client) {
            WinDestroyWindow(frame);
            return 0;
        }
        if (phwndClient) *phwndClient = client;
    }
    if (!find_window(frame)) return 0;
    if (flStyle & WS_VISIBLE)
        WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    return frame;
}
