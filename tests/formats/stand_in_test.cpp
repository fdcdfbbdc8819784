// The stand-in form: text and names between UTF-8 and code page 850 with stand-ins.
#include "pm/formats/stand_in.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/base/utf8_text.h"

namespace {

using pm::StandInUse;
using test_files::utf8;

// The plain literals are code page 850 (the test source is compiled to it).
TEST(StandIn, TextAndUtf8Correspond) {
    const struct {
        std::string text;
        std::string utf8;
    } cases[] = {
        {"Grüße", utf8(u8"Grüße")},
        {"¤201EGrüße¤201C ¤2013 120 ¤20AC ¤2026", utf8(u8"„Grüße“ – 120 € …")},
        {"¤0141ód¤017A", utf8(u8"Łódź")},
        {"¤D83D¤DE00", utf8(u8"\U0001F600")},
        {"a\\b", "a\\b"},  // a backslash in text is itself
        {"5¤00A4", utf8(u8"5¤")},
        {"¤DCFF¤DC84", "\xFF\x84"},  // not UTF-8: byte by byte
        {"x¤DCE2¤DC82", "x\xE2\x82"},
        {"a\r\n\t\001", "a\r\n\t\001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::program_text_of_utf8(c.utf8), c.text) << c.text;
        EXPECT_EQ(pm::utf8_of_program_text(c.text), c.utf8) << c.text;
    }
}

TEST(StandIn, NamesAlsoCodeTheBackslash) {
    EXPECT_EQ(pm::program_text_of_utf8("a\\b", StandInUse::Names), "a¤005Cb");
    EXPECT_EQ(pm::utf8_of_program_text("a¤005Cb", StandInUse::Names), "a\\b");
    EXPECT_EQ(pm::utf8_of_program_text("a¤005Cb"), utf8(u8"a¤005Cb"));  // text never codes it
}

TEST(StandIn, OneCharacterAtTheStart) {
    const struct {
        std::string text;
        char32_t ch;
        std::size_t length;
    } cases[] = {
        {"¤20ACx", U'€', 5},
        {"¤d83d¤de00", U'\U0001F600', 10},
        {"¤DC9Ax", pm::raw_byte_char(0x9A), 5},
        {"äx", U'ä', 1},
        {"¤00E4", U'¤', 1},   // "ä" is a code page 850 byte, so no stand-in writes it
        {"¤D83Dx", U'¤', 1},  // half of a pair
        {"¤DE00", U'¤', 1},
        {"¤20A", U'¤', 1},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const pm::ProgramChar at = pm::program_char_at(c.text);
        EXPECT_EQ(at.ch, c.ch) << c.text;
        EXPECT_EQ(at.length, c.length) << c.text;
    }
}

TEST(StandIn, EveryCharacterComesBackFromItsProgramForm) {
    for (char32_t ch = 1; ch < 0x110000; ch += (ch < 0x3000 ? 1 : 97)) {
        if (ch >= 0xD800 && ch < 0xE000) continue;
        std::string text;
        pm::append_program_char(text, ch);
        const pm::ProgramChar at = pm::program_char_at(text + "0");
        ASSERT_EQ(at.ch, ch) << std::hex << static_cast<std::uint32_t>(ch);
        ASSERT_EQ(at.length, text.size()) << std::hex << static_cast<std::uint32_t>(ch);
        EXPECT_EQ(text.size() == 1, pm::has_program_byte(ch)) << std::hex << static_cast<std::uint32_t>(ch);
    }
}

TEST(StandIn, EveryByteStringComesBack) {
    for (int first = 0; first <= 0xFF; ++first) {
        for (int second = 0x80; second <= 0xFF; ++second) {
            const std::string bytes = {static_cast<char>(first), static_cast<char>(second), 'A'};
            ASSERT_EQ(pm::utf8_of_program_text(pm::program_text_of_utf8(bytes)), bytes)
                << std::hex << first << " " << second;
        }
    }
}

}  // namespace
