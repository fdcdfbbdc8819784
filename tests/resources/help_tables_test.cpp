// The stored help table and help subtable.
#include <vector>

#include "resources/ids.h"
#include "tests/resources/stored_bytes.h"

namespace {

// Checks both help tables at fixed offsets: one window entry with its end mark, then the
// subtable's rows of item and panel. The last test scans the same rows for values that must be
// absent.
TEST(StoredHelpTables, HelpTableHasOneWindowAndAnEndMark) {
    auto b = resource(pm::RT_HELPTABLE, ID_MAINWND);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(u16_at(b, 0), ID_MAINWND);
    EXPECT_EQ(u32_at(b, 2), 0xFFFF000Au);
    EXPECT_EQ(u16_at(b, 6), PANEL_EXTHELP);
    EXPECT_EQ(u16_at(b, 8), 0);
}

TEST(StoredHelpTables, SubtableRowsInStoredOrderMapEachItemToItsOwnPanel) {
    const std::uint16_t items[] = {100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 204,
                                   205, 206, 208, 209, 300, 301, 302, 303, 304, 305};
    auto b = resource(pm::RT_HELPSUBTABLE, ID_MAINWND);
    ASSERT_EQ(b.size(), 88u);
    EXPECT_EQ(u16_at(b, 0), 2) << "words per row";
    // After the 2-byte row width, 21 rows of 4 bytes end at 86. The end mark fills the last two of
    // the 88 bytes.
    for (std::size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(u16_at(b, 2 + 4 * i), items[i]) << "row " << i;
        EXPECT_EQ(u16_at(b, 4 + 4 * i), items[i]) << "row " << i;
    }
    EXPECT_EQ(u16_at(b, 86), 0) << "end mark";
}

TEST(StoredHelpTables, FindNextAndTheKeysPanelHaveNoRow) {
    auto b = resource(pm::RT_HELPSUBTABLE, ID_MAINWND);
    // The last row starts at 82. The bound leaves out the end mark at 86, which is no full row.
    for (std::size_t at = 2; at + 4 <= b.size(); at += 4) {
        EXPECT_NE(u16_at(b, at), IDM_FINDNEXT);
        EXPECT_NE(u16_at(b, at + 2), PANEL_KEYS);
    }
}

}  // namespace
