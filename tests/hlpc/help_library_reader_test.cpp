// The help library reader refuses truncated, damaged and malformed files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "pm/formats/help_library.h"
#include "tests/support/run_tool.h"
#include "tools/common/byte_writer.h"

namespace {

std::vector<std::uint8_t> program_library() {
    std::ifstream in(built_program("MORVEX.HLP"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool accepted(const std::vector<std::uint8_t>& bytes) {
    return pm::help::parse_help_library(bytes).library.has_value();
}

// Builds a library by hand, with a correct length and checksum, from the bytes of its body.
class LibraryBytes : public tools::ByteWriter {
public:
    void str(const std::string& s) {
        u16(static_cast<std::uint16_t>(s.size()));
        text(s);
    }
    std::vector<std::uint8_t> file(std::uint16_t panels) const {
        tools::ByteWriter f;
        f.text("MXHL");
        f.u16(1);  // version
        f.u16(panels);
        f.u32(static_cast<std::uint32_t>(size()));
        f.u32(pm::help::library_checksum(data()));
        f.bytes(data());
        return f.take();
    }
};

// One panel (number 1) whose single paragraph links to `link`.
std::vector<std::uint8_t> one_panel_linking_to(std::uint16_t link, std::uint8_t kind = 1) {
    LibraryBytes panel;
    panel.u16(1);
    panel.str("Eins");
    panel.u16(0);  // index terms
    panel.u16(1);  // blocks
    panel.u8(kind);
    panel.u16(1);  // spans
    panel.u16(link);
    panel.str("Verweis");
    LibraryBytes lib;
    lib.u16(1);
    lib.u32(10);  // the panel follows the directory's one entry
    lib.u32(static_cast<std::uint32_t>(panel.size()));
    lib.bytes(panel.data());
    return lib.file(1);
}

TEST(HelpLibraryReader, AcceptsTheProgramsLibraryAndAHandMadeOne) {
    ASSERT_FALSE(program_library().empty());
    EXPECT_TRUE(accepted(program_library())) << pm::help::parse_help_library(program_library()).error;
    EXPECT_TRUE(accepted(one_panel_linking_to(1)));
}

TEST(HelpLibraryReader, RefusesATruncatedFile) {
    const std::vector<std::uint8_t> whole = program_library();
    for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{15}, std::size_t{16},
                               std::size_t{17}, whole.size() / 2, whole.size() - 1}) {
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        auto loaded = pm::help::parse_help_library(cut);
        EXPECT_FALSE(loaded.library) << "length " << length;
        EXPECT_FALSE(loaded.error.empty());
    }
}

TEST(HelpLibraryReader, RefusesADamagedFile) {
    const std::vector<std::uint8_t> whole = program_library();
    // Each case changes one byte: the magic, the version, the panel count, the length, the
    // checksum, the panel directory, a title, the last byte of the text.
    for (std::size_t at : {std::size_t{0}, std::size_t{4}, std::size_t{6}, std::size_t{8}, std::size_t{12},
                           std::size_t{16}, std::size_t{300}, whole.size() - 1}) {
        std::vector<std::uint8_t> damaged = whole;
        damaged[at] ^= 0x20;
        EXPECT_FALSE(accepted(damaged)) << "byte " << at;
    }
    std::vector<std::uint8_t> longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(accepted(longer)) << "a byte beyond the end";
}

TEST(HelpLibraryReader, RefusesMalformedPanelsEvenWithAGoodChecksum) {
    EXPECT_FALSE(accepted(one_panel_linking_to(2))) << "a link to a missing panel";
    EXPECT_FALSE(accepted(one_panel_linking_to(1, 7))) << "an unknown kind of block";
    auto loaded = pm::help::parse_help_library(one_panel_linking_to(2));
    EXPECT_NE(loaded.error.find("links to missing panel 2"), std::string::npos) << loaded.error;
}

TEST(HelpLibraryReader, ReportsAMissingFile) {
    auto loaded = pm::help::load_help_library(built_program("NO-SUCH.HLP"));
    EXPECT_FALSE(loaded.library);
    EXPECT_FALSE(loaded.error.empty());
}

}  // namespace
