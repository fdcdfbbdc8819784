// WC_MLE: the window procedure of the multi-line edit control and its MLM_ messages.
#include "pm/mle/edit_control.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "pm/core/messages.h"
#include "pm/gpi/fonts.h"
#include "pm/mle/edit_window.h"

namespace pm {
namespace {

using namespace pm::mle;

MRESULT yes_no(bool b) {
    return MRFROMLONG(b ? TRUE : FALSE);
}
// Lengths, positions and byte counts all leave through this narrowing to ULONG, the form callers
// read back with a LONG conversion.
MRESULT number(std::size_t n) {
    return MRFROMLONG(static_cast<ULONG>(n));
}

// An insertion point from a message: -1 (any negative value) stands for the cursor; others
// are kept within the text.
std::size_t ipt_or_cursor(const EditWindow& e, MPARAM mp) {
    // Read as signed, so the caller's -1 is seen as negative here rather than as a huge position.
    LONG ipt = LONGFROMMP(mp);
    if (ipt < 0) return e.model.selection().cursor;
    return std::min(static_cast<std::size_t>(ipt), e.model.text().size());
}

// Unlike ipt_or_cursor, a negative position becomes 0 here; callers that give negative values
// another meaning, such as import() and search(), test for them first. In a text of 10 characters,
// -5 gives 0 and 25 gives 10, which is valid as the point behind the last character.
std::size_t clamped_ipt(const EditWindow& e, LONG ipt) {
    if (ipt < 0) return 0;
    return std::min(static_cast<std::size_t>(ipt), e.model.text().size());
}

// Builds the control's state during WM_CREATE and hands it to the window as its last step, so
// w->data receives a complete EditWindow.
void create(HWND hwnd, const CreateParams* params) {
    Window* w = find_window(hwnd);
    auto data = std::make_unique<EditWindow>();
    data->hwnd = hwnd;
    data->font = gpi::default_font_attrs();
    data->read_only = w->style & MLS_READONLY;
    if (params && params->text && *params->text) {
        data->model.insert_at(0, import_text(params->text, TransferFormat::CfText));
        // The initial text went in as an ordinary insertion; dropping the history keeps an undo
        // from taking it out again. The selection is then set to the start of the text.
        data->model.reset_undo();
        data->model.select(0, 0);
    }
    // The window owns the state from here on, so nothing in this file deletes it, not even
    // WM_DESTROY.
    w->data = std::move(data);
}

// MLM_SETTEXTLIMIT: refused when the text is already longer.
MRESULT set_text_limit(EditWindow& e, LONG limit) {
    // The sign is tested before the cast, since -1 as a size_t would pass as an enormous limit. A
    // limit equal to the current count is accepted: with 100 counted, 100 is taken and 99 refused.
    if (limit < 0 || static_cast<std::size_t>(limit) < e.model.counted()) return yes_no(false);
    e.model.set_limit(static_cast<std::size_t>(limit));
    return yes_no(true);
}

// MLM_SETLIMITUNIT: refused when the text already counts more than the limit that way.
MRESULT set_limit_unit(EditWindow& e, ULONG unit) {
    if (unit != MLLU_CHARACTERS && unit != MLLU_UTF8) return yes_no(false);
    // counted() measures in the unit the model currently has, so the new unit must be set before
    // the check and put back if it fails. With a limit of 10 and 8 characters that take 12 UTF-8
    // bytes, switching to bytes counts 12, restores the old unit and answers FALSE.
    const EditModel::LimitUnit before = e.model.limit_unit();
    e.model.set_limit_unit(unit == MLLU_UTF8 ? EditModel::LimitUnit::Utf8Bytes
                                             : EditModel::LimitUnit::Characters);
    if (e.model.counted() <= e.model.limit()) return yes_no(true);
    e.model.set_limit_unit(before);
    return yes_no(false);
}

MRESULT query_sel(const EditWindow& e, USHORT mode) {
    const Selection sel = e.model.selection();
    switch (mode) {
        case MLFQS_MINSEL:
            return number(sel.min());
        case MLFQS_MAXSEL:
            return number(sel.max());
        case MLFQS_ANCHORSEL:
            return number(sel.anchor);
        case MLFQS_CURSORSEL:
            return number(sel.cursor);
        default:
            // Both ends share one reply, 16 bits each, so this form carries positions up to 65535;
            // the single-value modes above return the full number.
            return MRFROM2SHORT(static_cast<USHORT>(sel.min()), static_cast<USHORT>(sel.max()));
    }
}

MRESULT set_first_char(EditWindow& e, LONG ipt) {
    sync_layout(e);
    const TextBuffer& text = e.model.text();
    const std::size_t pos = clamped_ipt(e, ipt);
    const std::size_t col = column_of(text, pos, e.view.tab_cols());
    const std::size_t cols = e.view.cols();
    // A position that fits in the first screenful of columns shows the line from column 0;
    // otherwise it lands a quarter of the width in from the left edge. With 80 columns, column 50
    // scrolls to 0, and column 100 scrolls to 100 - 20 = 80. As col is at least cols in that
    // branch, the subtraction cannot wrap.
    e.view.scroll_to(text.line_of(pos), col < cols ? 0 : col - cols / 4);
    repaint(e);
    return yes_no(true);
}

MRESULT char_from_line(const EditWindow& e, LONG line) {
    const TextBuffer& text = e.model.text();
    // A negative line means the line holding the cursor.
    if (line < 0) return number(text.line_start(text.line_of(e.model.selection().cursor)));
    // A line past the last one answers the last line's start.
    return number(text.line_start(std::min(static_cast<std::size_t>(line), text.line_count() - 1)));
}

MRESULT format_text_length(const EditWindow& e, LONG ipt, LONG count) {
    const std::size_t pos = clamped_ipt(e, ipt);
    // pos is already clamped to the text, so rest cannot wrap below zero. A negative count means
    // everything up to the end. With 20 characters, a start of 15 and a count of 10, rest is 5 and
    // n becomes 5.
    const std::size_t rest = e.model.text().size() - pos;
    const std::size_t n = count < 0 ? rest : std::min(static_cast<std::size_t>(count), rest);
    return number(format_length(e.model.text(), pos, n));
}

// Reads from the buffer set by MLM_SETIMPORTEXPORT and moves *pipt behind the inserted text, so a
// caller can feed a long text in pieces by refilling the buffer. The answer counts characters, not
// bytes: 300 bytes decoded to 290 characters at position 5 leave *pipt at 295 and answer 290. A
// refused insertion answers 0 and leaves *pipt alone.
MRESULT import(EditWindow& e, PIPT pipt, ULONG count) {
    if (!pipt || !e.transfer_buffer) return number(0);
    const std::string_view bytes(e.transfer_buffer, std::min<std::size_t>(count, e.transfer_size));
    // A negative position appends at the end, where clamped_ipt alone would give the start.
    const std::size_t pos = *pipt < 0 ? e.model.text().size() : clamped_ipt(e, *pipt);
    // Decoded straight into the text's own room at pos, which the insertion then takes as it is.
    std::vector<LineEnd> line_ends;
    // The room is sized at one character per byte, so the decoder must not produce more characters
    // than it reads bytes. The view below points into the text's own storage, so the text must not
    // change between this call and insert_at.
    char32_t* const room = e.model.text().room_at(pos, bytes.size()).data();
    const CharsView text(room, write_imported(bytes, e.format, room, &line_ends));
    if (!report(e, e.model.insert_at(pos, text, line_ends))) return number(0);
    *pipt = static_cast<IPT>(pos + text.size());
    return number(text.size());
}

MRESULT export_to_buffer(EditWindow& e, PIPT pipt, PULONG pcount) {
    if (!pipt || !pcount || !e.transfer_buffer) return number(0);
    // Neither the caller's count nor the registered buffer size may be exceeded, so the smaller
    // one rules.
    const std::size_t room = std::min<std::size_t>(*pcount, e.transfer_size);
    // Afterwards the position moves on by characters while the caller's count shrinks by bytes, so
    // a loop can empty the text piece by piece. If 58 characters fill 60 bytes of a count of 100,
    // *pipt advances by 58 and *pcount drops to 40. A negative *pipt starts at 0 here, unlike in
    // import().
    ExportResult r =
        export_text(e.model.text(), clamped_ipt(e, *pipt), std::span<char>(e.transfer_buffer, room));
    *pipt = static_cast<IPT>(clamped_ipt(e, *pipt) + r.chars);
    *pcount -= static_cast<ULONG>(r.bytes);
    return number(r.bytes);
}

MRESULT delete_text(EditWindow& e, LONG start, LONG count) {
    const std::size_t pos = clamped_ipt(e, start);
    const std::size_t rest = e.model.text().size() - pos;
    const std::size_t n = count < 0 ? rest : std::min(static_cast<std::size_t>(count), rest);
    // Answers the number of characters removed, or 0 when report() turns the result down.
    return number(report(e, e.model.delete_range(pos, n)) ? n : 0);
}

MRESULT insert(EditWindow& e, PCSZ text) {
    if (!text) return number(0);
    // The text replaces the current selection instead of going to a given position, and the answer
    // is its length after decoding, which can differ from the byte length passed in.
    const Chars chars = import_text(text, e.format);
    return number(report(e, e.model.replace_selection(chars)) ? chars.size() : 0);
}

// MLM_QUERYSELTEXT: the selection in transfer form, cut to the caller's buffer of size bytes
// (the NUL included, a CR LF never split); without a buffer, the selection's whole length.
MRESULT query_sel_text(const EditWindow& e, PCHAR buffer, ULONG size) {
    const std::string text = export_string(e.model.selected_text(), e.format);
    if (!buffer) return number(text.size());
    // With no room even for the NUL nothing is written; this also keeps size - 1 below from
    // wrapping.
    if (size == 0) return number(0);
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    // If the cut falls between CR and LF, the CR is dropped as well. For "ab", CR LF, "cd" and a
    // size of 4, count starts at 3 with the CR last, then falls to 2, and the buffer receives "ab"
    // and the NUL.
    if (count > 0 && count < text.size() && text[count - 1] == '\r' && text[count] == '\n') --count;
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return number(count);
}

MRESULT set_font(EditWindow& e, const FATTRS* attrs) {
    // Attributes that match no public font are refused and the current font stays. The accepted
    // ones are copied, so the caller's structure need not outlive the call.
    if (!attrs || !gpi::find_public_font(*attrs)) return yes_no(false);
    e.font = *attrs;
    repaint(e);
    return yes_no(true);
}

// MLM_SEARCH: finds (and selects) the next match, or replaces every match in the range.
MRESULT search(EditWindow& e, ULONG flags, PMLE_SEARCHDATA data) {
    // cb must match the expected structure size before the other fields are read.
    if (!data || data->cb != MLE_SEARCHDATA_CB || !data->pchFind || data->cchFind <= 0) return yes_no(false);
    const std::string_view typed(data->pchFind, static_cast<std::size_t>(data->cchFind));
    const Chars needle = import_text(typed, e.format);
    const std::size_t size = e.model.text().size();
    // A negative start means the cursor, and a negative stop means the end of the text.
    const std::size_t from = data->iptStart < 0 ? e.model.selection().cursor : clamped_ipt(e, data->iptStart);
    const std::size_t stop = data->iptStop < 0 ? size : clamped_ipt(e, data->iptStop);
    const bool case_sensitive = flags & MLFSEARCH_CASESENSITIVE;
    if (flags & MLFSEARCH_CHANGEALL) {
        if (e.read_only) return yes_no(false);
        // A null replacement or a negative length counts as empty text, so the matches are simply
        // removed.
        const Chars replacement = import_text(
            std::string_view(
                data->pchReplace ? data->pchReplace : "",
                data->pchReplace ? static_cast<std::size_t>(std::max<SHORT>(data->cchReplace, 0)) : 0),
            e.format);
        std::size_t matches = 0;
        const Selection sel = e.model.selection();
        const bool with_selection = flags & MLFSEARCH_CHANGESELECTION;
        // With MLFSEARCH_CHANGESELECTION, iptStart is not used: the range begins at the end of the
        // selection, and the selection's start is passed along as the extra last argument.
        const bool replaced =
            report(e, with_selection
                          ? e.model.replace_all(needle, replacement, sel.max(), stop, case_sensitive,
                                                &matches, sel.min())
                          : e.model.replace_all(needle, replacement, from, stop, case_sensitive, &matches));
        data->cchFound = replaced ? static_cast<USHORT>(needle.size()) : 0;
        return yes_no(replaced);
    }
    std::optional<std::size_t> hit = e.model.find(needle, from, stop, case_sensitive);
    if (!hit) {
        data->cchFound = 0;
        return yes_no(false);
    }
    // The match is reported through the caller's structure. cchFound is the length of the decoded
    // search text, which can differ from cchFind.
    data->iptStart = static_cast<IPT>(*hit);
    data->cchFound = static_cast<USHORT>(needle.size());
    // Without this flag the selection stays as it was. With it, a 3-character match at 12 selects
    // 12 to 15.
    if (flags & MLFSEARCH_SELECTMATCH) {
        e.model.select(*hit, *hit + needle.size());
        cursor_moved(e);
    }
    return yes_no(true);
}

void paste_text(EditWindow& e, MPARAM mp1, MPARAM mp2) {
    if (e.read_only || !mp1) return;
    // The length comes from mp2, so the bytes need no terminating NUL.
    const std::string_view bytes(static_cast<const char*>(PVOIDFROMMP(mp1)), ULONGFROMMP(mp2));
    report(e, e.model.replace_selection(pasted_text(bytes)));
}

// The window text was set: it becomes the whole text, with no history.
void take_window_text(EditWindow& e) {
    const Window* w = find_window(e.hwnd);
    if (!w) return;
    EditModel& m = e.model;
    // These edits bypass report(), so the changed flag, the repaint and MLN_CHANGE are handled
    // below. reset_undo() has to follow both edits, or the old text could be brought back by an
    // undo.
    m.delete_range(0, m.text().size());
    m.insert_at(0, import_text(w->text, TransferFormat::CfText));
    m.reset_undo();
    m.select(0, 0);
    e.view.scroll_to(0, 0);
    e.changed = true;
    e.width_known = false;
    repaint(e);
    notify(e, MLN_CHANGE);
}

// MLM_FORMAT: the transfer form, which is also the line end that typed line breaks take.
MRESULT set_format(EditWindow& e, ULONG format) {
    if (format != MLFIE_CFTEXT && format != MLFIE_NOTRANS) return yes_no(false);
    // This form applies to later inserts, imports, searches and selection queries. Window text is
    // decoded as CfText whatever is set here.
    e.format = format == MLFIE_CFTEXT ? TransferFormat::CfText : TransferFormat::NoTrans;
    e.model.set_new_line_end(new_line_end(e.format));
    return yes_no(true);
}

// The requests about lines, positions and the selection; no answer for the others.
std::optional<MRESULT> position_message(EditWindow& e, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const TextBuffer& text = e.model.text();
    switch (msg) {
        case MLM_QUERYLINECOUNT:
            return number(text.line_count());
        case MLM_LINEFROMCHAR:
            return number(text.line_of(ipt_or_cursor(e, mp1)));
        case MLM_CHARFROMLINE:
            return char_from_line(e, LONGFROMMP(mp1));
        case MLM_QUERYLINELENGTH:
            return number(text.line_length(text.line_of(ipt_or_cursor(e, mp1))));
        case MLM_SETSEL:
            e.model.select(clamped_ipt(e, LONGFROMMP(mp1)), clamped_ipt(e, LONGFROMMP(mp2)));
            e.has_goal = false;
            cursor_moved(e);
            return yes_no(true);
        case MLM_QUERYSEL:
            return query_sel(e, SHORT1FROMMP(mp1));
        case MLM_QUERYSELTEXT:
            return query_sel_text(e, static_cast<PCHAR>(PVOIDFROMMP(mp1)), ULONGFROMMP(mp2));
        case MLM_QUERYFIRSTCHAR:
            // first_line() is capped at the last line, so line_start() gets an existing line even
            // if the view stands further down than the text reaches.
            return number(text.line_start(std::min(e.view.first_line(), text.line_count() - 1)));
        case MLM_SETFIRSTCHAR:
            return set_first_char(e, LONGFROMMP(mp1));
        default:
            return std::nullopt;
    }
}

// The requests about the text itself: its limit and length, transfer, changes, undo, the
// clipboard and search.
MRESULT text_message(EditWindow& e, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const TextBuffer& text = e.model.text();
    switch (msg) {
        case MLM_SETTEXTLIMIT:
            return set_text_limit(e, LONGFROMMP(mp1));
        case MLM_QUERYTEXTLIMIT:
            return number(e.model.limit());
        case MLM_SETLIMITUNIT:
            return set_limit_unit(e, LONGFROMMP(mp1));
        case MLM_QUERYTEXTLENGTH:
            return number(text.size());
        case MLM_QUERYFORMATTEXTLENGTH:
            return format_text_length(e, LONGFROMMP(mp1), LONGFROMMP(mp2));
        case MLM_FORMAT:
            return set_format(e, ULONGFROMMP(mp1));
        case MLM_SETIMPORTEXPORT:
            // Only the pointer is kept, so the caller's buffer must stay valid until another one
            // is set. A null pointer clears the buffer, after which MLM_IMPORT and MLM_EXPORT
            // answer 0.
            e.transfer_buffer = static_cast<char*>(PVOIDFROMMP(mp1));
            e.transfer_size = e.transfer_buffer ? ULONGFROMMP(mp2) : 0;
            return yes_no(true);
        case MLM_IMPORT:
            return import(e, static_cast<PIPT>(PVOIDFROMMP(mp1)), ULONGFROMMP(mp2));
        case MLM_EXPORT:
            return export_to_buffer(e, static_cast<PIPT>(PVOIDFROMMP(mp1)),
                                    static_cast<PULONG>(PVOIDFROMMP(mp2)));
        case MLM_DELETE:
            return delete_text(e, LONGFROMMP(mp1), LONGFROMMP(mp2));
        case MLM_INSERT:
            return insert(e, static_cast<PCSZ>(PVOIDFROMMP(mp1)));
        case MLM_RESETUNDO:
            e.model.reset_undo();
            return yes_no(true);
        case MLM_QUERYUNDO:
            return MRFROM2SHORT(e.model.can_undo() ? 1 : 0, 0);
        case MLM_UNDO:
            return yes_no(report(e, e.model.undo()));
        case MLM_CUT:
            return yes_no(cut_selection(e));
        case MLM_COPY:
            return yes_no(copy_selection(e));
        case MLM_PASTE:
            return yes_no(paste_clipboard(e));
        case MLM_CLEAR:
            return yes_no(!e.read_only && report(e, e.model.delete_selection()));
        case MLM_SEARCH:
            return search(e, ULONGFROMMP(mp1), static_cast<PMLE_SEARCHDATA>(PVOIDFROMMP(mp2)));
        default:
            // This is the last handler in the chain, so a message in the MLM_ range that none of
            // them knows is answered with 0 and does not reach WinDefWindowProc.
            return nullptr;
    }
}

// The requests about the control's look and settings; no answer for the others.
std::optional<MRESULT> look_message(EditWindow& e, ULONG msg, MPARAM mp1) {
    switch (msg) {
        case MLM_SETTABSTOP: {
            const LONG pixels = LONGFROMMP(mp1);
            if (pixels <= 0) return yes_no(false);
            e.tab_pixels = pixels;
            // The view works in whole cells, so the pixels are rounded to the nearest cell, with
            // one as the minimum. If a cell were 8 wide, 20 pixels would give (20 + 4) / 8 = 3
            // cells, and 3 pixels would give 0, raised to 1. tab_pixels keeps the exact value for
            // MLM_QUERYTABSTOP.
            e.view.set_tab_cols(
                static_cast<std::size_t>(std::max<LONG>((pixels + kCellWidth / 2) / kCellWidth, 1)));
            e.width_known = false;
            repaint(e);
            return yes_no(true);
        }
        case MLM_QUERYTABSTOP:
            return MRFROMLONG(static_cast<ULONG>(e.tab_pixels));
        case MLM_SETTEXTCOLOR:
            e.text_color = LONGFROMMP(mp1);
            repaint(e);
            return yes_no(true);
        case MLM_QUERYTEXTCOLOR:
            return MRFROMLONG(static_cast<ULONG>(e.text_color));
        case MLM_SETBACKCOLOR:
            e.back_color = LONGFROMMP(mp1);
            repaint(e);
            return yes_no(true);
        case MLM_QUERYBACKCOLOR:
            return MRFROMLONG(static_cast<ULONG>(e.back_color));
        case MLM_SETFONT:
            return set_font(e, static_cast<const FATTRS*>(PVOIDFROMMP(mp1)));
        case MLM_QUERYFONT: {
            auto* attrs = static_cast<FATTRS*>(PVOIDFROMMP(mp1));
            if (!attrs) return yes_no(false);
            *attrs = e.font;
            return yes_no(true);
        }
        case MLM_SETREADONLY: {
            // The answer is the previous setting, not a success flag, so a caller can restore it
            // later; MLM_SETCHANGED works the same way.
            const bool was = e.read_only;
            e.read_only = ULONGFROMMP(mp1) != 0;
            return yes_no(was);
        }
        case MLM_SETCHANGED: {
            const bool was = e.changed;
            e.changed = ULONGFROMMP(mp1) != 0;
            return yes_no(was);
        }
        case MLM_QUERYCHANGED:
            return yes_no(e.changed);
        case MLM_SETWRAP:
            return yes_no(ULONGFROMMP(mp1) == 0);  // long lines always scroll sideways
        case MLM_DISABLEREFRESH:
            e.refresh = false;
            return yes_no(true);
        case MLM_ENABLEREFRESH:
            // The flag goes up before the repaint, so that call already runs with refreshing on.
            e.refresh = true;
            repaint(e);
            return yes_no(true);
        default:
            return std::nullopt;
    }
}

}  // namespace

MRESULT mle_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) {
        create(hwnd, static_cast<const CreateParams*>(PVOIDFROMMP(mp2)));
        return yes_no(false);
    }
    EditWindow* e = edit_window(hwnd);
    // Before the state exists, or without it, messages get the default treatment; every handler
    // below may rely on *e.
    if (!e) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    // The test needs these two to be the lowest and highest MLM_ values handled here; a message
    // added outside them would fall through to the switch below.
    if (msg >= MLM_SETTEXTLIMIT && msg <= MLM_SETLIMITUNIT) {
        // An optional separates "not mine" from a real answer of 0: a FALSE from a setting still
        // ends the chain, while nullopt passes the message on. text_message comes last because it
        // always answers.
        if (std::optional<MRESULT> answer = look_message(*e, msg, mp1)) return *answer;
        if (std::optional<MRESULT> answer = position_message(*e, msg, mp1, mp2)) return *answer;
        return text_message(*e, msg, mp1, mp2);
    }
    switch (msg) {
        case WM_PAINT:
            edit_paint(*e);
            return nullptr;
        case WM_CHAR:
            return edit_key(*e, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1UP:
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON3DOWN:
        case WM_MOUSEMOVE:
        case WM_MOUSEWHEEL:
            return edit_mouse(*e, msg, mp1, mp2);
        case WM_SIZE:
            cursor_moved(*e);
            repaint(*e);
            return nullptr;
        case WM_SETFOCUS:
            repaint(*e);
            // A nonzero mp2 means the window is gaining the focus, zero that it is losing it; both
            // cases repaint.
            notify(*e, ULONGFROMMP(mp2) ? MLN_SETFOCUS : MLN_KILLFOCUS);
            return nullptr;
        case WM_ENABLE:
            repaint(*e);
            return nullptr;
        case WM_TIMER:
            if (SHORT1FROMMP(mp1) == kScrollRepeatTimer) {
                repeat_scroll(*e);
            } else if (SHORT1FROMMP(mp1) == kDragScrollTimer) {
                repeat_drag(*e);
            } else {
                // Timers with other ids are not this control's own and go to the default
                // procedure.
                return WinDefWindowProc(hwnd, msg, mp1, mp2);
            }
            return nullptr;
        case WM_PASTETEXT:
            paste_text(*e, mp1, mp2);
            return nullptr;
        case WM_TEXTCHANGED:
            take_window_text(*e);
            return nullptr;
        case WM_DESTROY:
            WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, kScrollRepeatTimer);
            WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, kDragScrollTimer);
            // The capture is released only if this window holds it, so that destroying the control
            // does not take it from another window.
            if (capture() == hwnd) set_capture(0);
            return nullptr;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

// Ties WC_MLE to mle_proc, so it must run before the first window of that class is created.
void register_mle_classes() {
    register_builtin_class(WC_MLE, mle_proc, 0);
}

}  // namespace pm
