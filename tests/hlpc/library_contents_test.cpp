// The compiled help library beside the executable: every panel the program names, in German.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "pm/core/resources.h"
#include "pm/formats/help_library.h"
#include "pm/helpmgr/help_view.h"
#include "resources/ids.h"
#include "tests/support/run_tool.h"

namespace {

// Checks the content of the compiled MORVEX.HLP against the program's own resources. The tests
// reach it through library(), which loads the file once, on its first call, and keeps it in a
// static, so they share one read-only copy. If loading fails, each call records a failure and
// returns an empty library, so a loop over panels cannot pass unnoticed. The expected panels come
// from the help tables and the menu in the resources and from lists written here. Text checks go
// through all_text(), which flattens a panel, or join the spans of a single block.
const pm::help::HelpLibrary& library() {
    static const pm::help::LoadedLibrary loaded = pm::help::load_help_library(built_program("MORVEX.HLP"));
    EXPECT_TRUE(loaded.library.has_value()) << loaded.error;
    static const pm::help::HelpLibrary empty;
    return loaded.library ? *loaded.library : empty;
}

// Reads a little-endian word: the bytes 2C 01 give 0x012C, which is 300. There is no bounds check,
// so `at + 1` must lie inside the span; the table loops rely on a zero word to stop them in time.
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The panels the stored help tables name: the extended-help panel and every subtable row's.
std::set<std::uint16_t> panels_of_help_tables() {
    // A set, because several rows may name the same panel. If a table is missing, the set returned
    // is empty and the count in the calling test fails as well.
    std::set<std::uint16_t> panels;
    auto table = pm::find_resource(pm::RT_HELPTABLE, ID_MAINWND);
    auto subtable = pm::find_resource(pm::RT_HELPSUBTABLE, ID_MAINWND);
    EXPECT_TRUE(table && subtable);
    if (!table || !subtable) return panels;
    // Rows are 8 bytes long with the panel number in their last word, at offset 6. A row whose
    // first word is 0 ends the table.
    for (std::size_t at = 0; u16(*table, at) != 0; at += 8) panels.insert(u16(*table, at + 6));
    // The rows start after a leading word, hence at 2, and are 4 bytes long with the panel number
    // in the second word: the first row's panel is at offset 4, the next one's at 8.
    for (std::size_t at = 2; u16(*subtable, at) != 0; at += 4) panels.insert(u16(*subtable, at + 2));
    return panels;
}

// Spans are joined with nothing between them, so a phrase is found even where a link splits it.
// Each block ends in a newline, so a phrase running from one block into the next is not found.
std::string all_text(const pm::help::Panel& p) {
    std::string text;
    for (const auto& block : p.blocks) {
        for (const auto& span : block.spans) text += span.text;
        text += '\n';
    }
    return text;
}

TEST(HelpLibraryContents, EveryPanelTheHelpTablesNameExists) {
    std::set<std::uint16_t> needed = panels_of_help_tables();
    // Counts distinct panels. Without this, tables that ended too early would leave few panels to
    // look up and the loop would still pass.
    EXPECT_EQ(needed.size(), 22u);
    for (std::uint16_t n : needed) EXPECT_NE(library().find(n), nullptr) << "panel " << n;
}

TEST(HelpLibraryContents, HoldsExactlyThePanelsOfTheProgram) {
    std::set<std::uint16_t> expected = {10,  100, 101, 102, 103, 104, 105, 200, 201, 202, 203,       204,
                                        205, 206, 208, 209, 300, 301, 302, 303, 304, 305, PANEL_KEYS};
    // Comparing whole sets fails both for a missing panel and for one too many, so a panel added
    // to the library must be added to the list above too.
    std::set<std::uint16_t> actual;
    for (const auto& p : library().panels()) actual.insert(p.number);
    EXPECT_EQ(actual, expected);
}

TEST(HelpLibraryContents, EveryPanelHasATitleIndexTermsAndAnExplanation) {
    for (const auto& p : library().panels()) {
        EXPECT_FALSE(p.title.empty()) << p.number;
        EXPECT_FALSE(p.index_terms.empty()) << p.number;
        EXPECT_GT(all_text(p).size(), 150u) << p.number;
    }
}

TEST(HelpLibraryContents, TextsAreCodePage850) {
    // The title is read through this pointer below, so a missing panel has to end the test here.
    ASSERT_NE(library().find(IDM_OPEN), nullptr);
    // The literal is split because a hex escape takes in all hex digits that follow, and the two
    // letters f would become part of \x99. In code page 850 that byte is Ö.
    EXPECT_EQ(library().find(IDM_OPEN)->title,
              "\x99"
              "ffnen");
    // Holds together with the check above only if the compiler turns the Ö of the source into the
    // single byte 0x99, so this also checks the character set the tests are built with.
    EXPECT_EQ(library().find(IDM_OPEN)->title, "Öffnen");
}

// Each command panel quotes the exact texts of the message boxes its command can show.
TEST(HelpLibraryContents, CommandPanelsQuoteTheirMessageBoxes) {
    const std::pair<std::uint16_t, const char*> quotes[] = {
        {IDM_NEW, "Aktuelle Datei sichern?"},
        {IDM_OPEN, "Angegebene Datei ist nicht vorhanden."},
        {IDM_OPEN, "Datei ist zu groß -- 64K Grenze überschritten."},
        {IDM_OPEN, "Speicher kann nicht angefordert werden."},
        {IDM_SAVE, "Datei kann nicht gesichert werden."},
        {IDM_EXIT, "Datei vor dem Verlassen sichern?"},
        {IDM_EXIT, "Editor beenden"},
        {IDM_FIND, "Text nicht gefunden."},
        {IDM_REPLACE, "Ersetzen beendet."},
        {IDM_FILE, "Verzeichnis kann nicht als akt. gesetzt werden."},
        {IDM_FILE, "Laufwerk kann nicht gewechselt werden."},
        {IDM_HELP, "Hilfe ist nicht verfügbar."},
        {IDM_HELP, "Hilfe wegen Fehler beendet"},
        {IDM_HELP, "Fehler bei Hilfe aufgetreten"},
    };
    for (auto [panel, quote] : quotes) {
        const pm::help::Panel* p = library().find(panel);
        ASSERT_NE(p, nullptr) << panel;
        // The quotation marks are part of the search, so the panel must quote the message whole,
        // and inside one block.
        EXPECT_NE(all_text(*p).find(std::string("\"") + quote + "\""), std::string::npos)
            << panel << ": " << quote;
    }
}

// The keys panel names every shortcut text of the menu, and the program's other keys.
TEST(HelpLibraryContents, KeysPanelNamesEveryShortcutOfTheMenu) {
    const pm::help::Panel* keys = library().find(PANEL_KEYS);
    ASSERT_NE(keys, nullptr);
    std::string text = all_text(*keys);
    auto menu = pm::find_resource(pm::RT_MENU, ID_MAINWND);
    ASSERT_TRUE(menu);
    // Built with an explicit length, because the menu resource contains zero bytes that would
    // otherwise end the string early.
    std::string bytes(reinterpret_cast<const char*>(menu->data()), menu->size());
    int shortcuts = 0;
    // In a menu text the shortcut stands between a tab and the closing zero byte. With the tab at
    // 5 and the zero at 12, the shortcut is the 12 - 5 - 1 = 6 characters from position 6, as in
    // "Strg+O".
    for (std::size_t tab = bytes.find('\t'); tab != std::string::npos; tab = bytes.find('\t', tab + 1)) {
        std::string shortcut = bytes.substr(tab + 1, bytes.find('\0', tab) - tab - 1);
        EXPECT_NE(text.find(shortcut), std::string::npos) << shortcut;
        ++shortcuts;
    }
    // Makes sure that the loop really found the shortcuts; with no tabs in the resource it would
    // check nothing.
    EXPECT_EQ(shortcuts, 14);
    for (const char* key : {"F1",
                            "F10",
                            "Alt+D",
                            "Alt+E",
                            "Alt+H",
                            "Pos1",
                            "Strg+Pos1",
                            "Bild auf, Bild ab",
                            "Esc",
                            "Eingabetaste",
                            "Tab",
                            "Einfg ",
                            "Strg+Pfeil links",
                            "Umschalt+Bewegung",
                            "Umschalt+Klick",
                            "Doppelklick",
                            "Mausrad",
                            "Leertaste",
                            "Alt+Leertaste",
                            "Alt+F4"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

// At every width of the help text, no line of a panel begins with the punctuation that belongs to
// the word before it, such as the full stop after a link.
TEST(HelpLibraryContents, WrappedLinesNeverStartWithPunctuation) {
    for (const auto& p : library().panels()) {
        for (int width = 24; width <= 76; ++width) {  // narrower, a long link is cut anyway
            std::vector<std::uint16_t> targets;
            for (const pm::help::ViewLine& line : pm::help::lay_out_panel(p, width, targets)) {
                // Blank lines have no first character, and front() on an empty vector or string is
                // undefined.
                if (line.pieces.empty() || line.pieces.front().text.empty()) continue;
                const char first = line.pieces.front().text.front();
                EXPECT_EQ(std::string_view(".,;:!?)").find(first), std::string_view::npos)
                    << "panel " << p.number << ", width " << width << ": " << line.pieces.front().text;
            }
        }
    }
}

// Lines kept as written are not wrapped: each fits the help window of an 80 x 25 screen.
TEST(HelpLibraryContents, LinesKeptAsWrittenFitTheHelpWindow) {
    // The length in bytes can be compared with columns because a code page 850 character is one
    // byte.
    constexpr std::size_t kHelpTextColumns = 56;
    for (const auto& p : library().panels())
        for (const auto& block : p.blocks) {
            if (block.kind != pm::help::BlockKind::Line) continue;
            std::string text;
            for (const auto& span : block.spans) text += span.text;
            EXPECT_LE(text.size(), kHelpTextColumns) << p.number << ": " << text;
        }
}

// The overview shows the status strip as it stands on the screen, blanks and all.
TEST(HelpLibraryContents, TheStatusStripExampleKeepsItsBlanks) {
    const pm::help::Panel* overview = library().find(PANEL_EXTHELP);
    ASSERT_NE(overview, nullptr);
    // The search is for an equal block, not for a piece of text: one unlinked span of kind Line,
    // with its run of six blanks. Blanks squeezed together would make it fail.
    const pm::help::Block example{pm::help::BlockKind::Line, {{"* Zeile: 12      Spalte: 5", 0}}};
    EXPECT_NE(std::find(overview->blocks.begin(), overview->blocks.end(), example), overview->blocks.end());
}

TEST(HelpLibraryContents, OverviewAndKeysPanelsLinkTheMenuPanels) {
    // Link 0 marks plain text and is left out. The set holds all link targets of the panel, so one
    // link to each menu panel, in whichever block, is enough.
    for (std::uint16_t from : {PANEL_EXTHELP, PANEL_KEYS}) {
        std::set<std::uint16_t> links;
        for (const auto& block : library().find(from)->blocks)
            for (const auto& span : block.spans)
                if (span.link) links.insert(span.link);
        for (std::uint16_t menu : {IDM_FILE, IDM_EDIT, IDM_HELP})
            EXPECT_TRUE(links.count(menu)) << from << " -> " << menu;
    }
}

}  // namespace
