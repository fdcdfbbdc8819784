// The keys of each terminal type, read from this machine's terminfo and fed through the parser
// as that terminal sends them: each capability's string gives the key the editor must see,
// whole and byte by byte, and never typed text.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "pm/display/key_events.h"
#include "pm/display/terminal/input_parser.h"
#include "pm/display/terminal/terminfo.h"
#include "tests/support/display_printers.h"

namespace {

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::display::virtual_char_key;
using pm::display::virtual_key;
using pm::terminal::InputParser;

constexpr std::uint16_t S = KC_SHIFT, C = KC_CTRL, A = KC_ALT;

// Backspace carries a character as well as a key code, unlike Delete, so an event with the right
// key but no 0x08 does not compare equal.
const KeyEvent kBackspace = virtual_char_key(VK_BACKSPACE, 0x08);

// The capability names the string to feed in, and the key is the single event that has to come
// out.
struct KeyCase {
    const char* term;
    const char* cap;
    KeyEvent key;
};

// The same capability means different keys on different terminals. Where the shifted function keys
// follow twelve plain ones, kf13 is Shift+F1 and kf20 is Shift+F8, as on xterm; where they follow
// ten, 13 - 10 makes kf13 Shift+F3 and kf20 Shift+F10, as on linux and rxvt. The digit in names
// such as kNXT7 is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl, so 7 is Alt+Ctrl and 6
// Shift+Ctrl.
const KeyCase kKeys[] = {
    {"xterm", "kbs", kBackspace},
    {"xterm", "kdch1", virtual_key(VK_DELETE)},
    {"xterm", "kich1", virtual_key(VK_INSERT)},
    {"xterm", "kcuu1", virtual_key(VK_UP)},
    {"xterm", "khome", virtual_key(VK_HOME)},
    {"xterm", "kend", virtual_key(VK_END)},
    {"xterm", "kpp", virtual_key(VK_PAGEUP)},
    {"xterm", "knp", virtual_key(VK_PAGEDOWN)},
    {"xterm", "kcbt", virtual_key(VK_BACKTAB, S)},
    {"xterm", "kf1", virtual_key(VK_F1)},
    {"xterm", "kf12", virtual_key(VK_F12)},
    {"xterm", "kf13", virtual_key(VK_F1, S)},
    {"xterm", "kf16", virtual_key(VK_F4, S)},
    {"xterm", "kf17", virtual_key(VK_F5, S)},
    {"xterm", "kf20", virtual_key(VK_F8, S)},
    {"xterm", "kUP", virtual_key(VK_UP, S)},
    {"xterm", "kUP3", virtual_key(VK_UP, A)},
    {"xterm", "kDC5", virtual_key(VK_DELETE, C)},
    {"xterm", "kHOM", virtual_key(VK_HOME, S)},
    {"xterm", "kNXT7", virtual_key(VK_PAGEDOWN, A | C)},
    {"xterm-256color", "kf14", virtual_key(VK_F2, S)},
    {"xterm-256color", "kRIT6", virtual_key(VK_RIGHT, S | C)},
    {"tmux", "kf13", virtual_key(VK_F1, S)},
    {"tmux-256color", "kf20", virtual_key(VK_F8, S)},
    {"screen", "kbs", kBackspace},
    {"screen", "kdch1", virtual_key(VK_DELETE)},
    {"screen", "kf1", virtual_key(VK_F1)},
    {"screen", "khome", virtual_key(VK_HOME)},
    {"screen-256color", "kend", virtual_key(VK_END)},
    {"linux", "kbs", kBackspace},
    {"linux", "kdch1", virtual_key(VK_DELETE)},
    {"linux", "kcbt", virtual_key(VK_BACKTAB, S)},
    {"linux", "kf1", virtual_key(VK_F1)},
    {"linux", "kf5", virtual_key(VK_F5)},
    {"linux", "kf13", virtual_key(VK_F3, S)},  // the console's Shift+F3
    {"linux", "kf20", virtual_key(VK_F10, S)},
    {"rxvt", "kf13", virtual_key(VK_F3, S)},
    {"rxvt", "kHOM", virtual_key(VK_HOME, S)},
    {"rxvt-unicode", "kf20", virtual_key(VK_F10, S)},
    {"vt100", "kbs", kBackspace},
    {"vt100", "kcuu1", virtual_key(VK_UP)},
    {"vt100", "kf1", virtual_key(VK_F1)},
    {"vt100", "kf5", virtual_key(VK_F5)},
    {"vt220", "kdch1", virtual_key(VK_DELETE)},
    {"vt220", "kf13", virtual_key(VK_F3, S)},
    {"cons25", "kbs", kBackspace},
    {"cons25", "kdch1", virtual_key(VK_DELETE)},  // DEL, not Backspace
    {"cons25", "kf1", virtual_key(VK_F1)},
    {"cons25", "kf4", virtual_key(VK_F4)},
    {"cons25", "kf13", virtual_key(VK_F1, S)},
    {"cons25", "kf14", virtual_key(VK_BACKTAB, S)},  // the same string as kcbt
    {"cons25", "kf15", virtual_key(VK_F3, S)},
    {"cons25", "kf20", virtual_key(VK_F8, S)},
    {"cons25", "kcbt", virtual_key(VK_BACKTAB, S)},
    {"sun", "kbs", kBackspace},
    {"sun", "kdch1", virtual_key(VK_DELETE)},  // DEL, not Backspace
    {"sun", "kf1", virtual_key(VK_F1)},
    {"sun", "khome", virtual_key(VK_HOME)},
};

// The string a terminal type's description gives a key capability; empty when it has none.
std::string key_string(const pm::terminal::TerminalDescription& description, std::string_view cap) {
    // The first entry of that name wins. The test treats an empty result as a failure, so a
    // missing capability cannot pass unnoticed.
    for (const auto& [name, bytes] : description.keys)
        if (name == cap) return bytes;
    return {};
}

// Works on a copy, so one prepared parser serves several runs and no half-read sequence passes
// from one to the next.
std::vector<InputEvent> parse(const InputParser& fresh, std::string_view bytes, bool split) {
    InputParser parser = fresh;
    std::vector<InputEvent> events;
    if (split) {
        // The view covers only the loop's own char, so the parser has to keep an unfinished
        // sequence itself between calls.
        for (char c : bytes) parser.feed(std::string_view(&c, 1), events);
    } else {
        parser.feed(bytes, events);
    }
    // Gives out what the parser still holds because more bytes could have followed. It comes once,
    // after the last byte; after each single byte it would break sequences apart.
    parser.flush_pending(events);
    return events;
}

TEST(TerminfoKeys, EachTerminalsKeyStringsGiveTheKeysTheEditorMustSee) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(std::string(c.term) + " " + c.cap);
        const auto description = pm::terminal::read_terminfo(c.term, -1);
        // A terminal type that is not installed fails the test and ends it there, leaving later
        // rows untried. The trace above names the row.
        ASSERT_TRUE(description.found);
        const std::string bytes = key_string(description, c.cap);
        ASSERT_FALSE(bytes.empty()) << "the description names no such key";
        const InputParser parser(pm::terminal::profile_for(description));
        // The whole list is compared, so the key has to be the only event: bytes left over as
        // typed text fail, as does a sequence recognised only when it arrives in one piece.
        for (const bool split : {false, true})
            EXPECT_EQ(parse(parser, bytes, split), std::vector<InputEvent>{c.key})
                << (split ? "byte by byte" : "whole");
    }
}

// Where DEL is the Delete key, Backspace still sends its own byte, and typing is typing.
TEST(TerminfoKeys, DeleteAsDelLeavesBackspaceAndTextAlone) {
    const InputParser parser(pm::terminal::profile_for(pm::terminal::read_terminfo("cons25", -1)));
    // Four bytes, four events: 0x7f is Delete and 0x08 Backspace, and the letters on both sides
    // show that neither takes in its neighbour.
    EXPECT_EQ(parse(parser, "a\x7f\x08z", false),
              (std::vector<InputEvent>{pm::display::char_key('a'), virtual_key(VK_DELETE), kBackspace,
                                       pm::display::char_key('z')}));
}

}  // namespace
