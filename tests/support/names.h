// Names of messages and virtual keys, for readable failure messages.
#pragma once

#include <string>

#include "platform/types.h"
#include "pm/display/memory/memory_terminal.h"

namespace test_support {

// "WM_CHAR", "MLM_INSERT", "WM_USER+1", or the number in hex when it has no name.
std::string message_name(ULONG msg);
// "VK_F3", or the number in hex.
std::string virtual_key_name(USHORT vk);
// "KC_SHIFT|KC_CTRL" for the shift-state flags of a key, "0" for none.
std::string shift_flags_name(USHORT flags);
// "MBID_YES", or the number.
std::string answer_name(ULONG mbid);
// "Wait shown", "Arrow hidden".
std::string pointer_state_name(const pm::display::PointerState& pointer);

}  // namespace test_support
