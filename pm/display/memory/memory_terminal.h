// The terminal that the memory display stands for: what it shows, its clock and its input,
// held apart from the display so that a test can still read it after the program ended.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pm/display/display.h"

namespace pm::display {

struct PointerState {
    PointerShape shape = PointerShape::Arrow;
    bool shown = true;
    bool operator==(const PointerState&) const = default;
};

// What flushes have sent to the screen so far.
struct FlushStats {
    std::uint64_t flushes = 0;     // calls of flush()
    std::uint64_t writes = 0;      // flushes that changed at least one cell range
    std::uint64_t cells = 0;       // cells sent, over all flushes
    std::uint64_t last_cells = 0;  // cells sent by the latest flush
};

class MemoryTerminal;

// A window of the system's own that the terminal stands for, when a test asks for one: what the
// program asked of it, and the cells it named as the title bar.
struct MemoryHostWindow final : HostWindow {
    int minimized = 0;
    bool can_minimize = true;
    int maximize_toggles = 0;
    std::function<bool(int col, int row)> is_caption;
    void set_caption_test(std::function<bool(int col, int row)> test) override {
        is_caption = std::move(test);
    }
    bool minimize() override {
        ++minimized;
        return can_minimize;
    }
    void toggle_maximized() override { ++maximize_toggles; }
};

// Asked for input whenever the program waits for it: returns the events that arrive within
// timeout_ms (no timeout: whenever they come) and advances the terminal's clock by the time
// that passes meanwhile, if any.
using InputSource =
    std::function<std::vector<InputEvent>(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout_ms)>;

class MemoryTerminal {
public:
    explicit MemoryTerminal(int cols = 80, int rows = 25);

    // The grid the program draws into, and the screen as the latest flush left it.
    CellGrid& grid() { return grid_; }
    const CellGrid& grid() const { return grid_; }
    const CellGrid& screen() const { return screen_; }
    int cols() const { return screen_.cols(); }
    int rows() const { return screen_.rows(); }
    // Sends the grid's changed cells to the screen.
    void flush();
    const FlushStats& flush_stats() const { return stats_; }
    // New size of both grid and screen, cleared; the program learns of it by a ResizeEvent.
    void resize(int cols, int rows);

    const CursorState& cursor() const { return cursor_; }
    void set_cursor(const CursorState& cursor) { cursor_ = cursor; }
    const std::string& title() const { return title_; }  // code page 850
    void set_title(std::string_view cp850) { title_.assign(cp850); }

    // The pointer as shown now, and every change of it in order (repeats of the same state
    // are not changes).
    const PointerState& pointer() const { return pointer_; }
    const std::vector<PointerState>& pointer_history() const { return pointer_history_; }
    void set_pointer(PointerState pointer);

    // The desktop clipboard: nothing means none is reachable (the default); an empty string
    // is a reachable, empty one. The program's copies reach it only when it is reachable.
    const std::optional<std::string>& desktop_clipboard() const { return desktop_clipboard_; }
    void set_desktop_clipboard(std::optional<std::string> cp850) { desktop_clipboard_ = std::move(cp850); }
    void copy_to_desktop_clipboard(std::string_view cp850);
    // The desktop's primary selection, as the program or the test set it last.
    std::optional<std::string> primary_selection;

    // The program's icon, as the latest set_icon gave it (empty before).
    const std::vector<std::optional<Color>>& icon() const { return icon_; }
    void set_icon(std::span<const std::optional<Color>> pixels) {
        icon_.assign(pixels.begin(), pixels.end());
    }

    // The host window, when the terminal stands for one (none by default).
    MemoryHostWindow* host_window() { return host_ ? &*host_ : nullptr; }
    void set_hosted() { host_.emplace(); }

    bool mouse_present() const { return mouse_present_; }
    void set_mouse_present(bool present) { mouse_present_ = present; }

    // The virtual clock: starts at 0 and moves only when told to.
    std::uint64_t now_ms() const { return now_ms_; }
    void advance_clock(std::uint64_t ms) { now_ms_ += ms; }

    // Input. Events pushed here come first; then the source is asked. Without a source,
    // input has ended: the terminal reports a hang-up.
    void push_input(InputEvent event) { pending_.push_back(std::move(event)); }
    void set_input_source(InputSource source) { source_ = std::move(source); }
    std::vector<InputEvent> wait_input(std::optional<std::uint64_t> timeout_ms);
    std::uint64_t input_waits() const { return input_waits_; }

private:
    CellGrid grid_;
    CellGrid screen_;
    FlushStats stats_;
    CursorState cursor_;
    std::string title_;
    PointerState pointer_;
    std::vector<PointerState> pointer_history_;
    std::optional<std::string> desktop_clipboard_;
    std::vector<std::optional<Color>> icon_;
    std::optional<MemoryHostWindow> host_;
    bool mouse_present_ = true;
    std::uint64_t now_ms_ = 0;
    std::vector<InputEvent> pending_;
    InputSource source_;
    std::uint64_t input_waits_ = 0;
};

}  // namespace pm::display
