// Code page 850 in the terminal's character set: Latin-1 and Latin-9 bytes, lines through the
// alternate character set, ASCII stand-ins, and never a control byte of the set.
#include "pm/display/terminal/glyph_table.h"

#include <gtest/gtest.h>

#include "pm/display/glyphs.h"
#include "pm/display/terminal/screen_writer.h"
#include "tests/display/terminal_types.h"

namespace {

using namespace pm::terminal;
using Charset = TerminalProfile::Charset;

// Only the character set is replaced. The line-drawing letters and everything else stay those of
// the named terminal, so a test can vary the two independently.
TerminalProfile with_charset(std::string_view term, Charset charset) {
    TerminalProfile profile = display_tests::profile_of(term);
    profile.charset = charset;
    return profile;
}

// For a glyph with line_drawing set, bytes holds the letter sent while the alternate character set
// is on, not the shape it draws: "q" with true is a horizontal line, while "A" with false is the
// letter itself.
struct GlyphCase {
    const char* what;
    std::uint8_t cp850;
    std::string bytes;
    bool line_drawing;
};

TEST(GlyphTable, LatinOneWithTheAlternateCharacterSet) {
    const GlyphTable table = glyph_table(with_charset("xterm", Charset::Latin1));
    // The alternate character set has single lines only, so 0xC4 and 0xCD both end as "q".
    const GlyphCase cases[] = {
        {"a umlaut", 0x84, "\xe4", false},
        {"sharp s", 0xE1, "\xdf", false},
        {"currency sign", 0xCF, "\xa4", false},
        {"pilcrow for 0x14", 0x14, "\xb6", false},
        {"single line", 0xC4, "q", true},
        {"double line as a single one", 0xCD, "q", true},
        {"double corner", 0xC9, "l", true},
        {"shade", 0xB1, "a", true},
        {"right triangle: xterm has no arrows", 0x10, ">", false},
        {"smiley", 0x01, "?", false},
        {"letter", 'A', "A", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table[c.cp850].view(), c.bytes) << c.what;
        EXPECT_EQ(table[c.cp850].line_drawing, c.line_drawing) << c.what;
    }
}

TEST(GlyphTable, LatinNineLacksWhatItReplaced) {
    const GlyphTable table = glyph_table(with_charset("xterm", Charset::Latin9));
    // Latin-9 put the euro sign at 0xA4 and the oe ligature at 0xBD, where Latin-1 has these two
    // signs, so sending the Latin-1 bytes would draw the wrong character.
    EXPECT_EQ(table[0xCF].view(), "?") << "currency sign";
    EXPECT_EQ(table[0xAB].view(), "?") << "one half";
    EXPECT_EQ(table[0x84].view(), "\xe4");
}

TEST(GlyphTable, WithoutAlternateCharacterSetLinesAreAscii) {
    TerminalProfile profile = with_charset("xterm", Charset::Ascii);
    profile.acs = {};
    const GlyphTable table = glyph_table(profile);
    EXPECT_EQ(table[0xC4].view(), "-");
    EXPECT_EQ(table[0xBA].view(), "|");
    EXPECT_EQ(table[0xDA].view(), "+");
    EXPECT_EQ(table[0x84].view(), "?") << "ASCII has no umlauts";
}

TEST(GlyphTable, NothingDrawnIsAControlByteOfTheSet) {
    for (const Charset charset : {Charset::Latin1, Charset::Latin9, Charset::Ascii}) {
        for (const char* term : {"xterm", "linux", "vt100"}) {
            const GlyphTable table = glyph_table(with_charset(term, charset));
            for (int byte = 0; byte < 256; ++byte) {
                const auto& glyph = table[static_cast<std::size_t>(byte)];
                // An ASSERT, because the next line reads the first byte and takes it for the whole
                // glyph.
                ASSERT_EQ(glyph.size, 1) << term << " " << byte;
                const auto out = static_cast<unsigned char>(glyph.bytes[0]);
                // Control bytes are those below 0x20, DEL at 0x7F and the C1 range 0x80 to 0x9F.
                // From 0xA0 up the Latin sets are printable again.
                EXPECT_TRUE(out >= 0x20 && out != 0x7F && (out < 0x80 || out >= 0xA0))
                    << term << ": byte " << byte << " goes out as " << int(out);
                if (charset == Charset::Ascii) {
                    EXPECT_LT(out, 0x80) << term << " " << byte;
                }
            }
        }
    }
}

TEST(GlyphTable, WriterSwitchesTheAlternateCharacterSetAroundLines) {
    ScreenWriter writer(with_charset("screen", Charset::Latin1));
    pm::display::CellGrid grid(4, 1);
    const std::uint8_t text[] = {0xC4, 0xC4, 0x84, 0xCD};
    for (int col = 0; col < 4; ++col)
        grid.set(col, 0, pm::display::cp850_cell(static_cast<std::uint8_t>(text[col])));
    std::string out;
    writer.render(grid, {}, out);
    // The two lines side by side share one switch: 0x0E, "qq", then 0x0F before the umlaut and
    // 0x0E again for the last line. The search allows other output around this run.
    EXPECT_NE(out.find("\x0eqq\x0f\xe4\x0eq"), std::string::npos) << out;
}

}  // namespace
