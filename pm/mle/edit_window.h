// The state of one edit control window and what its message handlers share: the document,
// the view, the look, the transfer settings, and the common steps after a change.
#pragma once

#include <cstddef>
#include <string>

#include "platform/edit_control.h"
#include "pm/controls/scroll_tracking.h"
#include "pm/core/window.h"
#include "pm/mle/edit_layout.h"
#include "pm/mle/edit_model.h"
#include "pm/mle/text_view.h"
#include "pm/mle/transfer.h"

namespace pm::mle {

// The lines a selection touches; none for an empty one.
struct SelectedLines {
    bool any = false;
    std::size_t first = 0;
    std::size_t last = 0;
};
SelectedLines selected_lines(const EditModel& model);

struct EditWindow final : WindowData {
    HWND hwnd = 0;
    EditModel model;
    TextView view;

    LONG text_color = CLR_DEFAULT;
    LONG back_color = CLR_BACKGROUND;
    FATTRS font{};
    LONG tab_pixels = 64;
    TransferFormat format = TransferFormat::CfText;
    char* transfer_buffer = nullptr;  // MLM_SETIMPORTEXPORT
    std::size_t transfer_size = 0;
    bool changed = false;  // MLM_QUERYCHANGED
    bool read_only = false;
    bool refresh = true;  // MLM_DISABLEREFRESH holds back painting

    // Up and Down keep to the display column they started from.
    bool has_goal = false;
    std::size_t goal_col = 0;

    bool selecting = false;  // the left button is held down in the text
    // Where the pointer of a selecting drag is, in the control's cells, for the timer that
    // scrolls on while it is held beyond the text.
    int drag_col = 0;
    int drag_row = 0;
    // A press held on a scroll bar, and which of the two bars it is on.
    ScrollTracking scrolling;
    bool scrolling_vertical = false;

    // The widest line's display width and one line that has it, worked out again after a
    // change when it is needed.
    bool width_known = false;
    std::size_t width = 0;
    std::size_t width_line = 0;

    // The selection's lines and the view's first line and column as the last painting showed
    // them, so that a move repaints only the lines whose look changed, and everything after
    // scrolling. Lines, not positions: a change elsewhere moves the positions.
    SelectedLines painted_selection;
    std::size_t painted_line = 0;
    std::size_t painted_col = 0;
};

EditWindow* edit_window(HWND hwnd);

// The parts' places for the window's present size; also gives the view its size.
EditLayout sync_layout(EditWindow& e);
std::size_t text_width(EditWindow& e);
// What the scroll bars show: the first line among the lines, the first column across the
// widest line (and the place behind it).
ScrollRange vertical_range(EditWindow& e);
ScrollRange horizontal_range(EditWindow& e);

// After the cursor or the selection moved: scroll the cursor into view and repaint the lines
// whose look changed (everything when the view scrolled).
void cursor_moved(EditWindow& e);
// After a request: MLN_CHANGE for a change (and the view follows the cursor), MLN_OVERFLOW
// for a refusal. Answers whether the text changed.
bool report(EditWindow& e, Change change);
void notify(EditWindow& e, USHORT code);
// Repaints the whole control (a new size, look or scroll position).
void repaint(EditWindow& e);

// Moves the cursor; with extend the anchor stays, so the selection grows or shrinks.
void move_cursor(EditWindow& e, std::size_t pos, bool extend);

// Clipboard requests on the selection.
bool copy_selection(EditWindow& e);
bool cut_selection(EditWindow& e);
bool paste_clipboard(EditWindow& e);
// Pastes a text as one change (the clipboard's, or the primary selection's).
bool paste_text(EditWindow& e, const std::optional<std::string>& text);
// Selected text becomes the desktop's primary selection.
void offer_selection(EditWindow& e);

// The parts of the window procedure that live in their own files.
MRESULT edit_key(EditWindow& e, MPARAM mp1, MPARAM mp2);
MRESULT edit_mouse(EditWindow& e, ULONG msg, MPARAM mp1, MPARAM mp2);
// The repeat timer of a press held on a scroll bar.
void repeat_scroll(EditWindow& e);
// The timer of a selecting drag held beyond the text: it scrolls on toward the pointer.
inline constexpr ULONG kDragScrollTimer = 0x7E02;
void repeat_drag(EditWindow& e);
void edit_paint(EditWindow& e);

}  // namespace pm::mle
