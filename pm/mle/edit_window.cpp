// The steps every edit control request shares: layout, following the cursor, notifications,
// repainting and the clipboard.
#include "pm/mle/edit_window.h"

#include <algorithm>
#include <cstdint>

#include "pm/core/paint.h"
#include "pm/mle/edit_layout.h"

namespace pm::mle {
namespace {

// The widest line and its width; lines without a tab are as wide as they are long, found
// from the line index alone.
std::size_t widest_line(const TextBuffer& text, std::size_t tab_cols, std::size_t& width) {
    std::size_t best = 0, best_line = 0;
    for (std::size_t line = 0; line < text.line_count(); ++line) {
        std::size_t length = text.line_length(line);
        // A character fills at most tab_cols columns, so a line whose length times tab_cols does
        // not pass the best width cannot win and is skipped unread: with tab_cols 8 and a best of
        // 80, a line of 10 characters is passed over.
        if (length * tab_cols <= best) continue;
        TextPieces p = text.pieces(text.line_start(line), length);
        // The gap of the text buffer may split the line, so a tab can lie in either piece.
        const bool tabs = holds(p.first, U'\t') || holds(p.second, U'\t');
        std::size_t w = tabs ? line_width(text, line, tab_cols) : length;
        if (w > best) {
            best = w;
            best_line = line;
        }
    }
    width = best;
    return best_line;
}

// The columns the view has to reach to show the ends of the lines in view, each with the
// place behind it, and at least the cursor's column.
std::size_t content_cols(const EditWindow& e, std::size_t cursor_col) {
    const TextBuffer& text = e.model.text();
    std::size_t cols = cursor_col + 1;
    // The view may have more rows than the text has lines, so the end is cut at the line count.
    const std::size_t end = std::min(e.view.first_line() + e.view.rows(), text.line_count());
    for (std::size_t line = e.view.first_line(); line < end; ++line)
        cols = std::max(cols, line_width(text, line, e.view.tab_cols()) + 1);
    return cols;
}

}  // namespace

SelectedLines selected_lines(const EditModel& model) {
    const Selection sel = model.selection();
    if (sel.empty()) return {};
    const TextBuffer& text = model.text();
    return {true, text.line_of(sel.min()), text.line_of(sel.max())};
}

EditWindow* edit_window(HWND hwnd) {
    return window_data<EditWindow>(hwnd);
}

EditLayout sync_layout(EditWindow& e) {
    const Window* w = find_window(e.hwnd);
    CellRect cells = screen_cells(e.hwnd);
    EditLayout layout = layout_edit(cells.cols, cells.rows, w ? w->style : 0);
    // A window too small for any text still counts as one column and one row; a negative size
    // would wrap to a huge unsigned one, and repaint_lines subtracts one from the rows.
    const auto cols = static_cast<std::size_t>(std::max(layout.text.cols, 1));
    const auto rows = static_cast<std::size_t>(std::max(layout.text.rows, 1));
    if (cols > e.view.cols() || rows > e.view.rows()) {
        // Compared before resize gives the view its new column count.
        const bool wider = cols > e.view.cols();
        e.view.resize(cols, rows, e.model.text().line_count());
        if (wider) {
            const std::size_t cursor_col =
                column_of(e.model.text(), e.model.selection().cursor, e.view.tab_cols());
            e.view.fill_width(cursor_col, content_cols(e, cursor_col));
        }
    } else {
        e.view.set_size(cols, rows);
    }
    return layout;
}

std::size_t text_width(EditWindow& e) {
    if (!e.width_known) {
        // The line is kept beside the width so that update_width can tell whether a later edit
        // touched the widest line.
        e.width_line = widest_line(e.model.text(), e.view.tab_cols(), e.width);
        e.width_known = true;
    }
    return e.width;
}

ScrollRange vertical_range(EditWindow& e) {
    const std::size_t lines = e.model.text().line_count();
    const std::size_t first = e.view.first_line();
    // The limit is raised to the present first line if that lies beyond it, so the position stays
    // within the range.
    return {static_cast<long>(first), static_cast<long>(std::max(e.view.max_first_line(lines), first)),
            static_cast<long>(e.view.rows())};
}

ScrollRange horizontal_range(EditWindow& e) {
    const std::size_t width = text_width(e) + 1;
    const std::size_t first = e.view.first_col();
    const std::size_t cols = e.view.cols();
    // The subtraction is unsigned, hence the test first. A width of 101 in 80 columns gives a
    // limit of 21, or 30 if the view already starts at column 30.
    return {static_cast<long>(first), static_cast<long>(std::max(width > cols ? width - cols : 0, first)),
            static_cast<long>(cols)};
}

void repaint(EditWindow& e) {
    if (e.refresh) WinInvalidateRect(e.hwnd, nullptr, FALSE);
}

namespace {

// Lines first to last (inclusive) of the text, as far as they are in view.
void repaint_lines(EditWindow& e, const EditLayout& layout, std::size_t first, std::size_t last) {
    if (!e.refresh) return;
    const std::size_t top = e.view.first_line();
    const std::size_t bottom = top + e.view.rows() - 1;
    // Must come before the clamping: a range wholly outside the view would otherwise make the
    // unsigned differences below wrap.
    if (last < top || first > bottom) return;
    first = std::max(first, top);
    last = std::min(last, bottom);
    const CellRect rows{0, layout.text.row + static_cast<int>(first - top), screen_cells(e.hwnd).cols,
                        static_cast<int>(last - first + 1)};
    const RECTL rect = cells_to_window_rect(e.hwnd, rows);
    WinInvalidateRect(e.hwnd, &rect, FALSE);
}

struct LineSpan {
    std::size_t first = 0;
    std::size_t last = 0;
    void add(std::size_t line) {
        first = std::min(first, line);
        last = std::max(last, line);
    }
};

// Scrolls the cursor into view; then repaints everything if the view is not where it was last
// painted, else the lines of the cursor, of the selection as painted and as it is now, and
// those given.
void show(EditWindow& e, LineSpan changed) {
    // The view needs its present size before it can follow the cursor.
    const EditLayout layout = sync_layout(e);
    const TextBuffer& text = e.model.text();
    const Selection now = e.model.selection();
    const std::size_t cursor_line = text.line_of(now.cursor);
    e.view.follow(cursor_line, column_of(text, now.cursor, e.view.tab_cols()));
    if (e.view.first_line() != e.painted_line || e.view.first_col() != e.painted_col) {
        repaint(e);
        return;
    }
    changed.add(cursor_line);
    for (const SelectedLines& sel : {e.painted_selection, selected_lines(e.model)}) {
        if (!sel.any) continue;
        changed.add(sel.first);
        changed.add(sel.last);
    }
    repaint_lines(e, layout, changed.first, changed.last);
}

// Keeps the widest line's width after a change within one line; other changes have it
// worked out again when it is next needed.
void update_width(EditWindow& e, const ChangedSpan& span) {
    if (!e.width_known) return;
    if (span.line_breaks) {
        e.width_known = false;
        return;
    }
    const TextBuffer& text = e.model.text();
    const std::size_t line = text.line_of(span.pos);
    const std::size_t width = line_width(text, line, e.view.tab_cols());
    // On a tie the changed line takes over, which is just as valid a widest line.
    if (width >= e.width) {
        e.width = width;
        e.width_line = line;
    } else if (line == e.width_line) {
        // The widest line shrank and another may now be wider, so the width is unknown. A narrower
        // result on a different line leaves the maximum as it was.
        e.width_known = false;
    }
}

}  // namespace

void cursor_moved(EditWindow& e) {
    const std::size_t line = e.model.text().line_of(e.model.selection().cursor);
    show(e, {line, line});
}

void notify(EditWindow& e, USHORT code) {
    const Window* w = find_window(e.hwnd);
    // WinSendMsg returns after the owner has handled the message, so the owner's code runs inside
    // this call; without an owner nothing is sent.
    if (w && find_window(w->owner))
        WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(e.hwnd));
}

bool report(EditWindow& e, Change change) {
    switch (change) {
        case Change::Changed: {
            e.changed = true;
            // An edit ends the run of Up and Down moves, so the next one starts from the cursor's
            // new column.
            e.has_goal = false;
            const ChangedSpan& span = e.model.last_change();
            update_width(e, span);
            const std::size_t line = e.model.text().line_of(std::min(span.pos, e.model.text().size()));
            // Added or removed line breaks shift the lines below, so the repaint runs to the
            // bottom of the view.
            show(e, {line, span.line_breaks ? SIZE_MAX : line});
            // Sent last, when width, view and repaint request already match the new text, since
            // the owner may call back into the control.
            notify(e, MLN_CHANGE);
            return true;
        }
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
    // Without extend both ends fall on pos and the selection is empty: anchor 5 and a move to 12
    // give 5 to 12 with extend, 12 to 12 without.
    e.model.select(extend ? sel.anchor : pos, pos);
    cursor_moved(e);
    if (extend) offer_selection(e);
}

void offer_selection(EditWindow& e) {
    // An empty selection leaves the earlier primary text in place.
    if (!e.model.selection().empty())
        set_primary_text(export_string(e.model.selected_text(), TransferFormat::CfText));
}

bool copy_selection(EditWindow& e) {
    if (e.model.selection().empty()) return false;
    set_clipboard_text(export_string(e.model.selected_text(), TransferFormat::CfText));
    return true;
}

bool cut_selection(EditWindow& e) {
    // The read-only test comes first so that a refused cut leaves the clipboard alone, and the
    // copy is made while the selected text still exists.
    if (e.read_only || !copy_selection(e)) return false;
    return report(e, e.model.delete_selection());
}

bool paste_text(EditWindow& e, const std::optional<std::string>& text) {
    // An absent or empty text is turned down here, so it does not delete the selection it would
    // have replaced.
    if (e.read_only || !text || text->empty()) return false;
    return report(e, e.model.replace_selection(import_text(*text, TransferFormat::CfText)));
}

bool paste_clipboard(EditWindow& e) {
    return paste_text(e, clipboard_text());
}

}  // namespace pm::mle
