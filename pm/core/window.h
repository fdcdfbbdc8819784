// The window record and the window tree, as every part of the window system sees them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/window.h"

namespace pm {

// A rectangle of character cells on the screen; row 0 is the top row.
struct CellRect {
    int col = 0, row = 0, cols = 0, rows = 0;
    bool contains(int c, int r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
    bool empty() const { return cols <= 0 || rows <= 0; }
};

// State of its own that a built-in window class keeps with each of its windows.
struct WindowData {
    virtual ~WindowData() = default;
};

struct Window {
    HWND handle = 0;
    std::string class_name;  // registered name; predefined classes as "#1" (frame) ... "#10" (edit control)
    PFNWP proc = nullptr;    // current procedure (after subclassing)
    ULONG class_style = 0;   // CS_ flags of the class
    ULONG style = 0;         // WS_ and class-specific style bits
    HWND parent = 0;         // HWND_DESKTOP for top-level windows
    HWND owner = 0;
    std::vector<HWND> children;  // z-order: front() is the bottom, back() the top
    USHORT id = 0;
    // Position relative to the parent and size, in pixels; origin at the parent's bottom left.
    LONG x = 0, y = 0, cx = 0, cy = 0;
    std::string text;      // window text, code page 850
    PVOID user = nullptr;  // QWL_USER
    std::unique_ptr<WindowData> data;
    bool destroying = false;

    // Kept by the window system itself.
    CellRect invalid;           // area still to paint, in the window's own cells
    CellRect shown_cells;       // where the window lay on the screen at the last layout
    unsigned begin_paints = 0;  // WinBeginPaint calls, to see whether WM_PAINT was answered
    bool has_cursor = false;    // terminal cursor set by the last painting, in the window's own cells
    bool cursor_caret = false;  // shown as a caret; otherwise placed there but hidden
    bool cursor_overtype = false;
    int cursor_col = 0, cursor_row = 0;
    HWND last_focus = 0;  // top-level windows: the focus to restore on activation
};

// What WM_CREATE receives in mp2 (mp1 is the control data).
struct CreateParams {
    HWND parent = 0;
    HWND owner = 0;
    HWND insert_behind = 0;
    const char* class_name = nullptr;  // the registered name ("#1" ... for predefined classes)
    PCSZ text = nullptr;
    ULONG style = 0;
    LONG x = 0, y = 0, cx = 0, cy = 0;
    ULONG id = 0;
    PVOID control_data = nullptr;
    PVOID pres_params = nullptr;
};

// The window behind a handle; nullptr for 0, the desktop and destroyed windows.
Window* find_window(HWND hwnd);

// The window's data when it is of type T; compared by exact type, which is cheaper than a cast.
template <class T>
T* window_data(HWND hwnd) {
    static_assert(std::is_final_v<T>, "window data is told apart by its exact type");
    Window* w = find_window(hwnd);
    WindowData* data = w ? w->data.get() : nullptr;
    return data && typeid(*data) == typeid(T) ? static_cast<T*>(data) : nullptr;
}

inline constexpr int kCellWidth = 8;  // pixels per cell
inline constexpr int kCellHeight = 16;

// Where a window lies on the screen, in cells (not clipped by its parents).
CellRect screen_cells(HWND hwnd);
// Converts between a window's pixel coordinates and screen cells.
POINTL cell_to_window_point(HWND hwnd, int col, int row);  // the pixel at the cell's centre
void window_point_to_cell(HWND hwnd, POINTL pt, int& col, int& row);

// A predefined window class: the procedure and the default class style.
void register_builtin_class(PCSZ wc, PFNWP proc, ULONG class_style);
// The registered name of a class argument: WC_FRAME becomes "#1", a string stays itself.
std::string class_name_of(PCSZ wc);

// Keyboard activation: the top-level window that gets keys when no window has the focus.
// Activating raises it, tells both windows (WM_ACTIVATE) and restores its last focus.
void activate(HWND top);
HWND active_frame();
// The top-level window (child of the desktop) that contains hwnd, or 0.
HWND top_level_of(HWND hwnd);

// Mouse capture: all mouse input goes to this window until released with 0.
void set_capture(HWND hwnd);
HWND capture();

// The mouse press being handled has done all it is for (a click on an icon restored its frame):
// its release, and a second press that would make it a double click with that one's release,
// reach no window.
void consume_click();

// The terminal is gone: waiting never blocks, modal windows end at once.
bool terminal_lost();

// The program's own text clipboard (code page 850); setting also offers it to the desktop,
// reading prefers the desktop's clipboard when it answers.
void set_clipboard_text(std::string text);
std::optional<std::string> clipboard_text();
// The desktop's primary selection (X11: the text selected last in any program), where the display
// has one: selected text sets it, the middle button pastes it.
void set_primary_text(std::string_view text);
std::optional<std::string> primary_text();

// Hooks that parts of the window system install for one another.
struct Hooks {
    // The help manager: help for a menu item of a frame (F1 in a menu), and the frame's
    // help system commands and F1 (WM_HELP). Each answers whether it handled the request.
    bool (*item_help)(HWND frame, USHORT item) = nullptr;
    bool (*frame_help)(HWND frame, ULONG command) = nullptr;
    // The accelerator tables: may turn a WM_CHAR that WinGetMsg is about to return into a
    // WM_COMMAND for a frame. Answers whether it changed the message.
    bool (*translate_accelerator)(QMSG& msg) = nullptr;
};
// The running window system's hooks; they end with its run.
Hooks& hooks();

}  // namespace pm
