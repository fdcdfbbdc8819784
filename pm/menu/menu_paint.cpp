// Drawing menu windows: the bar with its highlighted item, the title-row buttons, and pull-downs
// as boxes with separators, dimmed disabled items, underlined mnemonics and shortcut texts; the
// hidden terminal cursor on the highlighted item.
#include "pm/menu/menu_paint.h"

#include <algorithm>

#include "pm/core/paint.h"
#include "pm/core/theme.h"
#include "pm/menu/menu_data.h"
#include "pm/menu/menu_geometry.h"
#include "pm/menu/menu_text.h"

namespace pm {
namespace {

using display::Attr;

// Code page 850 box-drawing bytes.
constexpr std::uint8_t kHorizontal = 0xC4, kVertical = 0xB3;
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr std::uint8_t kTeeLeft = 0xC3, kTeeRight = 0xB4;
constexpr std::uint8_t kMoreAbove = 0x1E, kMoreBelow = 0x1F;  // the triangles up and down

struct ItemLook {
    Attr text;
    Attr mnemonic;
};

ItemLook look_of(const MenuItemData& item, bool highlighted) {
    // A disabled item uses one attribute for both parts, so its mnemonic letter does not stand
    // out.
    if (item.is_disabled())
        return highlighted ? ItemLook{theme::kMenuDisabledSelected, theme::kMenuDisabledSelected}
                           : ItemLook{theme::kMenuDisabled, theme::kMenuDisabled};
    return highlighted ? ItemLook{theme::kMenuSelected, theme::kMenuSelectedMnemonic}
                       : ItemLook{theme::kMenu, theme::kMenuMnemonic};
}

void paint_bar(Painter& p, HWND hwnd, const MenuData& data) {
    const bool buttons = data.is_title_button();
    Attr base = theme::kMenu;
    // Title buttons take their background from the state of the owning frame, so they need
    // painting again when that state changes.
    if (buttons)
        base =
            frame_looks_active(WinQueryWindow(hwnd, QW_OWNER)) ? theme::kTitleActive : theme::kTitleInactive;
    p.fill(0, 0, p.cols(), p.rows(), ' ', base);
    const auto texts = item_texts(data);
    const auto spans = bar_spans(texts, !buttons);
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        const MenuItemData& item = data.items[i];
        // On a bar the highlight shows only in menu mode; pull-downs need no such test, as the
        // active flag is kept by bars.
        const bool lit = data.active && data.highlighted == static_cast<int>(i);
        ItemLook look = look_of(item, lit);
        // Unlit buttons drop the item colours, including the dimmed and mnemonic ones, and blend
        // into the title row.
        if (buttons && !lit) look = {base, base};
        const BarSpan& span = spans[i];
        p.fill(span.col, 0, span.cols, 1, ' ', look.text);
        // The span includes the space on either side of a padded label, so the text starts one
        // cell in, while the fill above colours the padding as well.
        const int label_col = span.col + (buttons ? 0 : 1);
        p.mnemonic_text(label_col, 0, split_menu_text(item.text).label, look.text, look.mnemonic);
        if (lit) p.place_cursor(label_col, 0);
    }
}

// A pull-down in its window: a window shorter than the box shows the items from first_shown on,
// with a mark in the border on each side where more items are.
void paint_pulldown(Painter& p, const MenuData& data) {
    const auto texts = item_texts(data);
    PulldownMetrics m = pulldown_metrics(texts);
    // Cutting the height to the window puts the bottom border in its last row instead of outside
    // it.
    m.rows = std::min(m.rows, p.rows());
    const int count = static_cast<int>(data.items.size());
    const int first = data.first_shown;
    // The two border rows hold no items: a box of 6 rows starting at item 3 of 10 ends before 3 +
    // 6 - 2 = 7 and shows items 3 to 6.
    const int last = std::min(count, first + m.rows - 2);
    const Attr frame = theme::kMenu;
    p.fill(0, 0, p.cols(), p.rows(), ' ', frame);
    p.put(0, 0, kTopLeft, frame);
    p.fill(1, 0, m.cols - 2, 1, kHorizontal, frame);
    p.put(m.cols - 1, 0, kTopRight, frame);
    p.put(0, m.rows - 1, kBottomLeft, frame);
    p.fill(1, m.rows - 1, m.cols - 2, 1, kHorizontal, frame);
    p.put(m.cols - 1, m.rows - 1, kBottomRight, frame);
    // The marks are drawn after the border because they replace one of its cells.
    if (first > 0) p.put(m.cols / 2, 0, kMoreAbove, frame);
    if (last < count) p.put(m.cols / 2, m.rows - 1, kMoreBelow, frame);
    for (int index = first; index < last; ++index) {
        const std::size_t i = static_cast<std::size_t>(index);
        const MenuItemData& item = data.items[i];
        const int row = index - first + 1;
        if (item.is_separator()) {
            // The tees join the line to the side borders, and the rest of the loop is skipped
            // because a separator has no text or highlight.
            p.put(0, row, kTeeLeft, frame);
            p.fill(1, row, m.cols - 2, 1, kHorizontal, frame);
            p.put(m.cols - 1, row, kTeeRight, frame);
            continue;
        }
        p.put(0, row, kVertical, frame);
        p.put(m.cols - 1, row, kVertical, frame);
        const bool lit = data.highlighted == static_cast<int>(i);
        const ItemLook look = look_of(item, lit);
        // The fill spans the whole row between the borders, so the highlight also covers the gap
        // before the shortcut.
        p.fill(1, row, m.cols - 2, 1, ' ', look.text);
        const MenuText text = split_menu_text(item.text);
        p.mnemonic_text(kPulldownTextCol, row, text.label, look.text, look.mnemonic);
        if (lit) p.place_cursor(kPulldownTextCol, row);
        const int width = static_cast<int>(text.shortcut.size());
        // Each shortcut is placed by its own width, so shorter ones start further right and their
        // ends line up.
        p.text(shortcut_col(m, width), row, text.shortcut, look.text);
    }
}

}  // namespace

void paint_menu(HWND hwnd) {
    RECTL area;
    const HPS hps = WinBeginPaint(hwnd, 0, &area);
    Painter* p = painter_from_hps(hps);
    const MenuData* data = menu_data(hwnd);
    if (p && data) {
        if (data->is_bar())
            paint_bar(*p, hwnd, *data);
        else
            paint_pulldown(*p, *data);
    }
    // Painting is ended even when there was no painter or menu data, because each WinBeginPaint
    // needs its WinEndPaint.
    WinEndPaint(hps);
}

}  // namespace pm
