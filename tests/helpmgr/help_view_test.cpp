// Laying a help panel out for the help window: wrapping, bullets, links and the index.
#include "pm/helpmgr/help_view.h"

#include <gtest/gtest.h>

#include <string>

#include "pm/helpmgr/builtin_panels.h"

namespace {

using pm::help::Block;
using pm::help::BlockKind;
using pm::help::Panel;
using pm::help::ViewLine;

// Checks how help panels become rows of text at a given width, and how the index panel is built
// from a library. The layout tests build a panel by hand and pass it through lay_out, which calls
// the real layout and flattens each line with text_of into its indent followed by its pieces.
// Flattening loses the links, so the link test also looks at the lines themselves. Widths count
// bytes, which equal columns because the strings are in a single-byte code page.
std::string text_of(const ViewLine& line) {
    std::string text(static_cast<std::size_t>(line.indent), ' ');
    for (const auto& piece : line.pieces) text += piece.text;
    return text;
}

// Returns the rows as plain strings; the panel numbers of the links are handed over only if the
// caller passes `targets`.
std::vector<std::string> lay_out(const Panel& panel, int width,
                                 std::vector<std::uint16_t>* targets = nullptr) {
    std::vector<std::uint16_t> links;
    std::vector<std::string> rows;
    for (const ViewLine& line : pm::help::lay_out_panel(panel, width, links)) rows.push_back(text_of(line));
    if (targets) *targets = links;
    return rows;
}

TEST(HelpLayout, ParagraphsWrapAtBlanksWithABlankLineBetween) {
    Panel panel;
    // At width 10 "eins zwei" takes 9 columns and "drei" would bring it to 14, so the line breaks
    // there. The blank at the break is dropped.
    panel.blocks = {{BlockKind::Paragraph, {{"eins zwei drei vier", 0}}},
                    {BlockKind::Paragraph, {{"fünf", 0}}}};
    EXPECT_EQ(lay_out(panel, 10), (std::vector<std::string>{"eins zwei", "drei vier", "", "fünf"}));
}

TEST(HelpLayout, ListItemsHangUnderTheirBulletAndLinesKeepTheirSpacing) {
    Panel panel;
    // The bullet and its blank take two of the 9 columns, so "aaa bbb" just fits and "ccc" moves
    // down, indented by two. No blank row separates the items, but one comes before the Line
    // block. That block has 25 columns and is neither wrapped nor squeezed.
    panel.blocks = {{BlockKind::ListItem, {{"aaa bbb ccc", 0}}},
                    {BlockKind::ListItem, {{"dd", 0}}},
                    {BlockKind::Line, {{"F1    Hilfe  mit  Abstand", 0}}}};
    EXPECT_EQ(lay_out(panel, 9), (std::vector<std::string>{"\xFE aaa bbb", "  ccc", "\xFE dd", "",
                                                           "F1    Hilfe  mit  Abstand"}));
}

TEST(HelpLayout, PunctuationAfterALinkStaysWithIt) {
    Panel panel;
    // Breaks come at blanks, not where one span ends and the next begins. "Siehe auch Neu" would
    // fill the 14 columns exactly, but the full stop belongs to the word and makes 15, so "Neu."
    // moves down as a whole. The brackets around "Sichern" stay with it in the same way.
    panel.blocks = {{BlockKind::Paragraph,
                     {{"Siehe auch ", 0}, {"Neu", 101}, {". Dann (", 0}, {"Sichern", 103}, {").", 0}}}};
    EXPECT_EQ(lay_out(panel, 14), (std::vector<std::string>{"Siehe auch", "Neu. Dann", "(Sichern)."}));
}

TEST(HelpLayout, AWordLongerThanTheWidthIsCut) {
    Panel panel;
    // With no blank to break at, the 16 letters are split at the width into 10 and 6.
    panel.blocks = {{BlockKind::Paragraph, {{"Donaudampfschiff", 0}}}};
    EXPECT_EQ(lay_out(panel, 10), (std::vector<std::string>{"Donaudampf", "schiff"}));
}

TEST(HelpLayout, LinksAreNumberedInReadingOrderAcrossWrappedLines) {
    Panel panel;
    panel.blocks = {
        {BlockKind::Paragraph, {{"Siehe ", 0}, {"Neu und mehr", 101}, {" oder ", 0}, {"Öffnen", 102}}}};
    std::vector<std::uint16_t> targets;
    const auto rows = lay_out(panel, 12, &targets);
    EXPECT_EQ(targets, (std::vector<std::uint16_t>{101, 102}));
    EXPECT_EQ(rows, (std::vector<std::string>{"Siehe Neu", "und mehr", "oder Öffnen"}));
    std::vector<std::uint16_t> ignored;
    const auto lines = pm::help::lay_out_panel(panel, 12, ignored);
    // A piece holds an index into the list of targets, so 0 here is the first link, panel 101. In
    // a span, by contrast, 0 marks text without a link.
    EXPECT_EQ(lines[1].pieces.front().link, 0);  // "und" still belongs to the first link
    EXPECT_EQ(lines[2].pieces.back().link, 1);
}

TEST(HelpForHelp, TheTableOfKeysHasItsSecondColumnInOnePlace) {
    std::vector<std::size_t> columns;
    for (const Block& block : pm::help::help_for_help_panel().blocks) {
        if (block.kind != BlockKind::Line) continue;
        const std::string& row = block.spans.at(0).text;
        // Two blanks in a row end the first column; a single blank may be part of a key's name.
        // The first character after the gap is where the second column begins.
        const std::size_t gap = row.find("  ");
        ASSERT_NE(gap, std::string::npos) << row;
        columns.push_back(row.find_first_not_of(' ', gap));
    }
    // Keeps the comparison below from passing on an empty list if the panel loses its table.
    ASSERT_GE(columns.size(), 8u);
    for (std::size_t column : columns) EXPECT_EQ(column, columns.front());
}

TEST(HelpIndex, ListsTitlesAndTermsAlphabeticallyWithUmlautsAsTheirLetters) {
    // The panels are given out of order, and each title and each term becomes an entry of its own,
    // so panels 102 and 208 appear twice. "Änderung" sorts as "Anderung", between "Alles" and
    // "Ausschneiden"; ordering by byte value would put it after "Neu", because the umlauts lie
    // above the plain letters in the code page.
    pm::help::HelpLibrary library({Panel{102, "Öffnen", {"Datei laden"}, {}}, Panel{101, "Neu", {}, {}},
                                   Panel{10, "MORVEX Texteditor", {}, {}}, Panel{202, "Ausschneiden", {}, {}},
                                   Panel{208, "Alles ersetzen", {"Änderung"}, {}}});
    const Panel index = pm::help::index_panel(library);
    std::vector<std::pair<std::string, std::uint16_t>> entries;
    for (const Block& block : index.blocks)
        entries.emplace_back(block.spans.at(0).text, block.spans.at(0).link);
    EXPECT_EQ(index.title, "Hilfeindex");
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::uint16_t>>{{"Alles ersetzen", 208},
                                                                           {"Änderung", 208},
                                                                           {"Ausschneiden", 202},
                                                                           {"Datei laden", 102},
                                                                           {"MORVEX Texteditor", 10},
                                                                           {"Neu", 101},
                                                                           {"Öffnen", 102}}));
}

}  // namespace
