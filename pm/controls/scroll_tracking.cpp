// Pressing, holding and dragging on a scroll bar.
#include "pm/controls/scroll_tracking.h"

#include "pm/core/window.h"

namespace pm {
namespace {

// Follows one mouse press on a scroll bar from press to release. The part pressed is remembered,
// and its kind decides the rest: a thumb is dragged by moves, while an arrow or track press is
// repeated by a timer. An empty answer means there is nothing to scroll to.
constexpr ULONG kFirstRepeatMs = 400;  // a held press repeats after this long
constexpr ULONG kRepeatMs = 50;        // and then this often

}  // namespace

std::optional<long> ScrollTracking::press(HWND owner, const ScrollBar& bar, int index, long page) {
    const ScrollPart part = bar.part_at(index);
    if (part == ScrollPart::None) return std::nullopt;
    part_ = part;
    page_ = page;
    pointer_ = index;
    set_capture(owner);
    if (part == ScrollPart::Thumb) {
        // Keeps the grabbed cell under the pointer: index 5 on a thumb starting at 3 gives 1, so
        // moving to index 7 asks for thumb cell 5.
        grab_ = index - 1 - bar.thumb_start();
        return std::nullopt;
    }
    WinStartTimer(WinQueryAnchorBlock(owner), owner, kScrollRepeatTimer, kFirstRepeatMs);
    return bar.position_after(part, page);
}

std::optional<long> ScrollTracking::move(const ScrollBar& bar, int index, bool over) {
    if (part_ == ScrollPart::Thumb) return bar.position_for_thumb(index - 1 - grab_);
    // No part lies at -1, so repeats scroll nothing while the pointer is off the bar.
    pointer_ = over ? index : -1;
    return std::nullopt;
}

std::optional<long> ScrollTracking::repeat(HWND owner, const ScrollBar& bar) {
    if (!active() || part_ == ScrollPart::Thumb) {
        WinStopTimer(WinQueryAnchorBlock(owner), owner, kScrollRepeatTimer);
        return std::nullopt;
    }
    // Restarted before the test below, so scrolling resumes if the pointer comes back to the part.
    WinStartTimer(WinQueryAnchorBlock(owner), owner, kScrollRepeatTimer, kRepeatMs);
    if (bar.part_at(pointer_) != part_) return std::nullopt;
    return bar.position_after(part_, page_);
}

void ScrollTracking::release(HWND owner) {
    if (part_ != ScrollPart::None && part_ != ScrollPart::Thumb)
        WinStopTimer(WinQueryAnchorBlock(owner), owner, kScrollRepeatTimer);
    part_ = ScrollPart::None;
    pointer_ = -1;
    if (capture() == owner) set_capture(0);
}

}  // namespace pm
