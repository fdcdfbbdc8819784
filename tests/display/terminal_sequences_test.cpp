// Entering and leaving the terminal, title, pointer and clipboard strings, and terminal profiles.
#include "pm/display/terminal/terminal_sequences.h"

#include <gtest/gtest.h>

#include <tuple>

#include "pm/display/terminal/palette.h"
#include "tests/display/terminal_types.h"

namespace {

using namespace pm::terminal;
using pm::display::PointerShape;
using Colors = TerminalProfile::Colors;
using pm::display::Color;

using display_tests::profile_of;

// These are read from the installed terminfo before the tests run, so the expected strings below
// depend on its entries for these types.
const TerminalProfile kXterm = profile_of("xterm-256color");
const TerminalProfile kTmux = profile_of("tmux-256color");
const TerminalProfile kLinuxConsole = profile_of("linux");

TEST(TerminalSequences, EnterTurnsOnWhatRestoreTurnsOff) {
    // The title is pushed before anything else, and the string that enters the alternate screen
    // pushes once more. Both use one stack, so the restore has to pop them in the opposite order,
    // its own 23;0t last. Mode 1036 is saved before it is set, so that the user's own setting
    // comes back instead of a fixed one.
    EXPECT_EQ(enter_sequence(kXterm),
              "\x1b[22;0t\x1b[?1036s\x1b[?1036h\x1b[?1049h\x1b[22;0;0t\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?"
              "2004h\x1b[?"
              "25l");
    // Restoring also resets what enter does not touch but drawing may have changed: attributes,
    // character set, cursor shape and pointer. The modes go off before the alternate screen is
    // left.
    EXPECT_EQ(
        restore_sequence(kXterm),
        "\x1b[0m\x1b(B\x1b[0 q\x1b]22;xterm\a\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?12l\x1b[?"
        "25h\x1b[?1049l\x1b[23;0;0t\x1b[?1036r\x1b[23;0t");
}

TEST(TerminalSequences, RestoreOnTmuxLeavesTheAlternateScreen) {
    // No pointer string here, as the tmux profile has no pointer shapes, and no title pop either.
    // The character set is reset with 0x0f, where xterm uses ESC ( B.
    EXPECT_EQ(restore_sequence(kTmux),
              "\x1b[0m\x0f\x1b[2 q\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[34h\x1b[?25h\x1b[?1049l");
}

TEST(TerminalSequences, RestoreOnTheLinuxConsoleWipesTheDrawing) {
    // The cursor goes home before the erase because ESC [ J clears only from the cursor to the
    // end. Nothing is sent for the alternate screen or bracketed paste, which this profile lacks.
    EXPECT_EQ(restore_sequence(kLinuxConsole),
              "\x1b[0m\x0f\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?25h\x1b[?0c\x1b[H\x1b[J");
}

TEST(TerminalSequences, TitleIsFilteredLikeTheScreen) {
    EXPECT_EQ(title_sequence(kXterm, "MORVEX"), "\x1b]2;MORVEX\a");
    // The title comes in as code page 850 and goes out as UTF-8: 0x84 becomes c3 a4.
    EXPECT_EQ(title_sequence(kXterm, "MORVEX -- C:\\\x84.txt"), "\x1b]2;MORVEX -- C:\\\xc3\xa4.txt\a");
    // A file name carrying BEL and ESC cannot end the title or start a sequence.
    const std::string title = title_sequence(kXterm, "x\a\x1b]52;c;AA==\a");
    EXPECT_EQ(title, "\x1b]2;x\xe2\x80\xa2\xe2\x86\x90]52;c;AA==\xe2\x80\xa2\a");
    // The one BEL left is the terminator. The search for ESC starts at 1 to step over the one that
    // opens the sequence.
    EXPECT_EQ(title.find('\a'), title.size() - 1);
    EXPECT_EQ(title.find('\x1b', 1), std::string::npos);
    // A terminal type without a title gets an empty string, so there is nothing to send.
    EXPECT_EQ(title_sequence(kLinuxConsole, "MORVEX"), "");
}

// The name for Text, "xterm", is also the one restore_sequence() sends to put the pointer back.
TEST(TerminalSequences, PointerShapesOnlyWhereSupported) {
    const std::pair<PointerShape, std::string> names[] = {
        {PointerShape::Arrow, "left_ptr"}, {PointerShape::Text, "xterm"}, {PointerShape::Wait, "watch"},
        {PointerShape::Size, "sizing"},    {PointerShape::Move, "fleur"},
    };
    for (const auto& [shape, name] : names) {
        EXPECT_EQ(pointer_sequence(kXterm, shape), "\x1b]22;" + name + "\a");
        // Without pointer shapes in the profile the result is empty, for tmux as much as for the
        // console.
        EXPECT_EQ(pointer_sequence(kLinuxConsole, shape), "");
        EXPECT_EQ(pointer_sequence(kTmux, shape), "");
    }
}

TEST(TerminalSequences, ClipboardIsBase64OfUtf8) {
    // The text is converted before it is encoded: five code page 850 bytes become seven in UTF-8,
    // 47 72 c3 bc c3 9f 65, and these give twelve base64 characters.
    EXPECT_EQ(clipboard_sequence(kXterm,
                                 "Gr\x81\xe1"
                                 "e"),
              "\x1b]52;cp;R3LDvMOfZQ==\a");
    EXPECT_EQ(clipboard_sequence(kTmux, "a"), "\x1b]52;cp;YQ==\a");
    EXPECT_EQ(clipboard_sequence(kLinuxConsole, "a"), "");
    // Text that is too long is dropped whole, not cut, so no partial text takes the place of what
    // the clipboard holds.
    EXPECT_EQ(clipboard_sequence(kXterm, std::string(200000, 'x')), "") << "too long for terminals";
}

TEST(TerminalSequences, Base64) {
    // The lengths cover each remainder of a division by three: one byte left over gives two
    // letters and "==", two give three letters and "=". The last case has bytes above 0x7f, which
    // must not be sign-extended: ff fe fd splits into 63, 63, 59, 61, that is "//79".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(base64(in), out) << in;
}

struct ProfileCase {
    const char* term;
    bool addressing;
    Colors depth;
    // The table below fills these by position, so the order here and in its rows must stay the
    // same.
    bool alternate, title, pointer, clipboard, cursor_shape, mouse, paste, hides_cursor;
};

// What each terminal type's description declares, and what the xterm family gets besides.
TEST(TerminalProfile, FromTheTerminalsDescription) {
    // An empty or unknown name is not an error: it gives a profile with everything off, the same
    // as "dumb". "xterm" and "xterm-256color" differ only in depth, and both screen types lack
    // title and paste.
    const ProfileCase cases[] = {
        {"xterm-256color", true, Colors::Palette256, true, true, true, true, true, true, true, true},
        {"xterm", true, Colors::Sixteen, true, true, true, true, true, true, true, true},
        {"tmux-256color", true, Colors::Palette256, true, true, false, true, true, true, true, true},
        {"screen", true, Colors::Eight, true, false, false, false, false, true, false, true},
        {"screen-256color", true, Colors::Palette256, true, false, false, false, false, true, false, true},
        {"rxvt-unicode-256color", true, Colors::Palette256, true, true, false, true, true, true, true, true},
        {"linux", true, Colors::Eight, false, false, false, false, false, true, false, true},
        {"vt100", true, Colors::None, false, false, false, false, false, false, false, false},
        {"dumb", false, Colors::None, false, false, false, false, false, false, false, false},
        {"", false, Colors::None, false, false, false, false, false, false, false, false},
        {"no-such-terminal", false, Colors::None, false, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const TerminalProfile p = profile_of(c.term);
        EXPECT_EQ(p.cursor_addressing, c.addressing) << c.term;
        EXPECT_EQ(p.colors, c.depth) << c.term;
        EXPECT_EQ(p.alternate_screen, c.alternate) << c.term;
        EXPECT_EQ(p.title, c.title) << c.term;
        EXPECT_EQ(p.pointer_shape, c.pointer) << c.term;
        EXPECT_EQ(p.clipboard, c.clipboard) << c.term;
        EXPECT_EQ(p.cursor_shape, c.cursor_shape) << c.term;
        EXPECT_EQ(p.mouse, c.mouse) << c.term;
        EXPECT_EQ(p.bracketed_paste, c.paste) << c.term;
        // The profile has no flag for hiding the cursor; an empty string means that the terminal
        // cannot do it.
        EXPECT_EQ(!p.hide_cursor.empty(), c.hides_cursor) << c.term;
    }
    EXPECT_TRUE(kLinuxConsole.linux_console);
    // Not a column of the table, because only this type is checked for it.
    EXPECT_TRUE(profile_of("vt100").cursor_forward) << "vt100 declares cuf";
    EXPECT_EQ(kTmux.title_start, "\x1b]0;") << "tmux's own title string";
}

struct EnvironmentCase {
    const char* term;
    TerminalEnvironment environment;
    bool repeats;
    bool repeats_multibyte;
    bool mouse;
    Colors colors;
};

// What the environment corrects: rep of a character of several bytes only in xterm itself
// (XTERM_VERSION), with no multiplexer between (TMUX, STY) that may repeat only one byte; no
// rep and no mouse inside GNU screen, whatever the TERM of its window; no colours with NO_COLOR.
TEST(TerminalProfile, TheEnvironmentCorrectsTheDescription) {
    // Fields not named in the braces keep their defaults, so {} is a plain environment. The two
    // multiplexers differ: tmux takes away only the repeat of multi-byte characters, screen takes
    // away repeating altogether. The mouse also depends on TERM: with screen_session set,
    // "xterm-256color" loses it and "tmux-256color" keeps it.
    const EnvironmentCase cases[] = {
        {"xterm-256color", {}, true, false, true, Colors::Palette256},  // what many terminals claim to be
        {"xterm-256color", {.xterm_version = true}, true, true, true, Colors::Palette256},
        {"xterm-256color",
         {.tmux_session = true, .xterm_version = true},
         true,
         false,
         true,
         Colors::Palette256},
        {"xterm-256color",
         {.screen_session = true, .xterm_version = true},
         false,
         false,
         false,
         Colors::Palette256},
        {"screen", {.screen_session = true}, false, false, false, Colors::Eight},
        {"tmux-256color", {.screen_session = true}, false, false, true, Colors::Palette256},  // tmux in
                                                                                              // screen
        {"linux", {.xterm_version = true}, false, false, true, Colors::Eight},  // no rep declared
        {"xterm-256color", {.no_color = true, .xterm_version = true}, true, true, true, Colors::None},
    };
    for (const auto& c : cases) {
        TerminalProfile p = profile_of(c.term);
        // Works on a finished profile and changes it in place; it needs the TERM name as well,
        // since the same environment has different effects on different types.
        apply_environment(p, c.term, c.environment);
        EXPECT_EQ(p.repeat, c.repeats) << c.term;
        EXPECT_EQ(p.repeat_multibyte, c.repeats_multibyte) << c.term;
        EXPECT_EQ(p.mouse, c.mouse) << c.term;
        EXPECT_EQ(p.colors, c.colors) << c.term;
    }
    // A copy, because kXterm is shared by the other tests.
    TerminalProfile latin1 = kXterm;
    apply_environment(latin1, "xterm-256color", {.charset = TerminalProfile::Charset::Latin1});
    EXPECT_EQ(latin1.charset, TerminalProfile::Charset::Latin1);
}

TEST(TerminalProfile, EnterAndRestoreOnAVt100SendOnlyWhatItDeclares) {
    const TerminalProfile vt100 = profile_of("vt100");
    // ESC ( B puts ASCII in the first character set and ESC ) 0 the line-drawing set in the
    // second, so drawing can switch with one byte. The 0x0f in the restore switches back to the
    // first. There is no cursor string, as the profile has none.
    EXPECT_EQ(enter_sequence(vt100), "\x1b(B\x1b)0") << "the alternate set made ready";
    EXPECT_EQ(restore_sequence(vt100), "\x1b[0m\x0f\x1b[H\x1b[J");
}

struct PaletteCase {
    pm::display::Color vga;
    int ansi8;  // ANSI number on 8 colours (bright: the dark one and bold)
    bool bold8;
    // Equals ansi8 for the dark colours and ansi8 + 8 for the bright ones: Yellow is 3 with bold
    // on 8 colours and 11 on 16.
    int ansi16;
    int index256;
};

TEST(Palette, VgaColoursInAnsiOrder) {
    // VGA and ANSI swap the bits for red and blue, so Blue is 4 here and Red 1, likewise Cyan 6
    // and Brown 3.
    const PaletteCase cases[] = {
        {Color::Black, 0, false, 0, 16},      {Color::Blue, 4, false, 4, 19},
        {Color::Green, 2, false, 2, 34},      {Color::Cyan, 6, false, 6, 37},
        {Color::Red, 1, false, 1, 124},       {Color::Magenta, 5, false, 5, 127},
        {Color::Brown, 3, false, 3, 130},     {Color::LightGray, 7, false, 7, 248},
        {Color::DarkGray, 0, true, 8, 240},   {Color::LightBlue, 4, true, 12, 63},
        {Color::LightGreen, 2, true, 10, 83}, {Color::LightCyan, 6, true, 14, 87},
        {Color::LightRed, 1, true, 9, 203},   {Color::LightMagenta, 5, true, 13, 207},
        {Color::Yellow, 3, true, 11, 227},    {Color::White, 7, true, 15, 231},
    };
    for (const auto& c : cases) {
        const pm::display::Attr attr{c.vga, c.vga, 0};
        // A partner whose ANSI number differs from that of the colour under test: Black for
        // LightGray and White, which are both 7, and LightGray for the others. Text and ground
        // thus stay distinct on 8 colours.
        const Color other = c.ansi8 == 7 ? Color::Black : Color::LightGray;
        const Style eight = style_for({c.vga, other, 0}, Colors::Eight);
        EXPECT_EQ(eight.fg, c.ansi8) << int(c.vga);
        EXPECT_EQ(eight.bold, c.bold8) << int(c.vga);
        EXPECT_EQ(style_for({other, c.vga, 0}, Colors::Eight).bg, c.vga == Color::White ? 0 : c.ansi8)
            << int(c.vga) << ": bright grounds are dark on 8 colours, white is black";
        EXPECT_EQ(style_for(attr, Colors::Sixteen).fg, c.ansi16) << int(c.vga);
        EXPECT_EQ(style_for(attr, Colors::Sixteen).bg, c.ansi16) << int(c.vga);
        // With 16 colours the brightness is already in the number, 8 to 15, so bold must stay off.
        EXPECT_FALSE(style_for(attr, Colors::Sixteen).bold) << int(c.vga);
        EXPECT_EQ(style_for(attr, Colors::Palette256).fg, c.index256) << int(c.vga);
    }
}

TEST(Palette, SgrForEachDepth) {
    const Style bright{14, 9, false, false};  // ANSI bright cyan on bright red
    std::string out;
    // With no known previous style the string begins with a reset, so nothing left over can show.
    // Bright colours count from 90 and 100: 14 gives 90 + 6 = 96, and 9 gives 100 + 1 = 101.
    append_style_change(out, std::nullopt, bright, Colors::Sixteen, true);
    EXPECT_EQ(out, "\x1b[0;96;101m");
    out.clear();
    // Only the ground differs from the previous style, so the text colour is not sent again. The
    // function appends, hence the clear() before each check.
    append_style_change(out, Style{14, 1, false, false}, bright, Colors::Sixteen, true);
    EXPECT_EQ(out, "\x1b[101m");
    out.clear();
    append_style_change(out, bright, bright, Colors::Sixteen, true);
    EXPECT_EQ(out, "");
}

// Turning bold or underline off: by its own parameter where the terminal turns attributes off
// singly, else by a reset naming what stays.
TEST(Palette, AttributesOffSinglyOrByAReset) {
    const Style all{0, 0, true, true, true};
    const Style bold_reverse{0, 0, true, false, true};
    const Style reverse{0, 0, false, false, true};
    const Style underline{0, 0, false, true, false};
    // The singly case for underline sends just 24, while the reset has to switch bold and reverse
    // on again with 1 and 7. The last case only adds attributes, so even a terminal that cannot
    // turn them off singly needs no reset.
    const std::tuple<Style, Style, bool, std::string> cases[] = {
        {all, bold_reverse, true, "\x1b[24m"},     {all, bold_reverse, false, "\x1b[0;1;7m"},
        {bold_reverse, reverse, true, "\x1b[22m"}, {bold_reverse, reverse, false, "\x1b[0;7m"},
        {underline, all, false, "\x1b[1;7m"},
    };
    for (const auto& [from, to, singly, expected] : cases) {
        std::string out;
        // Colors::None keeps colour parameters out, so the expected strings hold attributes alone.
        append_style_change(out, from, to, Colors::None, singly);
        EXPECT_EQ(out, expected) << (singly ? "singly: " : "by reset: ") << expected;
    }
}

}  // namespace
