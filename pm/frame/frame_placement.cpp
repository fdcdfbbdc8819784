// Frame placement: the frame's cells on the screen, its normal place, and the positions of the
// frame controls and the client inside it.
#include "pm/frame/frame_placement.h"

#include <algorithm>
#include <initializer_list>

namespace pm {
namespace {

bool same_cells(const CellRect& a, const CellRect& b) {
    return a.col == b.col && a.row == b.row && a.cols == b.cols && a.rows == b.rows;
}

// Places a child at cells of a frame that is `rows` rows high.
void place_child(HWND child, const CellRect& r, int rows) {
    if (!child) return;
    // Cells count rows from the top, window positions count from the bottom edge. A title bar at
    // row 0, one row high, in a 25-row frame lands 24 cells up.
    WinSetWindowPos(child, 0, r.col * kCellWidth, (rows - r.row - r.rows) * kCellHeight, r.cols * kCellWidth,
                    r.rows * kCellHeight, SWP_MOVE | SWP_SIZE);
}

constexpr std::initializer_list<USHORT> kFrameControls = {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX, FID_MENU,
                                                          FID_CLIENT};

// Only visible children are hidden and remembered, so one that was hidden before stays hidden
// after a restore. The loop walks a copy, which holds even if the window's own list changes during
// the calls.
void hide_children(HWND frame, FrameData& data) {
    Window* w = find_window(frame);
    if (!w) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        if (!WinIsWindowVisible(child)) continue;
        data.hidden_by_minimize.push_back(child);
        WinShowWindow(child, FALSE);
    }
}

// The list is emptied before any child is shown, so a nested format_frame finds nothing left to
// show. Children destroyed meanwhile are skipped.
void show_hidden_children(FrameData& data) {
    const std::vector<HWND> hidden = std::move(data.hidden_by_minimize);
    data.hidden_by_minimize.clear();
    for (HWND child : hidden)
        if (find_window(child)) WinShowWindow(child, TRUE);
}

}  // namespace

int screen_cols() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / kCellWidth;
}
int screen_rows() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / kCellHeight;
}
CellRect whole_screen() {
    return CellRect{0, 0, screen_cols(), screen_rows()};
}

void place_frame(HWND frame, const CellRect& place) {
    WinSetWindowPos(frame, 0, place.col * kCellWidth, (screen_rows() - place.row - place.rows) * kCellHeight,
                    place.cols * kCellWidth, place.rows * kCellHeight, SWP_MOVE | SWP_SIZE);
}

FrameLayout frame_layout(const FrameData& data, int cols, int rows) {
    return layout_frame(cols, rows, data.parts, data.state == FrameState::Maximized);
}

void format_frame(HWND frame, int cols, int rows) {
    FrameData* data = frame_data(frame);
    if (!data) return;
    if (data->state == FrameState::Minimized) {
        // Once children are on the list, further size or move messages to the minimised frame
        // leave it alone.
        if (data->hidden_by_minimize.empty()) hide_children(frame, *data);
        return;
    }
    show_hidden_children(*data);
    const FrameLayout layout = frame_layout(*data, cols, rows);
    // A frame without one of these controls gets no window for its id, and place_child skips it.
    // The client is the one id without a case of its own and takes the default.
    for (USHORT id : kFrameControls) {
        const CellRect* r = nullptr;
        switch (id) {
            case FID_SYSMENU:
                r = &layout.system_menu;
                break;
            case FID_TITLEBAR:
                r = &layout.title_bar;
                break;
            case FID_MINMAX:
                r = &layout.min_max;
                break;
            case FID_MENU:
                r = &layout.menu;
                break;
            default:
                r = &layout.client;
                break;
        }
        place_child(WinWindowFromID(frame, id), *r, rows);
    }
}

// Only a top-level frame in the normal state is recorded, so the place of an icon or a maximised
// frame does not replace the one to restore.
void note_frame_place(HWND frame) {
    FrameData* data = frame_data(frame);
    if (!data || data->state != FrameState::Normal || WinQueryWindow(frame, QW_PARENT) != HWND_DESKTOP)
        return;
    data->normal_place = screen_cells(frame);
    // While refitting is set only normal_place follows the frame. The own_ fields and fills_screen
    // keep what the last placing outside a refit gave them.
    if (data->refitting) return;
    data->fills_screen = same_cells(data->normal_place, whole_screen());
    data->own_col = data->normal_place.col;
    data->own_row = data->normal_place.row;
    data->own_cols = data->normal_place.cols;
    data->own_rows = data->normal_place.rows;
}

}  // namespace pm
