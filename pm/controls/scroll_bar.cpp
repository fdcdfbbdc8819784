// Geometry, hit testing and drawing of the cell scroll bar.
#include "pm/controls/scroll_bar.h"

#include <algorithm>

#include "pm/core/paint.h"
#include "pm/core/theme.h"

namespace pm {
namespace {

// Converts between a scroll position and cells of a bar, in both directions. The thumb's size and
// start come from the range, part_at sorts cells by them, and glyph_at and draw build on part_at,
// so what is drawn and what is hit agree. Nothing here changes the bar: the position methods
// return a value for the caller to apply.
constexpr std::uint8_t kUp = 0x1E, kDown = 0x1F, kLeft = 0x11, kRight = 0x10;  // ▲ ▼ ◄ ►
constexpr std::uint8_t kTrack = 0xB0;                                          // ░
constexpr std::uint8_t kThumb = 0xDB;                                          // █

}  // namespace

int ScrollBar::thumb_size() const {
    int track = track_length();
    if (track == 0) return 0;
    // With a track of 8, a range of 30 and 10 visible, the thumb takes 8 * 10 / 40 = 2 cells. The
    // clamp keeps at least one cell to grab in a long document.
    long total = range_.range + range_.visible;
    if (total <= 0) return track;
    long size = static_cast<long>(track) * range_.visible / total;
    return static_cast<int>(std::clamp<long>(size, 1, track));
}

int ScrollBar::thumb_start() const {
    int free = track_length() - thumb_size();
    // A thumb that fills the track cannot move, and a range of 0 must not reach the division
    // below. With 6 free cells and a range of 30, position 15 gives (90 + 15) / 30 = 3.
    if (free <= 0 || range_.range <= 0) return 0;
    long pos = std::clamp<long>(range_.position, 0, range_.range);
    // Rounded so that the thumb reaches the end exactly at the last position.
    return static_cast<int>((pos * free + range_.range / 2) / range_.range);
}

ScrollPart ScrollBar::part_at(int index) const {
    if (index < 0 || index >= length_) return ScrollPart::None;
    if (index == 0) return ScrollPart::LineBack;
    if (index == length_ - 1) return ScrollPart::LineForward;
    // The track starts at bar cell 1, after the back arrow.
    int cell = index - 1;
    if (cell < thumb_start()) return ScrollPart::PageBack;
    if (cell < thumb_start() + thumb_size()) return ScrollPart::Thumb;
    return ScrollPart::PageForward;
}

long ScrollBar::position_for_thumb(int thumb_cell) const {
    int free = track_length() - thumb_size();
    if (free <= 0) return 0;
    long cell = std::clamp(thumb_cell, 0, free);
    // Reverses thumb_start, rounding to the nearest: cell 3 of 6 free over a range of 30 gives (90
    // + 3) / 6 = 15.
    return (cell * range_.range + free / 2) / free;
}

long ScrollBar::position_after(ScrollPart part, long page) const {
    long delta = 0;
    switch (part) {
        case ScrollPart::LineBack:
            delta = -1;
            break;
        case ScrollPart::LineForward:
            delta = 1;
            break;
        case ScrollPart::PageBack:
            delta = -page;
            break;
        case ScrollPart::PageForward:
            delta = page;
            break;
        default:
            break;
    }
    // Thumb and None leave delta at 0 and get the current position, clamped. A negative range
    // counts as 0, as clamp needs its bounds in order.
    return std::clamp(range_.position + delta, 0L, std::max(range_.range, 0L));
}

std::uint8_t ScrollBar::glyph_at(int index, bool vertical) const {
    switch (part_at(index)) {
        case ScrollPart::LineBack:
            return vertical ? kUp : kLeft;
        case ScrollPart::LineForward:
            return vertical ? kDown : kRight;
        case ScrollPart::Thumb:
            return kThumb;
        default:
            return kTrack;
    }
}

void ScrollBar::draw(Painter& painter, int col, int row, bool vertical) const {
    for (int i = 0; i < length_; ++i) {
        std::uint8_t glyph = glyph_at(i, vertical);
        display::Attr attr = glyph == kThumb ? theme::kScrollbarThumb : theme::kScrollbar;
        if (vertical) {
            painter.put(col, row + i, glyph, attr);
        } else {
            painter.put(col + i, row, glyph, attr);
        }
    }
}

}  // namespace pm
