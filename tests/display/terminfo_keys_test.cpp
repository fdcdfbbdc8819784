// Every key string the terminal types' descriptions name gives that key, whole and split, and
// never typed text.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window.h"
#include "pm/display/terminal/input_parser.h"
#include "tests/display/terminal_types.h"

namespace {

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::terminal::InputParser;
using pm::terminal::TerminalProfile;

// Feeds the key strings found in sixteen terminal descriptions back through the input parser and
// checks that each comes out as exactly the key the profile lists. Every parse call uses a fresh
// parser, so no half-read sequence carries over between keys, and flush_pending comes last so that
// bytes still held back are delivered too. A second test looks up chosen strings directly in the
// profile's key table, since the round trip alone would also pass if a string were listed under
// the wrong key.
std::vector<InputEvent> parse(const TerminalProfile& profile, std::string_view bytes, bool split) {
    InputParser parser(profile);
    std::vector<InputEvent> events;
    if (split) {
        // The view points at the loop variable and is valid for this call only, so the parser has
        // to copy whatever it keeps between bytes.
        for (char c : bytes) parser.feed(std::string_view(&c, 1), events);
    } else {
        parser.feed(bytes, events);
    }
    parser.flush_pending(events);
    return events;
}

// The bytes, key and modifiers must all match within one table entry; finding them spread over
// different entries does not count.
bool names(const TerminalProfile& profile, std::string_view bytes, std::uint16_t vk,
           std::uint16_t modifiers) {
    return std::any_of(profile.keys.begin(), profile.keys.end(), [&](const TerminalProfile::Key& key) {
        return key.bytes == bytes && key.vk == vk && key.modifiers == modifiers;
    });
}

constexpr const char* kTerminalTypes[] = {
    "xterm", "xterm-256color", "screen",  "screen-256color",
    "tmux",  "tmux-256color",  "linux",   "vt100",
    "vt102", "vt220",          "rxvt",    "rxvt-unicode",
    "ansi",  "putty",          "konsole", "rxvt-unicode-256color",
};

TEST(TerminfoKeys, EveryKeyADescriptionNamesArrivesAsThatKey) {
    std::size_t checked = 0;
    for (const char* term : kTerminalTypes) {
        const TerminalProfile profile = display_tests::profile_of(term);
        for (const auto& key : profile.keys) {
            // KC_CHAR is absent and the character is 0, so a string that leaked through as typed
            // text would fail. The cast is needed because | yields an int, which braces refuse to
            // narrow.
            const KeyEvent expected{static_cast<std::uint16_t>(KC_VIRTUALKEY | key.modifiers), 1, 0, 0,
                                    key.vk};
            for (const bool split : {false, true})
                EXPECT_EQ(parse(profile, key.bytes, split), std::vector<InputEvent>{expected})
                    << term << ": key 0x" << std::hex << key.vk << " mods 0x" << key.modifiers
                    << (split ? " byte by byte" : "");
        }
        checked += profile.keys.size();
    }
    // Guards against an empty pass: if the descriptions could not be read, the key tables would be
    // empty and the loops above would check nothing.
    EXPECT_GT(checked, 300u);
}

// The descriptions' names are read as the keys they stand for.
TEST(TerminfoKeys, CapabilityNamesGiveTheirKeys) {
    const auto linux_console = display_tests::profile_of("linux");
    EXPECT_TRUE(names(linux_console, "\x1b\t", VK_BACKTAB, KC_SHIFT)) << "kcbt";
    EXPECT_TRUE(names(linux_console, "\x1b[[A", VK_F1, 0)) << "kf1";
    const auto xterm = display_tests::profile_of("xterm");
    // The number in these strings is one more than the modifier bits, with Shift 1, Alt 2 and Ctrl
    // 4: 3 means Alt, 5 means Ctrl and 2 means Shift.
    EXPECT_TRUE(names(xterm, "\x1b[1;3A", VK_UP, KC_ALT)) << "kUP3";
    EXPECT_TRUE(names(xterm, "\x1b[3;5~", VK_DELETE, KC_CTRL)) << "kDC5";
    EXPECT_TRUE(names(xterm, "\x1b[1;2H", VK_HOME, KC_SHIFT)) << "kHOM";
    EXPECT_TRUE(names(display_tests::profile_of("vt100"), "\x1bOt", VK_F5, 0)) << "kf5";
}

}  // namespace
