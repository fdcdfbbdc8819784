// The dialog manager as the window system's parts use it: dialog windows built from templates
// or from code, their controls, and running them modally.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pm/core/window.h"

namespace pm {

// Where a dialog belongs: its frame's lower-left corner `dx`, `dy` pixels from its owner's
// lower-left corner, or centred over the owner.
struct DialogPlacement {
    bool centred = false;
    LONG dx = 0, dy = 0;
};

// A dialog window from its creation to its destruction.
struct DialogRecord {
    HWND hwnd = 0;
    const Window* window = nullptr;  // the record of that handle, told apart from a later one
    PFNWP frame_proc = nullptr;      // the frame class's procedure, under the dialog procedure
    ULONG frame_flags = 0;           // the frame's FCF_ creation flags (with FCF_DLGBORDER for FS_DLGBORDER)
    std::vector<HWND> controls;      // in stored order: the order of the Tab key
    ULONG result = DID_ERROR;
    bool dismissed = false;
    // Its placement, while the user has not moved it, and the frame's cells that last gave:
    // a new screen size places it there again, as far as the screen allows.
    std::optional<DialogPlacement> placement;
    CellRect placed;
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

// The screen cells of a dialog's client area of cols x rows cells placed by its owner (centred
// over the screen when the owner is the desktop or none), moved onto the screen where it would
// leave it.
CellRect place_dialog(HWND owner, const DialogPlacement& placement, int cols, int rows,
                      ULONG style = kDialogFrameStyle, ULONG frame_flags = kDialogFrameFlags);
inline CellRect place_beside_owner(HWND owner, LONG dx, LONG dy, int cols, int rows,
                                   ULONG style = kDialogFrameStyle, ULONG frame_flags = kDialogFrameFlags) {
    return place_dialog(owner, {false, dx, dy}, cols, rows, style, frame_flags);
}
inline CellRect place_centred(HWND owner, int cols, int rows, ULONG style = kDialogFrameStyle,
                              ULONG frame_flags = kDialogFrameFlags) {
    return place_dialog(owner, {true}, cols, rows, style, frame_flags);
}
// Keeps a dialog at its placement when the screen changes its size, until the user moves it.
void keep_placed(HWND dialog, const DialogPlacement& placement);
// WM_DESKTOPSIZE for a dialog: back to its placement (or where the user put it), moved fully
// onto the screen; the frame's procedure does the rest.
MRESULT refit_dialog(DialogRecord& dialog, MPARAM mp1, MPARAM mp2);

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
