// The form of a file read from its bytes: its typed line end and its encoding, and the text
// converted for editing and back, within the 65535-byte limit.
#include "document/file_form.h"

#include <gtest/gtest.h>

#include <string>

#include "document/file_transfer.h"
#include "pm/base/memory_objects.h"
#include "tests/base/utf8_text.h"
#include "tests/support/process_state.h"

namespace {

using test_files::utf8;

// Feeds tables of byte strings to the detection of line ends and encoding, then to the conversion
// into the program's text and back, and compares sizes and bytes exactly. Detection gets a pointer
// and a length, so a case may hold NUL bytes, and for ASCII it depends on LC_ALL, which the tests
// set themselves. DecodeFileText and EncodeFileText take the address of the buffer pointer, so a
// test keeps one pointer through both calls, frees what it holds at the end and counts the live
// memory objects to find a leak.
const std::string kBom = "\xEF\xBB\xBF";

// TRUE needs at least one LF and no CR LF: one CR LF among LFs is enough for FALSE, and so is a
// text without a line end.
TEST(FileForm, OnlyLfLineEndsMakeAUnixFile) {
    const struct {
        std::string bytes;
        BOOL lf_only;
    } cases[] = {
        {"a\nb\n", TRUE},           {"a\rb\nc", TRUE},  // a lone CR is no line end
        {"a\r\nb\r\n", FALSE},      {"a\nb\r\n", FALSE}, {"\r\n\n", FALSE},
        {"ohne Zeilenende", FALSE}, {"", FALSE},         {"\n", TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasOnlyLfLineEnds(c.bytes.data(), ULONG(c.bytes.size())), c.lf_only) << c.bytes;
}

TEST(FileForm, TheEncodingComesFromTheBytesAndForAsciiFromTheLocale) {
    const struct {
        const char* name;
        // A hex escape takes in every hex digit after it, so an "e" or "E" that follows one is
        // written as \x65 or put in a literal of its own. The explicit length 9 keeps the NUL
        // bytes of the "not text" case, at which a plain literal would end.
        std::string bytes;
        USHORT encoding;
    } cases[] = {
        {"empty", "", ENCODING_ISO8859_15},
        {"ascii", "abc\r\n", ENCODING_ISO8859_15},
        {"utf-8", utf8(u8"Grüße"), ENCODING_UTF8},
        {"utf-8 beyond code page 850", utf8(u8"„Łódź“ – 5 € …😀"), ENCODING_UTF8},
        {"mark alone", kBom, ENCODING_UTF8BOM},
        {"mark and ascii", kBom + "abc", ENCODING_UTF8BOM},
        {"mark and a euro sign", kBom + utf8(u8"€"), ENCODING_UTF8BOM},
        {"mark not at the start", "a" + kBom, ENCODING_UTF8},
        {"code page 850", "Gr\x81\xE1\x65", ENCODING_CP850},
        {"latin-1 read cleanly in the locale's latin-9", "Gr\xFC\xDF\x65", ENCODING_ISO8859_15},
        {"windows-1252", "\x84Gr\xFC\xDF\x65\x93 \x96 5 \x80", ENCODING_WINDOWS_1252},
        {"mark and invalid bytes", kBom + "\x81", ENCODING_CP850},
        {"invalid utf-8: utf-8 and latin-1 mixed",
         utf8(u8"Grü") + "\xDF"
                         "e",
         ENCODING_ISO8859_15},
        {"not text",
         std::string("\x7F"
                     "ELF\x02\x01\0\0\xFC",
                     9),
         ENCODING_CP850},
        {"utf-8 with a NUL byte", utf8(u8"ä") + std::string(1, '\0'), ENCODING_CP850},
    };
    // Must be set before the loop: the empty, ASCII and latin-1 cases expect ISO 8859-15 because
    // of this locale and would otherwise follow the machine's own.
    test_support::ScopedVariable locale("LC_ALL", "de_DE.ISO-8859-15");
    for (const auto& c : cases)
        EXPECT_EQ(FileEncoding(c.bytes.data(), ULONG(c.bytes.size())), c.encoding) << c.name;
}

TEST(FileForm, NewAndAsciiDocumentsTakeTheLocalesEncoding) {
    const struct {
        const char* lc_all;
        USHORT encoding;
    } cases[] = {
        {"de_DE.UTF-8", ENCODING_UTF8},
        {"C", ENCODING_UTF8},
        {"de_DE.ISO-8859-1", ENCODING_ISO8859_1},
        {"de_DE.ISO-8859-15@euro", ENCODING_ISO8859_15},
    };
    for (const auto& c : cases) {
        test_support::ScopedVariable locale("LC_ALL", c.lc_all);
        EXPECT_EQ(LocaleEncoding(), c.encoding) << c.lc_all;
        EXPECT_EQ(FileEncoding("abc", 3), c.encoding) << c.lc_all;
    }
}

// Bytes in a memory object of their own, as the read routine hands them over.
PVOID buffer_of(const std::string& bytes) {
    PVOID buffer = nullptr;
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function with a
    // result cannot do.
    EXPECT_EQ(AllocExportBuffer(ULONG(bytes.size()), &buffer), 0);
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(buffer));
    return buffer;
}

// The size must not be negative: an error code cast to size_t would become a huge length, so
// callers assert on it first.
std::string bytes_of(PVOID buffer, LONG size) {
    return std::string(static_cast<const char*>(buffer), std::size_t(size));
}

TEST(FileForm, TextGoesToTheProgramsFormAndBackWithItsMark) {
    const struct {
        USHORT encoding;
        std::string file;
        std::string text;  // code page 850, "¤" and four digits for what it lacks
    } cases[] = {
        {ENCODING_CP850, "Gr\x81\xE1\x65\r\n", "Grüße\r\n"},
        {ENCODING_UTF8, utf8(u8"Grüße – 5 €\n"), "Grüße ¤2013 5 ¤20AC\n"},
        {ENCODING_UTF8BOM, kBom + utf8(u8"Köln"), "Köln"},
        {ENCODING_UTF8BOM, kBom, ""},
        {ENCODING_ISO8859_1, "K\xF6ln", "Köln"},
        {ENCODING_ISO8859_15, "5 \xA4", "5 ¤20AC"},
        {ENCODING_WINDOWS_1252,
         "\x84"
         "a\x93",
         "¤201Ea¤201C"},
    };
    for (const auto& c : cases) {
        PVOID buffer = buffer_of(c.file);
        const LONG text_size = DecodeFileText(c.encoding, &buffer, ULONG(c.file.size()));
        ASSERT_GE(text_size, 0);
        EXPECT_EQ(bytes_of(buffer, text_size), c.text);
        const LONG file_size = EncodeFileText(c.encoding, &buffer, ULONG(text_size));
        ASSERT_GE(file_size, 0);
        EXPECT_EQ(bytes_of(buffer, file_size), c.file);
        FreeFileBuffer(buffer);
        // Zero here shows that neither conversion left behind a buffer it had replaced.
        EXPECT_EQ(pm::live_memory_objects(), 0u);
    }
}

TEST(FileForm, ATextWhoseFileWouldPassTheLimitOrLacksACharacterIsRefusedAndKept) {
    std::string euros;
    for (int i = 0; i < 20000; ++i) euros += "¤20AC";
    const struct {
        USHORT encoding;
        std::string text;
        LONG result;
    } cases[] = {
        {ENCODING_UTF8, std::string(32767, '\x84') + "x", 65535},  // two bytes for each ä
        {ENCODING_UTF8, std::string(32768, '\x84'), RC_TOOBIG},
        {ENCODING_UTF8BOM, std::string(65532, 'x'), 65535},
        {ENCODING_UTF8BOM, std::string(65533, 'x'), RC_TOOBIG},
        {ENCODING_CP850, std::string(65536, 'x'), RC_TOOBIG},
        {ENCODING_ISO8859_15, euros, 20000},  // a text longer than its file
        {ENCODING_ISO8859_1, "5 ¤20AC", RC_UNSAVABLE},
        {ENCODING_CP850, "5 ¤20AC", RC_UNSAVABLE},
    };
    for (const auto& c : cases) {
        PVOID buffer = buffer_of(c.text);
        const PVOID before = buffer;
        EXPECT_EQ(EncodeFileText(c.encoding, &buffer, ULONG(c.text.size())), c.result);
        if (c.result < 0) {
            // After a refusal the caller still owns the same buffer and must free it, as the next
            // step does for both outcomes.
            EXPECT_EQ(buffer, before);
        }
        FreeFileBuffer(buffer);
    }
    EXPECT_EQ(pm::live_memory_objects(), 0u);
}

}  // namespace
