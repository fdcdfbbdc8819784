// Keys and mouse reports as the terminal reports them.
#include "tests/support/user_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/window.h"

namespace test_support {

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::display::MouseEvent;

namespace {

std::uint16_t flags_of(unsigned value) {
    return static_cast<std::uint16_t>(value);
}

// The character a virtual key types along with it, or 0.
std::uint16_t character_of(USHORT vk) {
    switch (vk) {
        case VK_SPACE:
            return ' ';
        case VK_TAB:
            return '\t';
        case VK_NEWLINE:
        case VK_ENTER:
            return '\r';
        case VK_BACKSPACE:
            return '\b';
        default:
            return 0;
    }
}

MouseEvent mouse(MouseEvent::Kind kind, int button, int col, int row) {
    MouseEvent event;
    event.kind = kind;
    event.button = button;
    event.col = col;
    event.row = row;
    return event;
}

// The cell nearest to step i of steps on the way from one coordinate to another.
int along(int from, int to, int i, int steps) {
    return from + static_cast<int>(std::lround(static_cast<double>(to - from) * i / steps));
}

}  // namespace

KeyEvent virtual_key(USHORT vk, USHORT flags) {
    if (vk == VK_TAB && (flags & KC_SHIFT)) vk = VK_BACKTAB;
    const std::uint16_t ch = character_of(vk);
    KeyEvent key;
    key.flags = flags_of(KC_VIRTUALKEY | (ch ? KC_CHAR : 0) | flags);
    key.ch = ch;
    key.vk = vk;
    return key;
}

KeyEvent character_key(unsigned char ch, USHORT flags) {
    if (ch == ' ') return virtual_key(VK_SPACE, flags);
    KeyEvent key;
    key.flags = flags_of(KC_CHAR | flags);
    key.ch = ch;
    return key;
}

std::vector<InputEvent> keys_for_text(std::string_view cp850) {
    std::vector<InputEvent> keys;
    keys.reserve(cp850.size());
    for (const char c : cp850) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case '\t':
                keys.push_back(virtual_key(VK_TAB));
                break;
            case '\n':
            case '\r':
                keys.push_back(virtual_key(VK_NEWLINE));
                break;
            case '\b':
                keys.push_back(virtual_key(VK_BACKSPACE));
                break;
            default:
                if (byte >= 1 && byte <= 26)
                    keys.push_back(character_key(static_cast<unsigned char>('a' + byte - 1), KC_CTRL));
                else
                    keys.push_back(character_key(byte));
        }
    }
    return keys;
}

std::vector<InputEvent> click_events(int col, int row, int button) {
    return {mouse(MouseEvent::Kind::Press, button, col, row),
            mouse(MouseEvent::Kind::Release, button, col, row)};
}

std::vector<InputEvent> drag_events(int from_col, int from_row, int to_col, int to_row) {
    std::vector<InputEvent> events{mouse(MouseEvent::Kind::Press, 1, from_col, from_row)};
    const int steps = std::max(std::abs(to_col - from_col), std::abs(to_row - from_row));
    for (int i = 1; i <= steps; ++i) {
        events.push_back(mouse(MouseEvent::Kind::Move, 1, along(from_col, to_col, i, steps),
                               along(from_row, to_row, i, steps)));
    }
    events.push_back(mouse(MouseEvent::Kind::Release, 1, to_col, to_row));
    return events;
}

std::vector<InputEvent> wheel_events(int col, int row, int notches) {
    const auto kind = notches > 0 ? MouseEvent::Kind::WheelUp : MouseEvent::Kind::WheelDown;
    return std::vector<InputEvent>(static_cast<std::size_t>(std::abs(notches)), mouse(kind, 0, col, row));
}

}  // namespace test_support
