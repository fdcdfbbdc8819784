// Readable GoogleTest output for display events and states, instead of their bytes.
#pragma once

#include <ostream>

#include "pm/display/memory/memory_terminal.h"
#include "tests/support/screen.h"

namespace pm::display {

// Declares the printers GoogleTest calls when an assertion on these types fails. It finds PrintTo
// by argument-dependent lookup, so each overload stands in the namespace of its type: Position in
// test_support, the others in pm::display. A test must include these declarations before it
// compares such values.
void PrintTo(const KeyEvent& key, std::ostream* os);
void PrintTo(const MouseEvent& mouse, std::ostream* os);
void PrintTo(const PasteEvent& paste, std::ostream* os);
void PrintTo(const ResizeEvent& resize, std::ostream* os);
void PrintTo(const HangupEvent& hangup, std::ostream* os);
void PrintTo(const ShutdownEvent& shutdown, std::ostream* os);
void PrintTo(const CloseEvent& close, std::ostream* os);
void PrintTo(const DropEvent& drop, std::ostream* os);
void PrintTo(const CursorState& cursor, std::ostream* os);
void PrintTo(const PointerState& pointer, std::ostream* os);

}  // namespace pm::display

namespace test_support {

void PrintTo(const Position& position, std::ostream* os);

}  // namespace test_support
