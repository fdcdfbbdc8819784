// The icon of a message box's kind: a badge of three cells on the box's first text row.
#include "pm/controls/control_support.h"
#include "pm/dialog/message_box.h"

namespace pm {
namespace {

using display::Attr;
using display::Color;

struct Badge {
    std::uint8_t glyph;
    Attr attr;
};

// The style byte is cast without a range check, so None and values outside the enumeration both
// end at the blank badge after the switch.
Badge badge_of(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::Error:
            return {'X', {Color::White, Color::Red, display::Bold}};
        case MessageBoxIcon::Warning:
            return {'!', {Color::Black, Color::Yellow, display::Bold}};
        case MessageBoxIcon::Information:
            return {'i', {Color::White, Color::Blue, display::Bold}};
        case MessageBoxIcon::Question:
            return {'?', {Color::Black, Color::Cyan, display::Bold}};
        case MessageBoxIcon::None:
            break;
    }
    return {' ', {}};
}

MRESULT icon_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const Window* w = find_window(hwnd);
    // If the window can't be found, None stands in for its style and the badge is blank.
    const Badge badge = badge_of(w ? static_cast<MessageBoxIcon>(w->style & 0xFF) : MessageBoxIcon::None);
    paint_window(hwnd, [&](Painter& painter) {
        // The fill must come first, or it would wipe out the glyph. In a control three cells wide,
        // the glyph lands in column 3 / 2 = 1, the middle one.
        painter.fill(0, 0, painter.cols(), painter.rows(), ' ', badge.attr);
        painter.put(painter.cols() / 2, 0, badge.glyph, badge.attr);
    });
    return MRFROMLONG(0);
}

}  // namespace

// WinMessageBox creates the icon by this class name, so registration has to come before the first
// box with an icon.
void register_dialog_classes() {
    register_builtin_class(kMessageBoxIconClass, icon_proc, 0);
}

}  // namespace pm
