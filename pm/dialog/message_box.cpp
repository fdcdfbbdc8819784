// WinMessageBox: a modal box with a text, the icon of its kind and German buttons, centred over
// its owner. Enter presses the button that has the focus, as in every dialog; Esc (and closing
// the box) answers MBID_CANCEL where the box has that button, and the only answer of a one-button
// box.
#include "pm/dialog/message_box.h"

#include "pm/controls/control_support.h"
#include "pm/dialog/dialog_manager.h"

namespace pm {
namespace {

constexpr ULONG kTextStyle = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK;
constexpr ULONG kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr USHORT kStaticId = 0xFFFF;

// What Esc and closing the box answer; 0 when they do nothing.
USHORT cancel_answer(const std::vector<MessageBoxButton>& buttons) {
    for (const MessageBoxButton& b : buttons)
        if (b.id == MBID_CANCEL) return MBID_CANCEL;
    return buttons.size() == 1 ? buttons.front().id : 0;
}

MRESULT message_box_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const auto cancel =
        static_cast<USHORT>(reinterpret_cast<std::uintptr_t>(WinQueryWindowPtr(hwnd, QWL_USER)));
    if (msg == WM_CLOSE) {
        if (cancel) WinDismissDlg(hwnd, cancel);
        return MRFROMLONG(0);
    }
    if (msg == WM_CHAR) {
        const KeyPress key = key_press(mp1, mp2);
        if (!key.released() && key.is_virtual(VK_ESC)) {
            if (cancel) WinDismissDlg(hwnd, cancel);
            return MRFROMLONG(TRUE);
        }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

int screen_cols() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / kCellWidth;
}
int screen_rows() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / kCellHeight;
}

}  // namespace
}  // namespace pm

using namespace pm;

ULONG WinMessageBox(HWND /*hwndParent*/, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle) {
    if (terminal_lost()) return MBID_ERROR;
    const std::string_view text = pszText ? pszText : "";
    const std::string_view title = pszCaption ? pszCaption : "Fehler";
    const auto buttons = message_box_buttons(flStyle);
    const MessageBoxIcon icon = message_box_icon(flStyle);
    const MessageBoxLayout layout =
        layout_message_box(text, title, icon != MessageBoxIcon::None, buttons, screen_cols(), screen_rows());

    const CellRect client = place_centred(hwndOwner, layout.cols, layout.rows);
    const HWND box = create_dialog(hwndOwner, title, client, message_box_proc, static_cast<USHORT>(idWindow));
    if (!box) return MBID_ERROR;
    keep_placed(box, {true});
    WinSetWindowPtr(box, QWL_USER,
                    reinterpret_cast<PVOID>(static_cast<std::uintptr_t>(cancel_answer(buttons))));
    if (icon != MessageBoxIcon::None)
        add_dialog_control(box, kMessageBoxIconClass, "", WS_VISIBLE | static_cast<ULONG>(icon), layout.icon,
                           kStaticId);
    add_dialog_control(box, WC_STATIC, text, kTextStyle, layout.text, kStaticId);
    const std::size_t default_index = message_box_default(flStyle, buttons.size());
    HWND default_button = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ULONG style = kButtonStyle | (i == default_index ? static_cast<ULONG>(BS_DEFAULT) : 0);
        const HWND button =
            add_dialog_control(box, WC_BUTTON, buttons[i].text, style, layout.buttons[i], buttons[i].id);
        if (i == default_index) default_button = button;
    }
    const ULONG result = process_dialog(box, default_button, nullptr);
    WinDestroyWindow(box);
    forget_dialog(box);
    return result;
}
