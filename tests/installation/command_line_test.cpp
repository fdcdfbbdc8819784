// The editor's command line: -h or --help and --version answer without a terminal, any other option is
// refused with the usage line, and "--" makes the next argument the document.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/morvex_version.h"
#include "tests/installation/program_output.h"
#include "tests/support/process_state.h"
#include "tests/support/temp_files.h"
#include "tests/support/terminal_session.h"

namespace {

using installation_tests::run_program;

// Runs the built editor with different arguments and checks what it answers. Options that end the
// program at once go through run_program(), which has no terminal and keeps exit status, output
// and errors apart: status 0 is an answer, 2 a refused command line, 1 an output or desktop that
// fails. Arguments that name a document need a real terminal session, where the text on the screen
// tells which file was opened. The usage line is shared, since it both begins the help text and
// ends each refusal.
const std::string kUsageLine =
    "Aufruf: morvex [-h | --help | --version] [--window [--scale N]] [--] [DATEI]\n";
// The newline matters where output is compared by its beginning: without it, a longer version
// number starting with the same digits would match too.
const std::string kVersion = std::string("MORVEX ") + MORVEX_VERSION + "\n";

TEST(CommandLineOptions, OptionsAreAnsweredWithoutATerminal) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exit_code;
        // The output is compared only as far as `out_begins` goes, because the usage line is
        // followed by more help text; `err` must match completely.
        std::string out_begins, err;
    } cases[] = {
        {"usage text", {"--help"}, 0, kUsageLine, ""},
        {"usage text, short", {"-h"}, 0, kUsageLine, ""},
        {"version", {"--version"}, 0, kVersion, ""},
        {"an option after a name", {"brief.txt", "--version"}, 0, kVersion, ""},
        {"unknown long option", {"--hilfe"}, 2, "", "morvex: Unbekannte Option \"--hilfe\".\n" + kUsageLine},
        {"unknown short option", {"-v"}, 2, "", "morvex: Unbekannte Option \"-v\".\n" + kUsageLine},
        {"an option with a value",
         {"--help=all"},
         2,
         "",
         "morvex: Unbekannte Option \"--help=all\".\n" + kUsageLine},
        {"an option after a lone dash",
         {"-", "-x"},
         2,
         "",
         "morvex: Unbekannte Option \"-x\".\n" + kUsageLine},
        {"a scale out of range",
         {"--window", "--scale", "5"},
         2,
         "",
         "morvex: --scale erwartet eine Zahl von 1 bis 4, nicht \"5\".\n" + kUsageLine},
        {"a scale without its number",
         {"--scale"},
         2,
         "",
         "morvex: --scale erwartet eine Zahl von 1 bis 4.\n" + kUsageLine},
    };
    // Also in a desktop session: the options never wait for a terminal or a window.
    const test_support::ScopedVariable desktop("DISPLAY", ":99");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = run_program(MORVEX_BINARY, c.args);
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_EQ(result.out.substr(0, c.out_begins.size()), c.out_begins) << result.out;
        // An empty beginning matches any output, so the refused cases need this check that nothing
        // went to standard output.
        if (c.out_begins.empty()) {
            EXPECT_EQ(result.out, "");
        }
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(CommandLineOptions, TheUsageTextIsGermanUtf8AndSaysWhereTheHelpIs) {
    const auto result = run_program(MORVEX_BINARY, {"--help"});
    ASSERT_EQ(result.exit_code, 0);
    // The first literal is UTF-8 for "Oberfläche", split because the c after \xA4 would be read as
    // another hex digit. The two blanks in "--  " tell the entry for the bare double dash from
    // options such as "--help".
    for (const char* part : {("Oberfl\xC3\xA4"
                              "che"),
                             "--version", "--  ", "MORVEX.HLP", "HELP", "man morvex"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part << " missing in\n" << result.out;
}

TEST(CommandLineOptions, AnOutputThatCannotBeWrittenEndsWithStatusOne) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // Writing to /dev/full fails as on a full disk. Buffered output may meet that error only
        // when it is flushed, so the program has to check the flush before it reports success.
        const auto result = run_program(MORVEX_BINARY, {option}, "/dev/full");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, "morvex: Ausgabe fehlgeschlagen\n");
    }
}

// --window without a desktop to show it on ends at once, never as an invisible window.
TEST(CommandLineOptions, AWindowWithoutADesktopIsRefusedWithStatusOne) {
    const test_support::ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    // SDL_VIDEODRIVER can select a driver that needs no desktop, such as "dummy", so it is cleared
    // along with the two display variables.
    const test_support::ScopedVariable driver("SDL_VIDEODRIVER", std::nullopt);
    const test_support::ScopedVariable x11("DISPLAY", std::nullopt);
    const auto result = run_program(MORVEX_BINARY, {"--window", "brief.txt"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "morvex: Kein Desktop erreichbar (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt).\n");
}

// Names that look like options, and names after the first, in a real terminal.
TEST(CommandLineOptions, TheFirstNameIsTheDocumentAndDashDashEndsTheOptions) {
    // A lone dash is a name, not an option. Once a first name is taken, later names do not replace
    // it, even after "--".
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* shown;
    } cases[] = {
        {"after --", {"--", "--help"}, "Text der Datei --help"},
        {"a lone dash", {"-"}, "Text der Datei -"},
        {"two names", {"first.txt", "second.txt"}, "Text der Datei first.txt"},
        {"a name, then --", {"first.txt", "--", "-x"}, "Text der Datei first.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder holding all five files, and each file's text contains its
        // own name, so the wrong choice of document would show a different text instead of an
        // error.
        test_support::TempDir folder;
        for (const char* file : {"--help", "-", "first.txt", "second.txt", "-x"})
            folder.write(file, std::string("Text der Datei ") + file + "\r\n");
        test_support::TerminalOptions options;
        // The names are relative, so the editor must start in the folder where the files are.
        options.working_directory = folder.path().string();
        auto terminal = test_support::TerminalSession::start(c.args, options);
        EXPECT_TRUE(terminal->wait_for_text(c.shown)) << terminal->dump();
    }
}

}  // namespace
