// The built-in controls (static text and icon, push button, entry field, list box) as the
// dialog manager and other parts of the window system use them.
#pragma once

#include <optional>
#include <string_view>

#include "platform/window.h"

namespace pm {

// Registers WC_STATIC, WC_BUTTON, WC_ENTRYFIELD and WC_LISTBOX.
void register_controls_classes();

// Window procedures of the classes, registered by register_controls_classes.
MRESULT static_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT push_button_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT entry_field_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT list_box_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// What kind of control a window is, from its class and style.
bool is_push_button(HWND hwnd);
bool is_default_button(HWND hwnd);
bool is_static_text(HWND hwnd);

// The resource an SS_ICON text refers to: "#" and the decimal id, or (as templates store it)
// the byte 0xFF followed by the 16-bit id.
std::optional<USHORT> resource_reference(std::string_view text);

// The push button among a window's children that Enter presses: the one that has the focus,
// else the visible default button (BS_DEFAULT); 0 when there is none. It is drawn as the default.
HWND enter_button(HWND parent);

// Presses a push button as a click does: when it is enabled, its owner is posted WM_COMMAND
// with the button's id and MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE). Answers whether it was pressed.
bool press_button(HWND button);

// Sends WM_CONTROL with a notification code to a control's owner.
void notify_owner(HWND control, USHORT code);

}  // namespace pm
