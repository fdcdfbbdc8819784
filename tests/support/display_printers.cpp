// Printing display events and states for GoogleTest.
#include "tests/support/display_printers.h"

#include "platform/window.h"
#include "tests/support/names.h"

namespace pm::display {

namespace {

// Writes display events and states as short text, so that a failed GoogleTest comparison shows
// their fields. GoogleTest finds PrintTo through the namespace of the argument's type, so each
// overload must stay in that namespace: Position has its own in test_support. Keys and mouse
// events leave out details that are not set.
const char* mouse_kind_name(MouseEvent::Kind kind) {
    switch (kind) {
        case MouseEvent::Kind::Press:
            return "Press";
        case MouseEvent::Kind::Release:
            return "Release";
        case MouseEvent::Kind::Move:
            return "Move";
        case MouseEvent::Kind::WheelUp:
            return "WheelUp";
        case MouseEvent::Kind::WheelDown:
            return "WheelDown";
    }
    // Reached only by a value outside the listed kinds, so a damaged event still prints.
    return "?";
}

}  // namespace

// std::hex stays on in a stream, so each hex number is followed by std::dec; otherwise a repeat of
// 16 would print as 10.
void PrintTo(const KeyEvent& key, std::ostream* os) {
    *os << "Key{flags 0x" << std::hex << key.flags << std::dec;
    // The flags decide whether ch and vk are shown, so a value without its flag stays out of the
    // text.
    if (key.flags & KC_CHAR) *os << ", ch 0x" << std::hex << key.ch << std::dec;
    if (key.flags & KC_VIRTUALKEY) *os << ", " << test_support::virtual_key_name(key.vk);
    // int{} prints the count as a number even if the field is a character type.
    if (key.repeat != 1) *os << ", repeat " << int{key.repeat};
    if (key.scancode) *os << ", scan " << int{key.scancode};
    *os << "}";
}

void PrintTo(const MouseEvent& mouse, std::ostream* os) {
    *os << "Mouse{" << mouse_kind_name(mouse.kind) << ", button " << mouse.button << ", at " << mouse.col
        << "," << mouse.row;
    if (mouse.modifiers) *os << ", " << test_support::shift_flags_name(mouse.modifiers);
    *os << "}";
}

void PrintTo(const PasteEvent& paste, std::ostream* os) {
    *os << "Paste{" << test_support::quoted_text(paste.text) << "}";
}
void PrintTo(const ResizeEvent& resize, std::ostream* os) {
    *os << "Resize{" << resize.cols << "x" << resize.rows << "}";
}
void PrintTo(const HangupEvent&, std::ostream* os) {
    *os << "Hangup";
}
void PrintTo(const ShutdownEvent&, std::ostream* os) {
    *os << "Shutdown";
}
void PrintTo(const CloseEvent&, std::ostream* os) {
    *os << "Close";
}
void PrintTo(const DropEvent& drop, std::ostream* os) {
    *os << "Drop{" << drop.path << "}";
}

void PrintTo(const CursorState& cursor, std::ostream* os) {
    *os << "Cursor{" << (cursor.visible ? "shown" : "hidden") << " at " << cursor.col << "," << cursor.row
        << (cursor.overtype ? ", overtype" : "") << "}";
}

void PrintTo(const PointerState& pointer, std::ostream* os) {
    *os << test_support::pointer_state_name(pointer);
}

}  // namespace pm::display

namespace test_support {

// Names both numbers, as the column comes before the row here.
void PrintTo(const Position& position, std::ostream* os) {
    *os << "(col " << position.col << ", row " << position.row << ")";
}

}  // namespace test_support
