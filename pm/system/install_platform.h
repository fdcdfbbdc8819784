// The platform put together for a program: what its entry hands the window system at start.
#pragma once

#include <cstdint>
#include <span>

#include "pm/display/display.h"

namespace pm {

// Every part's predefined window classes, the program's resources (rc's container) and the
// display WinInitialize opens when none was chosen.
void install_platform(std::span<const std::uint8_t> resources, display::OpenDisplay default_display);

}  // namespace pm
