// The resource compiler refuses scripts whose resources break their promises.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "resources/morvex_version.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

// A small script that compiles: one item with a shortcut, its accelerator, a help row, a dialog.
// Scripts are UTF-8; the tests write them in ASCII (or escapes), since the tests themselves
// are compiled to code page 850.
const std::string kHead =
    "include \"resources/ids.h\"\n"     // line 1
    "include \"platform/window.h\"\n";  // line 2
const std::string kMenu =
    "menu ID_MAINWND {\n"                      // line 3
    "  submenu IDM_FILE \"~Datei\" {\n"        // line 4
    "    item IDM_NEW \"~Neu...\\tStrg+N\"\n"  // line 5
    "  }\n"
    "}\n";
// This entry and the text "Strg+N" belong together. The compiler checks the pair from both sides,
// so neither can be changed alone.
const std::string kAccel =
    "accelerators ID_MAINWND {\n"                 // line 8
    "  on AF_CHAR | AF_CONTROL 'n' -> IDM_NEW\n"  // line 9
    "}\n";
// A help row's panel must have the same number as its item, and the item must occur in a menu.
const std::string kHelp =
    "helptable ID_MAINWND { window ID_MAINWND subtable ID_MAINWND extended PANEL_EXTHELP }\n"  // line 11
    "helpsubtable ID_MAINWND {\n"                                                              // line 12
    "  item IDM_NEW panel 101\n"                                                               // line 13
    "}\n";
// The 88 bytes are 14 for the header, 60 for two items, 7 for "Suchen" with its NUL, 4 for the
// frame's data and 3 for "ab" with its NUL.
const std::string kDialog =
    "kind f frame WS_VISIBLE\n"                                           // line 15
    "kind t static WS_VISIBLE | SS_TEXT\n"                                // line 16
    "dialog IDD_FIND \"Suchen\" f at 0 0 size 10 10 data 3 bytes 88 {\n"  // line 17
    "  t -1 \"ab\" at 0 0 size 8 8\n"                                     // line 18
    "}\n";

// The line is the one the compiler blames, which can differ from the line that was changed: a
// wrong accelerator may be reported at the menu item.
struct Case {
    const char* name;
    std::string script;
    const char* message;  // a part of what rc says
    int line;             // the line it names
};

// Replaces the first occurrence only, so `from` must be long enough to pick the right place: the
// quote in `item IDM_NEW "` selects the menu item, not the help row. A text that is not found
// fails the test, since an unbroken script would otherwise be tried.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Only runs the compiler and leaves judging the result to the caller. The source root is the
// include folder, so the paths in kHead resolve although the script lies in a temporary folder.
ToolResult compile(const test_support::TempDir& folder, const std::string& script) {
    auto path = folder.write("test.rc", script);
    return run_tool(quoted(built_program("rc")) + " -I " + quoted(source_root()) + " " + quoted(path) +
                    " -o " + quoted(folder.path() / "blob.cpp"));
}

// The starting point for the refusals: because the unbroken script compiles, a refusal below comes
// from the one change made to it.
TEST(RcRefusals, TheSmallScriptCompiles) {
    test_support::TempDir folder;
    ToolResult r = compile(folder, kHead + kMenu + kAccel + kHelp + kDialog);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "blob.cpp"));
}

// A text the included headers define stands for its value, joined with the texts beside it.
TEST(RcRefusals, TextsOfTheIncludedHeadersJoinTheTextsBesideThem) {
    // Two folders, because each run writes files of the same names.
    test_support::TempDir plain, defined;
    ASSERT_EQ(compile(plain, kHead + kMenu + kAccel + kHelp + kDialog).exit_code, 0);
    // The header lies beside the script, outside the folder given with -I. The remark behind the
    // value must not become part of the text.
    defined.write("texts.h", "#define FIRST_LETTER \"a\"  // the first\n");
    const std::string script = "include \"texts.h\"\n" + replaced(kHead + kMenu + kAccel + kHelp + kDialog,
                                                                  "\"ab\"", "FIRST_LETTER \"b\"");
    ToolResult r = compile(defined, script);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // "a" beside "b" must give the same resource bytes as "ab", so the two outputs have to be
    // identical.
    EXPECT_EQ(test_support::read_file(defined / "blob.cpp"), test_support::read_file(plain / "blob.cpp"));
}

TEST(RcRefusals, BrokenPromisesAreRefusedWithTheirLine) {
    const std::string ok = kHead + kMenu + kAccel + kHelp + kDialog;
    const Case cases[] = {
        {"shortcut text without accelerator", kHead + kMenu + "accelerators ID_MAINWND {\n}\n",
         "has no accelerator entry", 5},
        {"entry without item",
         replaced(ok, "'n' -> IDM_NEW\n", "'n' -> IDM_NEW\n  on AF_CHAR | AF_CONTROL 'q' -> IDM_OPEN\n"),
         "has no menu item whose shortcut text names its keys", 10},
        {"shortcut bound to another command", replaced(ok, "'n' -> IDM_NEW", "'n' -> IDM_OPEN"),
         "is bound to command 102", 5},
        {"shortcut naming other keys", replaced(ok, "'n' -> IDM_NEW", "'m' -> IDM_NEW"),
         "has no accelerator entry", 5},
        {"same keys twice",
         replaced(ok, "'n' -> IDM_NEW\n", "'n' -> IDM_NEW\n  on AF_CHAR | AF_CONTROL 'n' -> IDM_NEW\n"),
         "bound twice", 10},
        {"help row with another panel", replaced(ok, "panel 101", "panel 102"),
         "to panel 102 of another number", 13},
        {"help row for an item no menu has",
         replaced(ok, "item IDM_NEW panel 101", "item IDM_OPEN panel 102"), "which no menu has", 13},
        {"help table naming a missing subtable", replaced(ok, "subtable ID_MAINWND", "subtable 11"),
         "help subtable 11 does not exist", 11},
        {"dialog whose last text ends before cbTemplate", replaced(ok, "bytes 88", "bytes 89"),
         "not at the declared template size 89", 17},
        {"dialog whose last text ends after cbTemplate", replaced(ok, "bytes 88", "bytes 87"),
         "ends at byte 88", 17},
        {"unknown name", replaced(ok, "item IDM_NEW \"", "item IDM_NOSUCH \""), "unknown name IDM_NOSUCH", 5},
        {"unknown kind", replaced(ok, "  t -1", "  x -1"), "unknown kind x", 18},
        {"name of no text", replaced(ok, "\"ab\"", "IDM_NEW"), "expected a text in double quotes", 18},
        {"character code page 850 lacks", replaced(ok, "\"ab\"", "\"\xE2\x82\xAC\""),
         "which code page 850 lacks", 18},
        {"shortcut text naming no known key", replaced(ok, "Strg+N", "Strg+Pfeil"), "names no key", 5},
        {"unknown statement", ok + "picture 3\n", "unknown statement picture", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so an output file found afterwards can only come from this
        // run.
        test_support::TempDir folder;
        ToolResult r = compile(folder, c.script);
        EXPECT_NE(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("test.rc:" + std::to_string(c.line) + ":"), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "blob.cpp"))
            << "a refused script leaves no output";
    }
}

// The program's own script with one promise broken.
TEST(RcRefusals, TheProgramScriptWithoutFindNextsAcceleratorIsRefused) {
    std::ifstream in(source_root() / "resources" / "morvex.rc");
    std::stringstream script;
    script << in.rdbuf();
    // The spaces must match the script exactly. If that line is laid out anew, `replaced` reports
    // the missing text.
    std::string text =
        replaced(script.str(), "on AF_CHAR | AF_CONTROL       'v'          -> IDM_FINDNEXT\n", "");
    test_support::TempDir folder;
    // Beside its icon picture, as in the source tree.
    std::filesystem::copy_file(source_root() / "resources" / "morvex_icon.txt",
                               folder.path() / "morvex_icon.txt");
    std::filesystem::copy_file(source_root() / "resources" / "ids.h", folder.path() / "ids.h");
    // The header is written anew with the version this test was compiled with, in a subfolder that
    // matches its include path.
    folder.write("resources/morvex_version.h", "#define MORVEX_VERSION \"" MORVEX_VERSION "\"\n");
    ToolResult r = compile(folder, text);
    EXPECT_NE(r.exit_code, 0);
    // The message is checked by item number and not by line, so edits elsewhere in the script do
    // not disturb the test.
    EXPECT_NE(r.output.find("'Strg+V' of item 207 has no accelerator entry"), std::string::npos) << r.output;
}

// Options it does not understand: the usage line, exit code 2, and no output.
TEST(RcRefusals, OptionsItDoesNotUnderstandAreRefused) {
    // The braces are placeholders for paths that exist only once the case's folder does. The
    // command already contains a valid -I, so "nothing" means neither script nor output.
    const struct {
        const char* name;
        std::string arguments;
    } cases[] = {
        {"nothing", ""},
        {"no output", "{SCRIPT}"},
        {"output without a name", "{SCRIPT} -o"},
        {"include folder without a name", "{SCRIPT} -o {OUT} -I"},
        {"unknown option", "{SCRIPT} -o {OUT} --verbose"},
        {"two scripts", "{SCRIPT} {SCRIPT} -o {OUT}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir folder;
        // The script is the one that compiles, which leaves the arguments as the only reason for a
        // refusal.
        const std::string arguments = with_paths(
            c.arguments, {{"{SCRIPT}", folder.write("test.rc", kHead + kMenu + kAccel + kHelp + kDialog)},
                          {"{OUT}", folder.path() / "blob.cpp"}});
        ToolResult r =
            run_tool(quoted(built_program("rc")) + " -I " + quoted(source_root()) + " " + arguments);
        // Exit code 2 is checked exactly, while the refused scripts above need only a code other
        // than 0.
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_NE(r.output.find("usage: rc"), std::string::npos) << r.output;
        // Where a case names {OUT}, the arguments must be refused before anything is written
        // there.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "blob.cpp"));
    }
}

}  // namespace
