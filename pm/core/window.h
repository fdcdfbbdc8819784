// The window record and the window tree, as every part of the window system sees them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace pm {

// State of its own that a built-in window class keeps with each of its windows.
struct WindowData {
    virtual ~WindowData() = default;
};

struct Window {
    HWND handle = 0;
    std::string class_name;     // registered name; predefined classes as "#1" (frame) ... "#10" (edit control)
    PFNWP proc = nullptr;       // current procedure (after subclassing)
    ULONG class_style = 0;      // CS_ flags of the class
    ULONG style = 0;            // WS_ and class-specific style bits
    HWND parent = 0;            // HWND_DESKTOP for top-level windows
    HWND owner = 0;
    std::vector<HWND> children; // z-order: front() is the bottom, back() the top
    USHORT id = 0;
    // Position relative to the parent and size, in pixels; origin at the parent's bottom left.
    LONG x = 0, y = 0, cx = 0, cy = 0;
    std::string text;           // window text, code page 850
    PVOID user = nullptr;       // QWL_USER
    std::unique_ptr<WindowData> data;
    bool destroying = false;
};

// The window behind a handle; nullptr for 0, the desktop and destroyed windows.
Window* find_window(HWND hwnd);

template <class T>
T* window_data(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? dynamic_cast<T*>(w->data.get()) : nullptr;
}

// A rectangle of character cells on the screen; row 0 is the top row.
struct CellRect {
    int col = 0, row = 0, cols = 0, rows = 0;
    bool contains(int c, int r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
    bool empty() const { return cols <= 0 || rows <= 0; }
};

inline constexpr int kCellWidth = 8;    // pixels per cell
inline constexpr int kCellHeight = 16;

// Where a window lies on the screen, in cells (not clipped by its parents).
CellRect screen_cells(HWND hwnd);
// Converts between a window's pixel coordinates and screen cells.
POINTL cell_to_window_point(HWND hwnd, int col, int row);  // the pixel at the cell's centre
void window_point_to_cell(HWND hwnd, POINTL pt, int& col, int& row);

// A predefined window class: the procedure and the default class style.
void register_builtin_class(PCSZ wc, PFNWP proc, ULONG class_style);

// Hooks that parts of the window system install for one another.
struct Hooks {
    // The help manager: help for a menu item of a frame (F1 in a menu), and the frame's
    // help system commands and F1 (WM_HELP). Each answers whether it handled the request.
    bool (*item_help)(HWND frame, USHORT item) = nullptr;
    bool (*frame_help)(HWND frame, ULONG command) = nullptr;
};
Hooks& hooks();

}  // namespace pm
