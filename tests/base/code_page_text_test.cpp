// Text of files between UTF-8 and code page 850: what converts, what is refused and why, and
// that the way there and back gives every byte again.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"
#include "tests/base/utf8_text.h"

namespace {

using test_files::utf8;

// Each case is converted twice, first without a buffer and then into one, and both calls must give
// the same return code. So a caller that asks only for the length already learns whether the text
// can be converted, and for what reason not. Malformed input outranks a missing character: a euro
// sign followed by a stray FF byte is invalid data, not a missing translation.
TEST(CodePageText, Utf8BecomesCodePage850OrIsRefusedWithItsReason) {
    const struct {
        const char* name;
        std::string utf8;
        APIRET rc;
        std::string cp850;  // the plain literals are code page 850
    } cases[] = {
        {"ascii", "Hallo\r\n", NO_ERROR, "Hallo\r\n"},
        {"umlauts and sharp s", utf8(u8"Grüße aus Köln"), NO_ERROR, "Grüße aus Köln"},
        {"box drawing", utf8(u8"╔═╗ ░ ¤"), NO_ERROR, "╔═╗ ░ ¤"},
        {"control characters", std::string("\0\x1b\x7f", 3), NO_ERROR, std::string("\0\x1b\x7f", 3)},
        {"euro sign", utf8(u8"5 €"), ERROR_NO_TRANSLATION, ""},
        {"arrow", utf8(u8"a → b"), ERROR_NO_TRANSLATION, ""},
        {"byte-order mark", utf8(u8"\uFEFFx"), ERROR_NO_TRANSLATION, ""},
        {"code page 850 bytes",
         "Gr\x81\xE1"
         "e",
         ERROR_INVALID_DATA, ""},
        {"invalid after a missing character", utf8(u8"€") + "\xFF", ERROR_INVALID_DATA, ""},
        {"overlong form", "\xC0\xAE", ERROR_INVALID_DATA, ""},
        {"surrogate", "\xED\xA0\x80", ERROR_INVALID_DATA, ""},
        {"cut off at the end", utf8(u8"Kö").substr(0, 2), ERROR_INVALID_DATA, ""},
    };
    for (const auto& c : cases) {
        ULONG length = 4711;
        EXPECT_EQ(DosUtf8ToCodePage(c.utf8.data(), ULONG(c.utf8.size()), nullptr, 0, &length), c.rc)
            << c.name;
        // A character takes one byte in code page 850 and at least one in UTF-8, so room for the
        // source length is enough. The filler shows which bytes were touched.
        std::string out(c.utf8.size(), '#');
        EXPECT_EQ(
            DosUtf8ToCodePage(c.utf8.data(), ULONG(c.utf8.size()), out.data(), ULONG(out.size()), &length),
            c.rc)
            << c.name;
        if (c.rc != NO_ERROR) {
            // Holds even where the beginning could be converted: of "5 €" the first two characters
            // exist in code page 850, yet they are not stored.
            EXPECT_EQ(out, std::string(c.utf8.size(), '#')) << c.name << ": nothing written";
            continue;
        }
        // "Grüße aus Köln" has 17 bytes in UTF-8 and 14 here, so the last three still hold the
        // filler and are cut off before the comparison.
        EXPECT_EQ(length, c.cp850.size()) << c.name;
        EXPECT_EQ(out.substr(0, length), c.cp850) << c.name;
    }
}

TEST(CodePageText, EveryByteGoesToUtf8AndBackUnchanged) {
    std::string cp850;
    for (int i = 0; i < 256; ++i) cp850 += static_cast<char>(i);
    ULONG length = 0;
    // The call without a buffer gives the length needed to size the string for the second call.
    // The zero byte is among the 256, so lengths are passed throughout and nothing may stop at a
    // terminator.
    ASSERT_EQ(DosCodePageToUtf8(cp850.data(), 256, nullptr, 0, &length), NO_ERROR);
    std::string utf8_text(length, '\0');
    ASSERT_EQ(DosCodePageToUtf8(cp850.data(), 256, utf8_text.data(), length, &length), NO_ERROR);
    std::string back(256, '\0');
    ASSERT_EQ(DosUtf8ToCodePage(utf8_text.data(), length, back.data(), 256, &length), NO_ERROR);
    EXPECT_EQ(length, 256u);
    EXPECT_EQ(back, cp850);
}

TEST(CodePageText, TooSmallARoomIsRefusedAndLeftAlone) {
    const std::string text = "Köln";  // code page 850
    char room[4] = {'#', '#', '#', '#'};
    ULONG length = 0;
    // The ö grows to two bytes, so four characters need five bytes and the room is one short. The
    // needed length is still reported, but not even the K is stored.
    EXPECT_EQ(DosCodePageToUtf8(text.data(), ULONG(text.size()), room, sizeof room, &length),
              ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(std::string(room, 4), "####");
    // The length pointer is required: its absence is reported rather than the lack of room, which
    // holds here as well.
    EXPECT_EQ(DosCodePageToUtf8(text.data(), ULONG(text.size()), room, sizeof room, nullptr),
              ERROR_INVALID_PARAMETER);
}

}  // namespace
