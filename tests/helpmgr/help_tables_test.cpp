// The help table and subtable as the help manager reads them from the executable.
#include "pm/helpmgr/help_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/ids.h"

namespace {

// Reads the help table and its subtable from the program's resources, following the reference from
// one to the other, and then feeds the parsers hand-made bytes that they must reject.
TEST(HelpTables, MainWindowEntryNamesItsSubtableAndExtendedPanel) {
    // A reference has 0xFFFF in its high word and the resource number in its low word, so
    // 0xFFFF000A below names subtable 10.
    const auto table = pm::help::load_help_table(0xFFFF0000u | ID_MAINWND);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ((*table)[0].window_id, ID_MAINWND);
    EXPECT_EQ((*table)[0].subtable, 0xFFFF000Au);
    EXPECT_EQ((*table)[0].extended_panel, PANEL_EXTHELP);
}

TEST(HelpTables, SubtableMapsEveryItemToItsOwnPanelButFindNext) {
    const auto subtable = pm::help::load_help_subtable(0xFFFF000Au);
    ASSERT_TRUE(subtable);
    EXPECT_EQ(subtable->rows.size(), 21u);
    for (const auto& [item, panel] : subtable->rows) EXPECT_EQ(item, panel);
    EXPECT_EQ(subtable->panel_for(IDM_OPEN), IDM_OPEN);
    // Find Next has no row, so the lookup comes back empty.
    EXPECT_FALSE(subtable->panel_for(IDM_FINDNEXT));
}

TEST(HelpTables, MalformedFormsAreRefused) {
    // Words are stored low byte first. The table holds one full entry (10, 0xFFFF000A, 10) but no
    // end mark; the subtables have a row cut short and a row size of one word, too small for an
    // item and its panel.
    const std::vector<std::uint8_t> table_without_end{10, 0, 10, 0, 0xFF, 0xFF, 10, 0};
    const std::vector<std::uint8_t> subtable_short_row{2, 0, 100, 0};
    const std::vector<std::uint8_t> subtable_one_word_rows{1, 0, 100, 0, 0, 0};
    EXPECT_FALSE(pm::help::parse_help_table(table_without_end));
    EXPECT_FALSE(pm::help::parse_help_subtable(subtable_short_row));
    EXPECT_FALSE(pm::help::parse_help_subtable(subtable_one_word_rows));
    EXPECT_FALSE(pm::help::load_help_table(ID_MAINWND));  // not a resource reference
}

}  // namespace
