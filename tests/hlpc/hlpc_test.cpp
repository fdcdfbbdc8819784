// The help compiler: what a source becomes in the library, and the sources it refuses.
#include <gtest/gtest.h>

#include "pm/formats/help_library.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

using pm::help::Block;
using pm::help::BlockKind;
using pm::help::Span;

// Sources are UTF-8; the tests write them in ASCII and escapes, being compiled to code page 850.
ToolResult compile(const test_support::TempDir& folder, const std::string& source,
                   const std::string& options = "") {
    // The fixed name matters: the refusal tests look for "test.help:" and a line number in the
    // messages. The library goes into the same folder, where the caller looks for it afterwards.
    auto path = folder.write("test.help", source);
    return run_tool(quoted(built_program("hlpc")) + " " + quoted(path) + " -o " +
                    quoted(folder.path() / "TEST.HLP") + " " + options);
}

const std::string kTwoPanels =
    "# a comment\n"
    "panel 1 Erstes\n"
    "index Anfang\n"
    "Ein Absatz\n"
    "  in zwei Zeilen mit [[2|Verweis]].\n"
    "\n"
    "- Punkt eins\n"
    "  geht weiter\n"
    "- Punkt [[2]]\n"
    "|  Strg+N   Neu\n"
    "|\n"
    "panel 2 Zweites \xC3\x84nderung\n"
    "Zur\xC3\xBC"
    "ck zu [[1|Erstes]].\n";

TEST(Hlpc, CompilesParagraphsListItemsLinesAndLinks) {
    test_support::TempDir folder;
    ToolResult r = compile(folder, kTwoPanels);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    auto loaded = pm::help::load_help_library(folder.path() / "TEST.HLP");
    ASSERT_TRUE(loaded.library) << loaded.error;
    ASSERT_EQ(loaded.library->panels().size(), 2u);

    const pm::help::Panel* first = loaded.library->find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "Erstes");
    EXPECT_EQ(first->index_terms, std::vector<std::string>{"Anfang"});
    // Continuation lines are joined with a single blank, whatever their indent. A line with a bar
    // loses the bar and one blank and keeps the rest of its spacing, so two blanks before "Strg+N"
    // become one. A bar alone gives a Line without spans, which is how a source asks for an empty
    // row.
    const std::vector<Block> expected = {
        {BlockKind::Paragraph, {{"Ein Absatz in zwei Zeilen mit ", 0}, {"Verweis", 2}, {".", 0}}},
        {BlockKind::ListItem, {{"Punkt eins geht weiter", 0}}},
        {BlockKind::ListItem,
         {{"Punkt ", 0}, {"Zweites \x8Enderung", 2}}},  // a link without text shows the title
        {BlockKind::Line, {{" Strg+N   Neu", 0}}},
        {BlockKind::Line, {}},
    };
    EXPECT_EQ(first->blocks, expected);
    const pm::help::Panel* second = loaded.library->find(2);
    ASSERT_NE(second, nullptr);
    // The text is converted on the way: the two UTF-8 bytes C3 BC become the single byte 81 of
    // code page 850.
    EXPECT_EQ(second->blocks.at(0).spans.at(0).text,
              "Zur\x81"
              "ck zu ");
}

TEST(Hlpc, PanelsFromSeveralSourcesAreStoredInAscendingOrder) {
    test_support::TempDir folder;
    // Each source links to the panel in the other one, so links can be checked only after all
    // sources are read. The file with panel 30 is named first to show that storage goes by number
    // and not by the order of the arguments.
    auto a = folder.write("a.help", "panel 30 Drei\nText [[5]].\n");
    auto b = folder.write("b.help",
                          "panel 5 F\xC3\xBC"
                          "nf\nText [[30]].\n");
    ToolResult r = run_tool(quoted(built_program("hlpc")) + " " + quoted(a) + " " + quoted(b) + " -o " +
                            quoted(folder.path() / "TEST.HLP") + " --require 5 --require 30");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    auto loaded = pm::help::load_help_library(folder.path() / "TEST.HLP");
    ASSERT_TRUE(loaded.library) << loaded.error;
    ASSERT_EQ(loaded.library->panels().size(), 2u);
    EXPECT_EQ(loaded.library->panels()[0].number, 5);
    EXPECT_EQ(loaded.library->panels()[1].number, 30);
}

// A source the compiler must refuse, with the options to run it with. `message` and `where` are
// looked for separately anywhere in the output, so they needn't stand together or make up the
// whole of it.
struct Refusal {
    const char* name;
    std::string source;
    std::string options;
    const char* message;
    const char* where;  // "test.help:<line>:" or "" when no line applies
};

TEST(Hlpc, RefusesBrokenSourcesAndWritesNothing) {
    // The line expected is that of the faulty text: for sources appended to kTwoPanels it is 14,
    // the first line after its 13. Missing required panels are reported together in one message,
    // and those that exist are left out, so requiring 1, 3 and 4 names just 3 and 4.
    const Refusal cases[] = {
        {"missing required panel", kTwoPanels, "--require 1 --require 3 --require 4",
         "lacks the required panels 3 4", ""},
        {"missing panel from the panels file", kTwoPanels, "--require-file {PANELS}",
         "lacks the required panels 7", ""},
        {"duplicate panel", kTwoPanels + "panel 1 Noch einmal\nText.\n", "", "panel 1 is defined twice",
         "test.help:14:"},
        {"dangling link", kTwoPanels + "Siehe [[3|Drei]].\n", "", "link to panel 3, which does not exist",
         "test.help:14:"},
        {"link without number", "panel 1 Eins\nSiehe [[Zwei]].\n", "", "a link names no panel number",
         "test.help:2:"},
        {"unclosed link", "panel 1 Eins\nSiehe [[1|Eins.\n", "", "is not closed", "test.help:2:"},
        {"text before the first panel", "Text\npanel 1 Eins\n", "", "text before the first panel",
         "test.help:1:"},
        {"panel without title", "panel 1\n", "", "needs a title", "test.help:1:"},
        {"panel number 0", "panel 0 Null\n", "", "a number from 1 to 65535", "test.help:1:"},
        {"character code page 850 lacks", "panel 1 Eins\nPreis 5 \xE2\x82\xAC\n", "",
         "which code page 850 lacks", "test.help:2:"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, so a library written by one can't upset the check at
        // the end of the next.
        test_support::TempDir folder;
        // Numbers may be separated by line ends or blanks. Panels 1 and 2 exist in kTwoPanels,
        // which leaves 7 as the one missing.
        folder.write("PANELS", "1\n2 7\n");
        ToolResult r =
            compile(folder, c.source, with_paths(c.options, {{"{PANELS}", folder.path() / "PANELS"}}));
        EXPECT_NE(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.where), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "TEST.HLP"));
    }
}

// Options it does not understand: the usage line, exit code 2, and no library.
TEST(Hlpc, RefusesOptionsItDoesNotUnderstand) {
    // The arguments hold placeholders because the folder, and with it the paths, exists only once
    // the loop runs.
    const struct {
        const char* name;
        std::string arguments;
        const char* message;
    } cases[] = {
        {"nothing", "", "usage: hlpc"},
        {"no output", "{SOURCE}", "usage: hlpc"},
        {"output without a name", "{SOURCE} -o", "usage: hlpc"},
        {"unknown option", "{SOURCE} -o {OUT} --verbose", "usage: hlpc"},
        {"required panel 0", "{SOURCE} -o {OUT} --require 0", "usage: hlpc"},
        {"required panel not a number", "{SOURCE} -o {OUT} --require 5x", "usage: hlpc"},
        {"unreadable panels file", "{SOURCE} -o {OUT} --require-file {MISSING}",
         "cannot read the required panels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir folder;
        // The source is valid and is written for every case, even one that doesn't name it, so the
        // refusal can come only from the arguments.
        const std::string arguments =
            with_paths(c.arguments, {{"{SOURCE}", folder.write("test.help", kTwoPanels)},
                                     {"{OUT}", folder.path() / "TEST.HLP"},
                                     {"{MISSING}", folder.path() / "MISSING"}});
        ToolResult r = run_tool(quoted(built_program("hlpc")) + " " + arguments);
        // The exact code is checked here, while broken sources need only give something other than
        // 0. A panels file that can't be read has its own message but counts as a wrong option
        // too.
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "TEST.HLP"));
    }
}

}  // namespace
