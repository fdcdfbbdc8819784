// The dialog manager as the window system's parts use it: dialog windows built from templates
// or from code, their controls, and running them modally.
#pragma once

#include <string_view>
#include <vector>

#include "pm/core/window.h"

namespace pm {

// A dialog window from its creation to its destruction.
struct DialogRecord {
    HWND hwnd = 0;
    const Window* window = nullptr;  // the record of that handle, told apart from a later one
    PFNWP frame_proc = nullptr;      // the frame class's procedure, under the dialog procedure
    ULONG frame_flags = 0;           // the frame's FCF_ creation flags (with FCF_DLGBORDER for FS_DLGBORDER)
    std::vector<HWND> controls;      // in stored order: the order of the Tab key
    ULONG result = DID_ERROR;
    bool dismissed = false;
};

DialogRecord* find_dialog(HWND hwnd);
DialogRecord& add_dialog_record(HWND hwnd, PFNWP frame_proc, ULONG frame_flags);
// Forgets a dialog; its window is destroyed or being destroyed.
void forget_dialog(HWND hwnd);

// The frame of every dialog: title bar and system menu, not sizable.
inline constexpr ULONG kDialogFrameStyle = WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER | FS_NOBYTEALIGN;
inline constexpr ULONG kDialogFrameFlags = FCF_TITLEBAR | FCF_SYSMENU;

// Creates a hidden dialog window: a frame (style and FCF_ creation flags; FS_DLGBORDER gives it
// the dialog border) whose client area is `client` (screen cells), run by the dialog procedure
// `proc`, owned by `owner`.
HWND create_dialog(HWND owner, std::string_view title, const CellRect& client, PFNWP proc, USHORT id,
                   ULONG style = kDialogFrameStyle, ULONG frame_flags = kDialogFrameFlags);
// Adds a control at cells of the dialog's client area (row 0 is its top row).
HWND add_dialog_control(HWND dialog, PCSZ window_class, std::string_view text, ULONG style,
                        const CellRect& cells, USHORT id);

// The screen cells of a dialog's client area of cols x rows cells whose frame's lower-left
// corner stands `dx`, `dy` pixels from the owner's lower-left corner, moved onto the screen
// where it would leave it.
CellRect place_beside_owner(HWND owner, LONG dx, LONG dy, int cols, int rows, ULONG style = kDialogFrameStyle,
                            ULONG frame_flags = kDialogFrameFlags);
// The same, centred over the owner (over the screen when the owner is the desktop or none).
CellRect place_centred(HWND owner, int cols, int rows, ULONG style = kDialogFrameStyle,
                       ULONG frame_flags = kDialogFrameFlags);

// Runs a dialog: WM_INITDLG (mp1 the proposed focus, mp2 the create parameters), the focus to
// the proposed window unless the procedure answered TRUE, the owner's frame disabled, a modal
// loop until WinDismissDlg. Answers the result; the dialog stays, hidden. With the terminal
// lost it answers DID_ERROR without waiting.
ULONG process_dialog(HWND dialog, HWND proposed_focus, PVOID create_params);

// The dialog's controls that the Tab key stops at (visible, enabled, WS_TABSTOP), in order.
std::vector<HWND> tab_stops(const DialogRecord& dialog);
// The control of the dialog that is or holds the focus window, or 0.
HWND focused_control(const DialogRecord& dialog);
// WinDefDlgProc's keyboard: Tab, Shift+Tab, arrows, Enter, Esc and mnemonics. Answers whether
// the key was used.
bool dialog_key(DialogRecord& dialog, MPARAM mp1, MPARAM mp2);

}  // namespace pm
