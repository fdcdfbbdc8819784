// The memory display: a display for tests that draws into a shared MemoryTerminal.
#pragma once

#include <memory>

#include "pm/display/display.h"
#include "pm/display/memory/memory_terminal.h"

namespace pm::display {

// Every call goes to the terminal, which the test keeps after WinTerminate destroyed the display.
class MemoryDisplay final : public Display {
public:
    // A null argument gives the display a new default terminal of its own, so the calls below can
    // use terminal_ without a check.
    explicit MemoryDisplay(std::shared_ptr<MemoryTerminal> terminal);

    // Drawing here changes only the grid; the terminal's screen() keeps the old picture until
    // flush().
    CellGrid& grid() override { return terminal_->grid(); }
    void flush() override { terminal_->flush(); }
    void set_cursor(const CursorState& cursor) override { terminal_->set_cursor(cursor); }
    void set_title(std::string_view cp850) override { terminal_->set_title(cp850); }
    void set_pointer(PointerShape shape, bool shown) override { terminal_->set_pointer({shape, shown}); }
    void set_clipboard(std::string_view cp850) override { terminal_->copy_to_desktop_clipboard(cp850); }
    std::optional<std::string> get_clipboard() override { return terminal_->desktop_clipboard(); }
    // Stored unconditionally, whereas the desktop clipboard takes a copy only when one is
    // reachable; get_primary gives nothing until a first value is set.
    void set_primary(std::string_view cp850) override { terminal_->primary_selection = std::string(cp850); }
    std::optional<std::string> get_primary() override { return terminal_->primary_selection; }
    bool mouse_present() const override { return terminal_->mouse_present(); }
    std::vector<InputEvent> wait_input(std::optional<std::uint64_t> timeout_ms) override {
        return terminal_->wait_input(timeout_ms);
    }
    // This is the terminal's virtual clock, which moves only through advance_clock, so a test
    // controls how much time the program sees pass.
    std::uint64_t now_ms() override { return terminal_->now_ms(); }
    void set_icon(std::span<const std::optional<Color>> pixels) override { terminal_->set_icon(pixels); }
    // Null until set_hosted is called on the terminal, which owns the window.
    HostWindow* host_window() override { return terminal_->host_window(); }

    const std::shared_ptr<MemoryTerminal>& terminal() const { return terminal_; }

private:
    std::shared_ptr<MemoryTerminal> terminal_;
};

}  // namespace pm::display
