// Running a dialog modally: WM_INITDLG, the first focus, the owner's frame disabled, a nested
// message loop on the program's one queue until WinDismissDlg, and WM_QUIT passed on.
#include <optional>

#include "pm/core/state.h"
#include "pm/dialog/dialog_manager.h"

namespace pm {
namespace {

// Keeps the owner's frame from taking input while the dialog runs.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND dialog) {
        const Window* w = find_window(dialog);
        const HWND frame = w ? top_level_of(w->owner) : 0;
        if (frame && frame != dialog && WinIsWindowEnabled(frame)) {
            frame_ = frame;
            WinEnableWindow(frame_, FALSE);
        }
    }
    ~OwnerDisabled() {
        if (frame_) WinEnableWindow(frame_, TRUE);
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND frame_ = 0;
};

// A WM_QUIT taken inside the loop goes back to the front of the queue for the loop outside,
// marked as it was (a shutdown's quit can still be cancelled).
void pass_on_quit(const QMSG& quit) {
    state().posted.push_front(quit);
}

}  // namespace

ULONG process_dialog(HWND dialog, HWND proposed_focus, PVOID create_params) {
    if (!find_dialog(dialog) || terminal_lost()) return DID_ERROR;
    std::optional<QMSG> quit;
    ULONG result = DID_ERROR;
    {
        OwnerDisabled owner(dialog);
        if (!WinSendMsg(dialog, WM_INITDLG, MPFROMHWND(proposed_focus), create_params))
            WinSetFocus(HWND_DESKTOP, find_window(proposed_focus) ? proposed_focus : dialog);
        if (DialogRecord* record = find_dialog(dialog); record && !record->dismissed)
            WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);

        QMSG msg{};
        const HAB hab = WinQueryAnchorBlock(dialog);
        for (DialogRecord* record = find_dialog(dialog); record && !record->dismissed;
             record = find_dialog(dialog)) {
            if (terminal_lost()) {
                record->result = DID_ERROR;
                break;
            }
            if (!WinGetMsg(hab, &msg, 0, 0, 0)) {
                if (terminal_lost()) {
                    record->result = DID_ERROR;
                    break;
                }
                quit = msg;
                record->result = DID_CANCEL;
                break;
            }
            WinDispatchMsg(hab, &msg);
        }
        if (DialogRecord* record = find_dialog(dialog)) result = record->result;
    }
    if (quit) pass_on_quit(*quit);
    return result;
}

}  // namespace pm

using namespace pm;

BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult) {
    DialogRecord* dialog = find_dialog(hwndDlg);
    if (!dialog) return FALSE;
    dialog->result = usResult & 0xFFFF;
    dialog->dismissed = true;
    WinShowWindow(hwndDlg, FALSE);
    return TRUE;
}
