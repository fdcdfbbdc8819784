// Introspection of the running window system for tests and the scripted user.
#include "pm/core/testing.h"

#include "pm/core/state.h"

namespace pm::testing {

namespace {

// Children are stored bottom to top, so walking them backwards meets the topmost first. A window
// is compared before its own children, and its whole subtree is searched before the sibling below
// it. The parent passed in is never compared itself.
HWND search(const Window& parent, std::string_view class_name, std::string_view text) {
    for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
        Window* w = pm::find_window(*it);
        // A handle without a record is passed over, together with whatever would lie under it.
        if (!w) continue;
        if ((class_name.empty() || w->class_name == class_name) && (text.empty() || w->text == text))
            return w->handle;
        if (HWND found = search(*w, class_name, text)) return found;
    }
    return 0;
}

}  // namespace

bool running() {
    return state_if_any() != nullptr;
}

display::Display* current_display() {
    State* s = state_if_any();
    return s ? s->display.get() : nullptr;
}

std::vector<HWND> top_level_windows(bool all) {
    std::vector<HWND> result;
    State* s = state_if_any();
    if (!s) return result;
    for (auto it = s->desktop.children.rbegin(); it != s->desktop.children.rend(); ++it)
        if (Window* w = pm::find_window(*it); w && (all || is_showing(*w))) result.push_back(*it);
    return result;
}

// The search starts below the desktop, so windows whose parent is the object window are not found.
HWND find_window(std::string_view class_name, std::string_view text) {
    State* s = state_if_any();
    return s ? search(s->desktop, class_name, text) : 0;
}

std::string window_text(HWND hwnd) {
    Window* w = pm::find_window(hwnd);
    return w ? w->text : std::string();
}

std::string window_class(HWND hwnd) {
    Window* w = pm::find_window(hwnd);
    return w ? w->class_name : std::string();
}

// The reference leads into the running state: later pointer changes show through it, and it must
// not be used after WinTerminate. The static empty list gives callers something valid to refer to
// when nothing runs.
const std::vector<PointerRecord>& pointer_history() {
    static const std::vector<PointerRecord> none;
    State* s = state_if_any();
    return s ? s->pointer_history : none;
}

HWND focus() {
    return WinQueryFocus(HWND_DESKTOP);
}

// Paint and timer messages are not counted, since fetching makes them up on demand.
std::size_t queued_messages() {
    State* s = state_if_any();
    return s ? s->posted.size() + s->input.size() : 0;
}

}  // namespace pm::testing
