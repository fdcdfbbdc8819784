// The English and German manual pages render with man(1) and groff without a warning, with
// every section and every key of the editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pm/formats/cp850.h"
#include "tests/installation/program_output.h"
#include "tests/support/process_state.h"

namespace {

// Renders each built manual page with man(1) and searches the plain text for the headings and keys
// that its table entry lists. The entries are in code page 850 and are converted to UTF-8 just
// before the search, so they can be written like the other texts of the tests. The locale and
// width variables must be set before man runs, because they decide the encoding and the line
// breaks of what is searched.
struct ManualPage {
    const char* name;
    const char* file;  // in the build folder
    std::vector<std::string> sections, keys;
};

// Literals such as "\x9A" "BERSICHT" and "\x81" "cktaste" are split because B, E and c are hex
// digits and would be drawn into the escape. The bytes are Ü and ü in code page 850.
const ManualPage kPages[] = {
    {"English",
     "man/man1/morvex.1.gz",
     {"NAME", "SYNOPSIS", "DESCRIPTION", "KEYS", "OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS",
      "SEE ALSO"},
     {"Ctrl+N",    "Ctrl+O",        "Ctrl+S",    "Ctrl+A", "F3",         "Alt+Backspace",
      "Shift+Del", "Ctrl+Ins",      "Shift+Ins", "Del",    "Ctrl+F",     "Ctrl+V",
      "Ctrl+R",    "Ctrl+G",        "Tab",       "F10",    "F1",         "-h, --help",
      "--version", "HELP",          "TERM",      "LC_ALL", "MORVEX.HLP", ".save",
      "65535",     "code page 850", "CR LF",     "UTF-8"}},
    {"German",
     "man/de/man1/morvex.1.gz",
     {"BEZEICHNUNG",
      "\x9A"
      "BERSICHT",
      "BESCHREIBUNG", "TASTEN", "OPTIONEN", "DATEIEN", "UMGEBUNG", "EXIT-STATUS", "SIEHE AUCH"},
     {"Strg+N",
      "Strg+O",
      "Strg+S",
      "Strg+A",
      "F3",
      "Alt+R\x81"
      "cktaste",
      "Umschalt+Entf",
      "Strg+Einfg",
      "Umschalt+Einfg",
      "Entf",
      "Strg+F",
      "Strg+V",
      "Strg+R",
      "Strg+G",
      "Tab",
      "F10",
      "F1",
      "-h, --help",
      "--version",
      "HELP",
      "TERM",
      "LC_ALL",
      "MORVEX.HLP",
      ".save",
      "65535",
      "Codepage 850",
      "CR LF",
      "UTF-8"}},
};

TEST(ManPages, RenderWithoutWarningsWithEverySectionAndKey) {
    const std::filesystem::path man = "/usr/bin/man";
    if (!std::filesystem::exists(man))
        GTEST_SKIP() << "man is missing: scripts/install-deps installs man-db and groff-base";
    // Wide enough that no line is broken, so that no word is hyphenated.
    const test_support::ScopedVariable utf8("LC_ALL", "C.UTF-8");
    const test_support::ScopedVariable width("MANWIDTH", "1000");
    for (const ManualPage& page : kPages) {
        SCOPED_TRACE(page.name);
        // With -l, man takes the argument as a file instead of searching the installed manuals, so
        // the page of this build is the one rendered.
        const auto rendered = installation_tests::run_program(
            man, {"--warnings", "-l", (std::filesystem::path(MORVEX_BUILD_DIR) / page.file).string()});
        EXPECT_EQ(rendered.exit_code, 0);
        // groff's warnings go to standard error and need not change the exit status, so both are
        // checked.
        EXPECT_EQ(rendered.err, "") << "warnings";
        // The tests' texts are code page 850, what man prints is UTF-8.
        for (const std::string& section : page.sections)
            EXPECT_NE(rendered.out.find("\n" + pm::cp850_to_utf8(section) + "\n"), std::string::npos)
                << section;
        // A key may stand anywhere in the text, while a section name above must fill a line from
        // its first column, which keeps a mention in running text from counting as the heading.
        for (const std::string& key : page.keys)
            EXPECT_NE(rendered.out.find(pm::cp850_to_utf8(key)), std::string::npos) << key << " missing in\n"
                                                                                    << rendered.out;
    }
}

}  // namespace
