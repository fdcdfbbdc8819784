// The memory display's construction; everything else forwards to its terminal.
#include "pm/display/memory/memory_display.h"

namespace pm::display {

MemoryDisplay::MemoryDisplay(std::shared_ptr<MemoryTerminal> terminal)
    : terminal_(terminal ? std::move(terminal) : std::make_shared<MemoryTerminal>()) {}

}  // namespace pm::display
