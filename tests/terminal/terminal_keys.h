// Keys and mouse reports as an xterm sends them, for the terminal tests.
#pragma once

#include <string>
#include <string_view>

namespace terminal_tests::keys {

inline constexpr std::string_view kUp = "\x1b[A";
inline constexpr std::string_view kDown = "\x1b[B";
inline constexpr std::string_view kRight = "\x1b[C";
inline constexpr std::string_view kLeft = "\x1b[D";
inline constexpr std::string_view kHome = "\x1b[H";
inline constexpr std::string_view kEnd = "\x1b[F";
inline constexpr std::string_view kShiftRight = "\x1b[1;2C";
inline constexpr std::string_view kShiftLeft = "\x1b[1;2D";
inline constexpr std::string_view kCtrlHome = "\x1b[1;5H";
inline constexpr std::string_view kCtrlEnd = "\x1b[1;5F";
inline constexpr std::string_view kDel = "\x1b[3~";
inline constexpr std::string_view kShiftDel = "\x1b[3;2~";
inline constexpr std::string_view kShiftIns = "\x1b[2;2~";
inline constexpr std::string_view kCtrlIns = "\x1b[2;5~";
inline constexpr std::string_view kAltBackspace = "\x1b\x7f";
inline constexpr std::string_view kTab = "\t";
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEsc = "\x1b";  // send alone: followed at once it means Alt
inline constexpr std::string_view kF1 = "\x1bOP";
inline constexpr std::string_view kF3 = "\x1bOR";

// Ctrl with a letter: the control byte of the letter.
inline std::string ctrl(char letter) {
    return std::string(1, static_cast<char>(letter & 0x1F));
}
// Alt with a letter: ESC and the letter.
inline std::string alt(char letter) {
    return std::string("\x1b") + letter;
}

// An SGR mouse report: button code (0 left, 32 added for a move with the button down) and
// cell (0-based column and row); pressed or released.
inline std::string mouse(int button, int col, int row, bool pressed) {
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(col + 1) + ";" + std::to_string(row + 1) +
           (pressed ? "M" : "m");
}
// A click of the left button on a cell.
inline std::string click(int col, int row) {
    return mouse(0, col, row, true) + mouse(0, col, row, false);
}
// The left button pressed on one cell, moved to another and released there.
inline std::string drag(int from_col, int from_row, int to_col, int to_row) {
    return mouse(0, from_col, from_row, true) + mouse(32, to_col, to_row, true) +
           mouse(0, to_col, to_row, false);
}

}  // namespace terminal_tests::keys
