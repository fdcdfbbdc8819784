// Keys and mouse reports as the terminal reports them.
#include "tests/support/user_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/window.h"
#include "pm/display/clipboard_text.h"

namespace test_support {

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::display::MouseEvent;

namespace {

// Builds the key, mouse, paste and resize events that tests feed in as a user's input. Single keys
// come from virtual_key and character_key, and keys_for_text maps a whole text onto those two.
// Mouse sequences such as clicks, drags and wheel turns are assembled from mouse_event. The
// functions keep no state; they return the events and leave delivery to the caller.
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

// The cell nearest to step i of steps on the way from one coordinate to another.
int along(int from, int to, int i, int steps) {
    // Halves round away from zero: from 0 to 2 in 4 steps gives 1, 1, 2, 2. The steps must not be
    // 0.
    return from + static_cast<int>(std::lround(static_cast<double>(to - from) * i / steps));
}

}  // namespace

KeyEvent virtual_key(USHORT vk, USHORT flags) {
    // Has to come before the character lookup, so that Shift+Tab carries no tab character. The
    // shift flag stays set.
    if (vk == VK_TAB && (flags & KC_SHIFT)) vk = VK_BACKTAB;
    const std::uint16_t ch = character_of(vk);
    KeyEvent key;
    key.flags = flags_of(KC_VIRTUALKEY | (ch ? KC_CHAR : 0) | flags);
    key.ch = ch;
    key.vk = vk;
    return key;
}

KeyEvent character_key(unsigned char ch, USHORT flags) {
    // Space is sent as a virtual key that also carries its character; other characters go without
    // KC_VIRTUALKEY.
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
        // As a plain char, code page bytes from 0x80 up could be negative and miss the comparisons
        // below.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case '\t':
                keys.push_back(virtual_key(VK_TAB));
                break;
            // A "\r\n" pair produces two Enter keys, as the bytes are taken singly.
            case '\n':
            case '\r':
                keys.push_back(virtual_key(VK_NEWLINE));
                break;
            case '\b':
                keys.push_back(virtual_key(VK_BACKSPACE));
                break;
            default:
                // Tab, line ends and backspace also lie in this range and were handled above. Byte
                // 3 becomes 'a' + 2, Ctrl+C. Byte 0 and 27 to 31 go out as plain characters.
                if (byte >= 1 && byte <= 26)
                    keys.push_back(character_key(static_cast<unsigned char>('a' + byte - 1), KC_CTRL));
                else
                    keys.push_back(character_key(byte));
        }
    }
    return keys;
}

MouseEvent mouse_event(MouseEvent::Kind kind, int col, int row, int button) {
    MouseEvent event;
    event.kind = kind;
    event.button = button;
    event.col = col;
    event.row = row;
    return event;
}

MouseEvent press_event(int col, int row, int button) {
    return mouse_event(MouseEvent::Kind::Press, col, row, button);
}

MouseEvent release_event(int col, int row, int button) {
    return mouse_event(MouseEvent::Kind::Release, col, row, button);
}

MouseEvent move_event(int col, int row, int button) {
    return mouse_event(MouseEvent::Kind::Move, col, row, button);
}

std::vector<InputEvent> click_events(int col, int row, int button) {
    return {press_event(col, row, button), release_event(col, row, button)};
}

std::vector<InputEvent> drag_events(int from_col, int from_row, int to_col, int to_row) {
    std::vector<InputEvent> events{press_event(from_col, from_row)};
    // The longer of the two distances sets the count, so no step skips a cell. From (2,5) to (6,7)
    // there are 4 moves. With equal cells the loop doesn't run, which also spares along a division
    // by 0.
    const int steps = std::max(std::abs(to_col - from_col), std::abs(to_row - from_row));
    for (int i = 1; i <= steps; ++i) {
        // Button 1 is given explicitly, because move_event otherwise reports a move with no button
        // held.
        events.push_back(move_event(along(from_col, to_col, i, steps), along(from_row, to_row, i, steps), 1));
    }
    events.push_back(release_event(to_col, to_row));
    return events;
}

std::vector<InputEvent> wheel_events(int col, int row, int notches) {
    const auto kind = notches > 0 ? MouseEvent::Kind::WheelUp : MouseEvent::Kind::WheelDown;
    // The sign picks the direction and the size the count: -3 gives three WheelDown reports, and 0
    // gives an empty list.
    return std::vector<InputEvent>(static_cast<std::size_t>(std::abs(notches)),
                                   mouse_event(kind, col, row, 0));
}

pm::display::PasteEvent paste_event(std::string_view cp850) {
    // The text stays one event with its line ends converted, where keys_for_text would make a key
    // of each byte.
    return pm::display::PasteEvent{pm::display::with_line_feeds(cp850)};
}

pm::display::ResizeEvent resize_event(int cols, int rows) {
    return pm::display::ResizeEvent{cols, rows};
}

}  // namespace test_support
