// The escape-sequence parser: byte strings as terminals send them and the events they give.
#include "pm/display/terminal/input_parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/window.h"
#include "tests/support/names.h"

namespace {

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::display::MouseEvent;
using pm::display::PasteEvent;
using pm::terminal::InputParser;
using pm::terminal::TerminalProfile;
using Kind = MouseEvent::Kind;

// Number bases stick to the stream, so each hexadecimal field is followed by std::dec before a
// decimal one. The casts to int print small integer types as numbers, not as characters. An event
// that is neither key, mouse nor paste shows only its index in the variant.
std::string describe(const InputEvent& event) {
    std::ostringstream out;
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        out << "key{flags 0x" << std::hex << key->flags << std::dec << ", repeat " << int(key->repeat)
            << ", ch 0x" << std::hex << key->ch << std::dec << ", " << test_support::virtual_key_name(key->vk)
            << "}";
    } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
        out << "mouse{kind " << int(mouse->kind) << ", button " << mouse->button << ", " << mouse->col << ","
            << mouse->row << ", mods 0x" << std::hex << mouse->modifiers << "}";
    } else if (const auto* paste = std::get_if<PasteEvent>(&event)) {
        out << "paste{";
        // The loop variable is unsigned so that a byte such as 0xE4 prints as e4. As a signed char
        // it would turn negative and print as ffffffe4.
        for (unsigned char c : paste->text) out << "\\x" << std::hex << int(c);
        out << "}";
    } else {
        out << "event #" << event.index();
    }
    return out.str();
}

// One event per line. An empty list gets its own text, so that a failure shows plainly that
// nothing came out.
std::string describe(const std::vector<InputEvent>& events) {
    std::string text;
    for (const auto& event : events) text += describe(event) + "\n";
    return text.empty() ? "(none)\n" : text;
}

// The repeat count is fixed at 1 and the scan code at 0. Whole events are compared, so the parser
// has to fill in these fields the same way.
InputEvent key(std::uint16_t flags, std::uint16_t ch, std::uint16_t vk) {
    return KeyEvent{flags, 1, 0, ch, vk};
}
// A key without a character: ch stays 0 and the character flag is unset, as for F1 or Up.
InputEvent vkey(std::uint16_t vk, std::uint16_t mods = 0) {
    return key(KC_VIRTUALKEY | mods, 0, vk);
}
// A character without a virtual key. The tables expect ch to be the code page 850 byte where there
// is a usable one, as 0x84 for a umlaut, and else the Unicode code point, as 0x20AC for the euro
// sign. Ctrl with a letter is the lower-case letter plus the flag, not the control byte: 0x01
// becomes 'a' with Ctrl.
InputEvent chr(std::uint16_t ch, std::uint16_t mods = 0) {
    return key(KC_CHAR | mods, ch, 0);
}
// Keys that also type something, such as Enter, Tab, Backspace and Space, carry both flags and
// both values.
InputEvent vchr(std::uint16_t vk, std::uint16_t ch, std::uint16_t mods = 0) {
    return key(KC_VIRTUALKEY | KC_CHAR | mods, ch, vk);
}
// The keypad's 5 with NumLock off: only its scan code.
InputEvent keypad_five(std::uint16_t mods = 0) {
    // The cast is needed because the | yields an int, which braces refuse to narrow to 16 bits.
    // With neither key nor character flag set, the scan code 0x4C alone identifies the key.
    return KeyEvent{static_cast<std::uint16_t>(KC_SCANCODE | mods), 1, 0x4C, 0, 0};
}
// Columns and rows count from 0. Buttons are 1 for left, 2 for right and 3 for middle, with 0 for
// a move without a button and for the wheel.
InputEvent mouse(Kind kind, int button, int col, int row, std::uint16_t mods = 0) {
    return MouseEvent{kind, button, col, row, mods};
}

// Feeds the pieces one after the other, then lets the Esc delay pass.
std::vector<InputEvent> parse(std::initializer_list<std::string_view> pieces) {
    // A fresh parser for each call keeps a half-read sequence of one case out of the next. Without
    // the flush at the end, bytes that could still begin a sequence, such as a lone Esc, would
    // stay held and give no event.
    InputParser parser;
    std::vector<InputEvent> events;
    for (auto piece : pieces) parser.feed(piece, events);
    parser.flush_pending(events);
    return events;
}

// The bytes are a std::string because they may contain a zero: Ctrl+Space is built with an
// explicit length, as a plain literal would end at that byte and be empty.
struct Case {
    const char* what;
    std::string bytes;
    std::vector<InputEvent> events;
};

// In sequences xterm writes the modifiers as 1 plus a sum of Shift 1, Alt 2, Ctrl 4 and Meta 8. So
// "1;6" is 1 + 4 + 1, Ctrl+Shift, and "1;9" is 1 + 8, Meta, which is expected as Alt. rxvt changes
// the final byte instead: $ for Shift, ^ for Ctrl and @ for both.
constexpr std::uint16_t S = KC_SHIFT, C = KC_CTRL, A = KC_ALT;

// Literals are split after some hex escapes because a following hex digit, like the d of Alt+d,
// would be read into the escape. An unknown letter right after ESC [ gives Alt+[ and that letter,
// but after a parameter the whole sequence vanishes, as "5z" shows. The longest case counts 64
// bytes: ESC, [, 58 zeros and "1;2H". With 70 digits the sequence is dropped through its final
// byte, leaving just the k. The emoji U+1F600 arrives as its two surrogates, D83D and DE00.
const std::vector<Case> kKeyCases = {
    // Function keys in the encodings of xterm, the Linux console, rxvt and tmux.
    {"xterm F1", "\x1bOP", {vkey(VK_F1)}},
    {"xterm F4", "\x1bOS", {vkey(VK_F4)}},
    {"xterm Shift+F1", "\x1b[1;2P", {vkey(VK_F1, S)}},
    {"xterm Ctrl+F3", "\x1b[1;5R", {vkey(VK_F3, C)}},
    {"old xterm SS3 modifier F2", "\x1bO2Q", {vkey(VK_F2, S)}},
    {"vt220 F1", "\x1b[11~", {vkey(VK_F1)}},
    {"F5", "\x1b[15~", {vkey(VK_F5)}},
    {"F6", "\x1b[17~", {vkey(VK_F6)}},
    {"F10", "\x1b[21~", {vkey(VK_F10)}},
    {"F11", "\x1b[23~", {vkey(VK_F11)}},
    {"F12", "\x1b[24~", {vkey(VK_F12)}},
    {"Alt+F10", "\x1b[21;3~", {vkey(VK_F10, A)}},
    {"linux F1", "\x1b[[A", {vkey(VK_F1)}},
    {"linux F3", "\x1b[[C", {vkey(VK_F3)}},
    {"linux F5", "\x1b[[E", {vkey(VK_F5)}},
    {"rxvt Shift+F12", "\x1b[24$", {vkey(VK_F12, S)}},
    // Cursor and editing keys.
    {"Up", "\x1b[A", {vkey(VK_UP)}},
    {"Down application mode", "\x1bOB", {vkey(VK_DOWN)}},
    {"Right", "\x1b[C", {vkey(VK_RIGHT)}},
    {"Left", "\x1b[D", {vkey(VK_LEFT)}},
    {"Shift+Right", "\x1b[1;2C", {vkey(VK_RIGHT, S)}},
    {"Ctrl+Shift+Left", "\x1b[1;6D", {vkey(VK_LEFT, C | S)}},
    {"Alt+Up", "\x1b[1;3A", {vkey(VK_UP, A)}},
    {"meta counts as Alt", "\x1b[1;9A", {vkey(VK_UP, A)}},
    {"rxvt Shift+Up", "\x1b[a", {vkey(VK_UP, S)}},
    {"rxvt Ctrl+Left", "\x1bOd", {vkey(VK_LEFT, C)}},
    {"rxvt Alt+Up", "\x1b\x1b[A", {vkey(VK_UP, A)}},
    {"Home xterm", "\x1b[H", {vkey(VK_HOME)}},
    {"Home application mode", "\x1bOH", {vkey(VK_HOME)}},
    {"Home tmux and linux", "\x1b[1~", {vkey(VK_HOME)}},
    {"Home rxvt", "\x1b[7~", {vkey(VK_HOME)}},
    {"End xterm", "\x1b[F", {vkey(VK_END)}},
    {"End tmux and linux", "\x1b[4~", {vkey(VK_END)}},
    {"End rxvt", "\x1b[8~", {vkey(VK_END)}},
    {"Ctrl+Home", "\x1b[1;5H", {vkey(VK_HOME, C)}},
    {"Shift+End", "\x1b[1;2F", {vkey(VK_END, S)}},
    {"PgUp", "\x1b[5~", {vkey(VK_PAGEUP)}},
    {"PgDn", "\x1b[6~", {vkey(VK_PAGEDOWN)}},
    {"Ins", "\x1b[2~", {vkey(VK_INSERT)}},
    {"Del", "\x1b[3~", {vkey(VK_DELETE)}},
    {"Shift+Del", "\x1b[3;2~", {vkey(VK_DELETE, S)}},
    {"Ctrl+Ins", "\x1b[2;5~", {vkey(VK_INSERT, C)}},
    {"Shift+Ins", "\x1b[2;2~", {vkey(VK_INSERT, S)}},
    {"rxvt Shift+Del", "\x1b[3$", {vkey(VK_DELETE, S)}},
    {"rxvt Ctrl+Ins", "\x1b[2^", {vkey(VK_INSERT, C)}},
    {"rxvt Ctrl+Shift+PgUp", "\x1b[5@", {vkey(VK_PAGEUP, C | S)}},
    // Keys that are characters too.
    {"Enter", "\r", {vchr(VK_NEWLINE, '\r')}},
    {"keypad Enter", "\x1bOM", {vchr(VK_ENTER, '\r')}},
    {"Backspace DEL", "\x7f", {vchr(VK_BACKSPACE, 8)}},
    {"Backspace BS", "\x08", {vchr(VK_BACKSPACE, 8)}},
    {"Alt+Backspace", "\x1b\x7f", {vchr(VK_BACKSPACE, 8, A)}},
    {"Alt+Backspace BS", "\x1b\x08", {vchr(VK_BACKSPACE, 8, A)}},
    {"Tab", "\t", {vchr(VK_TAB, 9)}},
    {"Shift+Tab", "\x1b[Z", {vkey(VK_BACKTAB, S)}},
    {"Space", " ", {vchr(VK_SPACE, ' ')}},
    {"Ctrl+Space", std::string("\0", 1), {vchr(VK_SPACE, ' ', C)}},
    {"Esc then delay", "\x1b", {vkey(VK_ESC)}},
    {"two Esc", "\x1b\x1b", {vkey(VK_ESC), vkey(VK_ESC)}},
    // Control and Alt with letters.
    {"Ctrl+A", "\x01", {chr('a', C)}},
    {"Ctrl+F", "\x06", {chr('f', C)}},
    {"Ctrl+J", "\n", {chr('j', C)}},
    {"Ctrl+S arrives", "\x13", {chr('s', C)}},
    {"Ctrl+Q arrives", "\x11", {chr('q', C)}},
    {"Ctrl+C is a key", "\x03", {chr('c', C)}},
    {"Ctrl+Z is a key", "\x1a", {chr('z', C)}},
    {"Ctrl+backslash", "\x1c", {chr('\\', C)}},
    {"Ctrl+underscore", "\x1f", {chr('_', C)}},
    {"Alt+d",
     "\x1b"
     "d",
     {chr('d', A)}},
    {"Alt+D",
     "\x1b"
     "D",
     {chr('D', A)}},
    {"Alt+Ctrl+x", "\x1b\x18", {chr('x', A | C)}},
    {"Alt+[ after the delay", "\x1b[", {chr('[', A)}},
    {"Alt+O after the delay", "\x1bO", {chr('O', A)}},
    {"Alt+umlaut", "\x1b\xc3\xa4", {chr(0x84, A)}},
    // Characters.
    {"ASCII letters", "ab", {chr('a'), chr('b')}},
    {"a umlaut", "\xc3\xa4", {chr(0x84)}},
    {"sharp s", "\xc3\x9f", {chr(0xE1)}},
    {"box drawing", "\xe2\x94\x80", {chr(0xC4)}},
    {"euro sign as its code point",
     "\xe2\x82\xac"
     "x",
     {chr(0x20AC), chr('x')}},
    {"emoji as a paste of its stand-in",
     "\xf0\x9f\x98\x80"
     "y",
     {PasteEvent{"\xCF"
                 "D83D\xCF"
                 "DE00"},
      chr('y')}},
    {"smiley glyph is itself, no control byte", "\xe2\x98\xba", {chr(0x263A)}},
    {"C1 control dropped", "\xc2\x9b", {}},
    {"invalid byte dropped",
     "\xff"
     "z",
     {chr('z')}},
    {"overlong form dropped",
     "\xc0\xae"
     "z",
     {chr('z')}},
    {"keypad digit in application mode", "\x1bOq", {chr('1')}},
    // Keys given by code (CSI u, modifyOtherKeys).
    {"CSI u Ctrl+Shift+A", "\x1b[97;6u", {chr('a', C | S)}},
    {"CSI u Shift+Enter", "\x1b[13;2u", {vchr(VK_NEWLINE, '\r', S)}},
    {"modifyOtherKeys Ctrl+Tab", "\x1b[27;5;9~", {vchr(VK_TAB, 9, C)}},
    // Unknown and answering sequences vanish without a trace.
    {"focus report", "\x1b[I", {}},
    {"device attributes answer", "\x1b[?62;22c", {}},
    {"unknown final",
     "\x1b[5z"
     "k",
     {chr('k')}},
    {"sideways wheel", "\x1b[<66;1;1M", {}},
    // Keys some terminals' descriptions name that others do not send.
    {"SS3 Shift+F1", "\x1bO1;2P", {vkey(VK_F1, S)}},
    {"SS3 Alt+F4", "\x1bO1;3S", {vkey(VK_F4, A)}},
    {"SS3 Ctrl+F2", "\x1bO1;5Q", {vkey(VK_F2, C)}},
    {"F13 is Shift+F3 (linux, rxvt)", "\x1b[25~", {vkey(VK_F3, S)}},
    {"F14 is Shift+F4", "\x1b[26~", {vkey(VK_F4, S)}},
    {"F15 is Shift+F5", "\x1b[28~", {vkey(VK_F5, S)}},
    {"F16 is Shift+F6", "\x1b[29~", {vkey(VK_F6, S)}},
    {"F17 is Shift+F7", "\x1b[31~", {vkey(VK_F7, S)}},
    {"F20 is Shift+F10", "\x1b[34~", {vkey(VK_F10, S)}},
    {"rxvt Ctrl+F13", "\x1b[25^", {vkey(VK_F3, C | S)}},
    {"keypad 5 xterm", "\x1b[E", {keypad_five()}},
    {"keypad 5 linux", "\x1b[G", {keypad_five()}},
    {"keypad 5 application mode", "\x1bOE", {keypad_five()}},
    {"Ctrl+keypad 5", "\x1b[1;5E", {keypad_five(C)}},
    {"Alt+O then a key", "\x1bOz", {chr('O', A), chr('z')}},
    {"Alt+O then Enter", "\x1bO\r", {chr('O', A), vchr(VK_NEWLINE, '\r')}},
    {"Alt+O then an umlaut", "\x1bO\xc3\xa4", {chr('O', A), chr(0x84)}},
    {"Alt+[ then a key", "\x1b[x", {chr('[', A), chr('x')}},
    {"Alt+[ then space", "\x1b[ ", {chr('[', A), vchr(VK_SPACE, ' ')}},
    {"Alt+[ then Up", "\x1b[\x1b[A", {chr('[', A), vkey(VK_UP)}},
    {"Alt+[ then Backspace", "\x1b[\x7f", {chr('[', A), vchr(VK_BACKSPACE, 8)}},
    {"sequence broken off keeps the next key", "\x1b[1;\r", {vchr(VK_NEWLINE, '\r')}},
    // A sequence longer than the parser takes gives nothing, its final byte included.
    {"overlong sequence", "\x1b[" + std::string(70, '1') + "~k", {chr('k')}},
    {"overlong SS3", "\x1bO" + std::string(70, '1') + "Pk", {chr('k')}},
    {"longest sequence that counts", "\x1b[" + std::string(58, '0') + "1;2H", {vkey(VK_HOME, S)}},
};

// SGR reports count from 1, so "10;5" is column 9, row 4. The final M is a press and m a release.
// The button code adds 4 for Shift, 8 for Alt, 16 for Ctrl, 32 for motion and 64 for the wheel: 24
// is Ctrl+Alt with the left button, and 35 is a move with button value 3, none. X10 reports add 32
// to each value: 0x2A is 42, so column 10, expected as 9. Their release (0x23, value 3) names no
// button, so the parser has to remember the one pressed before.
const std::vector<Case> kMouseCases = {
    {"SGR left press", "\x1b[<0;10;5M", {mouse(Kind::Press, 1, 9, 4)}},
    {"SGR left release", "\x1b[<0;10;5m", {mouse(Kind::Release, 1, 9, 4)}},
    {"SGR right press", "\x1b[<2;1;1M", {mouse(Kind::Press, 2, 0, 0)}},
    {"SGR middle press", "\x1b[<1;3;4M", {mouse(Kind::Press, 3, 2, 3)}},
    {"SGR drag with left", "\x1b[<32;20;7M", {mouse(Kind::Move, 1, 19, 6)}},
    {"SGR move without button", "\x1b[<35;20;7M", {mouse(Kind::Move, 0, 19, 6)}},
    {"SGR wheel up", "\x1b[<64;5;5M", {mouse(Kind::WheelUp, 0, 4, 4)}},
    {"SGR wheel down", "\x1b[<65;5;5M", {mouse(Kind::WheelDown, 0, 4, 4)}},
    {"SGR Shift+click", "\x1b[<4;2;2M", {mouse(Kind::Press, 1, 1, 1, S)}},
    {"SGR Ctrl+Alt+click", "\x1b[<24;2;2M", {mouse(Kind::Press, 1, 1, 1, C | A)}},
    {"SGR beyond column 223", "\x1b[<0;300;60M", {mouse(Kind::Press, 1, 299, 59)}},
    {"X10 press", "\x1b[M !!", {mouse(Kind::Press, 1, 0, 0)}},
    {"X10 right press and release",
     "\x1b[M\x22\x2a\x25\x1b[M\x23\x2a\x25",
     {mouse(Kind::Press, 2, 9, 4), mouse(Kind::Release, 2, 9, 4)}},
    {"X10 wheel down", "\x1b[Ma!!", {mouse(Kind::WheelDown, 0, 0, 0)}},
};

const std::vector<Case> kPasteCases = {
    {"paste", "\x1b[200~Hallo\x1b[201~", {PasteEvent{"Hallo"}}},
    {"paste converts to the code page",
     "\x1b[200~Gr\xc3\xbc\xc3\x9f"
     "e\x1b[201~",
     {PasteEvent{"Gr\x81\xe1"
                 "e"}}},
    {"paste line ends become line feeds", "\x1b[200~a\r\nb\rc\nd\x1b[201~", {PasteEvent{"a\nb\nc\nd"}}},
    {"paste keeps escape sequences as text", "\x1b[200~\x1b[A\x1b[201~", {PasteEvent{"\x1b[A"}}},
    {"paste keeps what the code page lacks as stand-ins",
     "\x1b[200~\xe2\x82\xac"
     "1\xc5\x81\xff\x1b[201~",
     {PasteEvent{"\xCF"
                 "20AC1\xCF"
                 "0141\xCF"
                 "FFFD"}}},
    {"empty paste gives nothing", "\x1b[200~\x1b[201~", {}},
    {"keys after a paste", "\x1b[200~x\x1b[201~y", {PasteEvent{"x"}, chr('y')}},
};

// Each case goes in as one piece, the opposite extreme to the byte-by-byte test below. EXPECT lets
// the loop go on, so one run reports each case that fails, with both event lists.
void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        const auto events = parse({c.bytes});
        EXPECT_EQ(events, c.events) << c.what << "\n got:\n"
                                    << describe(events) << " expected:\n"
                                    << describe(c.events);
    }
}

TEST(InputParser, Keys) {
    check(kKeyCases);
}
TEST(InputParser, MouseReports) {
    check(kMouseCases);
}
TEST(InputParser, BracketedPaste) {
    check(kPasteCases);
}

// Every case gives the same events when its bytes arrive one at a time.
TEST(InputParser, SequencesSplitAcrossReadsGiveTheSameEvents) {
    // The list holds pointers, since a braced list of the vectors themselves would copy them.
    for (const auto* cases : {&kKeyCases, &kMouseCases, &kPasteCases}) {
        for (const auto& c : *cases) {
            InputParser parser;
            std::vector<InputEvent> events;
            // The view covers just the loop variable, which changes with the next byte, so the
            // parser must keep its own copy of whatever it holds back between calls.
            for (char byte : c.bytes) parser.feed(std::string_view(&byte, 1), events);
            // The flush comes only after the last byte. Between two bytes it would mean that the
            // delay had passed, and the Esc of an arrow key would become a key of its own.
            parser.flush_pending(events);
            EXPECT_EQ(events, c.events) << c.what << " byte by byte\n got:\n" << describe(events);
        }
    }
}

// An Esc may be the key itself or the start of a sequence, and the byte alone does not tell. The
// parser gives no event yet but reports pending(), and flush_pending() settles it as the key and
// clears that state.
TEST(InputParser, LoneEscWaitsForTheDelay) {
    InputParser parser;
    std::vector<InputEvent> events;
    parser.feed("\x1b", events);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(parser.pending());
    parser.flush_pending(events);
    EXPECT_EQ(events, std::vector<InputEvent>{vkey(VK_ESC)});
    EXPECT_FALSE(parser.pending());
}

// No flush is needed here: the next byte already decides the matter, and x comes out at once with
// Alt as a single event.
TEST(InputParser, EscFollowedInTimeIsAlt) {
    InputParser parser;
    std::vector<InputEvent> events;
    parser.feed("\x1b", events);
    parser.feed("x", events);
    EXPECT_EQ(events, std::vector<InputEvent>{chr('x', A)});
    EXPECT_FALSE(parser.pending());
}

// Once parameters have come, the delay discards the sequence instead of giving its bytes as keys.
// The following "a" must then be a plain letter and not the final byte of what was dropped.
TEST(InputParser, UnfinishedSequenceIsDroppedAtTheDelay) {
    InputParser parser;
    std::vector<InputEvent> events;
    parser.feed("\x1b[1;5", events);
    parser.flush_pending(events);
    parser.feed("a", events);
    EXPECT_EQ(events, std::vector<InputEvent>{chr('a')});
}

// The tail ESC [ 2 could be text or the start of the end marker, so the parser holds it back
// without reporting it as pending. The flush must leave it alone: only then does "01~" complete
// the marker, and the text is "eins" without any part of it.
TEST(InputParser, PasteInProgressIsNotPendingAndEndMarkerMaySplit) {
    InputParser parser;
    std::vector<InputEvent> events;
    parser.feed("\x1b[200~eins\x1b[2", events);
    EXPECT_FALSE(parser.pending());
    parser.flush_pending(events);  // the delay does not cut a paste
    parser.feed("01~", events);
    EXPECT_EQ(events, std::vector<InputEvent>{PasteEvent{"eins"}});
}

TEST(InputParser, QuietPasteWithoutItsEndMarkerEndsAndKeysAreKeysAgain) {
    // In the last case the held ESC [ 2 does not belong to the text when the paste ends. It is
    // read again as the start of a key, so the "~" that follows completes ESC [ 2 ~, which is Ins.
    // A paste with no text so far ends without an event.
    const struct {
        const char* what;
        const char* before;  // the paste as far as it came
        const char* after;   // bytes after it ended
        std::vector<InputEvent> events;
    } cases[] = {
        {"text", "\x1b[200~Hallo", "\x1bOR", {PasteEvent{"Hallo"}, vkey(VK_F3)}},
        {"nothing yet", "\x1b[200~", "x", {chr('x')}},
        {"a held start of the end marker", "\x1b[200~ab\x1b[2", "~", {PasteEvent{"ab"}, vkey(VK_INSERT)}},
    };
    for (const auto& c : cases) {
        InputParser parser;
        std::vector<InputEvent> events;
        parser.feed(c.before, events);
        EXPECT_TRUE(parser.pasting()) << c.what;
        // Ending a quiet paste is a call of its own, because flush_pending() leaves a paste
        // running.
        parser.end_paste(events);
        EXPECT_FALSE(parser.pasting()) << c.what;
        parser.feed(c.after, events);
        EXPECT_EQ(events, c.events) << c.what;
    }
}

TEST(InputParser, PasteIsCutAtItsLimit) {
    InputParser parser;
    std::vector<InputEvent> events;
    parser.feed("\x1b[200~", events);
    const std::string chunk(64 * 1024, 'x');
    // Because the condition includes equality, the loop sends at least one byte more than the
    // limit, whatever its value. With a limit that is a multiple of the chunk, it sends one whole
    // chunk too many.
    for (std::size_t fed = 0; fed <= InputParser::kPasteLimit; fed += chunk.size())
        parser.feed(chunk, events);
    parser.feed("\x1b[201~", events);
    // The next line takes the first event, so the test has to stop here if there is none. The
    // count also shows that the excess comes out neither as a second paste nor as keys.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<PasteEvent>(events[0]).text.size(), InputParser::kPasteLimit);
}

// A million digits arrive in a thousand pieces. The parser has to stop keeping them and still know
// that it is inside a sequence, so that "~" ends it unseen and only q is a key.
TEST(InputParser, EndlessSequenceIsDroppedNotHoarded) {
    InputParser parser;
    std::vector<InputEvent> events;
    parser.feed("\x1b[", events);
    for (int i = 0; i < 1000; ++i) parser.feed(std::string(1000, '1'), events);
    parser.feed("~q", events);
    EXPECT_EQ(events, std::vector<InputEvent>{chr('q')});
}

}  // namespace

namespace {

// An empty back_tab means that the case sets no key string of its own, and the profile keeps its
// default keys.
struct TerminalCase {
    const char* what;
    TerminalProfile::Charset charset;
    std::string back_tab;  // the description's kcbt
    std::string bytes;
    std::vector<InputEvent> events;
};

using Charset = TerminalProfile::Charset;

// Keys and characters that depend on the terminal: its character set and its own key strings.
TEST(InputParser, TerminalsOwnCharacterSetAndKeys) {
    const TerminalCase cases[] = {
        {"Linux console Shift+Tab", Charset::Utf8, "\x1b\t", "\x1b\t", {vkey(VK_BACKTAB, S)}},
        {"Alt+Tab where Shift+Tab is CSI Z", Charset::Utf8, "\x1b[Z", "\x1b\t", {vchr(VK_TAB, 9, A)}},
        {"Latin-1 a umlaut", Charset::Latin1, "", "\xe4", {chr(0x84)}},
        {"Latin-1 sharp s and Alt+o umlaut", Charset::Latin1, "", "\xdf\x1b\xf6", {chr(0xE1), chr(0x94, A)}},
        {"Latin-1 C1 control is dropped",
         Charset::Latin1,
         "",
         "\x9b"
         "x",
         {chr('x')}},
        {"Latin-1 is not read as UTF-8", Charset::Latin1, "", "\xc3\xa4", {chr(0xC7), chr(0xCF)}},
        {"Latin-9 euro sign", Charset::Latin9, "", "\xa4\xe4", {chr(0x20AC), chr(0x84)}},
        {"Latin-9 one half is oe",
         Charset::Latin9,
         "",
         "\xbd"
         "a",
         {chr(0x0153), chr('a')}},
        {"Latin-9 paste",
         Charset::Latin9,
         "",
         "\x1b[200~\xa4\xa6\x1b[201~",
         {PasteEvent{"\xCF"
                     "20AC\xCF"
                     "0160"}}},
        {"ASCII drops the upper half",
         Charset::Ascii,
         "",
         "\xe4"
         "b",
         {chr('b')}},
        {"Latin-1 paste", Charset::Latin1, "", "\x1b[200~Gr\xfc\xdf\x1b[201~", {PasteEvent{"Gr\x81\xe1"}}},
    };
    for (const auto& c : cases) {
        TerminalProfile profile;
        profile.charset = c.charset;
        // An entry is the byte string, the virtual key and the modifiers it stands for.
        if (!c.back_tab.empty()) profile.keys = {{c.back_tab, VK_BACKTAB, KC_SHIFT}};
        // Own key strings must also match across reads: with ESC Tab split in two, the parser has
        // to hold the Esc and then check the pair against the profile's keys.
        for (const bool split : {false, true}) {
            InputParser parser(profile);
            std::vector<InputEvent> events;
            if (split) {
                for (char byte : c.bytes) parser.feed(std::string_view(&byte, 1), events);
            } else {
                parser.feed(c.bytes, events);
            }
            parser.flush_pending(events);
            EXPECT_EQ(events, c.events) << c.what << (split ? " byte by byte" : "") << "\n got:\n"
                                        << describe(events);
        }
    }
}

}  // namespace
