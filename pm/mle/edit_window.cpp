// The steps every edit control request shares: layout, following the cursor, notifications,
// repainting and the clipboard.
#include "pm/mle/edit_window.h"

#include <algorithm>

#include "pm/mle/edit_layout.h"

namespace pm::mle {
namespace {

// Lines without a tab are as wide as they are long, found from the line index alone.
std::size_t widest_line(const TextBuffer& text, std::size_t tab_cols) {
    std::size_t best = 0;
    for (std::size_t line = 0; line < text.line_count(); ++line) {
        std::size_t length = text.line_length(line);
        if (length * tab_cols <= best) continue;
        TextPieces p = text.pieces(text.line_start(line), length);
        bool tabs = p.first.find('\t') != std::string_view::npos || p.second.find('\t') != std::string_view::npos;
        best = std::max(best, tabs ? line_width(text, line, tab_cols) : length);
    }
    return best;
}

}  // namespace

EditWindow* edit_window(HWND hwnd) { return window_data<EditWindow>(hwnd); }

EditLayout sync_layout(EditWindow& e) {
    const Window* w = find_window(e.hwnd);
    CellRect cells = screen_cells(e.hwnd);
    EditLayout layout = layout_edit(cells.cols, cells.rows, w ? w->style : 0);
    e.view.set_size(static_cast<std::size_t>(std::max(layout.text.cols, 1)),
                    static_cast<std::size_t>(std::max(layout.text.rows, 1)));
    return layout;
}

std::size_t text_width(EditWindow& e) {
    if (!e.width_known) {
        e.width = widest_line(e.model.text(), e.view.tab_cols());
        e.width_known = true;
    }
    return e.width;
}

ScrollRange vertical_range(EditWindow& e) {
    const std::size_t lines = e.model.text().line_count();
    const std::size_t first = e.view.first_line();
    return {static_cast<long>(first), static_cast<long>(std::max(e.view.max_first_line(lines), first)),
            static_cast<long>(e.view.rows())};
}

ScrollRange horizontal_range(EditWindow& e) {
    const std::size_t width = text_width(e) + 1;
    const std::size_t first = e.view.first_col();
    const std::size_t cols = e.view.cols();
    return {static_cast<long>(first), static_cast<long>(std::max(width > cols ? width - cols : 0, first)),
            static_cast<long>(cols)};
}

void repaint(EditWindow& e) {
    if (e.refresh) WinInvalidateRect(e.hwnd, nullptr, FALSE);
}

void cursor_moved(EditWindow& e) {
    sync_layout(e);
    const TextBuffer& text = e.model.text();
    std::size_t cursor = e.model.selection().cursor;
    e.view.follow(text.line_of(cursor), column_of(text, cursor, e.view.tab_cols()));
    repaint(e);
}

void notify(EditWindow& e, USHORT code) {
    const Window* w = find_window(e.hwnd);
    if (w && find_window(w->owner)) WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(e.hwnd));
}

bool report(EditWindow& e, Change change) {
    switch (change) {
        case Change::Changed:
            e.changed = true;
            e.width_known = false;
            e.has_goal = false;
            cursor_moved(e);
            notify(e, MLN_CHANGE);
            return true;
        case Change::Overflow:
            notify(e, MLN_OVERFLOW);
            return false;
        case Change::None:
            return false;
    }
    return false;
}

void move_cursor(EditWindow& e, std::size_t pos, bool extend) {
    Selection sel = e.model.selection();
    e.model.select(extend ? sel.anchor : pos, pos);
    cursor_moved(e);
}

bool copy_selection(EditWindow& e) {
    if (e.model.selection().empty()) return false;
    set_clipboard_text(export_string(e.model.selected_text(), TransferFormat::CfText));
    return true;
}

bool cut_selection(EditWindow& e) {
    if (e.read_only || !copy_selection(e)) return false;
    return report(e, e.model.delete_selection());
}

bool paste_clipboard(EditWindow& e) {
    if (e.read_only) return false;
    std::optional<std::string> clip = clipboard_text();
    if (!clip || clip->empty()) return false;
    return report(e, e.model.replace_selection(import_text(*clip, TransferFormat::CfText)));
}

}  // namespace pm::mle
