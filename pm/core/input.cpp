// Display input as messages when it is taken from the queue: keys to the focus of that moment,
// mouse events to the capture or the window under the pointer; paste, desktop size, hang-up,
// shutdown and the desktop window's close handled on the way.
#include <cstdlib>
#include <cstring>
#include <optional>
#include <variant>

#include "pm/core/messages.h"
#include "pm/core/state.h"

namespace pm {

namespace {

constexpr std::uint64_t kDoubleClickMs = 500;
constexpr SHORT kWheelLines = 3;  // lines per wheel notch
constexpr USHORT kHitNormal = 0;

HWND key_target() {
    State& s = state();
    if (find_window(s.focus)) return s.focus;
    return find_window(s.active) ? s.active : 0;
}

void on_paste(const display::PasteEvent& paste) {
    if (HWND target = key_target())
        WinSendMsg(target, WM_PASTETEXT, MPFROMP(paste.text.data()),
                   MPFROMLONG(static_cast<ULONG>(paste.text.size())));
}

// The message for a mouse event, or 0 when it has none; counts double clicks.
ULONG mouse_message(const display::MouseEvent& e, MouseMemory& m) {
    using Kind = display::MouseEvent::Kind;
    switch (e.kind) {
        case Kind::Move:
            return WM_MOUSEMOVE;
        case Kind::WheelUp:
        case Kind::WheelDown:
            return WM_MOUSEWHEEL;
        case Kind::Release:
            if (e.button == 1) return WM_BUTTON1UP;
            if (e.button == 3) return WM_BUTTON3UP;
            return e.button == 2 ? WM_BUTTON2UP : 0;
        case Kind::Press: {
            if (e.button == 3) return WM_BUTTON3DOWN;  // the middle button pastes, never twice
            if (e.button != 1 && e.button != 2) return 0;
            const std::uint64_t now = state().display->now_ms();
            const bool dbl =
                m.button == e.button && m.col == e.col && m.row == e.row && now - m.time < kDoubleClickMs;
            // A double click starts the count again: the third press is a single one.
            m.button = dbl ? 0 : e.button;
            m.col = e.col;
            m.row = e.row;
            m.time = now;
            if (e.button == 1) return dbl ? WM_BUTTON1DBLCLK : WM_BUTTON1DOWN;
            return dbl ? WM_BUTTON2DBLCLK : WM_BUTTON2DOWN;
        }
    }
    return 0;
}

// The pixel of a mouse event in a window: the reported pixel, or the cell's centre.
POINTL mouse_point(HWND hwnd, const display::MouseEvent& e) {
    POINTL pt = cell_to_window_point(hwnd, e.col, e.row);
    if (e.pixel_x >= 0 && e.pixel_y >= 0) {
        pt.x += e.pixel_x - kCellWidth / 2;
        pt.y -= e.pixel_y - kCellHeight / 2;
    }
    return pt;
}

// Whether a mouse message belongs to a click that consume_click used up.
bool dropped(ULONG msg, MouseMemory& m) {
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON2DOWN:
        case WM_BUTTON2DBLCLK:
            m.drop_double_click = false;
            return false;
        case WM_BUTTON1DBLCLK:
            if (!m.drop_double_click) return false;
            m.drop_double_click = false;
            m.drop_release = true;
            return true;
        case WM_BUTTON1UP:
            if (!m.drop_release) return false;
            m.drop_release = false;
            return true;
        case WM_MOUSEMOVE:
            return m.drop_release;  // the button is still down
        default:
            return false;
    }
}

// A key goes to the focus, else to the active window; taking it changes nothing else.
std::optional<InputMessage> route_key(const display::KeyEvent& key) {
    const HWND target = key_target();
    if (!target) return std::nullopt;
    return InputMessage{make_queue_msg(target, WM_CHAR, MPFROMSH2CH(key.flags, key.repeat, key.scancode),
                                       MPFROM2SHORT(key.ch, key.vk)),
                        state().mouse};
}

// The mouse goes to the capture, else to the enabled window under the pointer; msg.msg 0 when
// the event gives no message.
InputMessage route_mouse(const display::MouseEvent& e) {
    State& s = state();
    InputMessage r;
    r.mouse = s.mouse;
    const ULONG msg = mouse_message(e, r.mouse);
    if (!msg || dropped(msg, r.mouse)) return r;
    update_layout();
    HWND target = s.capture;
    if (!find_window(target)) {
        target = owner_at(e.col, e.row);
        if (!target || disabled_within(target)) return r;
        if (e.kind == display::MouseEvent::Kind::Press)
            if (const HWND top = top_level_of(target); top && top != s.active) r.activate = top;
    }
    const POINTL pt = mouse_point(target, e);
    const MPARAM mp1 = MPFROM2SHORT(USHORT(pt.x), USHORT(pt.y));
    MPARAM mp2 = MPFROM2SHORT(kHitNormal, e.modifiers);
    if (msg == WM_MOUSEWHEEL) {
        const SHORT lines = e.kind == display::MouseEvent::Kind::WheelUp ? kWheelLines : -kWheelLines;
        mp2 = MPFROM2SHORT(USHORT(lines), e.modifiers);
    }
    r.msg = make_queue_msg(target, msg, mp1, mp2);
    r.msg.ptl = mouse_point(HWND_DESKTOP, e);
    return r;
}

void on_resize(const display::ResizeEvent& e) {
    State& s = state();
    display::CellGrid& grid = s.display->grid();
    grid.resize(e.cols, e.rows);
    s.desktop.cx = grid.cols() * kCellWidth;
    s.desktop.cy = grid.rows() * kCellHeight;
    invalidate_window(s.desktop, true);
    // A window refitting itself may take the focus; when it took it from another top-level window
    // still shown, that one gets it back and stays on top.
    const HWND focus = s.focus;
    const std::vector<HWND> tops = s.desktop.children;
    for (HWND top : tops)
        WinSendMsg(top, WM_DESKTOPSIZE, MPFROM2SHORT(USHORT(s.desktop.cx), USHORT(s.desktop.cy)), MPVOID);
    if (find_window(focus) && top_level_of(focus) != top_level_of(s.focus) && WinIsWindowVisible(focus))
        WinSetFocus(HWND_DESKTOP, focus);
}

void on_hangup() {
    State& s = state();
    if (s.terminal_lost) return;
    s.terminal_lost = true;
    WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
}

// The desktop's close button: the active window is asked to close, as by its system menu.
void on_close() {
    if (HWND active = state().active; find_window(active))
        WinPostMsg(active, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
}

// A file dropped on the desktop window goes to the active window's client, as a file to open.
void on_drop(const display::DropEvent& e) {
    const HWND client = WinWindowFromID(state().active, FID_CLIENT);
    char* path = ::strdup(e.path.c_str());
    if (path && (!client || !WinPostMsg(client, WM_DROPFILE, MPFROMP(path), MPVOID))) std::free(path);
}

void on_shutdown() {
    State& s = state();
    // Every request lets the top-level windows keep their work, also one whose quit is refused.
    const std::vector<HWND> tops = s.desktop.children;
    for (HWND top : tops)
        if (find_window(top)) WinSendMsg(top, WM_SAVEAPPLICATION, MPVOID, MPVOID);
    if (s.cancel_shutdown_always) return;
    WinPostMsg(0, WM_QUIT, MPFROMLONG(QUIT_SHUTDOWN), MPVOID);
    s.posted.back().reserved = kShutdownQuit;
}

}  // namespace

void consume_click() {
    MouseMemory& m = state().mouse;
    m.drop_release = true;
    m.drop_double_click = true;
}

std::optional<InputMessage> peek_input() {
    State& s = state();
    if (s.input.empty()) return std::nullopt;
    const display::InputEvent& event = s.input.front();
    if (const auto* key = std::get_if<display::KeyEvent>(&event)) {
        if (auto routed = route_key(*key)) return routed;
    } else if (const auto* mouse = std::get_if<display::MouseEvent>(&event)) {
        InputMessage r = route_mouse(*mouse);
        if (r.msg.msg) return r;
        s.mouse = r.mouse;  // a press outside every window still counts, a used-up click is used up
        s.pointer_pos = mouse_point(HWND_DESKTOP, *mouse);
    } else {
        const display::InputEvent taken = std::move(s.input.front());
        s.input.pop_front();
        std::visit(
            [](const auto& e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, display::PasteEvent>)
                    on_paste(e);
                else if constexpr (std::is_same_v<T, display::ResizeEvent>)
                    on_resize(e);
                else if constexpr (std::is_same_v<T, display::HangupEvent>)
                    on_hangup();
                else if constexpr (std::is_same_v<T, display::ShutdownEvent>)
                    on_shutdown();
                else if constexpr (std::is_same_v<T, display::CloseEvent>)
                    on_close();
                else if constexpr (std::is_same_v<T, display::DropEvent>)
                    on_drop(e);
            },
            taken);
        return std::nullopt;
    }
    s.input.pop_front();  // a key with no window to take it, a mouse event that gives no message
    return std::nullopt;
}

void take_input(const InputMessage& taken) {
    State& s = state();
    s.input.pop_front();
    s.mouse = taken.mouse;
    s.pointer_pos = taken.msg.ptl;
    if (taken.activate) activate(taken.activate);
}

}  // namespace pm
