// Changes to the edit control's document, with the text limit and the undo history.
#include "pm/mle/edit_model.h"

#include <algorithm>

namespace pm::mle {
namespace {

// Turns each editing request into a position, a count, the new characters and the selection to
// leave behind, and hands these to edit. There the limit is checked first, then the removed text
// is saved, the buffer and selection are changed and the step is recorded for undo. undo goes
// around edit: it writes the saved text back itself, without a limit check or a new record.
bool has_line_break(CharsView s) {
    return s.find(U'\n') != CharsView::npos;
}

// Where a position ends up when count characters at pos are replaced by inserted ones.
std::size_t shifted(std::size_t p, std::size_t pos, std::size_t count, std::size_t inserted) {
    // Deleting 3 characters at 5 leaves 5 alone, takes 7 to 5 and 10 to 7. The last case has p at
    // or beyond pos + count, so the subtraction cannot wrap.
    if (p <= pos) return p;
    if (p < pos + count) return pos;
    return p - count + inserted;
}

}  // namespace

Chars EditModel::selected_text() const {
    return text_.copy(selection_.min(), selection_.max() - selection_.min());
}

void EditModel::select(std::size_t anchor, std::size_t cursor) {
    selection_ = {std::min(anchor, text_.size()), std::min(cursor, text_.size())};
    undo_.seal();
}

Change EditModel::edit(std::size_t pos, std::size_t count, CharsView bytes, EditKind kind, Selection after,
                       std::span<const LineEnd> line_ends) {
    // An empty request, such as deleting an empty selection, stops here and leaves no undo step.
    if (count == 0 && bytes.empty()) return Change::None;
    Chars removed = text_.copy(pos, count);
    // Refusal comes before anything is touched. With a limit of 10 and 12 characters present,
    // replacing 3 by 2 still passes, because the text does not grow.
    if (!fits(cost(removed), cost(bytes))) return Change::Overflow;
    // The line ends must be read before the buffer is changed, or undo could not restore them.
    TextEdit change{pos, std::move(removed), InsertedText::of(bytes), text_.line_ends(pos, count)};
    last_change_ = {pos, has_line_break(change.removed) || change.inserted.line_break};
    Selection before = selection_;
    text_.replace(pos, count, bytes, {line_end_, line_ends});
    selection_ = after;
    undo_.record(std::move(change), before, kind);
    return Change::Changed;
}

Change EditModel::replace_selection(CharsView bytes, EditKind kind) {
    std::size_t pos = selection_.min();
    // Replacing a selection from 4 to 9 with 2 characters removes 5 and leaves the cursor at 6.
    std::size_t end = pos + bytes.size();
    return edit(pos, selection_.max() - pos, bytes, kind, {end, end});
}

Change EditModel::type_char(char32_t ch) {
    CharsView typed(&ch, 1);
    std::size_t cursor = selection_.cursor;
    // With the cursor at 1 in "abc", typing X gives "aXc". At the end of a line or of the text the
    // character is inserted, so overtyping never joins two lines.
    if (overtype_ && selection_.empty() && cursor < text_.size() && text_.at(cursor) != '\n' && ch != '\n')
        return edit(cursor, 1, typed, EditKind::Typing, {cursor + 1, cursor + 1});
    return replace_selection(typed, EditKind::Typing);
}

Change EditModel::backspace() {
    if (!selection_.empty()) return delete_selection();
    std::size_t cursor = selection_.cursor;
    if (cursor == 0) return Change::None;
    return edit(cursor - 1, 1, {}, EditKind::Backspace, {cursor - 1, cursor - 1});
}

Change EditModel::delete_forward() {
    if (!selection_.empty()) return delete_selection();
    std::size_t cursor = selection_.cursor;
    if (cursor >= text_.size()) return Change::None;
    return edit(cursor, 1, {}, EditKind::Delete, {cursor, cursor});
}

Change EditModel::delete_selection() {
    // The default kind applies, so removing a selection by Backspace or Del is recorded as a
    // Command.
    return replace_selection({});
}

Change EditModel::insert_at(std::size_t pos, CharsView bytes, std::span<const LineEnd> line_ends) {
    pos = std::min(pos, text_.size());
    // An end exactly at pos stays in front of the new text: inserting 3 characters at 5 leaves a
    // cursor at 5, while one at 6 goes to 9.
    Selection after{shifted(selection_.anchor, pos, 0, bytes.size()),
                    shifted(selection_.cursor, pos, 0, bytes.size())};
    return edit(pos, 0, bytes, EditKind::Command, after, line_ends);
}

Change EditModel::delete_range(std::size_t pos, std::size_t count) {
    pos = std::min(pos, text_.size());
    // pos is clamped first so that this subtraction cannot wrap. In a text of 10, pos 8 and count
    // 5 remove 2.
    count = std::min(count, text_.size() - pos);
    Selection after{shifted(selection_.anchor, pos, count, 0), shifted(selection_.cursor, pos, count, 0)};
    return edit(pos, count, {}, EditKind::Command, after);
}

std::optional<std::size_t> EditModel::find(CharsView needle, std::size_t from, std::size_t stop,
                                           bool case_sensitive) {
    stop = std::min(stop, text_.size());
    return find_text(text_.contiguous(), needle, from, stop, case_sensitive);
}

Change EditModel::replace_all(CharsView needle, CharsView replacement, std::size_t from, std::size_t stop,
                              bool case_sensitive, std::size_t* matches,
                              std::optional<std::size_t> replaced_before) {
    // Set before the first return, so the caller reads 0 after an overflow or a search without a
    // match.
    if (matches) *matches = 0;
    stop = std::min(stop, text_.size());
    from = std::min(from, stop);
    // lead is where the rewritten range begins. It is held at or below from, which keeps from -
    // lead from wrapping.
    const std::size_t lead = replaced_before ? std::min(*replaced_before, from) : from;
    const CharsView lead_text = replaced_before ? replacement : CharsView();
    if (from >= stop && !replaced_before) return Change::None;
    const CharsView all = text_.contiguous();
    const std::size_t range = cost(all.substr(lead, stop - lead));
    // With a limit of 100, 90 counted and a range of 40, 50 lie outside and 50 are left for the
    // result. With 120 counted only 20 would be left, and the next step raises that to 40.
    std::size_t outside = counted() - range;
    std::size_t room = limit_ > outside ? limit_ - outside : 0;
    // A result that does not grow the range always fits, whatever the limit.
    room = std::max(room, range);
    const std::size_t lead_cost = cost(lead_text);
    // Also keeps room - lead_cost below from wrapping.
    if (room < lead_cost) return Change::Overflow;
    const auto count =
        limit_unit_ == LimitUnit::Utf8Bytes ? &utf8_length : +[](CharsView chars) { return chars.size(); };
    // The unary plus above turns the lambda into a function pointer, giving both choices one type.
    ReplaceAll result = mle::replace_all(all, needle, replacement, from, stop, case_sensitive,
                                         room - lead_cost, count, std::move(replaced_));
    if (result.outcome == ReplaceAll::Outcome::TooLong) return Change::Overflow;
    if (result.outcome == ReplaceAll::Outcome::NoMatch) {
        if (!replaced_before) return Change::None;
        const std::size_t end = lead + lead_text.size();
        return edit(lead, from - lead, lead_text, EditKind::Command, {end, end});
    }
    if (matches) *matches = result.matches;
    // last_end does not include lead_text, which is put in front only below. A lead of 10, 3
    // characters of lead text and a last_end of 7 put the cursor at 20.
    const std::size_t cursor = lead + lead_text.size() + result.last_end;
    // Without line breaks in the needle and the replacement, the range keeps every line break
    // it had behind the text replaced before it, in order.
    std::vector<LineEnd> kept;
    if (!has_line_break(needle) && !has_line_break(replacement)) kept = text_.line_ends(from, stop - from);
    result.text.insert(0, lead_text);
    const Change change = edit(lead, stop - lead, result.text, EditKind::Command, {cursor, cursor}, kept);
    // Handed back only after edit, which reads the text through a view.
    replaced_ = std::move(result.text);
    return change;
}

Change EditModel::undo() {
    std::optional<UndoStep> step = undo_.pop();
    if (!step) return Change::None;
    last_change_ = {step->edit.pos, has_line_break(step->edit.removed) || step->edit.inserted.line_break};
    // The reverse of the recorded edit: if 3 characters became 5, it takes out 5 and puts the 3
    // back with their own line ends.
    text_.replace(step->edit.pos, step->edit.inserted.length, step->edit.removed,
                  {line_end_, step->edit.removed_line_ends});
    selection_ = step->before;
    return Change::Changed;
}

}  // namespace pm::mle
