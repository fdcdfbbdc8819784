// The input events a user's keys and mouse produce, in the form the terminal reports them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/types.h"
#include "pm/display/display.h"

namespace test_support {

// A virtual key with KC_SHIFT / KC_CTRL / KC_ALT flags; keys that also type a character (Space,
// Tab, Enter, Backspace) carry it with KC_CHAR; Shift+Tab is VK_BACKTAB.
pm::display::KeyEvent virtual_key(USHORT vk, USHORT flags = 0);
// A character key (code page 850) with modifier flags; a space is VK_SPACE.
pm::display::KeyEvent character_key(unsigned char ch, USHORT flags = 0);
// Each byte of a text as its key: characters, and "\t", "\n" or "\r", "\b" as Tab, Enter and
// Backspace; other control bytes as Ctrl with their letter.
std::vector<pm::display::InputEvent> keys_for_text(std::string_view cp850);

// A mouse report at a cell: button 1 left, 2 right, 3 middle, 0 for moves without a button.
pm::display::MouseEvent mouse_event(pm::display::MouseEvent::Kind kind, int col, int row, int button);
pm::display::MouseEvent press_event(int col, int row, int button = 1);
pm::display::MouseEvent release_event(int col, int row, int button = 1);
pm::display::MouseEvent move_event(int col, int row, int button = 0);
// Press and release at a cell.
std::vector<pm::display::InputEvent> click_events(int col, int row, int button = 1);
// Press at one cell, a move over every cell of the straight way to the other, release there.
std::vector<pm::display::InputEvent> drag_events(int from_col, int from_row, int to_col, int to_row);
// One report per notch: up for notches > 0, down for < 0.
std::vector<pm::display::InputEvent> wheel_events(int col, int row, int notches);

// A bracketed paste of code page 850 text; its line ends arrive as line feeds.
pm::display::PasteEvent paste_event(std::string_view cp850);
// The terminal's new size in cells.
pm::display::ResizeEvent resize_event(int cols, int rows);

}  // namespace test_support
