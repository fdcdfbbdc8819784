// Turns display input into messages: keys, paste, mouse, desktop size, hang-up and shutdown.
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

void on_key(const display::KeyEvent& key) {
    if (HWND target = key_target())
        WinPostMsg(target, WM_CHAR, MPFROMSH2CH(key.flags, key.repeat, key.scancode),
                   MPFROM2SHORT(key.ch, key.vk));
}

void on_paste(const display::PasteEvent& paste) {
    if (HWND target = key_target())
        WinSendMsg(target, WM_PASTETEXT, MPFROMP(paste.text.data()),
                   MPFROMLONG(static_cast<ULONG>(paste.text.size())));
}

// The message for a mouse event, or 0 when it has none; counts double clicks.
ULONG mouse_message(const display::MouseEvent& e) {
    using Kind = display::MouseEvent::Kind;
    State& s = state();
    switch (e.kind) {
        case Kind::Move:
            return WM_MOUSEMOVE;
        case Kind::WheelUp:
        case Kind::WheelDown:
            return WM_MOUSEWHEEL;
        case Kind::Release:
            if (e.button == 1) return WM_BUTTON1UP;
            return e.button == 2 ? WM_BUTTON2UP : 0;
        case Kind::Press: {
            if (e.button != 1 && e.button != 2) return 0;
            const std::uint64_t now = s.display->now_ms();
            const bool dbl = s.last_press_button == e.button && s.last_press_col == e.col &&
                             s.last_press_row == e.row && now - s.last_press_time < kDoubleClickMs;
            // A double click starts the count again: the third press is a single one.
            s.last_press_button = dbl ? 0 : e.button;
            s.last_press_col = e.col;
            s.last_press_row = e.row;
            s.last_press_time = now;
            if (e.button == 1) return dbl ? WM_BUTTON1DBLCLK : WM_BUTTON1DOWN;
            return dbl ? WM_BUTTON2DBLCLK : WM_BUTTON2DOWN;
        }
    }
    return 0;
}

// Whether a mouse message belongs to a click that consume_click used up.
bool dropped(ULONG msg) {
    State& s = state();
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON2DOWN:
        case WM_BUTTON2DBLCLK:
            s.drop_double_click = false;
            return false;
        case WM_BUTTON1DBLCLK:
            if (!s.drop_double_click) return false;
            s.drop_double_click = false;
            s.drop_release = true;
            return true;
        case WM_BUTTON1UP:
            if (!s.drop_release) return false;
            s.drop_release = false;
            return true;
        case WM_MOUSEMOVE:
            return s.drop_release;  // the button is still down
        default:
            return false;
    }
}

void on_mouse(const display::MouseEvent& e) {
    State& s = state();
    const ULONG msg = mouse_message(e);
    if (!msg || dropped(msg)) return;
    update_layout();
    s.pointer_pos = cell_to_window_point(HWND_DESKTOP, e.col, e.row);
    HWND target = s.capture;
    if (!find_window(target)) {
        target = owner_at(e.col, e.row);
        if (!target || disabled_within(target)) return;
        const bool press = e.kind == display::MouseEvent::Kind::Press;
        if (press) {
            const HWND top = top_level_of(target);
            if (top && top != s.active) activate(top);
        }
    }
    const POINTL pt = cell_to_window_point(target, e.col, e.row);
    const MPARAM mp1 = MPFROM2SHORT(USHORT(pt.x), USHORT(pt.y));
    if (msg == WM_MOUSEWHEEL) {
        const SHORT lines = e.kind == display::MouseEvent::Kind::WheelUp ? kWheelLines : -kWheelLines;
        WinPostMsg(target, msg, mp1, MPFROM2SHORT(USHORT(lines), e.modifiers));
        return;
    }
    WinPostMsg(target, msg, mp1, MPFROM2SHORT(kHitNormal, e.modifiers));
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

void on_shutdown() {
    State& s = state();
    if (s.cancel_shutdown_always) return;
    WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
    s.posted.back().reserved = kShutdownQuit;
}

}  // namespace

void consume_click() {
    State& s = state();
    s.drop_release = true;
    s.drop_double_click = true;
}

void process_input_event() {
    State& s = state();
    const display::InputEvent event = std::move(s.input.front());
    s.input.pop_front();
    std::visit(
        [](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, display::KeyEvent>)
                on_key(e);
            else if constexpr (std::is_same_v<T, display::PasteEvent>)
                on_paste(e);
            else if constexpr (std::is_same_v<T, display::MouseEvent>)
                on_mouse(e);
            else if constexpr (std::is_same_v<T, display::ResizeEvent>)
                on_resize(e);
            else if constexpr (std::is_same_v<T, display::HangupEvent>)
                on_hangup();
            else
                on_shutdown();
        },
        event);
}

}  // namespace pm
