// WC_STATIC: static text (SS_TEXT) and the icon (SS_ICON). A one-line text is a label whose "~"
// marks its mnemonic; a word-wrapped text (DT_WORDBREAK) is a message and is shown as it stands.
#include <algorithm>

#include "pm/controls/control_metrics.h"
#include "pm/controls/control_support.h"
#include "pm/controls/controls.h"
#include "pm/core/messages.h"
#include "pm/core/theme.h"
#include "pm/gpi/icon.h"

namespace pm {
namespace {

struct StaticData : WindowData {
    std::optional<gpi::Icon> icon;  // SS_ICON: the picture its text refers to
};

ULONG kind_of(const Window& w) {
    return w.style & 0xFF;
}

void load_icon_of(Window& w) {
    auto& data = static_cast<StaticData&>(*w.data);
    const auto id = resource_reference(w.text);
    data.icon = id ? gpi::load_icon(*id) : std::nullopt;
}

// The first column of a line of the given width under the window's DT_ alignment.
int aligned_col(const Window& w, int cols, int width) {
    if (w.style & DT_CENTER) return std::max(0, (cols - width) / 2);
    if (w.style & DT_RIGHT) return std::max(0, cols - width);
    return 0;
}

void draw_text(Painter& painter, const Window& w) {
    painter.fill(0, 0, painter.cols(), painter.rows(), ' ', theme::kDialog);
    if (w.style & DT_WORDBREAK) {
        int row = 0;
        for (std::string_view line : wrap_text(w.text, painter.cols())) {
            painter.text(aligned_col(w, painter.cols(), text_width(line)), row++, line, theme::kDialog);
        }
        return;
    }
    const int col = aligned_col(w, painter.cols(), label_width(w.text));
    painter.mnemonic_text(col, 0, w.text, theme::kDialog, theme::kDialogMnemonic);
}

void draw_icon(Painter& painter, const Window& w) {
    painter.fill(0, 0, painter.cols(), painter.rows(), ' ', theme::kDialog);
    const auto& data = static_cast<const StaticData&>(*w.data);
    if (data.icon)
        gpi::draw_icon(painter, *data.icon, 0, 0, painter.cols(), painter.rows(), theme::kDialog.bg);
}

}  // namespace

MRESULT static_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find_window(hwnd);
    if (!w) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_CREATE:
            w->data = std::make_unique<StaticData>();
            if (kind_of(*w) == static_cast<ULONG>(SS_ICON)) load_icon_of(*w);
            return MRFROMLONG(FALSE);
        case WM_TEXTCHANGED:
            if (kind_of(*w) == static_cast<ULONG>(SS_ICON)) load_icon_of(*w);
            repaint(hwnd);
            return MRFROMLONG(0);
        case WM_PAINT:
            paint_window(hwnd, [&](Painter& painter) {
                if (kind_of(*w) == static_cast<ULONG>(SS_ICON))
                    draw_icon(painter, *w);
                else
                    draw_text(painter, *w);
            });
            return MRFROMLONG(0);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
