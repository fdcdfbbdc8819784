// The frame controls: system menu, title bar, minimise and maximise buttons, menu bar.
#pragma once

#include "platform/window.h"
#include "pm/frame/frame_data.h"

namespace pm {

// Creates the controls the frame's creation flags ask for; the menu bar, accelerator table
// and icon come from the resources under the frame's resource id.
void create_frame_controls(HWND frame, FrameData& data);
// The id of the system menu's one bar item, whose pull-down holds the system commands; apart
// from every SC_ value, so that an item found by id is never the bar item.
inline constexpr USHORT kSystemMenuItem = 0x800A;

// Whether the frame can carry out a system command now: restore, move, size, minimise and
// maximise as its parts and state allow; every other command always.
bool system_command_available(HWND frame, USHORT command);
// The system menu's items enabled as system_command_available says.
void update_system_menu(HWND frame);
// The maximise button shows as restore while the frame is maximised.
void update_min_max_buttons(HWND frame);
// The frame's title changed or its activation did: the title row draws anew.
void repaint_title_row(HWND frame);

}  // namespace pm
