// The mouse on a scroll bar, the same for every window that has one: a press on an arrow or
// the track scrolls at once and again while it is held there, a press on the thumb drags it.
// The window maps the pointer to a cell of its bar, passes the bar as it stands now, and
// scrolls to the positions asked for.
#pragma once

#include <optional>

#include "platform/window.h"
#include "pm/controls/scroll_bar.h"

namespace pm {

// The timer of the window that owns the bar on which a held press repeats.
inline constexpr ULONG kScrollRepeatTimer = 0x7E01;

class ScrollTracking {
public:
    bool active() const { return part_ != ScrollPart::None; }

    // A press on cell `index` of the bar; `page` is how far a press on the track scrolls.
    // The window keeps the mouse until release. Answers the position to scroll to.
    std::optional<long> press(HWND owner, const ScrollBar& bar, int index, long page);
    // The pointer moved to cell `index` along the bar; `over` is whether it is on the bar
    // itself, not only beside it. A dragged thumb follows it.
    std::optional<long> move(const ScrollBar& bar, int index, bool over);
    // The repeat timer: a held arrow or track steps again while the pointer stays on the part
    // the press began on (so paging stops when the thumb reaches the pointer).
    std::optional<long> repeat(HWND owner, const ScrollBar& bar);
    // The button went up: the press ends and the window gives the mouse back.
    void release(HWND owner);

private:
    ScrollPart part_ = ScrollPart::None;
    long page_ = 1;
    int grab_ = 0;      // the cell of the thumb that was grabbed
    int pointer_ = -1;  // the bar cell under the pointer, -1 when off the bar
};

}  // namespace pm
