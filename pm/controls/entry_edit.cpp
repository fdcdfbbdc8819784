// Editing one line of text within a length limit: typing, overtype, erasing, motions, selection.
#include "pm/controls/entry_edit.h"

#include <algorithm>

#include "pm/formats/stand_in.h"

namespace pm {
namespace {

bool is_blank(char32_t ch) {
    return ch == U' ';
}

// The characters of program text.
std::u32string chars_of(std::string_view text) {
    std::u32string chars;
    chars.reserve(text.size());
    while (!text.empty()) {
        const ProgramChar next = program_char_at(text);
        chars.push_back(next.ch);
        text.remove_prefix(next.length);
    }
    return chars;
}

std::string program_text_of(std::u32string_view chars) {
    std::string text;
    text.reserve(chars.size());
    for (char32_t ch : chars) append_program_char(text, ch);
    return text;
}

// The text a paste or key may put into one line: up to the first line break, no control
// characters.
std::u32string insertable(std::string_view typed) {
    std::u32string out;
    for (char32_t ch : chars_of(typed)) {
        if (ch == U'\r' || ch == U'\n') break;
        if (ch >= 0x20 && ch != 0x7F) out.push_back(ch);
    }
    return out;
}

}  // namespace

std::string EntryEdit::text() const {
    return program_text_of(text_);
}

std::string EntryEdit::selected() const {
    return program_text_of(
        std::u32string_view(text_).substr(selection_start(), selection_end() - selection_start()));
}

// Bounds typing alone: set_text and set_limit look at limit_, so the text may already be longer
// than this.
std::size_t EntryEdit::room() const {
    return capacity_ ? std::min(limit_, capacity_) : limit_;
}

bool EntryEdit::set_text(std::string_view text) {
    std::u32string cut = chars_of(text);
    cut.resize(std::min(cut.size(), limit_));
    // Compared before the old text is replaced, and after the cut, so a difference beyond the
    // limit does not count as a change.
    const bool changed = cut != text_;
    text_ = cut;
    cursor_ = anchor_ = text_.size();
    first_shown_ = 0;
    return changed;
}

bool EntryEdit::set_limit(std::size_t limit) {
    limit_ = limit;
    if (text_.size() <= limit_) return false;
    text_.resize(limit_);
    // Cursor and anchor must stay within the text, since they index it and are subtracted from its
    // size.
    cursor_ = std::min(cursor_, limit_);
    anchor_ = std::min(anchor_, limit_);
    return true;
}

bool EntryEdit::type(std::string_view typed) {
    std::u32string chars = insertable(typed);
    std::size_t start = selection_start(), end = selection_end();
    // Overtype replaces as many characters as were typed, stopping at the end of the text.
    if (!has_selection() && overtype_) end = std::min(text_.size(), start + chars.size());
    const std::size_t kept = text_.size() - (end - start);
    // A text already longer than the room gives 0 here instead of wrapping around below zero.
    const std::size_t fits = kept < room() ? room() - kept : 0;
    refused_ = chars.size() > fits;
    if (chars.size() > fits) {
        chars.resize(fits);
        // The range shrinks with the typed text, or characters would vanish without a replacement.
        // With ten characters, room for five and the cursor at 2, typing three sets end to 5 and
        // keeps 7; nothing fits, so end falls back to 2 and the text stays.
        if (!has_selection() && overtype_) end = std::min(text_.size(), start + chars.size());
    }
    // With a selection, an insertion that came out empty still erases it and counts as a change.
    if (chars.empty() && start == end) return false;
    text_.replace(start, end - start, chars);
    cursor_ = anchor_ = start + chars.size();
    return true;
}

bool EntryEdit::erase_selection() {
    if (!has_selection()) return false;
    const std::size_t start = selection_start();
    text_.erase(start, selection_end() - start);
    cursor_ = anchor_ = start;
    return true;
}

bool EntryEdit::erase_back() {
    if (erase_selection()) return true;
    if (cursor_ == 0) return false;
    text_.erase(--cursor_, 1);
    // The anchor follows the cursor, or the erasure would leave a selection behind.
    anchor_ = cursor_;
    return true;
}

bool EntryEdit::erase_forward() {
    if (erase_selection()) return true;
    if (cursor_ >= text_.size()) return false;
    text_.erase(cursor_, 1);
    return true;
}

void EntryEdit::move(Motion motion, bool extend) {
    std::size_t to = cursor_;
    switch (motion) {
        case Motion::Left:
            // Without extending, an existing selection collapses to its left edge and the cursor
            // takes no further step.
            if (!extend && has_selection())
                to = selection_start();
            else if (to > 0)
                --to;
            break;
        case Motion::Right:
            if (!extend && has_selection())
                to = selection_end();
            else if (to < text_.size())
                ++to;
            break;
        // Skips blanks, then the word before them: in "ab cd  " the cursor goes from 7 to 3.
        case Motion::WordLeft:
            while (to > 0 && is_blank(text_[to - 1])) --to;
            while (to > 0 && !is_blank(text_[to - 1])) --to;
            break;
        // Passes the rest of the word and the blanks after it: in "ab cd" the cursor goes from 0
        // to 3.
        case Motion::WordRight:
            while (to < text_.size() && !is_blank(text_[to])) ++to;
            while (to < text_.size() && is_blank(text_[to])) ++to;
            break;
        case Motion::Home:
            to = 0;
            break;
        case Motion::End:
            to = text_.size();
            break;
    }
    cursor_ = to;
    if (!extend) anchor_ = to;
}

void EntryEdit::select(std::size_t anchor, std::size_t cursor) {
    anchor_ = std::min(anchor, text_.size());
    cursor_ = std::min(cursor, text_.size());
}

std::size_t EntryEdit::scroll_to_cursor(std::size_t width) {
    if (width == 0) return first_shown_ = cursor_;
    if (cursor_ < first_shown_) first_shown_ = cursor_;
    // Puts the cursor in the last column: at width 10 with the cursor at 12 the first character
    // becomes 3, showing 3 to 12.
    if (cursor_ >= first_shown_ + width) first_shown_ = cursor_ - width + 1;
    first_shown_ = std::min(first_shown_, text_.size());
    return first_shown_;
}

}  // namespace pm
