// Frame system commands and keys: the state changes, tracking, menus and help they lead to.
#include "pm/frame/frame_commands.h"

#include "pm/core/host_window.h"
#include "pm/frame/frame_controls.h"
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_tracking.h"
#include "pm/menu/accelerator_table.h"
#include "pm/menu/menu.h"

namespace pm {
namespace {

void set_state(HWND frame, ULONG swp_flag) {
    // Only the state flag is handed over, with no place or size; adjust_frame_pos works those out
    // from the flag.
    WinSetWindowPos(frame, 0, 0, 0, 0, 0, swp_flag);
}

// The system commands of Alt with a function key.
USHORT system_key_command(USHORT vk) {
    switch (vk) {
        case VK_F4:
            return SC_CLOSE;
        case VK_F5:
            return SC_RESTORE;
        case VK_F7:
            return SC_MOVE;
        case VK_F8:
            return SC_SIZE;
        case VK_F9:
            return SC_MINIMIZE;
        case VK_F10:
            return SC_MAXIMIZE;
        default:
            // Zero stands for no command, which frame_key tests for, so other keys with Alt go on
            // to its later checks.
            return 0;
    }
}

}  // namespace

void frame_help(HWND frame, ULONG command) {
    if (hooks().frame_help) hooks().frame_help(frame, command);
}

void frame_system_command(HWND frame, USHORT command) {
    if (!frame_data(frame) || !system_command_available(frame, command)) return;
    switch (command) {
        case SC_CLOSE:
            WinSendMsg(frame, WM_CLOSE, MPVOID, MPVOID);
            return;
        case SC_MINIMIZE:
            // For a frame that stands for the host window, the host is asked first; the frame
            // becomes an icon itself only when the host's minimize() returns false.
            if (!stands_for_host_window(frame) || !host_window()->minimize()) set_state(frame, SWP_MINIMIZE);
            return;
        // For a host window both commands are the same toggle; only other frames tell maximise
        // from restore.
        case SC_MAXIMIZE:
        case SC_RESTORE:
            // The frame filling a host window keeps filling it: the host window changes instead.
            if (stands_for_host_window(frame))
                host_window()->toggle_maximized();
            else
                set_state(frame, command == SC_MAXIMIZE ? SWP_MAXIMIZE : SWP_RESTORE);
            return;
        case SC_MOVE:
            // The part chosen decides what the arrow keys do: the title bar moves the frame, while
            // SC_SIZE below takes the bottom right corner and sizes it.
            begin_keyboard_tracking(frame, FrameHit::TitleBar);
            return;
        case SC_SIZE:
            begin_keyboard_tracking(frame, FrameHit::BottomRight);
            return;
        case SC_HELPEXTENDED:
        case SC_HELPKEYS:
        case SC_HELPINDEX:
            frame_help(frame, command);
            return;
        default:
            return;
    }
}

bool frame_key(HWND frame, MPARAM mp1, MPARAM mp2) {
    const FrameData* data = frame_data(frame);
    const KeyStroke key = key_stroke_from(mp1, mp2);
    // Key releases are left unused, so each action below happens on the press alone.
    if (!data || (key.flags & KC_KEYUP)) return false;
    // While the frame is moved or sized by keyboard, no key reaches the shortcuts below; a key
    // without a virtual code is reported as unused.
    if (is_keyboard_tracking(frame)) return (key.flags & KC_VIRTUALKEY) && track_key(frame, key.vk);
    const USHORT modifiers = key.flags & (KC_SHIFT | KC_CTRL | KC_ALT);
    const bool virtual_key = (key.flags & KC_VIRTUALKEY) != 0;
    if (data->state == FrameState::Minimized) {
        if (virtual_key && (key.vk == VK_ENTER || key.vk == VK_NEWLINE) && !modifiers) {
            set_state(frame, SWP_RESTORE);
            return true;
        }
    }
    // The modifiers must be Alt alone, so Alt+Shift+F4 does not close. This stands before the
    // return for minimised frames, so that Alt+F5 can restore an icon. The key counts as used even
    // when the command is refused.
    if (virtual_key && modifiers == KC_ALT) {
        if (const USHORT command = system_key_command(key.vk)) {
            frame_system_command(frame, command);
            return true;
        }
    }
    // An icon takes no menu or help keys, so everything below is for normal and maximised frames.
    if (data->state == FrameState::Minimized) return false;
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    // F10 without a menu bar falls through and ends as an unused key.
    if (virtual_key && !modifiers && key.vk == VK_F10 && menu) {
        start_menu_mode(menu);
        return true;
    }
    if (virtual_key && !modifiers && key.vk == VK_F1) {
        WinSendMsg(frame, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_OTHER, TRUE));
        return true;
    }
    // Either the virtual key or the character is enough, and the key is used up even if the frame
    // has no system menu.
    if (modifiers == KC_ALT && ((virtual_key && key.vk == VK_SPACE) || key.ch == ' ')) {
        if (HWND system_menu = WinWindowFromID(frame, FID_SYSMENU)) open_first_submenu(system_menu);
        return true;
    }
    // The upper bound keeps the cast to one byte from cutting a character: 0x20AC would otherwise
    // turn into 0xAC and could open the wrong submenu.
    if (modifiers == KC_ALT && (key.flags & KC_CHAR) && key.ch > ' ' && key.ch <= 0xFF && menu)
        return open_menu_by_mnemonic(menu, static_cast<std::uint8_t>(key.ch));
    return false;
}

}  // namespace pm
