// Frame states: the places of the minimised, maximised and normal frame, WM_MINMAXFRAME, the
// focus while minimised, and refitting when the screen changes its size.
#include "pm/frame/frame_minmax.h"

#include "pm/frame/frame_controls.h"
#include "pm/frame/frame_placement.h"
#include "pm/frame/frame_tracking.h"

namespace pm {
namespace {

constexpr ULONG kStateFlags = SWP_MINIMIZE | SWP_MAXIMIZE | SWP_RESTORE;

bool inside(HWND hwnd, HWND ancestor) {
    // The walk starts at the window itself, so a frame counts as inside itself; a zero handle or
    // the desktop gives false.
    for (HWND h = hwnd; h && h != HWND_DESKTOP; h = WinQueryWindow(h, QW_PARENT))
        if (h == ancestor) return true;
    return false;
}

CellRect place_of(const FrameData& data, FrameState state) {
    switch (state) {
        case FrameState::Minimized:
            return icon_place(screen_cols(), screen_rows());
        case FrameState::Maximized:
            return whole_screen();
        case FrameState::Normal:
            break;
    }
    // Only the normal place is stored; the other two are worked out from the present screen size
    // at each call.
    return data.normal_place;
}

ULONG style_of(FrameState state) {
    switch (state) {
        case FrameState::Minimized:
            return WS_MINIMIZED;
        case FrameState::Maximized:
            return WS_MAXIMIZED;
        case FrameState::Normal:
            break;
    }
    return 0;
}

// The focus goes to the icon while minimised and comes back afterwards.
void move_focus(HWND frame, FrameData& data, FrameState from, FrameState to) {
    if (to == FrameState::Minimized) {
        const HWND focus = WinQueryFocus(HWND_DESKTOP);
        // If the focus lies in another window, it stays there and nothing is remembered.
        if (!inside(focus, frame)) return;
        data.focus_before_minimize = focus;
        WinSetFocus(HWND_DESKTOP, frame);
        return;
    }
    if (from != FrameState::Minimized) return;
    const HWND focus = data.focus_before_minimize;
    // Cleared before the check below can return, so that an old handle is not used after a later
    // restore.
    data.focus_before_minimize = 0;
    // The focus is handed back only if the icon still has it; if it has moved elsewhere meanwhile,
    // it is left alone.
    if (WinQueryFocus(HWND_DESKTOP) != frame) return;
    // The remembered window may have been destroyed or moved to another parent since; the client
    // then takes the focus.
    if (find_window(focus) && inside(focus, frame))
        WinSetFocus(HWND_DESKTOP, focus);
    else if (HWND client = WinWindowFromID(frame, FID_CLIENT))
        WinSetFocus(HWND_DESKTOP, client);
}

}  // namespace

void adjust_frame_pos(HWND frame, SWP& swp) {
    FrameData* data = frame_data(frame);
    if (!data || !(swp.fl & kStateFlags)) return;
    const FrameState from = data->state;
    FrameState to = FrameState::Normal;
    // Minimise wins over maximise, and maximise over restore. A frame that was maximised, then
    // minimised, goes back to maximised on SWP_RESTORE because restore_maximized was set on the
    // way down.
    if (swp.fl & SWP_MINIMIZE)
        to = FrameState::Minimized;
    else if ((swp.fl & SWP_MAXIMIZE) || (from == FrameState::Minimized && data->restore_maximized))
        to = FrameState::Maximized;
    // The request's flags are removed first and one is put back only for a real change, so asking
    // for the present state leaves no state flag behind.
    swp.fl &= ~kStateFlags;
    if (to == from) return;

    const CellRect place = place_of(*data, to);
    swp.fl |= SWP_MOVE | SWP_SIZE |
              (to == FrameState::Minimized   ? SWP_MINIMIZE
               : to == FrameState::Maximized ? SWP_MAXIMIZE
                                             : SWP_RESTORE);
    swp.x = place.col * kCellWidth;
    // Window coordinates count from the bottom and cells from the top: on a screen of 25 rows, a
    // frame at row 0 with 24 rows gets y = 1 cell height.
    swp.y = (screen_rows() - place.row - place.rows) * kCellHeight;
    swp.cx = place.cols * kCellWidth;
    swp.cy = place.rows * kCellHeight;
    WinSendMsg(frame, WM_MINMAXFRAME, &swp, MPVOID);

    // Looked up again, because the message handler may have destroyed the frame and the old
    // pointer would then dangle.
    data = frame_data(frame);
    Window* w = find_window(frame);
    if (!data || !w) return;
    // Written at each minimising and read only when leaving the icon, so an older value does no
    // harm in between.
    if (to == FrameState::Minimized) data->restore_maximized = from == FrameState::Maximized;
    data->state = to;
    // Both bits are cleared before the new one is set, so the style never shows two states at
    // once.
    w->style = (w->style & ~(WS_MINIMIZED | WS_MAXIMIZED)) | style_of(to);
    format_frame(frame, place.cols, place.rows);
    update_min_max_buttons(frame);
    if ((data = frame_data(frame))) move_focus(frame, *data, from, to);
    WinInvalidateRect(frame, nullptr, FALSE);
}

void fit_frame_to_screen(HWND frame) {
    FrameData* data = frame_data(frame);
    // Only frames directly on the desktop follow the screen size.
    if (!data || WinQueryWindow(frame, QW_PARENT) != HWND_DESKTOP) return;
    CellRect wanted = data->normal_place;
    // The fitting starts from the place originally given, not from the last cut one: a frame 100
    // columns wide shrinks to 80 on an 80-column screen and is 100 wide again once the screen has
    // 120.
    if (data->own_cols > 0) wanted = {data->own_col, data->own_row, data->own_cols, data->own_rows};
    data->normal_place =
        data->fills_screen ? whole_screen() : keep_on_screen(wanted, screen_cols(), screen_rows());
    // The normal place above is refitted in every state, but the frame is put where its present
    // state belongs, so an icon stays an icon.
    const CellRect place = place_of(*data, data->state);
    // Set around the whole placing, so that code running meanwhile can tell this from a place
    // given on purpose and own_cols and its companions can keep the original wish.
    data->refitting = true;
    begin_placing(frame);
    place_frame(frame, place);
    format_frame(frame, place.cols, place.rows);
    end_placing(frame);
    // The frame may be gone after the placing, so its data is fetched anew before the flag is
    // cleared.
    if ((data = frame_data(frame))) data->refitting = false;
    WinInvalidateRect(frame, nullptr, TRUE);
}

}  // namespace pm
