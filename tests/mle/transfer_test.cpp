// The transfer forms: import, export and their lengths, and the CR LF round trip.
#include "pm/mle/transfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mle/text_buffer_of.h"
#include "tools/sample_document/sample_document.h"

namespace pm::mle {
namespace {

std::string export_all(const TextBuffer& text, TransferFormat format) {
    std::string out(format_length(text, 0, text.size(), format), '\0');
    ExportResult r = export_text(text, 0, out, format);
    EXPECT_EQ(r.bytes, out.size());
    EXPECT_EQ(r.chars, text.size());
    return out;
}

struct ImportCase {
    const char* name;
    std::string bytes;
    std::string text;  // after import
    std::string exported;
    // Listings show the case by its name.
    friend void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }
};

class CfTextImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CfTextImport, ConvertsLineEnds) {
    const ImportCase& c = GetParam();
    std::string text = import_text(c.bytes, TransferFormat::CfText);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(export_all(buffer_of(text), TransferFormat::CfText), c.exported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CfTextImport,
    ::testing::Values(ImportCase{"Empty", "", "", ""},
                      ImportCase{"CrLfIsALineBreak", "ab\r\ncd\r\n", "ab\ncd\n", "ab\r\ncd\r\n"},
                      ImportCase{"LoneLfIsALineBreak", "ab\ncd", "ab\ncd", "ab\r\ncd"},
                      ImportCase{"LoneCrStays", "ab\rcd", "ab\rcd", "ab\rcd"},
                      ImportCase{"CrBeforeCrLf", "a\r\r\nb", "a\r\nb", "a\r\r\nb"},
                      ImportCase{"CrAtTheEnd", "ab\r", "ab\r", "ab\r"},
                      ImportCase{"LfCr", "a\n\rb", "a\n\rb", "a\r\n\rb"},
                      ImportCase{"OtherControlBytesStay", std::string("a\0\x1b[2J\tb", 8),
                                 std::string("a\0\x1b[2J\tb", 8), std::string("a\0\x1b[2J\tb", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transfer, NoTransPassesBytesUnchanged) {
    std::string bytes = "a\r\nb\rc\n";
    EXPECT_EQ(import_text(bytes, TransferFormat::NoTrans), bytes);
    TextBuffer b = buffer_of(bytes);
    EXPECT_EQ(format_length(b, 0, b.size(), TransferFormat::NoTrans), bytes.size());
    EXPECT_EQ(export_all(b, TransferFormat::NoTrans), bytes);
}

TEST(Transfer, PastedLineEndsAllBecomeLineBreaks) {
    EXPECT_EQ(pasted_text("a\rb\r\nc\nd\r"), "a\nb\nc\nd\n");
    EXPECT_EQ(pasted_text(std::string("\x1b]52;c;x\a", 9)), std::string("\x1b]52;c;x\a", 9));
}

TEST(Transfer, ExportStringWritesEachLineBreakAsCrLf) {
    EXPECT_EQ(export_string("a\nb\rc\n", TransferFormat::CfText), "a\r\nb\rc\r\n");
    EXPECT_EQ(export_string("a\nb", TransferFormat::NoTrans), "a\nb");
}

TEST(Transfer, FormatLengthCountsEachLineBreakTwice) {
    TextBuffer b = buffer_of("ab\ncd\n\nef");
    EXPECT_EQ(format_length(b, 0, b.size(), TransferFormat::CfText), 9u + 3u);
    EXPECT_EQ(format_length(b, 2, 1, TransferFormat::CfText), 2u);  // just the break
    EXPECT_EQ(format_length(b, 3, 2, TransferFormat::CfText), 2u);  // "cd"
    EXPECT_EQ(format_length(b, 3, 4, TransferFormat::CfText), 6u);  // "cd\n\n"
    EXPECT_EQ(format_length(b, 5, 0, TransferFormat::CfText), 0u);
}

TEST(Transfer, ExportInSmallBuffersNeverSplitsALineBreak) {
    TextBuffer b = buffer_of("ab\ncd\n\nef");
    const std::string whole = "ab\r\ncd\r\n\r\nef";
    for (std::size_t room = 2; room <= whole.size(); ++room) {
        std::string joined;
        std::size_t pos = 0;
        while (pos < b.size()) {
            std::vector<char> chunk(room);
            ExportResult r = export_text(b, pos, chunk, TransferFormat::CfText);
            ASSERT_GT(r.chars, 0u) << "room " << room;
            joined.append(chunk.data(), r.bytes);
            pos += r.chars;
        }
        EXPECT_EQ(joined, whole) << "room " << room;
    }
    // One byte of room holds no line break.
    char one = 0;
    EXPECT_EQ(export_text(b, 2, std::span<char>(&one, 1), TransferFormat::CfText).bytes, 0u);
}

TEST(Transfer, ExportAcrossTheGap) {
    TextBuffer b = buffer_of("ab\ncd");
    b.insert(3, "X\n");  // the gap now lies inside the text
    EXPECT_EQ(export_all(b, TransferFormat::CfText), "ab\r\nX\r\ncd");
}

TEST(Transfer, FullSizeSampleDocumentRoundTripsByteForByte) {
    const std::string bytes = sample_document::read();
    ASSERT_EQ(bytes.size(), 65535u);
    TextBuffer b = buffer_of(import_text(bytes, TransferFormat::CfText));
    EXPECT_EQ(b.line_count(), 1037u);
    EXPECT_EQ(b.size(), 65535u - 1036u);
    EXPECT_EQ(format_length(b, 0, b.size(), TransferFormat::CfText), 65535u);
    EXPECT_EQ(export_all(b, TransferFormat::CfText), bytes);
}

}  // namespace
}  // namespace pm::mle
