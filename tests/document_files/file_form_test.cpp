// The form of a file read from its bytes: its typed line end and its encoding, and the text
// converted for editing and back, within the 65535-byte limit.
#include "document/file_form.h"

#include <gtest/gtest.h>

#include <string>

#include "document/file_transfer.h"
#include "pm/base/memory_objects.h"
#include "tests/base/utf8_text.h"

namespace {

using test_files::utf8;

// U+FEFF in UTF-8, three bytes that also count towards the size limit of a file.
const std::string kBom = "\xEF\xBB\xBF";

// The answer is TRUE when there is at least one LF and none has a CR before it. One CR LF among
// plain LFs is enough for FALSE, and so is a text without any line end.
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

// Valid UTF-8 with a character that code page 850 lacks is reported as ENCODING_CP850 with lacking
// set, so the caller can tell it from a true code page file. Invalid bytes decide first: the euro
// sign followed by 0xFF is no UTF-8, and lacking stays FALSE. The "e" stands in a literal of its
// own, or it would be read as part of the escape \xE1.
TEST(FileForm, EncodingIsUtf8OnlyWhenItHoldsMoreThanAsciiOrABomAndFitsCodePage850) {
    const struct {
        const char* name;
        std::string bytes;
        USHORT encoding;
        BOOL lacking;
    } cases[] = {
        {"empty", "", ENCODING_CP850, FALSE},
        {"ascii", "abc\r\n", ENCODING_CP850, FALSE},
        {"code page 850",
         "Gr\x81\xE1"
         "e",
         ENCODING_CP850, FALSE},
        {"utf-8", utf8(u8"Grüße"), ENCODING_UTF8, FALSE},
        {"utf-8 with a euro sign", utf8(u8"5 €"), ENCODING_CP850, TRUE},
        {"invalid with a euro sign", utf8(u8"5 €") + "\xFF", ENCODING_CP850, FALSE},
        {"mark alone", kBom, ENCODING_UTF8BOM, FALSE},
        {"mark and ascii", kBom + "abc", ENCODING_UTF8BOM, FALSE},
        {"mark and a euro sign", kBom + utf8(u8"€"), ENCODING_CP850, TRUE},
        {"mark and invalid bytes", kBom + "\x81", ENCODING_CP850, FALSE},
        {"mark not at the start", "a" + kBom, ENCODING_CP850, TRUE},  // U+FEFF inside: not in code page 850
    };
    for (const auto& c : cases) {
        // Neither TRUE nor FALSE, so a path that forgets to write the result fails below.
        BOOL lacking = 2;
        EXPECT_EQ(FileEncoding(c.bytes.data(), ULONG(c.bytes.size()), &lacking), c.encoding) << c.name;
        EXPECT_EQ(lacking, c.lacking) << c.name;
    }
}

// Bytes in a memory object of their own, as the read routine hands them over.
PVOID buffer_of(const std::string& bytes) {
    // The caller owns the buffer and releases it with FreeFileBuffer. No zero byte is added at the
    // end, so the size has to travel along with the pointer.
    PVOID buffer = nullptr;
    EXPECT_EQ(AllocExportBuffer(ULONG(bytes.size()), &buffer), 0);
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(buffer));
    return buffer;
}

// A negative size is an error code and would turn into a huge length here; callers must rule it
// out first.
std::string bytes_of(PVOID buffer, LONG size) {
    return std::string(static_cast<const char*>(buffer), std::size_t(size));
}

// Each file is decoded and encoded again in one buffer variable, and has to come back byte for
// byte. The mark is taken off for editing and put back on the way out, even when nothing follows
// it: 3 bytes, then 0, then 3.
TEST(FileForm, TextGoesToCodePage850AndBackWithItsMark) {
    const struct {
        USHORT encoding;
        std::string file;
        std::string text;  // code page 850
    } cases[] = {
        {ENCODING_CP850,
         "Gr\x81\xE1"
         "e\r\n",
         "Grüße\r\n"},
        {ENCODING_UTF8, utf8(u8"Grüße\n"), "Grüße\n"},
        {ENCODING_UTF8BOM, kBom + utf8(u8"Köln"), "Köln"},
        {ENCODING_UTF8BOM, kBom, ""},
    };
    for (const auto& c : cases) {
        PVOID buffer = buffer_of(c.file);
        // The address of the pointer is passed, since the conversion may put another buffer in its
        // place; older copies of the pointer must not be used afterwards.
        const LONG text_size = DecodeFileText(c.encoding, &buffer, ULONG(c.file.size()));
        ASSERT_GE(text_size, 0);
        EXPECT_EQ(bytes_of(buffer, text_size), c.text);
        const LONG file_size = EncodeFileText(c.encoding, &buffer, ULONG(text_size));
        ASSERT_GE(file_size, 0);
        EXPECT_EQ(bytes_of(buffer, file_size), c.file);
        FreeFileBuffer(buffer);
        // One call freed everything, so neither conversion left a replaced buffer behind. Checked
        // per case, a leak shows up at the text that caused it.
        EXPECT_EQ(pm::live_memory_objects(), 0u);
    }
}

// The limit counts the bytes of the file, not of the text. 32767 times ä makes 65534 bytes and the
// "x" 65535, which just fits; 32768 times ä makes 65536. With the mark, 3 + 65532 fits and 3 +
// 65533 does not. In code page 850 the size stays as it is, so 65536 is one too many.
TEST(FileForm, ATextWhoseFileWouldPassTheLimitIsRefusedAndKept) {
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
    };
    for (const auto& c : cases) {
        PVOID buffer = buffer_of(c.text);
        const PVOID before = buffer;
        EXPECT_EQ(EncodeFileText(c.encoding, &buffer, ULONG(c.text.size())), c.result);
        // Refusals are negative. The pointer must then be the old one, so the user's text is still
        // in the caller's hands; after a success the buffer may be another.
        if (c.result < 0) {
            EXPECT_EQ(buffer, before);
        }
        FreeFileBuffer(buffer);
    }
    EXPECT_EQ(pm::live_memory_objects(), 0u);
}

}  // namespace
