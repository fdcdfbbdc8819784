// The memory terminal: screen, clock, pointer, clipboard and scripted input for tests.
#include "pm/display/memory/memory_terminal.h"

#include <utility>

namespace pm::display {

MemoryTerminal::MemoryTerminal(int cols, int rows) : grid_(cols, rows), screen_(cols, rows) {
    screen_.clear_changes();
}

void MemoryTerminal::flush() {
    ++stats_.flushes;
    std::uint64_t sent = 0;
    for (int row = 0; row < grid_.rows(); ++row) {
        const auto range = grid_.changed(row);
        if (!range) continue;
        // The range includes both ends and may hold unchanged cells: a row changed at columns 3
        // and 7 sends all five from 3 to 7.
        for (int col = range->first; col <= range->second; ++col) screen_.set(col, row, grid_.at(col, row));
        sent += static_cast<std::uint64_t>(range->second - range->first + 1);
    }
    // Without this the next flush would send and count the same ranges again.
    grid_.clear_changes();
    screen_.clear_changes();
    stats_.last_cells = sent;
    stats_.cells += sent;
    // A flush that finds no change still counts in flushes and sets last_cells to 0.
    if (sent > 0) ++stats_.writes;
}

void MemoryTerminal::resize(int cols, int rows) {
    grid_.resize(cols, rows);
    screen_.resize(cols, rows);
    screen_.clear_changes();
}

void MemoryTerminal::set_pointer(PointerState pointer) {
    // The history starts empty, so setting the default arrow first records nothing.
    if (pointer == pointer_) return;
    pointer_ = pointer;
    pointer_history_.push_back(pointer);
}

void MemoryTerminal::copy_to_desktop_clipboard(std::string_view cp850) {
    if (desktop_clipboard_) desktop_clipboard_->assign(cp850);
}

std::vector<InputEvent> MemoryTerminal::wait_input(std::optional<std::uint64_t> timeout_ms) {
    ++input_waits_;
    // Hands over the whole queue at once and leaves it empty; the source is not asked, so the
    // timeout goes unused.
    if (!pending_.empty()) return std::exchange(pending_, {});
    if (!source_) return {HangupEvent{}};
    return source_(*this, timeout_ms);
}

}  // namespace pm::display
