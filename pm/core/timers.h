// What the message queue asks of the timers.
#pragma once

#include <cstdint>
#include <optional>

#include "pm/core/state.h"

namespace pm {

// Whether a message for hwnd passes a window filter (the window itself or one inside it).
bool message_matches_window(HWND hwnd, HWND filter);
// The due timer that has waited longest, or nullptr.
Timer* next_timer(std::uint64_t now, HWND filter);
// Milliseconds until the next timer is due (0 when one is due), or nothing without timers.
std::optional<std::uint64_t> time_to_next_timer(std::uint64_t now, HWND filter);

}  // namespace pm
