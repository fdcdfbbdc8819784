// The converter of the application's texts: which literals it writes in code page 850 and
// what it keeps.
#include <gtest/gtest.h>

#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

// Sources are UTF-8; the cases write them in ASCII and escapes, being compiled to code page 850.
struct Case {
    // Names the case in the failure messages, since one test runs the whole table.
    const char* what;
    std::string source;
    std::string copy;  // after the #line
};

// The letter ä is C3 A4 in UTF-8 and 0x84 in code page 850, so the copy holds \204. An octal
// escape ends after three digits, so "\2041" is still 0x84 followed by "1". A hexadecimal escape
// would take the digit in, which is also why that case's source is split in two. A raw literal
// that needs converting becomes ordinary pieces, one for each source line, so later lines keep
// their numbers.
const Case kCases[] = {
    {"a string", "auto s = \"M\xC3\xA4rz\";\n", "auto s = \"M\\204rz\";\n"},
    {"a character", "char c = '\xC3\xBC';\n", "char c = '\\201';\n"},
    {"a digit after a character",
     "\"\xC3\xA4"
     "1\"",
     "\"\\2041\""},
    {"a universal character name", "\"\\u00fc \\U000000DF\"", "\"\\201 \\341\""},
    {"other escapes", "\"\\x84\\\"\xC3\xA4\\\\\"", "\"\\x84\\\"\\204\\\\\""},
    {"prefixed literals", "u8\"\xC3\xA4\" L\"\xC3\xA4\" u'\xC3\xA4' U\"\\u00fc\"",
     "u8\"\xC3\xA4\" L\"\xC3\xA4\" u'\xC3\xA4' U\"\\u00fc\""},
    {"comments", "// f\xC3\xBCr 'x\n/* \"\xC3\xA4\" */ \"\xC3\xA4\"",
     "// f\xC3\xBCr 'x\n/* \"\xC3\xA4\" */ \"\\204\""},
    {"digit separators", "int n = 1'000'000; char c = '\xC3\xA4';", "int n = 1'000'000; char c = '\\204';"},
    {"a raw literal across lines", "R\"x(\xC3\xA4 \"q\" \\\nb)x\";", "\"\\204 \\\"q\\\" \\\\\\n\"\n\"b\";"},
    {"a raw literal in ASCII", "R\"(a\n\"b\")\"", "R\"(a\n\"b\")\""},
    {"a prefixed raw literal", "u8R\"(\xC3\xA4)\"", "u8R\"(\xC3\xA4)\""},
};

class Cp850Literals : public ::testing::Test {
protected:
    ToolResult convert(const std::string& source) {
        const auto in = folder_.write("in.cpp", source);
        return run_tool(quoted(built_program("cp850_literals")) + " " + quoted(in) + " -o " +
                        quoted(copy_path()));
    }
    std::filesystem::path copy_path() const { return folder_.path() / "out" / "in.cpp"; }
    std::string line_directive() const {
        return "#line 1 \"" + (folder_.path() / "in.cpp").string() + "\"\n";
    }

    test_support::TempDir folder_;
};

TEST_F(Cp850Literals, WritesOrdinaryLiteralsInCodePage850AndKeepsTheRest) {
    for (const Case& c : kCases) {
        const ToolResult r = convert(c.source);
        // Stops at the first failed run, because all cases share one output path and the copy of
        // the case before could be compared instead.
        ASSERT_EQ(r.exit_code, 0) << c.what << ": " << r.output;
        EXPECT_EQ(test_support::read_file(copy_path()), line_directive() + c.copy) << c.what;
    }
}

TEST_F(Cp850Literals, ACharacterTheCodePageLacksIsRefusedWithItsLine) {
    const ToolResult r = convert("int a;\n\nauto s = \"5 \xE2\x82\xAC\";\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find("in.cpp:3: a literal holds '\xE2\x82\xAC'"), std::string::npos) << r.output;
}

}  // namespace
