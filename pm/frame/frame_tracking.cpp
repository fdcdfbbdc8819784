// Frame tracking: the place follows the pointer or the arrow keys through drag_frame.
#include "pm/frame/frame_tracking.h"

#include "pm/core/state.h"
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_placement.h"

namespace pm {
namespace {

// A frame that is already tracked is refused, so the start cell and start place of a running drag
// are not overwritten.
void start(HWND frame, FrameHit part, bool keyboard, int col, int row) {
    FrameData* data = frame_data(frame);
    if (!data || data->state != FrameState::Normal || data->tracking.part != FrameHit::None) return;
    data->tracking = FrameTracking{part, keyboard, col, row, screen_cells(frame), 0};
    if (!keyboard) {
        set_capture(frame);
        return;
    }
    // The tracking data is filled in before the focus moves, because the frame's WM_SETFOCUS
    // handling asks is_keyboard_tracking and would otherwise pass the focus on to the client.
    data->tracking.saved_focus = WinQueryFocus(HWND_DESKTOP);
    WinSetFocus(HWND_DESKTOP, frame);
}

// The tracking data is copied and cleared before the frame is placed or the mouse and focus are
// given back. A call that comes back here through messages from those steps then finds nothing to
// finish.
void finish(HWND frame, bool keep) {
    FrameData* data = frame_data(frame);
    if (!data || data->tracking.part == FrameHit::None) return;
    const FrameTracking tracking = data->tracking;
    data->tracking = FrameTracking{};
    if (!keep) place_frame(frame, tracking.start_place);
    if (!tracking.keyboard) {
        if (capture() == frame) set_capture(0);
        return;
    }
    // The focus goes back only if the frame still has it and the earlier window still exists; a
    // window that took it meanwhile keeps it.
    if (WinQueryFocus(HWND_DESKTOP) == frame && find_window(tracking.saved_focus) &&
        tracking.saved_focus != frame)
        WinSetFocus(HWND_DESKTOP, tracking.saved_focus);
}

// One keyboard step.
void step(HWND frame, FrameHit part, int dcol, int drow) {
    // Each key moves on from the frame's present place by one cell, while the mouse measures from
    // the place at the start.
    begin_placing(frame);
    place_frame(frame, drag_frame(screen_cells(frame), part, dcol, drow, screen_cols(), screen_rows()));
    end_placing(frame);
}

}  // namespace

void begin_placing(HWND frame) {
    if (FrameData* data = frame_data(frame)) data->tracking.placing = true;
}

void end_placing(HWND frame) {
    FrameData* data = frame_data(frame);
    if (!data) return;
    // The flag is cleared before the early return, so it does not stay set when tracking has ended
    // during the placing.
    data->tracking.placing = false;
    if (!data->tracking.keyboard || data->tracking.part == FrameHit::None) return;
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    // A window inside the frame took the focus while it was placed. Without this the arrow keys
    // would no longer be the frame's own.
    if (focus != frame && is_within(focus, frame)) WinSetFocus(HWND_DESKTOP, frame);
}

void begin_mouse_tracking(HWND frame, FrameHit part, int col, int row) {
    start(frame, part, false, col, row);
}

void begin_keyboard_tracking(HWND frame, FrameHit part) {
    start(frame, part, true, 0, 0);
}

bool is_tracking(HWND frame) {
    const FrameData* data = frame_data(frame);
    return data && data->tracking.part != FrameHit::None;
}

bool is_keyboard_tracking(HWND frame) {
    const FrameData* data = frame_data(frame);
    return data && data->tracking.part != FrameHit::None && data->tracking.keyboard;
}

void track_mouse(HWND frame, ULONG msg, int col, int row) {
    const FrameData* data = frame_data(frame);
    if (!data || data->tracking.part == FrameHit::None || data->tracking.keyboard) return;
    const FrameTracking& t = data->tracking;
    // The offset is taken from the start cell, so rounding or limits on the way do not add up.
    // With the start at column 10 and the pointer at 13, the start place is dragged by 3, whatever
    // came between.
    const CellRect place =
        drag_frame(t.start_place, t.part, col - t.start_col, row - t.start_row, screen_cols(), screen_rows());
    // The button-up message places the frame too, so its cell is the one that counts, and only
    // then does tracking end.
    place_frame(frame, place);
    if (msg == WM_BUTTON1UP) finish(frame, true);
}

bool track_key(HWND frame, USHORT vk) {
    const FrameData* data = frame_data(frame);
    if (!data || !data->tracking.keyboard) return false;
    int dcol = 0, drow = 0;
    switch (vk) {
        case VK_LEFT:
            dcol = -1;
            break;
        case VK_RIGHT:
            dcol = 1;
            break;
        // Rows count downwards, so up is negative.
        case VK_UP:
            drow = -1;
            break;
        case VK_DOWN:
            drow = 1;
            break;
        case VK_ENTER:
        case VK_NEWLINE:
            finish(frame, true);
            return true;
        case VK_ESC:
            finish(frame, false);
            return true;
        default:
            return true;  // other keys wait until the move or size is done
    }
    step(frame, data->tracking.part, dcol, drow);
    return true;
}

void end_tracking(HWND frame) {
    finish(frame, true);
}

void tracking_focus_lost(HWND frame, HWND new_focus) {
    const FrameData* data = frame_data(frame);
    if (!data || !data->tracking.keyboard) return;
    // end_placing fetches this focus back, so the loss does not count.
    if (data->tracking.placing && is_within(new_focus, frame)) return;
    finish(frame, true);
}

bool redirect_tracking_key(QMSG& msg) {
    // The search climbs from the key's window through its parents. The message is changed only
    // when a tracked frame is found.
    for (Window* w = find_window(msg.hwnd); w; w = find_window(w->parent)) {
        if (!is_keyboard_tracking(w->handle)) continue;
        msg.hwnd = w->handle;
        return true;
    }
    return false;
}

}  // namespace pm
