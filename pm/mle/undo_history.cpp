// Recording, coalescing and taking back the edit control's changes.
#include "pm/mle/undo_history.h"

namespace pm::mle {
namespace {

// The history keeps at most this much text and this many steps; the oldest steps go first.
constexpr std::size_t kMaxBytes = 512 * 1024;
constexpr std::size_t kMaxSteps = 1000;

bool is_blank(char32_t ch) {
    return ch == ' ' || ch == '\t' || ch == '\n';
}

std::size_t step_bytes(const UndoStep& s) {
    return s.edit.removed.size() + s.edit.inserted.length;
}

void append(std::vector<LineEnd>& to, const std::vector<LineEnd>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

InsertedText InsertedText::of(std::u32string_view chars) {
    // front() and back() below need at least one character.
    if (chars.empty()) return {};
    return {chars.size(), chars.find(U'\n') != std::u32string_view::npos, is_blank(chars.front()),
            is_blank(chars.back())};
}

void InsertedText::append(const InsertedText& more) {
    if (more.empty()) return;
    // Must run before length grows, since empty() reads length; later pieces leave the first
    // character as it was.
    if (empty()) starts_blank = more.starts_blank;
    length += more.length;
    line_break = line_break || more.line_break;
    ends_blank = more.ends_blank;
}

bool UndoHistory::join(const TextEdit& edit, EditKind kind) {
    // After a seal the next change gets its own step, and a Command never joins.
    if (sealed_ || steps_.empty() || kind == EditKind::Command) return false;
    UndoStep& top = steps_.back();
    if (top.kind != kind) return false;
    TextEdit& last = top.edit;
    switch (kind) {
        case EditKind::Typing:
            // Typed right behind the last typed text; a word character after a blank begins a
            // new word and so a new step.
            if (edit.pos != last.pos + last.inserted.length) return false;
            // After "foo ", typing "b" starts a new step, while another blank still joins.
            if (!last.inserted.empty() && !edit.inserted.empty() && last.inserted.ends_blank &&
                !edit.inserted.starts_blank)
                return false;
            // Text typed over lay right behind what was removed earlier, so appending keeps
            // removed in text order.
            last.removed += edit.removed;
            last.inserted.append(edit.inserted);
            append(last.removed_line_ends, edit.removed_line_ends);
            return true;
        case EditKind::Backspace:
            // Backspace moves left: with last.pos 5, removing one character at 4 gives 4 + 1 = 5
            // and joins. The removed text and its line ends then go in front, and pos moves to 4.
            if (!last.inserted.empty() || !edit.inserted.empty() ||
                edit.pos + edit.removed.size() != last.pos)
                return false;
            last.removed.insert(0, edit.removed);
            last.removed_line_ends.insert(last.removed_line_ends.begin(), edit.removed_line_ends.begin(),
                                          edit.removed_line_ends.end());
            last.pos = edit.pos;
            return true;
        case EditKind::Delete:
            // Del leaves the position where it is, because the following text moves up to it;
            // removed text is therefore appended.
            if (!last.inserted.empty() || !edit.inserted.empty() || edit.pos != last.pos) return false;
            last.removed += edit.removed;
            append(last.removed_line_ends, edit.removed_line_ends);
            return true;
        case EditKind::Command:
            break;
    }
    return false;
}

void UndoHistory::record(TextEdit edit, Selection before, EditKind kind) {
    // Measured before edit is moved from. The amount is the same whether the change joins or
    // becomes a step, so bytes_ stays the sum of step_bytes over all steps.
    std::size_t added = edit.removed.size() + edit.inserted.length;
    if (!join(edit, kind)) steps_.push_back(UndoStep{std::move(edit), before, kind});
    bytes_ += added;
    // Typing or deleting opens the new top step for joining; a Command closes it, so what follows
    // starts afresh.
    sealed_ = kind == EditKind::Command;
    trim();
}

void UndoHistory::trim() {
    // The newest step always stays, however large.
    while (steps_.size() > 1 && (bytes_ > kMaxBytes || steps_.size() > kMaxSteps)) {
        bytes_ -= step_bytes(steps_.front());
        steps_.pop_front();
    }
}

std::optional<UndoStep> UndoHistory::pop() {
    if (steps_.empty()) return std::nullopt;
    UndoStep step = std::move(steps_.back());
    steps_.pop_back();
    // The step's current size, joined changes included, is what record added for it.
    bytes_ -= step_bytes(step);
    // Without this, the next typed character could join the older step that is now on top.
    sealed_ = true;
    return step;
}

void UndoHistory::clear() {
    steps_.clear();
    bytes_ = 0;
    sealed_ = true;
}

}  // namespace pm::mle
