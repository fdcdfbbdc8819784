// Text of files between their code page and the program's form: what converts, what is
// refused and why, that every byte comes back, and which 8-bit set a file's bytes make.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"
#include "tests/base/utf8_text.h"

namespace {

using test_files::utf8;

using Conversion = APIRET (*)(ULONG, const void*, ULONG, PVOID, ULONG, PULONG);

// The converted text, asking for its length first as a caller does, or the error.
APIRET converted(Conversion convert, ULONG code_page, const std::string& in, std::string& out) {
    // Starts at a length that no case here has: out keeps the size the first call reports, so if
    // that call left the variable alone, the comparisons after it would fail.
    ULONG length = 4711;
    // A null room of size 0 asks for the length alone and counts as success, whereas a real room
    // that is too small gives ERROR_BUFFER_OVERFLOW.
    const APIRET rc = convert(code_page, in.data(), ULONG(in.size()), nullptr, 0, &length);
    if (rc != NO_ERROR) return rc;
    out.assign(length, '#');
    // out is not cut to the length this second call reports. Should it write less than the first
    // call promised, the '#' filling stays at the end and shows up in the comparison.
    return convert(code_page, in.data(), ULONG(in.size()), out.data(), length, &length);
}

// The program's form of text in the code page, or the error.
APIRET to_program(ULONG code_page, const std::string& text, std::string& out) {
    return converted(DosTextToProgram, code_page, text, out);
}

APIRET to_text(ULONG code_page, const std::string& program, std::string& out) {
    return converted(DosProgramToText, code_page, program, out);
}

// The plain literals are code page 850: the program's form, with "¤" and four digits standing
// for what code page 850 lacks.
TEST(CodePageText, FileTextBecomesTheProgramsFormAndComesBack) {
    const struct {
        const char* name;
        ULONG code_page;
        std::string file;
        std::string program;
    } cases[] = {
        {"utf-8 umlauts", CODEPAGE_UTF8, utf8(u8"Grüße aus Köln\r\n"), "Grüße aus Köln\r\n"},
        {"utf-8 beyond code page 850", CODEPAGE_UTF8, utf8(u8"„5 €“ – Ł…"),
         "¤201E5 ¤20AC¤201C ¤2013 ¤0141¤2026"},
        {"utf-8 emoji", CODEPAGE_UTF8, utf8(u8"a😀"), "a¤D83D¤DE00"},
        {"utf-8 currency sign", CODEPAGE_UTF8, utf8(u8"¤"), "¤00A4"},
        {"code page 850", CODEPAGE_850, "Gr\x81\xE1\x65 \xCF", "Grüße ¤00A4"},
        {"latin-1", CODEPAGE_ISO8859_1, "Gr\xFC\xDF\x65 \xA4", "Grüße ¤00A4"},
        {"latin-9", CODEPAGE_ISO8859_15, "5 \xA4 \xBD", "5 ¤20AC ¤0153"},
        {"windows-1252", CODEPAGE_WINDOWS_1252, "\x84Gr\xFC\xDF\x65\x93 \x96 \x80",
         "¤201EGrüße¤201C ¤2013 ¤20AC"},
        {"windows-1252 undefined byte", CODEPAGE_WINDOWS_1252, "\x81", "¤0081"},
    };
    for (const auto& c : cases) {
        std::string program, back;
        ASSERT_EQ(to_program(c.code_page, c.file, program), NO_ERROR) << c.name;
        EXPECT_EQ(program, c.program) << c.name;
        ASSERT_EQ(to_text(c.code_page, program, back), NO_ERROR) << c.name;
        EXPECT_EQ(back, c.file) << c.name;
    }
}

TEST(CodePageText, EveryByteOfAnEightBitSetComesBackUnchanged) {
    std::string bytes;
    // Begins with the zero byte, so the conversions must go by the length given and not stop at a
    // terminator.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (ULONG code_page : {CODEPAGE_850, CODEPAGE_ISO8859_1, CODEPAGE_ISO8859_15, CODEPAGE_WINDOWS_1252}) {
        std::string program, back;
        ASSERT_EQ(to_program(code_page, bytes, program), NO_ERROR) << code_page;
        ASSERT_EQ(to_text(code_page, program, back), NO_ERROR) << code_page;
        EXPECT_EQ(back, bytes) << code_page;
    }
}

TEST(CodePageText, WhatTheCodePageCannotHoldIsRefusedWithItsReason) {
    const struct {
        const char* name;
        ULONG code_page;
        std::string program;
        APIRET rc;
    } cases[] = {
        {"L stroke in latin-1", CODEPAGE_ISO8859_1, "¤0141", ERROR_NO_TRANSLATION},
        {"euro sign in latin-1", CODEPAGE_ISO8859_1, "5 ¤20AC", ERROR_NO_TRANSLATION},
        {"euro sign in code page 850", CODEPAGE_850, "5 ¤20AC", ERROR_NO_TRANSLATION},
        {"currency sign in latin-9", CODEPAGE_ISO8859_15, "¤00A4", ERROR_NO_TRANSLATION},
        {"L stroke in windows-1252", CODEPAGE_WINDOWS_1252, "¤0141", ERROR_NO_TRANSLATION},
        {"box drawing in latin-1", CODEPAGE_ISO8859_1, "╔", ERROR_NO_TRANSLATION},
        {"an unknown code page", 437, "x", ERROR_INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        // Sixteen bytes are more than any case could need, so a refusal cannot come from lack of
        // room.
        char room[16] = "untouched";
        ULONG length = 0;
        EXPECT_EQ(DosProgramToText(c.code_page, c.program.data(), ULONG(c.program.size()), room, sizeof room,
                                   &length),
                  c.rc)
            << c.name;
        // A refusal leaves the room as it was, even when the text before the bad character could
        // be converted, as the "5 " in "5 ¤20AC" could.
        EXPECT_STREQ(room, "untouched") << c.name;
    }
    std::string out;
    // In turn: code page 850 bytes, where 0x81 continues a sequence nobody began; an overlong ".";
    // the surrogate D800; and "Kö" cut after the first of the two bytes of "ö".
    for (const std::string& invalid : {std::string("Gr\x81\xE1"), std::string("\xC0\xAE"),
                                       std::string("\xED\xA0\x80"), utf8(u8"Kö").substr(0, 2)})
        EXPECT_EQ(to_program(CODEPAGE_UTF8, invalid, out), ERROR_INVALID_DATA) << invalid;
}

TEST(CodePageText, AnEightBitTextAsLongAsItsFormIsConvertedInPlace) {
    std::string text = "K\xF6ln \xE9t\xE9";  // ISO-8859-1
    ULONG length = 0;
    ASSERT_EQ(DosTextToProgram(CODEPAGE_ISO8859_1, text.data(), ULONG(text.size()), text.data(),
                               ULONG(text.size()), &length),
              NO_ERROR);
    EXPECT_EQ(text.substr(0, length), "Köln été");
}

TEST(CodePageText, TooSmallARoomIsRefusedWithTheWholeLength) {
    const std::string text = utf8(u8"Köln €");
    char room[4] = {'#', '#', '#', '#'};
    ULONG length = 0;
    EXPECT_EQ(DosTextToProgram(CODEPAGE_UTF8, text.data(), ULONG(text.size()), room, sizeof room, &length),
              ERROR_BUFFER_OVERFLOW);
    // Five bytes for "Köln " and five for "¤20AC", although only four were offered: the caller
    // learns what size to come back with.
    EXPECT_EQ(length, 10u);
    // The pointer for the length is required; without it the same call is refused as a wrong
    // parameter, not as an overflow.
    EXPECT_EQ(DosTextToProgram(CODEPAGE_UTF8, text.data(), ULONG(text.size()), room, sizeof room, nullptr),
              ERROR_INVALID_PARAMETER);
    std::string program = "#####";  // "Köln ¤20AC" less its last five bytes
    // The UTF-8 result would take nine bytes, two for "ö" and three for the euro sign, so five are
    // too few.
    EXPECT_EQ(DosProgramToText(CODEPAGE_UTF8, "Köln ¤20AC", 10, program.data(), 5, &length),
              ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(program, "#####") << "nothing written";
}

TEST(CodePageText, TheCodePageIsUtf8OrTheEightBitSetTheBytesReadBestIn) {
    const struct {
        const char* name;
        std::string bytes;
        // The set to favour where the bytes leave the choice open, or 0 for none. "Gr\xFC\xDF\x65"
        // reads the same in Latin-1 and Latin-9, so the preference decides; it overrules neither
        // valid UTF-8 nor better evidence, as "K\x94ln" is code page 850 even with Latin-1
        // preferred.
        ULONG preferred;
        // The expected answer. Position matters as well as value: 0x84 is "ä" in code page 850 and
        // a low opening quote in windows-1252, so "\x84Hallo\x93" is taken as a quoted word, but
        // "\x84rger im B\x81ro" as umlauts.
        ULONG code_page;
    } cases[] = {
        {"valid utf-8", utf8(u8"Grüße – 5 €"), CODEPAGE_ISO8859_1, CODEPAGE_UTF8},
        {"code page 850 umlauts", "Gr\x81\xE1\x65 aus K\x94ln", 0, CODEPAGE_850},
        {"code page 850 sharp s alone", "Stra\xE1\x65", 0, CODEPAGE_850},
        {"code page 850 box", "\xDA\xC4\xC4\xC4\xC4\xBF\r\n\xB3 Name \xB3", 0, CODEPAGE_850},
        {"latin-1 umlauts", "Gr\xFC\xDF\x65 aus K\xF6ln", 0, CODEPAGE_ISO8859_1},
        {"latin-1 in a latin-9 locale", "Gr\xFC\xDF\x65", CODEPAGE_ISO8859_15, CODEPAGE_ISO8859_15},
        {"latin-9 euro sign", "Preis: 5 \xA4, gr\xFCn", 0, CODEPAGE_ISO8859_15},
        {"latin-9 oe", "C\xBDur", 0, CODEPAGE_ISO8859_15},
        {"windows-1252 quotes, dash and euro", "\x84Gr\xFC\xDF\x65\x93 \x96 120 \x80", 0,
         CODEPAGE_WINDOWS_1252},
        {"windows-1252 in a latin-1 locale", "\x84Gr\xFC\xDF\x65\x93", CODEPAGE_ISO8859_1,
         CODEPAGE_WINDOWS_1252},
        {"windows-1252 quotes round a word", "\x84Zitat\x93 kostet 5\x80", 0, CODEPAGE_WINDOWS_1252},
        {"windows-1252 quotes round a name", "\x84Hallo\x93", 0, CODEPAGE_WINDOWS_1252},
        {"code page 850 umlaut starting a word", "\x84rger im B\x81ro", 0, CODEPAGE_850},
        {"code page 850 in a latin-1 locale", "K\x94ln", CODEPAGE_ISO8859_1, CODEPAGE_850},
        {"control bytes only code page 850 reads", "\x81\x8D\x8F\x90\x9D", 0, CODEPAGE_850},
    };
    for (const auto& c : cases) {
        // 0 is no case's answer, so a call that succeeds without setting the result is noticed.
        ULONG code_page = 0;
        EXPECT_EQ(DosQueryTextCp(c.bytes.data(), ULONG(c.bytes.size()), c.preferred, &code_page), NO_ERROR);
        EXPECT_EQ(code_page, c.code_page) << c.name;
    }
}

}  // namespace
