// Code page 850 <-> UTF-8: every byte both ways, the glyphs of control bytes, UTF-8 decoding.
#include "pm/display/terminal/cp850.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace pm::terminal;

// The UTF-8 form of one code point, decoded back by the code under test to check it.
char32_t decoded(std::string_view utf8) {
    // Gives the code point only if one character fills the whole input: "\xc3\xa4" has length 2 of
    // 2 and gives 0xE4, while "ab" has length 1 of 2 and fails. The failure value lies outside
    // Unicode, so it cannot equal an expected glyph.
    const Utf8Step step = decode_utf8(utf8);
    return step.status == Utf8Step::Status::Char && step.length == utf8.size() ? step.code_point
                                                                               : char32_t{0xFFFFFFFF};
}

TEST(Cp850, EveryPrintableByteRoundTripsThroughUtf8) {
    // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and the loop would
    // not end.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        // 0x7F is a control character; its glyph is checked in the test of the control bytes.
        if (byte == 0x7F) continue;
        const std::string one(1, static_cast<char>(byte));
        const std::string there = cp850_to_utf8(one);
        EXPECT_EQ(utf8_to_cp850(there), one) << "byte 0x" << std::hex << byte;
        EXPECT_EQ(unicode_to_cp850(cp850_to_unicode(static_cast<std::uint8_t>(byte))), byte)
            << std::hex << byte;
    }
}

TEST(Cp850, UpperHalfIsOneToOne) {
    std::vector<char32_t> seen;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char32_t cp = cp850_to_unicode(static_cast<std::uint8_t>(byte));
        // C1 controls are U+0080 to U+009F, so 0xA0 is the lowest code point allowed here.
        EXPECT_GE(cp, 0xA0u) << "byte 0x" << std::hex << byte << " must not be ASCII or a C1 control";
        seen.push_back(cp);
    }
    // Sorting puts equal code points side by side, where adjacent_find sees them. With no
    // duplicates, each code point leads back to a single byte.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

struct Known {
    std::uint8_t byte;
    char32_t code_point;
};

TEST(Cp850, GermanLettersAndFrameCharacters) {
    // 0xD5 is the dotless i here; code page 858 differs from 850 in having the euro sign at that
    // byte.
    const Known known[] = {
        {0x84, U'ä'}, {0x94, U'ö'}, {0x81, U'ü'},      {0x8E, U'Ä'}, {0x99, U'Ö'}, {0x9A, U'Ü'}, {0xE1, U'ß'},
        {0x82, U'é'}, {0x90, U'É'}, {0xC4, U'─'},      {0xB3, U'│'}, {0xDA, U'┌'}, {0xBF, U'┐'}, {0xC0, U'└'},
        {0xD9, U'┘'}, {0xCD, U'═'}, {0xBA, U'║'},      {0xC9, U'╔'}, {0xBC, U'╝'}, {0xB0, U'░'}, {0xB1, U'▒'},
        {0xB2, U'▓'}, {0xDB, U'█'}, {0xDC, U'▄'},      {0xDF, U'▀'}, {0xFE, U'■'}, {0x9C, U'£'}, {0xD5, U'ı'},
        {0xF2, U'‗'}, {0x9F, U'ƒ'}, {0xFF, U'\u00A0'},
    };
    for (const auto& k : known) {
        const std::string byte(1, static_cast<char>(k.byte));
        // int() makes the message show a number, since a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(cp850_to_unicode(k.byte), k.code_point) << std::hex << int(k.byte);
        EXPECT_EQ(decoded(cp850_to_utf8(byte)), k.code_point) << std::hex << int(k.byte);
        EXPECT_EQ(unicode_to_cp850(k.code_point), k.byte) << std::hex << int(k.byte);
    }
}

TEST(Cp850, Utf8BytesOfOneTwoAndThreeByteForms) {
    // One, two and three bytes: "A" stays as it is, 0x84 becomes c3 a4, and 0xC4 becomes e2 94 80.
    EXPECT_EQ(cp850_to_utf8("A\x84\xC4"), "A\xc3\xa4\xe2\x94\x80");
    EXPECT_EQ(utf8_to_cp850("A\xc3\xa4\xe2\x94\x80"), "A\x84\xC4");
}

TEST(Cp850, ControlBytesAreDrawnAsClassicGlyphs) {
    // The position in this string is the byte value: index 7 is the bullet, index 27 the left
    // arrow.
    const std::u32string_view glyphs = U"␀☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    // Guards the indexing below, which would run past the end of a shorter string.
    ASSERT_EQ(glyphs.size(), 32u);
    for (std::uint8_t byte = 0; byte < 32; ++byte) {
        EXPECT_EQ(cp850_glyph(byte), glyphs[byte]) << "byte " << int(byte);
        EXPECT_EQ(decoded(drawn_glyphs()[byte].view()), glyphs[byte]) << "byte " << int(byte);
        // Built with a length of 1, because a plain C string would end at byte 0 and lose it.
        EXPECT_EQ(decoded(pm::display::program_text_to_utf8_drawn(std::string(1, static_cast<char>(byte)))),
                  glyphs[byte])
            << "byte " << int(byte);
    }
    EXPECT_EQ(cp850_glyph(0x7F), U'\u2302');  // the house
    EXPECT_EQ(drawn_glyphs()[0x7F].view(), "\xe2\x8c\x82");
}

TEST(Cp850, EveryByteIsDrawnAsItsOwnCharacterAboveControls) {
    for (int byte = 0x20; byte < 256; ++byte) {
        if (byte == 0x7F) continue;
        const auto b = static_cast<std::uint8_t>(byte);
        // From 0x20 up, apart from 0x7F, drawing and text conversion must agree; they differ only
        // in how they treat control bytes.
        EXPECT_EQ(decoded(drawn_glyphs()[b].view()), cp850_to_unicode(b)) << std::hex << byte;
    }
}

TEST(Cp850, NothingDrawnContainsAControlByte) {
    for (int byte = 0; byte < 256; ++byte) {
        for (char c : drawn_glyphs()[static_cast<std::size_t>(byte)].view()) {
            // Plain char may be signed; a UTF-8 byte such as 0xE2 would then be negative and
            // wrongly count as below 0x20.
            const auto u = static_cast<unsigned char>(c);
            EXPECT_FALSE(u < 0x20 || u == 0x7F) << "byte 0x" << std::hex << byte;
        }
    }
}

TEST(Cp850, DrawnTextOfAHostileTitleHasNoEscape) {
    // Holds sequences a terminal would obey if ESC came through: "]52" sets the clipboard and
    // "[2J" clears the screen. The literal is split after \x9b because the following "b" is a hex
    // digit too.
    const std::string hostile =
        "a\x1b]52;c;eA==\a\x1b[2J\x9b"
        "b\xCF"
        "009B";  // a C1 control as its stand-in
    const std::string drawn = pm::display::program_text_to_utf8_drawn(hostile);
    EXPECT_EQ(drawn.find('\x1b'), std::string::npos);
    EXPECT_EQ(drawn.find('\a'), std::string::npos);
    // ESC is drawn as the left arrow, BEL as the bullet, 0x9B as o with stroke, a C1 control as
    // the replacement character.
    EXPECT_EQ(drawn,
              "a\xe2\x86\x90]52;c;eA==\xe2\x80\xa2\xe2\x86\x90[2J\xc3\xb8"
              "b\xef\xbf\xbd");
}

TEST(Cp850, ClipboardTextKeepsLineEndsAndTabs) {
    // Unlike program_text_to_utf8_drawn, this conversion passes control bytes such as tab, CR and
    // LF through unchanged.
    EXPECT_EQ(cp850_to_utf8("a\tb\r\nc"), "a\tb\r\nc");
}

TEST(Cp850, CharactersMissingFromTheCodePageAreDropped) {
    // The euro sign, a smiley and an em dash have no byte.
    EXPECT_EQ(utf8_to_cp850("5 \xe2\x82\xac und \xe2\x98\xba \xe2\x80\x94 ok"), "5  und   ok");
}

struct Decode {
    const char* what;
    std::string bytes;
    Utf8Step::Status status;
    char32_t code_point;
    std::size_t length;
};

TEST(Cp850, DecodingUtf8) {
    using S = Utf8Step::Status;
    // The length tells a caller how far to move on. "Cut off" could still become a character with
    // more bytes, so it is incomplete, not invalid. The overlong three bytes would give 0x2F, the
    // surrogate 0xD800, and the last four-byte form 0x110000; these are refused as a whole. After
    // "\xc3" only one byte is skipped, so the "a" behind it is not lost.
    const Decode cases[] = {
        {"ASCII", "A", S::Char, 'A', 1},
        {"two bytes", "\xc3\xa4", S::Char, 0xE4, 2},
        {"three bytes", "\xe2\x94\x80", S::Char, 0x2500, 3},
        {"four bytes", "\xf0\x9f\x98\x80", S::Char, 0x1F600, 4},
        {"cut off", "\xe2\x94", S::Incomplete, 0, 0},
        {"lone continuation", "\x80", S::Invalid, 0, 1},
        {"overlong slash", "\xc0\xaf", S::Invalid, 0, 1},
        {"overlong three", "\xe0\x80\xaf", S::Invalid, 0, 3},
        {"surrogate", "\xed\xa0\x80", S::Invalid, 0, 3},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", S::Invalid, 0, 4},
        {"broken by ASCII",
         "\xc3"
         "a",
         S::Invalid, 0, 1},
    };
    for (const auto& c : cases) {
        const Utf8Step step = decode_utf8(c.bytes);
        EXPECT_EQ(step.status, c.status) << c.what;
        // The code point is compared for complete characters only; the zeros in the other rows are
        // fillers.
        if (c.status == S::Char) {
            EXPECT_EQ(step.code_point, c.code_point) << c.what;
        }
        // The same goes for the length of an incomplete sequence, which is not checked.
        if (c.status != S::Incomplete) {
            EXPECT_EQ(step.length, c.length) << c.what;
        }
    }
}

}  // namespace
