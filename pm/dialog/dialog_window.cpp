// Dialog windows: the frame with its dialog procedure, its controls at cells of its client
// area, and where a dialog is placed on the screen.
#include <algorithm>
#include <string>

#include "pm/controls/controls.h"
#include "pm/core/messages.h"
#include "pm/dialog/dialog_manager.h"
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_layout.h"

namespace pm {
namespace {

// How far a frame's client area lies from the frame's edges, in cells.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Lays out a 40 by 40 probe frame and measures what is left around its client area; this relies on
// the margins not depending on the frame's size. A client at column 1, row 2 with 38 columns and
// 37 rows gives left 1, top 2, right 40 - 1 - 38 = 1 and bottom 40 - 2 - 37 = 1.
FrameMargins frame_margins(ULONG frame_flags) {
    constexpr int kProbe = 40;
    const FrameLayout layout = layout_frame(kProbe, kProbe, frame_parts_from(frame_flags), false);
    const CellRect& c = layout.client;
    return {c.col, c.row, kProbe - c.col - c.cols, kProbe - c.row - c.rows};
}

int screen_cols() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / kCellWidth;
}
int screen_rows() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / kCellHeight;
}

// With margins 1, 2, 1, 1 (left, top, right, bottom), a client {10, 5, 20, 8} gives the frame {9,
// 3, 22, 11}. client_within undoes this exactly for the same margins.
CellRect frame_around(const CellRect& client, const FrameMargins& m) {
    return {client.col - m.left, client.row - m.top, client.cols + m.left + m.right,
            client.rows + m.top + m.bottom};
}

CellRect client_within(const CellRect& frame, const FrameMargins& m) {
    return {frame.col + m.left, frame.row + m.top, frame.cols - m.left - m.right,
            frame.rows - m.top - m.bottom};
}

// Moves a frame onto the screen, its top-left corner first where it is larger than the screen.
CellRect on_screen(CellRect frame) {
    // The lower bound is applied last: on 80 columns, a 20-column frame at 70 moves to 60, while a
    // 90-column frame at 5 yields -10 and then 0.
    frame.col = std::max(0, std::min(frame.col, screen_cols() - frame.cols));
    frame.row = std::max(0, std::min(frame.row, screen_rows() - frame.rows));
    return frame;
}

CellRect owner_cells(HWND owner) {
    if (find_window(owner)) return screen_cells(owner);
    return {0, 0, screen_cols(), screen_rows()};
}

// Rounds halves away from zero for a positive b, where plain division would truncate: with b = 8,
// 12 gives 2 and -12 gives -2.
int round_div(LONG a, int b) {
    return static_cast<int>(a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b));
}

// A frame of that size at its placement, wherever that is on the screen.
CellRect placed_frame(HWND owner, const DialogPlacement& placement, CellRect frame) {
    const CellRect area = owner_cells(owner);
    if (placement.centred) {
        frame.col = area.col + (area.cols - frame.cols) / 2;
        frame.row = area.row + (area.rows - frame.rows) / 2;
    } else {
        frame.col = area.col + round_div(placement.dx, kCellWidth);
        frame.row = area.row + area.rows - round_div(placement.dy, kCellHeight) - frame.rows;
    }
    return frame;
}

bool same_place(const CellRect& a, const CellRect& b) {
    return a.col == b.col && a.row == b.row && a.cols == b.cols && a.rows == b.rows;
}

// A control text as a window text: a template's icon reference (0xFF and a 16-bit id, which
// may hold a NUL) becomes the "#id" form.
std::string window_text_of(std::string_view text) {
    // The result is later passed on as a C string, which a NUL inside the id would cut short;
    // decimal digits avoid that.
    if (text.size() == 3 && static_cast<unsigned char>(text[0]) == 0xFF)
        if (auto id = resource_reference(text)) return "#" + std::to_string(*id);
    return std::string(text);
}

}  // namespace

// Creation and both placement functions derive their flags here, so the margins used to place a
// dialog match those of the frame created later.
ULONG frame_flags_for(ULONG style, ULONG frame_flags) {
    return frame_flags | ((style & FS_DLGBORDER) ? FCF_DLGBORDER : 0);
}

// The window is created without WS_VISIBLE, whatever the style says; process_dialog shows it after
// WM_INITDLG. proc is installed only once the window exists, so it does not see messages sent
// during creation, and the procedure it replaces is kept in the record. On failure no record is
// added.
HWND create_dialog(HWND owner, std::string_view title, const CellRect& client, PFNWP proc, USHORT id,
                   ULONG style, ULONG frame_flags) {
    ULONG flags = frame_flags_for(style, frame_flags);
    const CellRect frame = frame_around(client, frame_margins(flags));
    const std::string text(title);
    // Cells count rows from the top but window positions run upwards: on 25 rows, a frame at row 3
    // with 11 rows has its lower edge 25 - 3 - 11 = 11 cells up.
    const HWND hwnd =
        WinCreateWindow(HWND_DESKTOP, WC_FRAME, text.c_str(), style & ~WS_VISIBLE, frame.col * kCellWidth,
                        (screen_rows() - frame.row - frame.rows) * kCellHeight, frame.cols * kCellWidth,
                        frame.rows * kCellHeight, owner, HWND_TOP, id, &flags, nullptr);
    if (!hwnd) return 0;
    add_dialog_record(hwnd, WinSubclassWindow(hwnd, proc), flags);
    return hwnd;
}

HWND add_dialog_control(HWND dialog, PCSZ window_class, std::string_view text, ULONG style,
                        const CellRect& cells, USHORT id) {
    DialogRecord* record = find_dialog(dialog);
    // Only windows that create_dialog has registered get controls, since the record supplies the
    // frame flags for the margins.
    if (!record) return 0;
    const FrameMargins m = frame_margins(record->frame_flags);
    const int frame_rows = screen_cells(dialog).rows;
    const std::string window_text = window_text_of(text);
    const HWND control =
        WinCreateWindow(dialog, window_class, window_text.c_str(), style, (m.left + cells.col) * kCellWidth,
                        (frame_rows - m.top - cells.row - cells.rows) * kCellHeight, cells.cols * kCellWidth,
                        cells.rows * kCellHeight, dialog, HWND_TOP, id, nullptr, nullptr);
    // Appended in call order, so the order of calls is the order of controls in the record; a
    // failed creation leaves no entry.
    if (control) record->controls.push_back(control);
    return control;
}

CellRect place_dialog(HWND owner, const DialogPlacement& placement, int cols, int rows, ULONG style,
                      ULONG frame_flags) {
    const FrameMargins m = frame_margins(frame_flags_for(style, frame_flags));
    return client_within(on_screen(placed_frame(owner, placement, frame_around({0, 0, cols, rows}, m))), m);
}

void keep_placed(HWND dialog, const DialogPlacement& placement) {
    DialogRecord* record = find_dialog(dialog);
    if (!record) return;
    record->placement = placement;
    record->placed = screen_cells(dialog);
}

MRESULT refit_dialog(DialogRecord& dialog, MPARAM mp1, MPARAM mp2) {
    const HWND hwnd = dialog.hwnd;
    FrameData* data = frame_data(hwnd);
    if (!data || data->state != FrameState::Normal)
        return dialog.frame_proc ? dialog.frame_proc(hwnd, WM_DESKTOPSIZE, mp1, mp2) : nullptr;
    // Its own place: by its placement until the user moved it, then where the user put it; its
    // own size, never cut (larger than the screen, its top-left corner stays in sight).
    if (dialog.placement && !same_place(data->normal_place, dialog.placed)) dialog.placement.reset();
    const CellRect own = data->own_cols > 0
                             ? CellRect{data->own_col, data->own_row, data->own_cols, data->own_rows}
                             : data->normal_place;
    const CellRect wanted =
        dialog.placement ? placed_frame(WinQueryWindow(hwnd, QW_OWNER), *dialog.placement, own) : own;
    const CellRect place = on_screen(wanted);
    data->refitting = true;
    WinSetWindowPos(hwnd, 0, place.col * kCellWidth, (screen_rows() - place.row - place.rows) * kCellHeight,
                    place.cols * kCellWidth, place.rows * kCellHeight, SWP_MOVE | SWP_SIZE);
    if ((data = frame_data(hwnd))) data->refitting = false;
    dialog.placed = screen_cells(hwnd);
    WinInvalidateRect(hwnd, nullptr, TRUE);
    return nullptr;
}

}  // namespace pm
