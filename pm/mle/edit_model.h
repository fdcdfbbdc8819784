// The edit control's document without a window: text, selection, text limit and undo, and
// every change to them, each refused whole when it would pass the limit.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "pm/mle/search.h"
#include "pm/mle/text_buffer.h"
#include "pm/mle/undo_history.h"

namespace pm::mle {

// What a request did to the text: nothing, a change, or nothing because the result would
// have passed the text limit.
enum class Change { None, Changed, Overflow };

// Where the latest change began, and whether it added or removed line breaks: what a view
// has to draw again.
struct ChangedSpan {
    std::size_t pos = 0;
    bool line_breaks = false;
};

class EditModel {
public:
    static constexpr std::size_t kDefaultLimit = 65535;

    const TextBuffer& text() const { return text_; }
    TextBuffer& text() { return text_; }
    Selection selection() const { return selection_; }
    Chars selected_text() const;

    // The text limit counts characters (each one byte of a file in an 8-bit code page) or, for
    // text kept in UTF-8, the bytes of its UTF-8 form; line breaks count one either way.
    enum class LimitUnit { Characters, Utf8Bytes };
    std::size_t limit() const { return limit_; }
    void set_limit(std::size_t limit) { limit_ = limit; }
    LimitUnit limit_unit() const { return limit_unit_; }
    void set_limit_unit(LimitUnit unit) { limit_unit_ = unit; }
    // What the text counts against the limit, and what some characters would.
    std::size_t counted() const {
        return limit_unit_ == LimitUnit::Utf8Bytes ? text_.utf8_size() : text_.size();
    }
    std::size_t cost(CharsView chars) const {
        return limit_unit_ == LimitUnit::Utf8Bytes ? utf8_length(chars) : chars.size();
    }

    // The line end that line breaks made from now on take (typed, pasted or inserted).
    void set_new_line_end(LineEnd line_end) { line_end_ = line_end; }

    bool overtype() const { return overtype_; }
    void set_overtype(bool on) { overtype_ = on; }

    // Moves the selection (both ends clamped to the text); the next typing starts a new step.
    void select(std::size_t anchor, std::size_t cursor);

    // Replaces the selection with characters (or inserts them at the cursor); the cursor ends
    // behind them. kind tells the undo history how it may join the change to earlier ones.
    Change replace_selection(CharsView chars, EditKind kind = EditKind::Command);
    // A typed character: replaces the selection; in overtype mode replaces the character
    // under the cursor unless that is a line break.
    Change type_char(char32_t ch);
    // Backspace and Del: remove the selection, else the character before / after the cursor.
    Change backspace();
    Change delete_forward();
    Change delete_selection();
    // Inserts characters at pos without touching the selection except to keep it on its text;
    // its line breaks take the listed line ends, the others the present one.
    Change insert_at(std::size_t pos, CharsView chars, std::span<const LineEnd> line_ends = {});
    // Removes count characters from pos (both clamped to the text).
    Change delete_range(std::size_t pos, std::size_t count);

    // Replaces every match in [from, stop) as one step; the cursor ends behind the last
    // replacement, and line breaks between the matches keep their line ends. matches tells how
    // many were replaced. With replaced_before, [*replaced_before, from) is replaced by the
    // replacement too, in the same step, even when no match follows.
    Change replace_all(CharsView needle, CharsView replacement, std::size_t from, std::size_t stop,
                       bool case_sensitive, std::size_t* matches = nullptr,
                       std::optional<std::size_t> replaced_before = std::nullopt);
    std::optional<std::size_t> find(CharsView needle, std::size_t from, std::size_t stop,
                                    bool case_sensitive);

    bool can_undo() const { return undo_.can_undo(); }
    Change undo();
    void reset_undo() { undo_.clear(); }
    const UndoHistory& history() const { return undo_; }
    const ChangedSpan& last_change() const { return last_change_; }

private:
    // Replaces count characters at pos; the one place where the text changes. The inserted line
    // breaks take the listed line ends, the others the present one.
    Change edit(std::size_t pos, std::size_t count, CharsView chars, EditKind kind, Selection after,
                std::span<const LineEnd> line_ends = {});
    // Whether replacing what costs removed by what costs inserted keeps within the limit.
    bool fits(std::size_t removed, std::size_t inserted) const {
        return counted() - removed + inserted <= limit_ || inserted <= removed;
    }

    TextBuffer text_;
    // The memory of the last Replace all's new text, which the next one builds its text in:
    // repeated replacements take no new memory for it.
    Chars replaced_;
    Selection selection_;
    UndoHistory undo_;
    ChangedSpan last_change_;
    std::size_t limit_ = kDefaultLimit;
    LimitUnit limit_unit_ = LimitUnit::Characters;
    LineEnd line_end_ = LineEnd::CrLf;
    bool overtype_ = false;
};

}  // namespace pm::mle
