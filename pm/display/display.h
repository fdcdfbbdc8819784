// The display the window system draws on and reads input from: a grid of character cells,
// input events, the title, the pointer shape, the desktop clipboard and the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pm::display {

// Colours are indices of the 16-colour VGA palette (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8-15 the bright forms).
enum class Color : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White
};

enum CellFlag : std::uint8_t { Underline = 1, Bold = 2 };

struct Attr {
    Color fg = Color::Black;
    Color bg = Color::LightGray;
    std::uint8_t flags = 0;
    bool operator==(const Attr&) const = default;
};

// One character cell: any character (control characters are drawn as visible glyphs, what takes
// no single cell as a stand-in, see glyphs.h) and its look.
struct Cell {
    char32_t ch = ' ';
    Attr attr{};
    bool operator==(const Cell&) const = default;
};

// The screen contents, with the range of columns changed in each row since the last flush.
class CellGrid {
public:
    CellGrid(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    const Cell& at(int col, int row) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    // Sets a cell; outside the grid nothing happens. Unchanged cells are not marked.
    void set(int col, int row, const Cell& cell);
    void resize(int cols, int rows);  // contents cleared, everything marked changed
    void mark_all_changed();
    // Changed column range [first, last] of a row, or nothing.
    std::optional<std::pair<int, int>> changed(int row) const;
    bool any_changed() const;
    void clear_changes();
    // The text of a row as program text (code page 850 with stand-ins), for tests and dumps.
    std::string row_text(int row) const;

private:
    int cols_;
    int rows_;
    std::vector<Cell> cells_;
    std::vector<std::pair<int, int>> dirty_;  // per row; first > last means clean
};

// A key, already in the form of WM_CHAR's parameters.
struct KeyEvent {
    std::uint16_t flags = 0;  // KC_ flags
    std::uint8_t repeat = 1;
    std::uint8_t scancode = 0;
    // When KC_CHAR: a code page 850 byte, or a character code page 850 lacks as its code point
    // (0x100 and above; one above U+FFFF comes as a paste).
    std::uint16_t ch = 0;
    std::uint16_t vk = 0;  // VK_ code, when KC_VIRTUALKEY
    bool operator==(const KeyEvent&) const = default;
};

struct MouseEvent {
    enum class Kind : std::uint8_t { Press, Release, Move, WheelUp, WheelDown };
    Kind kind = Kind::Press;
    int button = 1;  // 1 left, 2 right, 3 middle; 0 for moves without a button
    int col = 0;     // cell, 0-based from the top left
    int row = 0;
    std::uint16_t modifiers = 0;  // KC_SHIFT, KC_CTRL, KC_ALT
    // The pixel within the cell, from its top left, where the display knows it (a window of
    // the desktop's own); -1 for the cell's centre (a terminal reports cells only).
    int pixel_x = -1;
    int pixel_y = -1;
    bool operator==(const MouseEvent&) const = default;
};

struct PasteEvent {  // bracketed paste, as program text (code page 850 with stand-ins)
    std::string text;
    bool operator==(const PasteEvent&) const = default;
};

struct ResizeEvent {
    int cols = 80;
    int rows = 25;
    bool operator==(const ResizeEvent&) const = default;
};

// Nobody can answer any more: the terminal is gone (SIGHUP, end of input, read error), or the
// program is told to end at once (SIGINT, SIGQUIT).
struct HangupEvent {
    bool operator==(const HangupEvent&) const = default;
};

struct ShutdownEvent {  // the system asks the program to end (SIGTERM)
    bool operator==(const ShutdownEvent&) const = default;
};

struct CloseEvent {  // the desktop's close button of the window the display shows
    bool operator==(const CloseEvent&) const = default;
};

struct DropEvent {     // a file dropped on the window the display shows
    std::string path;  // its name as the desktop gives it
    bool operator==(const DropEvent&) const = default;
};

using InputEvent = std::variant<KeyEvent, MouseEvent, PasteEvent, ResizeEvent, HangupEvent, ShutdownEvent,
                                CloseEvent, DropEvent>;

enum class PointerShape : std::uint8_t { Arrow, Text, Wait, Size, Move };

struct CursorState {
    bool visible = false;
    int col = 0;
    int row = 0;
    bool overtype = false;  // block cursor in overtype mode
    bool placed = false;    // hidden, yet standing at col, row: on the focus that shows no caret
    bool operator==(const CursorState&) const = default;
};

// The window of the system's own that a display shows the desktop in (a desktop window): the
// window system's frame filling the desktop stands for it, so that it has one title bar only.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    // Tells which cells are a title bar that moves the window when dragged.
    virtual void set_caption_test(std::function<bool(int col, int row)> is_caption) = 0;
    // False when the desktop cannot minimise it (no window manager): the frame shows its own icon
    // state instead, as in the terminal.
    virtual bool minimize() = 0;
    virtual void toggle_maximized() = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // The grid the window system draws into; flush() sends its changed cells out.
    virtual CellGrid& grid() = 0;
    virtual void flush() = 0;
    virtual void set_cursor(const CursorState& cursor) = 0;
    // Texts in program form: code page 850 with stand-ins.
    virtual void set_title(std::string_view text) = 0;
    virtual void set_pointer(PointerShape shape, bool shown) = 0;
    // The desktop's clipboard, where one is reachable; the program keeps its own besides.
    virtual void set_clipboard(std::string_view text) = 0;
    virtual std::optional<std::string> get_clipboard() = 0;
    // The desktop's primary selection, on a display that has one.
    virtual void set_primary(std::string_view /*cp850*/) {}
    virtual std::optional<std::string> get_primary() { return std::nullopt; }
    virtual bool mouse_present() const = 0;
    // Waits for input until timeout_ms has passed (no timeout: until input comes) and
    // returns what arrived, possibly nothing.
    virtual std::vector<InputEvent> wait_input(std::optional<std::uint64_t> timeout_ms) = 0;
    // Milliseconds on a monotonic clock (a virtual one on the memory display).
    virtual std::uint64_t now_ms() = 0;
    // The program's icon, 32 x 32 pixels from the top left, transparent where empty, for a
    // display that shows one (a desktop window); others ignore it.
    virtual void set_icon(std::span<const std::optional<Color>> /*pixels*/) {}
    // The window the desktop is shown in, where it is a window of the system's own.
    virtual HostWindow* host_window() { return nullptr; }
};

// The display that the next WinInitialize takes. Without one chosen, WinInitialize opens the
// program's default display (the editor's is the terminal on standard input and output).
void choose_display(std::unique_ptr<Display> display);
std::unique_ptr<Display> take_chosen_display();

// Opens a display, or gives nothing when it cannot.
using OpenDisplay = std::unique_ptr<Display> (*)();
void set_default_display(OpenDisplay open);
// The default display, newly opened; nothing without a default or when it cannot be opened.
std::unique_ptr<Display> open_default_display();

}  // namespace pm::display
