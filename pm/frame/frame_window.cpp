// The frame window class (WC_FRAME): creation of its controls, layout, states, painting, mouse
// and keys, and what it passes on to the client (WM_COMMAND, WM_INITMENU, WM_MINMAXFRAME,
// WM_CLOSE) and to the help manager.
#include "pm/frame/frame_window.h"

#include <memory>

#include "pm/core/messages.h"
#include "pm/core/state.h"
#include "pm/frame/frame_commands.h"
#include "pm/frame/frame_controls.h"
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_minmax.h"
#include "pm/frame/frame_paint.h"
#include "pm/frame/frame_placement.h"
#include "pm/frame/frame_tracking.h"
#include "pm/menu/menu.h"

namespace pm {

// Defined with the title bar's window procedure and called from register_frame_classes.
void register_title_bar_class();
void install_accelerator_translation();

namespace {

HWND client_of(HWND frame) {
    return WinWindowFromID(frame, FID_CLIENT);
}

// The terminal's title shows the title of the active frame that no other window owns.
void show_title(HWND frame) {
    const Window* w = find_window(frame);
    if (!w || w->owner || active_frame() != frame) return;
    state().display->set_title(w->text);
}

// For WM_CREATE a TRUE result stops the creation and FALSE lets it go on.
MRESULT create_frame(HWND frame, MPARAM control_data) {
    Window* w = find_window(frame);
    if (!w) return MRFROMLONG(TRUE);
    auto data = std::make_unique<FrameData>();
    if (const auto* flags = static_cast<const ULONG*>(PVOIDFROMMP(control_data))) data->create_flags = *flags;
    data->resource_id = w->id;
    data->parts = frame_parts_from(data->create_flags);
    FrameData& d = *data;
    // The window owns the data from here on; d still refers to the same object. It is attached
    // before the controls are created, so that messages reaching the frame meanwhile find it
    // through frame_data.
    w->data = std::move(data);
    create_frame_controls(frame, d);
    return MRFROMLONG(FALSE);
}

// Both WM_SIZE and WM_MOVE come here. The place is noted from the cells the frame really has, and
// the children are then laid out for that same size.
void frame_sized(HWND frame) {
    const CellRect cells = screen_cells(frame);
    note_frame_place(frame);
    format_frame(frame, cells.cols, cells.rows);
}

// The mouse on the frame's own cells: the border sizes, a click on the icon restores.
void frame_mouse(HWND frame, ULONG msg, MPARAM mp1) {
    int col = 0, row = 0;
    // The coordinates are read as signed, since during a drag the pointer can be left of the frame
    // or below it. The result is a screen cell.
    window_point_to_cell(frame, POINTL{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))}, col, row);
    // A running drag takes every mouse message before the hit test, including the button-up that
    // ends it.
    if (is_tracking(frame)) {
        track_mouse(frame, msg, col, row);
        return;
    }
    const FrameData* data = frame_data(frame);
    if (!data || (msg != WM_BUTTON1DOWN && msg != WM_BUTTON1DBLCLK)) return;
    if (data->state == FrameState::Minimized) {
        // The rest of the click (or double click) is no click into the restored frame.
        consume_click();
        // Posted, so the restore runs after this click has been dealt with.
        WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
        return;
    }
    const CellRect cells = screen_cells(frame);
    const FrameLayout layout = frame_layout(*data, cells.cols, cells.rows);
    // The hit test wants cells counted from the frame's corner: screen column 12 on a frame at
    // column 10 is column 2.
    const FrameHit hit = hit_test(layout, cells.cols, cells.rows, col - cells.col, row - cells.row);
    if (is_sizing_hit(hit)) begin_mouse_tracking(frame, hit, col, row);
}

void frame_activated(HWND frame, bool active) {
    repaint_title_row(frame);
    if (active)
        show_title(frame);
    else if (is_keyboard_tracking(frame))
        end_tracking(frame);  // another window took the keyboard
}

// The frame's new text goes to its title bar and, by show_title, to the terminal.
void title_changed(HWND frame) {
    const Window* w = find_window(frame);
    if (HWND title_bar = WinWindowFromID(frame, FID_TITLEBAR); title_bar && w)
        WinSetWindowText(title_bar, w->text.c_str());
    repaint_title_row(frame);
    show_title(frame);
}

// The frame hands the focus on to its client, except to an icon or while it is moved or sized
// by keyboard.
void frame_focus_changed(HWND frame, bool gained, HWND other) {
    if (gained && frame_state(frame) != FrameState::Minimized && !is_keyboard_tracking(frame))
        if (HWND client = client_of(frame); client && WinIsWindowVisible(client))
            WinSetFocus(HWND_DESKTOP, client);
    if (!gained) tracking_focus_lost(frame, other);
}

// A frame without a client falls back to the default handling.
MRESULT to_client(HWND frame, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (HWND client = client_of(frame)) return WinSendMsg(client, msg, mp1, mp2);
    return WinDefWindowProc(frame, msg, mp1, mp2);
}

MRESULT frame_proc(HWND frame, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            return create_frame(frame, mp1);
        case WM_DESTROY:
            end_tracking(frame);
            return nullptr;
        case WM_ADJUSTWINDOWPOS:
            if (auto* swp = static_cast<SWP*>(PVOIDFROMMP(mp1))) adjust_frame_pos(frame, *swp);
            return nullptr;
        case WM_SIZE:
        case WM_MOVE:
            frame_sized(frame);
            return nullptr;
        case WM_DESKTOPSIZE:
            fit_frame_to_screen(frame);
            return nullptr;
        case WM_PAINT:
            paint_frame(frame);
            return nullptr;
        case WM_ACTIVATE:
            frame_activated(frame, SHORT1FROMMP(mp1));
            return nullptr;
        case WM_TEXTCHANGED:
            title_changed(frame);
            return nullptr;
        case WM_SETFOCUS:
            frame_focus_changed(frame, SHORT1FROMMP(mp2), HWNDFROMMP(mp1));
            return nullptr;
        case WM_CHAR:
            if (frame_key(frame, mp1, mp2)) return MRFROMLONG(TRUE);
            return WinDefWindowProc(frame, msg, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON1UP:
        case WM_MOUSEMOVE:
            frame_mouse(frame, msg, mp1);
            return MRFROMLONG(TRUE);
        case WM_SYSCOMMAND:
            frame_system_command(frame, SHORT1FROMMP(mp1));
            return nullptr;
        case WM_HELP:
            frame_help(frame, ULONGFROMMP(mp1));
            return nullptr;
        case WM_INITMENU:
            if (SHORT1FROMMP(mp1) == kSystemMenuItem) update_system_menu(frame);
            return to_client(frame, msg, mp1, mp2);
        case WM_COMMAND:
        case WM_MINMAXFRAME:
        case WM_CLOSE:
        case WM_SAVEAPPLICATION:
            return to_client(frame, msg, mp1, mp2);
        default:
            return WinDefWindowProc(frame, msg, mp1, mp2);
    }
}

}  // namespace

FrameData* frame_data(HWND frame) {
    return window_data<FrameData>(frame);
}

// A window without frame data counts as normal, so callers need no test of their own.
FrameState frame_state(HWND frame) {
    const FrameData* data = frame_data(frame);
    return data ? data->state : FrameState::Normal;
}

void register_frame_classes() {
    // CS_SIZEREDRAW makes the whole frame invalid when its size changes; the old border would
    // otherwise stay in cells that are now inside.
    register_builtin_class(WC_FRAME, frame_proc, CS_SIZEREDRAW);
    register_title_bar_class();
    install_accelerator_translation();
}

}  // namespace pm
