// Starting and ending the window system: WinInitialize, WinTerminate and the state object.
#include <memory>

#include "pm/core/host_window.h"
#include "pm/core/state.h"

namespace pm {

namespace {
// Owns the single State that the rest of the window system reaches through these accessors.
// WinInitialize fills a local State and publishes it once a display is open; WinTerminate destroys
// the windows and then the State. Between runs the window lookups answer null, but state() and
// hooks() dereference without a check and need a running system.
std::unique_ptr<State> g_state;
PartStates g_next_run_parts;

void init_root(Window& root, HWND handle, ULONG style, const display::CellGrid& grid) {
    root.handle = handle;
    root.style = style;
    root.cx = grid.cols() * kCellWidth;
    root.cy = grid.rows() * kCellHeight;
}
}  // namespace

State& state() {
    return *g_state;
}
State* state_if_any() {
    return g_state.get();
}

// Before WinInitialize this hands out the holding copy, whose contents move into the next State.
PartStates& part_states() {
    return g_state ? g_state->parts : g_next_run_parts;
}

Hooks& hooks() {
    return g_state->hooks;
}

Window* find_window_or_root(HWND hwnd) {
    if (!g_state) return nullptr;
    // The two roots are members of State and not entries in the windows map, so find_window alone
    // is not asked for them.
    if (hwnd == HWND_DESKTOP) return &g_state->desktop;
    if (hwnd == HWND_OBJECT) return &g_state->object;
    return find_window(hwnd);
}

Window* find_window(HWND hwnd) {
    if (!g_state) return nullptr;
    auto it = g_state->windows.find(hwnd);
    return it == g_state->windows.end() ? nullptr : it->second.get();
}

bool terminal_lost() {
    return g_state && g_state->terminal_lost;
}

}  // namespace pm

using namespace pm;

HAB WinInitialize(ULONG /*flOptions*/) {
    if (g_state) return g_state->hab;
    auto s = std::make_unique<State>();
    s->display = display::take_chosen_display();
    if (!s->display) s->display = display::open_default_display();
    // Returning here leaves g_state null, so WinInitialize can be called again.
    if (!s->display) return 0;
    s->hab = s->new_handle();
    s->pointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    s->pointer_level = s->display->mouse_present() ? 0 : -1;
    const display::CellGrid& grid = s->display->grid();
    init_root(s->desktop, HWND_DESKTOP, WS_VISIBLE, grid);
    init_root(s->object, HWND_OBJECT, 0, grid);
    s->owners.assign(static_cast<std::size_t>(grid.cols() * grid.rows()), kUnknownOwner);
    s->parts = std::move(g_next_run_parts);
    // A moved-from object may still hold something; clearing makes the next run start empty.
    g_next_run_parts.clear();
    // Published before the classes are installed, because register_builtin_class goes through
    // state().
    g_state = std::move(s);
    install_builtin_classes();
    connect_host_window();
    return g_state->hab;
}

BOOL WinTerminate(HAB hab) {
    if (!g_state || hab != g_state->hab) return FALSE;
    // Windows the program left behind are destroyed with their usual messages.
    while (!g_state->desktop.children.empty()) WinDestroyWindow(g_state->desktop.children.back());
    while (!g_state->object.children.empty()) WinDestroyWindow(g_state->object.children.back());
    // The display belongs to State, so the cursor is reset and flushed before that goes.
    g_state->display->set_cursor({});
    g_state->display->flush();
    g_state.reset();
    return TRUE;
}
