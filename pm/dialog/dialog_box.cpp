// WinDlgBox: a modal dialog from a template among the executable's resources.
#include "pm/core/resources.h"
#include "pm/dialog/dialog_layout.h"
#include "pm/dialog/dialog_manager.h"

namespace pm {
namespace {

// An item without a class name carries a class number instead. For a named class the pointer leads
// into the item, so the item must outlive its use.
PCSZ class_of(const DialogItem& item) {
    if (!item.class_name.empty()) return item.class_name.c_str();
    return predefined_class(item.class_number);
}

// Builds the dialog window with its controls in stored order; answers the window to focus first.
HWND build_dialog(HWND owner, PFNWP proc, const DialogTemplate& dialog, HWND& first_focus) {
    const DialogLayout layout = snap_dialog_layout(dialog);
    const DialogItem& frame = dialog.frame;
    const ULONG flags = dialog.frame_flags ? dialog.frame_flags : kDialogFrameFlags;
    // Template positions are in dialog units of 2 pixels, the placement in pixels: a frame at x 10
    // lies 20 pixels right of its owner's left edge.
    const DialogPlacement placement{false, 2 * frame.x, 2 * frame.y};
    const CellRect client = place_dialog(owner, placement, layout.cols, layout.rows, frame.style, flags);
    const HWND hwnd = create_dialog(owner, frame.text, client, proc, frame.id, frame.style, flags);
    if (!hwnd) return 0;
    keep_placed(hwnd, placement);
    // Gets one entry for each control in stored order, so that the template's focus index picks
    // the right handle.
    std::vector<HWND> created;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const DialogItem& item = dialog.controls[i];
        created.push_back(
            add_dialog_control(hwnd, class_of(item), item.text, item.style, layout.controls[i], item.id));
    }
    first_focus = 0;
    if (dialog.focus_control) first_focus = created[*dialog.focus_control];
    // Without a focus control in the template, or with a handle of 0 for it, the first tab stop is
    // proposed.
    if (!first_focus) {
        const auto stops = tab_stops(*find_dialog(hwnd));
        if (!stops.empty()) first_focus = stops.front();
    }
    return hwnd;
}

}  // namespace
}  // namespace pm

using namespace pm;

ULONG WinDlgBox(HWND /*hwndParent*/, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE /*hmod*/, ULONG idDlg,
                PVOID pCreateParams) {
    if (terminal_lost() || !pfnDlgProc) return DID_ERROR;
    const auto bytes = find_resource(RT_DIALOG, static_cast<std::uint16_t>(idDlg));
    const auto dialog = bytes ? parse_dialog_template(*bytes) : std::nullopt;
    if (!dialog) return DID_ERROR;
    HWND first_focus = 0;
    const HWND hwnd = build_dialog(hwndOwner, pfnDlgProc, *dialog, first_focus);
    if (!hwnd) return DID_ERROR;
    const ULONG result = process_dialog(hwnd, first_focus, pCreateParams);
    // The modal loop leaves the window hidden but in existence, so it is destroyed here.
    WinDestroyWindow(hwnd);
    // The dialog procedure may keep WM_DESTROY from WinDefDlgProc, which would leave the record
    // behind; forgetting a dialog twice does no harm.
    forget_dialog(hwnd);
    return result;
}
