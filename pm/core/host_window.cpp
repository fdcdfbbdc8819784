// The host window's title bar and the frame that stands for it.
#include "pm/core/host_window.h"

#include "pm/core/state.h"

namespace pm {
namespace {

// Edges beyond the desktop count as filling it. On a desktop of 640 by 400, a window at (-8, -16)
// sized 656 by 432 reaches 648 and 416, so it fills.
bool fills_desktop(const Window& w) {
    const Window& desktop = state().desktop;
    return w.x <= 0 && w.y <= 0 && w.x + w.cx >= desktop.cx && w.y + w.cy >= desktop.cy;
}

bool is_host_caption(int col, int row) {
    const Window* bar = find_window(owner_at(col, row));
    return bar && bar->id == FID_TITLEBAR && stands_for_host_window(bar->parent);
}

}  // namespace

display::HostWindow* host_window() {
    State* s = state_if_any();
    return s ? s->display->host_window() : nullptr;
}

// Worked out afresh on each call, so a frame stops standing for the host window as soon as it is
// made smaller than the desktop.
bool stands_for_host_window(HWND frame) {
    const Window* w = find_window(frame);
    return host_window() && w && w->parent == HWND_DESKTOP && fills_desktop(*w);
}

void connect_host_window() {
    if (display::HostWindow* host = host_window()) host->set_caption_test(is_host_caption);
}

}  // namespace pm
