// The text of an entry field being edited: one line of characters (any character, one place
// each), a cursor, a selection, a length limit in characters and the first column shown. Text
// goes in and out in program form: code page 850 with stand-ins.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pm {

class EntryEdit {
public:
    enum class Motion { Left, Right, WordLeft, WordRight, Home, End };

    static constexpr std::size_t kDefaultLimit = 32;

    std::string text() const;
    const std::u32string& chars() const { return text_; }
    std::size_t cursor() const { return cursor_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selection_start() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    std::size_t selection_end() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    bool has_selection() const { return cursor_ != anchor_; }
    std::string selected() const;
    std::size_t limit() const { return limit_; }
    bool overtype() const { return overtype_; }
    void toggle_overtype() { overtype_ = !overtype_; }

    // Replaces the text, cut to the limit; the cursor goes to its end. Answers whether it changed.
    bool set_text(std::string_view text);
    // A new limit; a longer text is cut to it.
    bool set_limit(std::size_t limit);
    // How many characters the text may hold besides the limit (the width of a field that does
    // not scroll); no cap when 0.
    void set_capacity(std::size_t capacity) { capacity_ = capacity; }

    // Typing or pasting: replaces the selection (or, in overtype, the characters under the
    // cursor) with the text up to its first line break, without control bytes, as far as the
    // limit lets it. Answers whether the text changed; refused() tells whether some was dropped.
    bool type(std::string_view typed);
    bool refused() const { return refused_; }
    bool erase_back();     // the selection, or the character before the cursor
    bool erase_forward();  // the selection, or the character under the cursor
    bool erase_selection();
    void move(Motion motion, bool extend);
    // Selection from anchor to cursor, each clamped to the text.
    void select(std::size_t anchor, std::size_t cursor);
    void select_all() { select(0, text_.size()); }

    // The first character shown in a field of the given width, moved as little as needed to keep
    // the cursor in view.
    std::size_t scroll_to_cursor(std::size_t width);
    std::size_t first_shown() const { return first_shown_; }

private:
    std::size_t room() const;

    std::u32string text_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    std::size_t limit_ = kDefaultLimit;
    std::size_t capacity_ = 0;
    std::size_t first_shown_ = 0;
    bool overtype_ = false;
    bool refused_ = false;
};

}  // namespace pm
