// The transfer forms: import, export and their lengths, and the CR LF round trip.
#include "pm/mle/transfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mle/text_buffer_of.h"
#include "tools/sample_document/sample_document.h"

namespace pm::mle {
namespace {

// Follows bytes into a text buffer and out again. import_text turns line breaks into '\n' and
// lists their line ends, the buffer keeps both, format_length tells how many bytes an export
// needs, and export_text writes them. This helper sizes its output with format_length and expects
// the export to fill it exactly, so each round trip also checks the length. CfText joins CR LF
// into one character, while NoTrans leaves the bytes alone. pasted_text and export_string work on
// plain strings without a buffer.
std::string export_all(const TextBuffer& text) {
    std::string out(format_length(text, 0, text.size()), '\0');
    ExportResult r = export_text(text, 0, out);
    EXPECT_EQ(r.bytes, out.size());
    EXPECT_EQ(r.chars, text.size());
    return out;
}

// A buffer holding what the bytes import to, each line break with its line end.
TextBuffer imported(std::string_view bytes, TransferFormat format) {
    std::vector<LineEnd> line_ends;
    const Chars text = import_text(bytes, format, &line_ends);
    TextBuffer b;
    b.assign(text, {LineEnd::CrLf, line_ends});
    return b;
}

// Every byte value, with line ends of both kinds between them.
std::string binary_bytes() {
    std::string bytes;
    // Counting down puts 13, 12, 11, 10 in a row, so CR and LF never meet inside a run. The only
    // CR LF pairs are the two in the middle part.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(255 - i);
    return bytes + "\r\n\n\r\r\n\n" + bytes;
}

struct ImportCase {
    const char* name;
    std::string bytes;
    std::string text;  // after import; the export gives the bytes back
    // Listings show the case by its name.
    friend void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }
};

class CfTextImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CfTextImport, MakesLineBreaksAndExportsTheBytesBack) {
    const ImportCase& c = GetParam();
    EXPECT_EQ(program_of(import_text(c.bytes, TransferFormat::CfText)), c.text);
    const TextBuffer b = imported(c.bytes, TransferFormat::CfText);
    EXPECT_EQ(format_length(b, 0, b.size()), c.bytes.size());
    EXPECT_EQ(export_all(b), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CfTextImport,
    ::testing::Values(ImportCase{"Empty", "", ""}, ImportCase{"CrLfIsALineBreak", "ab\r\ncd\r\n", "ab\ncd\n"},
                      ImportCase{"LoneLfIsALineBreak", "ab\ncd\n", "ab\ncd\n"},
                      ImportCase{"MixedLineEnds", "a\r\nb\nc\r\n\nd\n", "a\nb\nc\n\nd\n"},
                      ImportCase{"LoneCrStays", "ab\rcd", "ab\rcd"},
                      ImportCase{"CrBeforeCrLf", "a\r\r\nb", "a\r\nb"},
                      ImportCase{"CrAtTheEnd", "ab\r", "ab\r"}, ImportCase{"LfCr", "a\n\rb", "a\n\rb"},
                      ImportCase{"OtherControlBytesStay", std::string("a\0\x1b[2J\tb", 8),
                                 std::string("a\0\x1b[2J\tb", 8)},
                      ImportCase{"StandIns", "¤20AC\r\n¤D83D¤DE00", "¤20AC\n¤D83D¤DE00"},
                      ImportCase{"SignWithoutDigitsIsItself", "5 ¤ und ¤x", "5 ¤ und ¤x"},
                      ImportCase{"SignBeforeDigitsIsCoded", "¤00A41234", "¤00A41234"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transfer, BinaryBytesComeBackByteForByte) {
    const std::string bytes = binary_bytes();
    const TextBuffer b = imported(bytes, TransferFormat::CfText);
    EXPECT_EQ(b.size(), bytes.size() - 2);  // two CR LF line breaks are one character each
    EXPECT_EQ(export_all(b), bytes);
}

// A stand-in is one character of the control and is written only whole.
TEST(Transfer, AStandInIsOneCharacterAndNeverSplit) {
    const TextBuffer b = imported("a¤20ACb¤D83D¤DE00", TransferFormat::CfText);
    EXPECT_EQ(b.size(), 4u);
    EXPECT_EQ(b.at(1), U'\u20AC');
    EXPECT_EQ(b.at(3), U'\U0001F600');
    EXPECT_EQ(format_length(b, 0, b.size()), 17u);
    std::string out(8, '.');
    const ExportResult r = export_text(b, 0, out);
    EXPECT_EQ(r.bytes, 7u);  // "a¤20ACb": the pair does not fit
    EXPECT_EQ(r.chars, 3u);
    EXPECT_EQ(out, "a¤20ACb.");
}

TEST(Transfer, NoTransPassesBytesUnchanged) {
    std::string bytes = "a\r\nb\rc\n";
    EXPECT_EQ(program_of(import_text(bytes, TransferFormat::NoTrans)), bytes);
    TextBuffer b = imported(bytes, TransferFormat::NoTrans);
    EXPECT_EQ(format_length(b, 0, b.size()), bytes.size());
    EXPECT_EQ(export_all(b), bytes);
}

TEST(Transfer, LineBreaksMadeInTheControlFollowTheFormat) {
    EXPECT_EQ(new_line_end(TransferFormat::CfText), LineEnd::CrLf);
    EXPECT_EQ(new_line_end(TransferFormat::NoTrans), LineEnd::Lf);
}

TEST(Transfer, PastedLineEndsAllBecomeLineBreaks) {
    EXPECT_EQ(pasted_text("a\rb\r\nc\nd\r"), U"a\nb\nc\nd\n");
    EXPECT_EQ(pasted_text("\x1b]52;c;x\a"), U"\x1b]52;c;x\a");
}

TEST(Transfer, ExportStringWritesEachLineBreakAsCrLf) {
    EXPECT_EQ(export_string(U"a\nb\rc\n", TransferFormat::CfText), "a\r\nb\rc\r\n");
    EXPECT_EQ(export_string(U"a\nb", TransferFormat::NoTrans), "a\nb");
}

TEST(Transfer, FormatLengthCountsEachCrLfLineBreakTwice) {
    TextBuffer b = buffer_of("ab\ncd\n\nef");
    EXPECT_EQ(format_length(b, 0, b.size()), 9u + 3u);
    EXPECT_EQ(format_length(b, 2, 1), 2u);  // just the break
    EXPECT_EQ(format_length(b, 3, 2), 2u);  // "cd"
    EXPECT_EQ(format_length(b, 3, 4), 6u);  // "cd\n\n"
    EXPECT_EQ(format_length(b, 5, 0), 0u);
    // Nine characters with two CR LF breaks make 11 bytes. The lone LF is character 5 and the CR
    // LF after it character 6.
    TextBuffer mixed = imported("ab\r\ncd\n\r\nef", TransferFormat::CfText);
    EXPECT_EQ(format_length(mixed, 0, mixed.size()), 9u + 2u);
    EXPECT_EQ(format_length(mixed, 5, 1), 1u);  // the lone LF
    EXPECT_EQ(format_length(mixed, 5, 2), 3u);  // the lone LF and a CR LF
}

TEST(Transfer, ExportInSmallBuffersNeverSplitsALineBreak) {
    TextBuffer b = buffer_of("ab\ncd\n\nef");
    const std::string whole = "ab\r\ncd\r\n\r\nef";
    // Starts at 2 because a CR LF break does not fit into one byte; the export would then take no
    // character and the loop would not advance.
    for (std::size_t room = 2; room <= whole.size(); ++room) {
        std::string joined;
        std::size_t pos = 0;
        while (pos < b.size()) {
            std::vector<char> chunk(room);
            ExportResult r = export_text(b, pos, chunk);
            ASSERT_GT(r.chars, 0u) << "room " << room;
            // A chunk may stay partly empty: with room 3 the first holds only "ab", as the break
            // needs two bytes and one is left.
            joined.append(chunk.data(), r.bytes);
            // The position moves by characters, not bytes, since a CR LF break is one character in
            // the buffer and two bytes in the output.
            pos += r.chars;
        }
        EXPECT_EQ(joined, whole) << "room " << room;
    }
    // One byte of room holds no line break.
    char one = 0;
    EXPECT_EQ(export_text(b, 2, std::span<char>(&one, 1)).bytes, 0u);
    // A lone LF fits into one byte.
    TextBuffer lf = imported("ab\ncd", TransferFormat::CfText);
    EXPECT_EQ(export_text(lf, 2, std::span<char>(&one, 1)).bytes, 1u);
    EXPECT_EQ(one, '\n');
}

TEST(Transfer, ExportAcrossTheGap) {
    TextBuffer b = buffer_of("ab\ncd");
    b.insert(3, U"X\n");  // the gap now lies inside the text
    EXPECT_EQ(export_all(b), "ab\r\nX\r\ncd");
}

TEST(Transfer, FullSizeSampleDocumentRoundTripsByteForByte) {
    const std::string bytes = sample_document::read();
    // The counts below hold for this exact document, so a different size ends the test at once.
    ASSERT_EQ(bytes.size(), 65535u);
    TextBuffer b = imported(bytes, TransferFormat::CfText);
    EXPECT_EQ(b.line_count(), 1037u);
    // 1037 lines have 1036 breaks between them. The text is shorter than the bytes by just that
    // number, so each of its breaks came from a CR LF.
    EXPECT_EQ(b.size(), 65535u - 1036u);
    EXPECT_EQ(format_length(b, 0, b.size()), 65535u);
    EXPECT_EQ(export_all(b), bytes);
}

}  // namespace
}  // namespace pm::mle
