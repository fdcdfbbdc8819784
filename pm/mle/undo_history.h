// The edit control's undo history: each step is one replacement of a range of text, typing
// and runs of deletions coalesced into words.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pm/mle/line_end.h"

namespace pm::mle {

struct Selection {
    std::size_t anchor = 0;
    std::size_t cursor = 0;
    std::size_t min() const { return anchor < cursor ? anchor : cursor; }
    std::size_t max() const { return anchor < cursor ? cursor : anchor; }
    bool empty() const { return anchor == cursor; }
    bool operator==(const Selection&) const = default;
};

// What a change inserted, as much as undoing it and joining it to the next one need: how many
// characters, whether a line break is among them and whether the first and the last is a blank.
struct InsertedText {
    std::size_t length = 0;
    bool line_break = false;
    bool starts_blank = false;
    bool ends_blank = false;

    static InsertedText of(std::u32string_view chars);
    bool empty() const { return length == 0; }
    // The inserted text followed by more.
    void append(const InsertedText& more);
};

// One change of the text: at pos, removed was replaced by inserted. removed_line_ends keeps the
// line ends of the removed line breaks, which undoing the change gives back.
struct TextEdit {
    std::size_t pos = 0;
    std::u32string removed;
    InsertedText inserted;
    std::vector<LineEnd> removed_line_ends;
};

// How a change was made; only typing and runs of Backspace or Del join earlier steps.
enum class EditKind { Command, Typing, Backspace, Delete };

struct UndoStep {
    TextEdit edit;
    Selection before;  // the selection to restore when the step is undone
    EditKind kind = EditKind::Command;
};

class UndoHistory {
public:
    // Takes a change; joins it to the last step when both are typing (or both Backspace, or
    // both Del) at adjoining positions and the change does not begin a new word.
    void record(TextEdit edit, Selection before, EditKind kind);
    // The next change starts a step of its own (the cursor moved, a command ran).
    void seal() { sealed_ = true; }
    bool can_undo() const { return !steps_.empty(); }
    std::optional<UndoStep> pop();
    void clear();
    std::size_t step_count() const { return steps_.size(); }

private:
    bool join(const TextEdit& edit, EditKind kind);
    void trim();

    std::deque<UndoStep> steps_;
    std::size_t bytes_ = 0;  // text held by all steps
    bool sealed_ = true;
};

}  // namespace pm::mle
