// The one state object behind the window system's global API, alive from WinInitialize to WinTerminate.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "pm/core/paint.h"
#include "pm/core/testing.h"
#include "pm/core/window.h"
#include "pm/display/display.h"

namespace pm {

struct WindowClass {
    PFNWP proc = nullptr;
    ULONG style = 0;
};

struct Timer {
    HWND hwnd = 0;
    ULONG id = 0;
    std::uint64_t interval = 0;
    std::uint64_t due = 0;
};

// A presentation space from WinBeginPaint or WinGetPS.
struct PresentationSpace {
    HWND hwnd = 0;
    bool from_begin_paint = false;
    std::unique_ptr<Painter> painter;
};

// An ownership-map entry that matches no window, so that the next layout repaints the cell.
inline constexpr HWND kUnknownOwner = ~HWND{0};

// Marks a WM_QUIT that a shutdown request posted, so that WinCancelShutdown can take it back.
inline constexpr ULONG kShutdownQuit = 1;

// What a part of the window system above core keeps for one run (see part_state).
struct PartState {
    virtual ~PartState() = default;
};
using PartStates = std::map<std::type_index, std::unique_ptr<PartState>>;

// What the mouse remembers from one event to the next: the last press, for double clicks, and
// the rest of a click that consume_click used up.
struct MouseMemory {
    int button = 0;  // of the last press; 0 after a double click, which starts the count again
    int col = -1, row = -1;
    std::uint64_t time = 0;
    // A press that has done its work (consume_click): its release, and a second press that
    // makes it a double click, reach no window.
    bool drop_release = false;
    bool drop_double_click = false;
};

struct State {
    std::unique_ptr<display::Display> display;
    HAB hab = 0;
    HMQ hmq = 0;
    LHANDLE next_handle = 0x100;  // handles count up and are never reused within a run

    Window desktop;  // parent of the top-level windows; never in `windows`
    Window object;   // parent of object windows, never shown
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::map<std::string, WindowClass> classes;

    std::deque<QMSG> posted;
    std::deque<display::InputEvent> input;  // display events not yet turned into messages
    std::vector<HWND> invalid_windows;      // windows that may have an area to paint
    std::vector<Timer> timers;
    bool cancel_shutdown_always = false;
    bool terminal_lost = false;

    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;

    MouseMemory mouse;
    POINTL pointer_pos{0, 0};  // the mouse on the desktop in pixels, for QMSG.ptl

    // Screen cell -> the window that shows there (0: the desktop).
    std::vector<HWND> owners;
    bool layout_dirty = true;
    display::CursorState cursor_sent;

    std::unordered_map<HPS, PresentationSpace> spaces;

    std::optional<std::string> clipboard;
    bool clipboard_open = false;

    HPOINTER pointer = 0;
    int pointer_level = 0;  // shown while >= 0
    std::vector<testing::PointerRecord> pointer_history;

    Hooks hooks;
    PartStates parts;  // last, so that it goes first

    LHANDLE new_handle() { return next_handle++; }
};

// The state of the running window system; only valid between WinInitialize and WinTerminate.
State& state();
State* state_if_any();

// The parts' states of the running window system; before WinInitialize, those the next run
// takes over (what a test sets up for it).
PartStates& part_states();
// A part's state of one type, made on first use.
template <class Part>
Part& part_state() {
    std::unique_ptr<PartState>& part = part_states()[std::type_index(typeid(Part))];
    if (!part) part = std::make_unique<Part>();
    return static_cast<Part&>(*part);
}

// A window record or the desktop's / object window's record for their handles.
Window* find_window_or_root(HWND hwnd);

// hwnd is the window ancestor or lies inside it.
bool is_within(HWND hwnd, HWND ancestor);
// The window itself or one of its parents is disabled.
bool disabled_within(HWND hwnd);
// Puts a child into its parent's z-order: HWND_TOP, HWND_BOTTOM or right below a sibling.
void insert_child(Window& parent, HWND hwnd, HWND behind);
void remove_child(Window& parent, HWND hwnd);

// The window and all its parents have WS_VISIBLE.
bool is_showing(const Window& w);
// Geometry, z-order or visibility changed: the ownership map is rebuilt before it is used next.
inline void layout_changed() {
    state().layout_dirty = true;
}
// Rebuilds the ownership map when needed and invalidates what became exposed.
void update_layout();
// The window that shows at a screen cell (0 for the desktop).
HWND owner_at(int col, int row);

// Invalidates a cell rectangle given in the window's own cells.
void invalidate_cells(Window& w, const CellRect& local);
void invalidate_window(Window& w, bool include_children);

// Sets the terminal cursor from the focus window and sends changed cells out.
void refresh_display();

// A display event as the message it gives if it is taken now, and what taking it changes.
struct InputMessage {
    QMSG msg{};
    MouseMemory mouse;  // the mouse's memory once it is taken: double clicks counted
    HWND activate = 0;  // the top-level window a press brings forward
};
// The message the oldest waiting display event gives if it is taken now: a key for the focus
// (else the active window) of this moment, a mouse event for the capture or the window under the
// pointer. An event that gives none (paste, desktop size, hang-up, shutdown, a key or click no
// window takes) is handled and removed instead, and nothing is answered.
std::optional<InputMessage> peek_input();
// Removes the event peek_input answered for, with what taking it does.
void take_input(const InputMessage& taken);
// A queue message as WinPostMsg makes it: the time and the pointer's place now.
QMSG make_queue_msg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Forgets what the window system keeps about a window that is being removed.
void forget_focus_of(HWND hwnd);
void forget_timers_of(HWND hwnd);
void forget_paint_of(HWND hwnd);

void install_builtin_classes();

}  // namespace pm
